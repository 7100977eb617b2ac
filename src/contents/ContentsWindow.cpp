// The contents window: builds the tree at every load, reads the title file once, searches, and opens entries.
#include "contents/ContentsWindow.h"

#include "contents/ContentsSearch.h"
#include "contents/ContentsTree.h"
#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "contents/TitleFile.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidgetItemIterator>

namespace contents {

namespace {

constexpr int NodeIndexRole = Qt::UserRole;
constexpr int NodeKeyRole = Qt::UserRole + 1;

QRect twipsRect(int left, int top, int width, int height) {
    return {forms::twipsToPixels(left), forms::twipsToPixels(top), forms::twipsToPixels(width),
            forms::twipsToPixels(height)};
}

// A tree row that answers with its node's text and key from the catalogue, so a row holds nothing but its index
// and the thousand rows the first view does not show cost no text of their own.
class NodeItem : public QTreeWidgetItem {
public:
    explicit NodeItem(int index) : QTreeWidgetItem(UserType), index_(index) {}

    QVariant data(int column, int role) const override {
        if (column != 0) return QTreeWidgetItem::data(column, role);
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole: return node(index_).text;
            case NodeIndexRole: return index_;
            case NodeKeyRole: return node(index_).key;
            default: return QTreeWidgetItem::data(column, role);
        }
    }

private:
    int index_;
};

bool isEnterKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
SearchHitItem::SearchHitItem(const QString& text, int position)
    : QListWidgetItem(text, nullptr, ItemType), position_(position) {
    setData(Qt::UserRole, position);
}

bool SearchHitItem::operator<(const QListWidgetItem& other) const {
    const int otherPosition = other.type() == ItemType ? static_cast<const SearchHitItem&>(other).position_
                                                       : other.data(Qt::UserRole).toInt();
    return searchHitLess({text(), position_}, {other.text(), otherPosition});
}

// ---------------------------------------------------------------------------------------------------------------
ContentsWindow::ContentsWindow()
    : forms::Form(QLatin1String(ContentsWindowName), forms::FormKind::MdiChild, FixedWidth, FixedHeight) {
    setCaption(QStringLiteral("Contents"));
    IndexEntries.resize(IndexEntryCount);
}

void ContentsWindow::createControls(QWidget* client) {
    // A reload starts from the design caption; the main window's start-up captions it afresh.
    setCaption(QStringLiteral("Contents"));
    QFont font(picture::mappedFontFamily(QStringLiteral("Arial")));
    font.setPointSizeF(8.25);
    client->setFont(font);
    client->installEventFilter(this);

    TreeView1 = new QTreeWidget(client);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setGeometry(twipsRect(120, 120, 4455, 4695));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setUniformRowHeights(true);
    TreeView1->setSortingEnabled(false);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->installEventFilter(this);
    QObject::connect(TreeView1, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* node) { vb::guarded([&] { TreeView1_NodeClick(node); }); });

    Label1 = new QLabel(QStringLiteral("Search"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(4680, 120, 735, 375));

    Text1 = new QLineEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(5520, 120, 3555, 375));
    QObject::connect(Text1, &QLineEdit::textChanged, this, [this] { vb::guarded([&] { Text1_Change(); }); });

    List1 = new QListWidget(client);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(4680, 600, 4455, 4260));
    List1->setSortingEnabled(true);
    List1->installEventFilter(this);
    QObject::connect(List1, &QListWidget::itemClicked, this, [this] { vb::guarded([&] { List1_Click(); }); });
}

bool ContentsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client() && event->type() == QEvent::MouseButtonPress) {
        vb::guarded([&] { Form_Click(); });
    } else if (isEnterKey(event) && TreeView1 && watched == TreeView1.data()) {
        // The keyboard opens the current entry as a click would.
        if (QTreeWidgetItem* node = TreeView1->currentItem()) vb::guarded([&] { TreeView1_NodeClick(node); });
        return true;
    } else if (isEnterKey(event) && List1 && watched == List1.data()) {
        if (List1->currentItem()) vb::guarded([&] { List1_Click(); });
        return true;
    }
    return forms::Form::eventFilter(watched, event);
}

void ContentsWindow::Form_Load() {
    vb::skip([] {
        ListFirst(ContentsRange) = ListFirstPosition;
        ListLast(ContentsRange) = ListLastPosition;
    });
    IndexFileName = QLatin1String(TitleFileName);
    if (TreeView1) vb::skip([&] { BuildContentsTree(*TreeView1); });
    if (List1) List1->clear();
    if (IndexLoaded) return;
    vb::skip([&] { readIndexEntries(); });
    IndexLoaded = true;
}

