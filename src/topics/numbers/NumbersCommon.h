// Drawing helpers the number windows share: radicals, right-aligned texts, the example block's headings.
#pragma once

#include <QString>

namespace shell {
class TopicWindow;
}

namespace topics::numbers {

// The value panel of the number windows: the value buttons in a row with their labels below, the "Equation
// Editor" trigger at the panel's right.
void layOutNumbersPanel(shell::TopicWindow& window);

// A radical: the name (and " = " when equals is set), then the root sign over the radicand. Returns the pen x
// after the radicand, where the next part of the line starts.
int squareRoot(int x, int y, const QString& name, bool equals, const QString& radicand, int colour, int size,
               bool bold = true);

// A text that ends at x (PrintTextRight); skipped when it fails.
void rightText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);

// A value just entered whose size is below the limit becomes the limit, keeping its sign, and the message says so
// ("must be at least ...", for a negative value "must be at most" minus the limit); the label shows the value in use.
void limitToAtLeast(double& value, double limit);

// A heading of the example blocks ("Example.", "Equation Editor."): grey, size 8, plain, underlined.
void exampleHeading(int x, int y, const QString& heading);
// A line of the example blocks: grey, size 8, plain.
void exampleLine(int x, int y, const QString& line);

}  // namespace topics::numbers
