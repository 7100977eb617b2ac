// The data-structures window: sorting, merging, searching, an array range, a stack, a queue, a linked list and a
// binary tree, each worked through on small arrays the window holds.
#pragma once

#include "topics/datastructures/StructureWork.h"
#include "topics/kit/TopicKit.h"

#include <array>
#include <cstdint>

namespace topics::datastructures {

// How the command buttons of a stack or queue page step it.
struct StructureSteps {
    StepResult (*in)(Cells&, int16_t&, int, double);
    StepResult (*out)(Cells&, int16_t&, int, double&);
    const char* fullPrompt;
    const char* fullTitle;
    const char* emptyPrompt;
    const char* emptyTitle;
};

class DataStructures : public kit::KitWindow {
    Q_OBJECT
public:
    DataStructures();

    void TheoryButton() override;
    void Form_Load() override;

    // Page 0: -1 sorts in descending order; pages 4 and 5: -1 when the last operation put a value in.
    int16_t PageFlag = 0;
    // Page 0 the values to sort, page 1 file #1, page 2 the search table, page 3 the Sales array.
    Cells DataArray{};
    // Page 0: the values the shown sort started from, so a redraw sorts the same values again.
    Cells SortInput{};
    std::array<double, 21> MergeFile2{};
    Cells StackArray{};
    Cells QueueArray{};

    double MinRange = 0, MaxRange = 0, DataItemCount = 0;
    double File1Size = 0, File2Size = 0;
    double SearchArraySize = 0, SearchValue = 0, MainFileSize = 0;
    double ArraySize = 0, StartIndex = 0, RangeCount = 0, ResultIndex = 0;
    double BufferIn = 0, StackSize = 0, QueueSize = 0, BufferOut = 0;
    int16_t StackCount = 0, QueueCount = 0;
    double ListDataValue = 0, InsertLocation = 0;

    LinkedList List;
    // Page 7: build steps done (0 to 10), traverse steps done (0 to 11) and the letters the tree shows this round.
    int16_t BuildStep = 0;
    int16_t TraverseStep = 0;
    int16_t LettersShown = 0;
    Tree TreeNodes{};

protected:
    std::span<const kit::Page> pages() const override;
    void createOwnControls(QWidget* client) override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void keepRangeInArray();
    void Trigger_Click(int index) override;

private:
    void DrawSortingPage();
    void SortAndShowData();
    void PrintDataColumn(int x, int colour, std::span<const double> values);
    // The page y of row k of the sorting page's columns.
    int sortRowY(int k) const;
    // The font size of the rows: a size smaller wherever the rows are pitched closer than its text.
    int sortRowSize() const;
    void DrawMergingPage();
    void MergeAndShowFiles();
    void DrawSearchingPage();
    void DrawArrayPage();
    void DrawStackPage();
    void DrawQueuePage();
    void DrawLinkedListPage();
    void DrawListLink(int from, int to);
    void DrawBinaryTreePage();
    void DrawTreeNode(int x, int y, bool rightSide, int left, int key, int right);
    void DrawTreeStep(int step);
    void DrawTreeLegend();
    void DrawTreeTable();

    void newSortValues();
    void newMergeFiles();
    void structureStep(const StructureSteps& steps, Cells& cells, int16_t& count, double size, int index);
    void listStep(int index);
    void treeStep(int index);
    int dataItems() const;
    // The calculations box as the current picture, sized once per drawing.
    void toCalculations();

    // Set while one drawing has sized the calculations box.
    bool CalcboxSized = false;
};

}  // namespace topics::datastructures