void ContentsWindow::BuildContentsTree(QTreeWidget& tree) {
    tree.clear();
    // The nodes are put together apart from the view, which then takes the sections in one step: a view told of
    // each node as it comes would do a thousand insertions' work before the first frame.
    std::vector<QTreeWidgetItem*> items(size_t(nodeCount()) + 1, nullptr);
    QList<QTreeWidgetItem*> roots;
    for (int index = 1; index <= nodeCount(); ++index) {
        const QString& parentKey = nodeParentKey(index);
        auto* item = new NodeItem(index);
        items[size_t(index)] = item;
        if (parentKey.isEmpty()) {
            roots << item;
            continue;
        }
        QTreeWidgetItem* parent = items[size_t(nodeParent(index))];
        if (!parent) {
            delete item;
            tree.addTopLevelItems(roots);
            vb::raise(vb::ErrorCode::InvalidCall, QStringLiteral("no node with the key ") + parentKey);
        }
        parent->addChild(item);
    }
    tree.addTopLevelItems(roots);
}

void ContentsWindow::readIndexEntries() {
    const QString path = titlePath_.isEmpty() ? titleFilePath() : titlePath_;
    const QStringList items = readTitleFile(path);
    for (int n = 0; n < items.size() && ListFirstPosition + n <= ListLastPosition; ++n)
        IndexEntries[ListFirstPosition + n] = items[n];
}

void ContentsWindow::Form_Activate() {
    vb::skip([&] { FixWindowSize(); });
    ListRange = ContentsRange;
    vb::skip([] { shell::SetUpNonTopicWindow(); });
}

void ContentsWindow::Form_Resize() { vb::skip([&] { FixWindowSize(); }); }

void ContentsWindow::Form_Click() { ListRange = ContentsRange; }

void ContentsWindow::FixWindowSize() { setSize(FixedWidth, FixedHeight); }

void ContentsWindow::Text1_Change() {
    if (!List1 || !Text1) return;
    List1->clear();
    const QStringList entries = IndexEntries.mid(ListFirstPosition, ListLastPosition - ListFirstPosition + 1);
    for (const SearchHit& hit : searchTitles(entries, Text1->text()))
        List1->addItem(new SearchHitItem(hit.text, hit.position));
}

void ContentsWindow::List1_Click() {
    QListWidgetItem* hit = List1 ? List1->currentItem() : nullptr;
    if (!hit) return;
    vb::skip([&] { CurrentPosition = hit->data(Qt::UserRole).toInt(); });
    bool blank = false;
    vb::skip([&] { Contents(CurrentPosition, blank, true); });
    // Also after a heading: the window that was current comes forward and is set up again at its stored page.
    setUpCurrentForm();
    vb::skip([&] { FixWindowSize(); });
}

void ContentsWindow::TreeView1_NodeClick(QTreeWidgetItem* Node) {
    bool blank = false;
    vb::skip([&] { OpenNodeTopic(Node, blank); });
    if (!blank) setUpCurrentForm();
}

void ContentsWindow::OpenNodeTopic(QTreeWidgetItem* Node, bool& BlankNode) {
    const int index = nodeIndex(Node);
    if (index == 0) vb::raise(vb::ErrorCode::ObjectRequired);
    Contents(listPosition(index), BlankNode, true);
}

int ContentsWindow::nodeIndex(const QTreeWidgetItem* node) { return node ? node->data(0, NodeIndexRole).toInt() : 0; }

QString ContentsWindow::nodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, NodeKeyRole).toString() : QString();
}

QTreeWidgetItem* ContentsWindow::nodeAt(int index) const {
    if (!TreeView1) return nullptr;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if (nodeIndex(*it) == index) return *it;
    return nullptr;
}

int ContentsWindow::builtNodeCount() const {
    int count = 0;
    if (TreeView1)
        for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------------------------
void registerContentsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QLatin1String(ContentsWindowName), [] { return std::make_unique<ContentsWindow>(); });
}

QStringList nodeDumpLines() {
    QStringList lines;
    lines.reserve(nodeCount());
    for (int index = 1; index <= nodeCount(); ++index)
        lines << QStringLiteral("node: ") + QString::number(listPosition(index)) + u' ' +
                     QString::number(nodeDepth(index)) + u' ' + node(index).text;
    return lines;
}

}  // namespace contents
