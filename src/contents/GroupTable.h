// The group table and the rule that turns a list position into a topic window and page, a subject, or nothing.
#pragma once

#include <QString>
#include <QStringList>

namespace contents {

constexpr int GroupCount = 124;

// The range the search covers and the back and forward items step through (ListFirst(4) to ListLast(4)).
constexpr int ListFirstPosition = 9;
constexpr int ListLastPosition = 958;

// Subjects are taken from ListLastPosition to this many positions beyond it, wider than the 94 the tree offers.
constexpr int AssessmentReach = 100;
constexpr int AssessmentTopicNumber = 127;
inline constexpr char AssessmentWindowName[] = "Assessment";

// GroupStart(k), k = 1..125: node index of group k's heading; GroupStart(125) closes the last group.
int GroupStart(int group);
// TopicFirst(k) and TopicLast(k), k = 1..124: list positions of group k's first and last topic pages.
int TopicFirst(int group);
int TopicLast(int group);
int groupPageCount(int group);
// The topic window group k opens and the topic number its page is stored under.
QString groupWindow(int group);
int groupTopicNumber(int group);

// The 124 windows the groups open, in group order; no name repeats.
QStringList topicWindowNames();

enum class TargetKind { Heading, Topic, Assessment };

struct ContentsTarget {
    TargetKind kind = TargetKind::Heading;
    QString window;        // empty for a heading
    int group = 0;         // 1..124 for a topic page, 0 otherwise
    int page = 0;          // the topic page, or the subject number
    int topicNumber = 0;   // the TopicPage entry the page goes to
};

// What Contents opens for a list position: the first group whose pages hold it, else an assessment subject in
// ListLastPosition..ListLastPosition + AssessmentReach, else nothing (a section or group heading, or no entry).
ContentsTarget resolvePosition(int position);

}  // namespace contents
