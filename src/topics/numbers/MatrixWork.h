// Small whole-number matrices of the number-systems pages: random figures, their sum and product, and the
// worked sum of products of one element.
#pragma once

#include <QString>
#include <vector>

namespace topics::numbers {

// Rows of whole numbers, indexed from 0.
using Matrix = std::vector<std::vector<int>>;

// A rows × columns matrix of whole numbers 0 to 8 from the program's generator, after a reseed from the clock,
// filled row by row.
Matrix randomMatrix(int rows, int columns);

// Element by element; both of one size.
Matrix matrixSum(const Matrix& a, const Matrix& b);
// Rows of a by columns of b; a's columns match b's rows.
Matrix matrixProduct(const Matrix& a, const Matrix& b);

// Element (row, column) of a × b as its sum of products, "3 × 5 + 2 × 7".
QString productTerms(const Matrix& a, const Matrix& b, int row, int column);

}  // namespace topics::numbers
