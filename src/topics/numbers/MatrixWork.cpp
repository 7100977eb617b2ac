// Matrices of the number-systems pages, without widgets.
#include "topics/numbers/MatrixWork.h"

#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"

namespace topics::numbers {

Matrix randomMatrix(int rows, int columns) {
    vb::RandomizeFromClock();
    Matrix m(size_t(rows), std::vector<int>(size_t(columns), 0));
    for (auto& row : m)
        for (int& e : row) e = int(9 * vb::Rnd());
    return m;
}

Matrix matrixSum(const Matrix& a, const Matrix& b) {
    Matrix c = a;
    for (size_t r = 0; r < c.size(); ++r)
        for (size_t k = 0; k < c[r].size(); ++k) c[r][k] += b.at(r).at(k);
    return c;
}

Matrix matrixProduct(const Matrix& a, const Matrix& b) {
    const size_t columns = b.empty() ? 0 : b[0].size();
    Matrix c(a.size(), std::vector<int>(columns));
    for (size_t r = 0; r < a.size(); ++r)
        for (size_t k = 0; k < columns; ++k)
            for (size_t i = 0; i < b.size(); ++i) c[r][k] += a[r].at(i) * b[i][k];
    return c;
}

QString productTerms(const Matrix& a, const Matrix& b, int row, int column) {
    QString s;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i > 0) s += QStringLiteral(" + ");
        s += QString::number(a.at(size_t(row)).at(i)) + QStringLiteral(" ") + kit::times() + QStringLiteral(" ") +
             QString::number(b[i].at(size_t(column)));
    }
    return s;
}

}  // namespace topics::numbers
