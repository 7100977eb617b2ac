// The extreme-value walk: every built topic page, every value button, a table of hostile entries typed as a user would.
#pragma once

#include <QString>
#include <QStringList>

namespace pagedump {

// Opens each target (contents positions) that holds a built topic window and, for every visible value button of
// its page, enters each extreme value through the value-entry dialog. The targets "calculators" and "editors" do
// the same on every option of every calculator and on every editor, and "subjects" asks every assessment subject
// for new values many times over; a calculator's or an editor's window name, or "subject:N", walks that one alone.
// Writes one line per finding to stderr and a summary to stdout; returns the number of findings that the
// allow-list does not excuse.
int runExtremeWalk(const QStringList& targets);

// Why the walk refuses a target, or an empty text for one it walks.
QString unwalkedTarget(const QString& target);

}  // namespace pagedump
