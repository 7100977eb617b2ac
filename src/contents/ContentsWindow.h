// The contents window: the contents tree, the search box and its sorted hit list, and the window's fixed size.
#pragma once

#include "platform/forms/Form.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

namespace contents {

inline constexpr char ContentsWindowName[] = "ElectronicsTreeIndex";

// A search hit: its text is the title entry, its item number the list position. The default order of list items is
// case-sensitive; the hit list sorts without regard to case.
class SearchHitItem : public QListWidgetItem {
public:
    static constexpr int ItemType = QListWidgetItem::UserType + 1;
    SearchHitItem(const QString& text, int position);
    int position() const { return position_; }
    bool operator<(const QListWidgetItem& other) const override;

private:
    int position_;
};

class ContentsWindow : public forms::Form {
    Q_OBJECT
public:
    ContentsWindow();

    // The window's outer size, held whatever tries to change it.
    static constexpr int FixedWidth = 9330;    // twips
    static constexpr int FixedHeight = 5355;   // twips
    // Entries 0 to IndexEntryCount - 1; entry p is the search text of list position p.
    static constexpr int IndexEntryCount = 1001;

    // Controls; null while the window is unloaded.
    QPointer<QTreeWidget> TreeView1;
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> Text1;
    QPointer<QListWidget> List1;

    // The window's own data: it outlives a close, so the title file is read once per run.
    QStringList IndexEntries;
    QString IndexFileName;
    bool IndexLoaded = false;

    // Where the title file is looked for: the program's folder unless a test points elsewhere.
    void setTitleFilePath(const QString& path) { titlePath_ = path; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Click();
    void FixWindowSize();
    void Text1_Change();
    void List1_Click();
    void TreeView1_NodeClick(QTreeWidgetItem* Node);
    void OpenNodeTopic(QTreeWidgetItem* Node, bool& BlankNode);

    // The node's index in the order the tree added it (from 1); 0 for none.
    static int nodeIndex(const QTreeWidgetItem* node);
    static QString nodeKey(const QTreeWidgetItem* node);
    // A built node by its index, or null.
    QTreeWidgetItem* nodeAt(int index) const;
    int builtNodeCount() const;

protected:
    void createControls(QWidget* client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContentsTree(QTreeWidget& tree);
    void readIndexEntries();

    QString titlePath_;
};

// Registers the contents window under its name.
void registerContentsWindows(forms::FormRegistry& registry);

// One "node: <list position> <depth> <text>" line per tree node, in the order of adding.
QStringList nodeDumpLines();

}  // namespace contents
