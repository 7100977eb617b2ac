// The programmer's sample programs, their list entries and the notes page.
#pragma once

#include <QString>
#include <QStringList>

namespace editors {

constexpr int SampleCount = 13;

// The entries of the sample list: "Sample Code." and then the thirteen samples, in list order.
QStringList sampleListEntries();
// The text of sample k (1 to 13), lines separated by CR LF; sample 0 and any other number are empty.
QString sampleProgram(int k);
// True when text is exactly one of the samples.
bool isSampleProgram(const QString& text);

// The six paragraphs of the notes page; the first four are the window's theory texts.
QStringList programmingNotes();

}  // namespace editors
