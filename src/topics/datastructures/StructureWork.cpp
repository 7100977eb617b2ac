// The data structures of the data-structures pages, worked without widgets.
#include "topics/datastructures/StructureWork.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <QString>
#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

namespace topics::datastructures {

double twoDecimals(double value) {
    return double(vb::Val(values::Format(value, QStringLiteral("#0.00"))));
}

// ---- Sorting ----

SortRun exchangeSort(std::span<double> values, bool descending) {
    SortRun run;
    const int n = int(values.size());
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            run.compared = true;
            // Only a pair out of order is exchanged: equal values stay where they are.
            const bool exchange =
                descending ? values[size_t(j)] > values[size_t(i)] : values[size_t(j)] < values[size_t(i)];
            if (!exchange) continue;
            ++run.interchanges;
            if (run.interchanges <= kShownInterchanges)
                run.shown.push_back({i, j, values[size_t(i)], values[size_t(j)]});
            if (std::find(kPartialAt.begin(), kPartialAt.end(), run.interchanges) != kPartialAt.end())
                run.partial.emplace_back(values.begin(), values.end());
            std::swap(values[size_t(i)], values[size_t(j)]);
        }
    return run;
}

// ---- Merging ----

MergeRun mergeFiles(std::span<const double> file1, std::span<const double> file2) {
    const auto record = [](std::span<const double> file, int i) {
        return i < int(file.size()) ? file[size_t(i)] : kEndOfFile;
    };
    MergeRun run;
    int i = 0, j = 0;
    double a = record(file1, 0), b = record(file2, 0);
    // Each step moves one record on, so the merge ends within the two files' lengths.
    const size_t most = file1.size() + file2.size();
    while (!(a == kEndOfFile && b == kEndOfFile) && run.steps.size() < most) {
        const bool fromFirst = a != kEndOfFile && (b == kEndOfFile || a > b);
        run.steps.push_back({fromFirst, a, b, fromFirst ? i : j, int(run.output.size())});
        run.output.push_back(fromFirst ? a : b);
        if (fromFirst)
            a = record(file1, ++i);
        else
            b = record(file2, ++j);
    }
    run.output.push_back(kEndOfFile);
    return run;
}

void sortDescending(std::span<double> values) {
    for (size_t v = 0; v + 1 < values.size(); ++v)
        for (size_t i = v + 1; i < values.size(); ++i)
            if (values[i] > values[v]) std::swap(values[i], values[v]);
}

