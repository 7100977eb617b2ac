// The contents tree as data: every node's parent key, key and text, in the order the tree adds them.
#pragma once

#include <QString>
#include <vector>

namespace contents {

// One node as the tree view adds it. Roots have no parent key; topic pages and assessment subjects have no key.
struct ContentsNode {
    QString parentKey;
    QString key;
    QString text;
};

// 8 section roots, 124 group headings, 825 topic pages and 94 assessment subjects.
constexpr int ContentsNodeCount = 1051;

int nodeCount();

// A node by its index in the order of adding, counted from 1 as the tree view counts; out of range raises Subscript.
const ContentsNode& node(int index);

// The number the contents navigation works with: node index + 1.
int listPosition(int index);

// Indices of the nodes added under parentKey, in the order of adding; an empty key gives the roots.
std::vector<int> childrenOf(const QString& parentKey);

// The key a node was added under (empty for a section root), without making the node's text.
const QString& nodeParentKey(int index);

// The index of the node a node was added under, 0 for a section root.
int nodeParent(int index);

// 0 for a section root, 1 for a group heading or an assessment subject, 2 for a topic page.
int nodeDepth(int index);

}  // namespace contents
