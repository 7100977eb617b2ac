// The data structures the data-structures pages work through, without widgets: the exchange sort with its
// interchanges, the merge of two files closed by end-of-file records, the binary search, the sum of an array range,
// the stack, the queue, the linked list with its free pointer and the binary tree's build and pre-order steps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace topics::datastructures {

// A value rounded to two decimals through its "#0.00" text, as the pages store the values they make.
double twoDecimals(double value);

// ---- Sorting ----

// The interchanges written out, and the interchanges before which the array is shown partly sorted.
inline constexpr int kShownInterchanges = 16;
inline constexpr std::array<int, 3> kPartialAt = {3, 6, 10};

struct Interchange {
    int i = 0, j = 0;
    double first = 0, second = 0;  // entries i and j before they were exchanged
};

struct SortRun {
    int interchanges = 0;                     // all of them
    std::vector<Interchange> shown;           // the first kShownInterchanges
    std::vector<std::vector<double>> partial;  // the array before interchange 3, 6 and 10, as far as the sort got
    bool compared = false;                    // whether any pair was compared
};

// Sorts values in place: every pair i < j is compared and exchanged when entry j is greater than entry i
// (descending) or not greater than it (ascending, so equal entries are exchanged too).
SortRun exchangeSort(std::span<double> values, bool descending);

// ---- Merging ----

inline constexpr double kEndOfFile = 999;

struct MergeStep {
    bool fromFirst = false;
    double a = 0, b = 0;  // the current records of file #1 and file #2 (kEndOfFile when exhausted)
    int source = 0;      // the record's index in its own file
    int output = 0;      // its index in file #3
};

struct MergeRun {
    std::vector<double> output;  // the merged records followed by kEndOfFile
    std::vector<MergeStep> steps;
};

// Merges two files, each read up to and including its first kEndOfFile record (a file without one ends where its
// entries do). The greater current record goes first; on equal records file #2 goes first.
MergeRun mergeFiles(std::span<const double> file1, std::span<const double> file2);

// Sorts values into descending order by the pairwise exchange of the merge page.
void sortDescending(std::span<double> values);
// Sorts values into ascending order, exchanging entry j and i (i < j) when entry j is less.
void sortAscending(std::span<double> values);

// ---- Searching ----

struct Probe {
    int mid = 0;
    int comparison = 0;  // 0 found, 1 the value is greater than entry mid, -1 less
};

struct SearchRun {
    std::vector<Probe> probes;
    bool found = false;
};

// Binary search of table (ascending) for value.
SearchRun binarySearch(std::span<const double> table, double value);

// The whole part of log2(records), the approximate number of comparisons; none for a file of no records.
std::optional<double> comparisonsFor(double records);

// ---- Array range ----

struct RangeRow {
    int index = 0;
    std::optional<double> value;  // none for a cell beyond the array
};

struct RangeSum {
    std::vector<RangeRow> rows;
    double total = 0;
};

// The cells start to start + count - 1 and their total; cells beyond the array add nothing.
RangeSum rangeSum(std::span<const double> array, int start, int count);

// ---- Stack and queue ----

inline constexpr int kStructureCells = 26;
using Cells = std::array<double, kStructureCells>;

enum class StepResult { Done, Full, Empty };

// Pushes value (rounded to two decimals) onto a stack of size cells whose top is entry 0.
StepResult push(Cells& cells, int16_t& count, int size, double value);
// Pops the top into out, moving the cells of the stack up one.
StepResult pop(Cells& cells, int16_t& count, int size, double& out);
// A structure whose size is cut below its count keeps the first size items; the cells after them are emptied, so
// that no item is counted that the structure cannot hold and none comes back when it is popped up.
void keepItemsThatFit(Cells& cells, int16_t& count, int size);
// Adds value (rounded to two decimals) behind the last item of a queue of size cells.
StepResult add(Cells& cells, int16_t& count, int size, double value);
// Takes the front item into out and moves the others forward.
StepResult remove(Cells& cells, int16_t& count, int size, double& out);

// ---- Linked list ----

inline constexpr int kListPositions = 16;
inline constexpr int kShownPositions = 12;
inline constexpr int16_t kFreeMark = 999;
inline constexpr int16_t kStartData = 1000;

struct LinkedList {
    std::array<int16_t, kListPositions> data{};
    std::array<int16_t, kListPositions> pointer{};
    // The free pointer a deleted record's place held when it was freed (0: never freed); the drawing marks the
    // pointer of a free place, so the free chain is kept here.
    std::array<int16_t, kListPositions> nextFree{};
    int16_t freePointer = 10;
    int16_t start = 3;

    // The nine-record list every set-up of the page restores, its free positions marked.
    static LinkedList standard();

    // Whether position is free: its data is 0 or the free mark.
    bool isFree(int position) const;
    // The pointer of every free position shown (1 to 12) becomes the free mark.
    void markFree();
    // Stores value at the free pointer and links it in after the record at location; the free pointer then moves
    // to the place a deletion left free before, or else to the next unused position. False when either position is
    // outside the table, location holds no record or value is one of the marks of a free place (0, 999) or the
    // start record's data (1000), which the listing reads as "Start.".
    bool insert(int location, int16_t value);
    // Deletes the first record after the start record holding value and makes its position the free pointer;
    // false when the walk finds none.
    bool remove(int16_t value);
    // The positions met by following the pointers from the start. Every walk stops at a pointer of 0, a pointer
    // outside the table, a free position or a position already visited, and after at most limit positions.
    std::vector<int> walk(int limit = kListPositions) const;
};

// ---- Binary tree ----

inline constexpr int kTreeNodes = 11;
inline constexpr int kBuildSteps = 10;

struct TreeNode {
    int16_t key = 0;
    int16_t left = 0, right = 0;
};
// Nodes 1 to kTreeNodes (index 0 unused), node 1 the root.
using Tree = std::array<TreeNode, kTreeNodes + 1>;
// The binary search tree that inserting 54, 78, 12, 6, 33, 2, 5, 42, 63, 80, 96 in that order builds.
Tree standardTree();
// The tree built by inserting keys in order (at most kTreeNodes of them).
Tree buildTree(std::span<const int16_t> keys);
// The nodes in pre-order (root, left subtree, right subtree); each node once, a child outside the tree skipped.
std::vector<int> preorder(const Tree& tree);
// A pointer of a node while the first placed nodes (in the order inserted) are in the tree: the child's position
// once that child has been placed, 0 before.
int placedPointer(int pointer, int placed);

}  // namespace topics::datastructures