void sortAscending(std::span<double> values) {
    for (size_t i = 0; i + 1 < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (values[j] < values[i]) std::swap(values[i], values[j]);
}

// ---- Searching ----

SearchRun binarySearch(std::span<const double> table, double value) {
    SearchRun run;
    int low = 0, high = int(table.size()) - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const double entry = table[size_t(mid)];
        const int comparison = value == entry ? 0 : value > entry ? 1 : -1;
        run.probes.push_back({mid, comparison});
        if (comparison == 0) {
            run.found = true;
            break;
        }
        if (comparison > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return run;
}

std::optional<double> comparisonsFor(double records) {
    if (!(records > 0) || !std::isfinite(records)) return std::nullopt;
    // A binary search of N records needs at most Int(Log2 N) + 1 comparisons: one for a file of one record.
    const double c = std::floor(std::log2(double(records))) + 1;
    if (!std::isfinite(c)) return std::nullopt;
    return double(c);
}

// ---- Array range ----

RangeSum rangeSum(std::span<const double> array, int start, int count) {
    RangeSum sum;
    for (int k = 0; k < count; ++k) {
        const int i = start + k;
        RangeRow row{i, std::nullopt};
        if (i >= 0 && i < int(array.size())) {
            row.value = array[size_t(i)];
            sum.total += *row.value;
        }
        sum.rows.push_back(row);
    }
    return sum;
}

// ---- Stack and queue ----

namespace {

// The cells a structure of size spans, kept inside the array.
int spanned(int size) {
    return std::clamp(size, 0, kStructureCells - 1);
}

// The top of a stack and the front of a queue are both entry 0: it goes out and the cells move up one.
StepResult takeFirst(Cells& cells, int16_t& count, int size, double& out) {
    if (count < 1) return StepResult::Empty;
    out = cells[0];
    for (int k = 0; k < spanned(size); ++k) cells[size_t(k)] = cells[size_t(k + 1)];
    --count;
    return StepResult::Done;
}

}  // namespace

StepResult push(Cells& cells, int16_t& count, int size, double value) {
    if (count + 1 > size) return StepResult::Full;
    for (int k = spanned(size) - 1; k >= 1; --k) cells[size_t(k)] = cells[size_t(k - 1)];
    ++count;
    cells[0] = twoDecimals(value);
    return StepResult::Done;
}

StepResult pop(Cells& cells, int16_t& count, int size, double& out) {
    return takeFirst(cells, count, size, out);
}

void keepItemsThatFit(Cells& cells, int16_t& count, int size) {
    const int kept = std::clamp(size, 0, kStructureCells);
    if (count <= kept) return;
    count = int16_t(kept);
    std::fill(cells.begin() + kept, cells.end(), 0.0);
}

StepResult add(Cells& cells, int16_t& count, int size, double value) {
    if (count + 1 > size || count >= kStructureCells) return StepResult::Full;
    cells[size_t(count)] = twoDecimals(value);
    ++count;
    return StepResult::Done;
}

StepResult remove(Cells& cells, int16_t& count, int size, double& out) {
    return takeFirst(cells, count, size, out);
}

// ---- Linked list ----

namespace {

bool inTable(int position) {
    return position >= 0 && position < kListPositions;
}

}  // namespace

LinkedList LinkedList::standard() {
    LinkedList list;
    constexpr std::pair<int16_t, int16_t> records[] = {{100, 8}, {200, 1}, {kStartData, 7}, {400, 2}, {500, 9},
                                                       {600, 0}, {700, 4}, {800, 5},        {900, 6}};
    for (size_t i = 0; i < std::size(records); ++i) {
        list.data[i + 1] = records[i].first;
        list.pointer[i + 1] = records[i].second;
    }
    list.markFree();
    return list;
}

bool LinkedList::isFree(int position) const {
    if (!inTable(position)) return true;
    const int16_t d = data[size_t(position)];
    return d == 0 || d == kFreeMark;
}

void LinkedList::markFree() {
    for (int i = 1; i <= kShownPositions; ++i)
        if (isFree(i)) pointer[size_t(i)] = kFreeMark;
}

bool LinkedList::insert(int location, int16_t value) {
    const int f = freePointer;
    if (!inTable(location) || !inTable(f) || location == f || isFree(location) || value == 0 || value == kFreeMark ||
        value == kStartData)
        return false;
    data[size_t(f)] = value;
    pointer[size_t(f)] = pointer[size_t(location)];
    pointer[size_t(location)] = int16_t(f);
    const int16_t next = nextFree[size_t(f)];
    nextFree[size_t(f)] = 0;
    freePointer = next != 0 ? next : int16_t(f + 1);
    return true;
}

bool LinkedList::remove(int16_t value) {
    const std::vector<int> path = walk();
    for (size_t k = 0; k < path.size(); ++k) {
        const int current = path[k];
        // The start record heads the list; it is not one of its records.
        if (current == start || data[size_t(current)] != value) continue;
        const int previous = k == 0 ? current : path[k - 1];
        pointer[size_t(previous)] = pointer[size_t(current)];
        pointer[size_t(current)] = freePointer;
        nextFree[size_t(current)] = freePointer;
        freePointer = int16_t(current);
        data[size_t(current)] = kFreeMark;
        return true;
    }
    return false;
}

std::vector<int> LinkedList::walk(int limit) const {
    std::vector<int> path;
    std::bitset<kListPositions> visited;
    int position = start;
    while (int(path.size()) < limit && inTable(position) && !isFree(position) && !visited[size_t(position)]) {
        visited[size_t(position)] = true;
        path.push_back(position);
        position = pointer[size_t(position)];
        if (position == 0) break;
    }
    return path;
}

// ---- Binary tree ----

Tree standardTree() {
    constexpr int16_t keys[] = {54, 78, 12, 6, 33, 2, 5, 42, 63, 80, 96};
    return buildTree(keys);
}

Tree buildTree(std::span<const int16_t> keys) {
    Tree tree{};
    const int count = std::min(int(keys.size()), kTreeNodes);
    for (int n = 1; n <= count; ++n) {
        tree[size_t(n)].key = keys[size_t(n - 1)];
        if (n == 1) continue;
        // Down from the root: less goes left, greater or equal right, until a free branch.
        int at = 1;
        for (int depth = 0; depth < kTreeNodes; ++depth) {
            int16_t& branch =
                keys[size_t(n - 1)] < tree[size_t(at)].key ? tree[size_t(at)].left : tree[size_t(at)].right;
            if (branch == 0) {
                branch = int16_t(n);
                break;
            }
            at = branch;
        }
    }
    return tree;
}

std::vector<int> preorder(const Tree& tree) {
    std::vector<int> order;
    std::bitset<kTreeNodes + 1> visited;
    std::vector<int> pending{1};
    while (!pending.empty()) {
        const int n = pending.back();
        pending.pop_back();
        if (n < 1 || n > kTreeNodes || visited[size_t(n)]) continue;
        visited[size_t(n)] = true;
        order.push_back(n);
        pending.push_back(tree[size_t(n)].right);
        pending.push_back(tree[size_t(n)].left);
    }
    return order;
}

int placedPointer(int pointer, int placed) {
    return pointer >= 1 && pointer <= placed ? pointer : 0;
}

}  // namespace topics::datastructures
