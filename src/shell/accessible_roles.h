#pragma once

class QString;
class QWidget;

namespace quintaro {

// A plain widget shown as a window of its own (a viewer, not a question):
// assistive tools get it as a window named by its title, where they would
// otherwise see an unnamed "filler", and Escape closes it, as a desktop's
// viewers do. Call before the window is first shown: tools keep what they
// were told first.
void setUpPlainWindow(QWidget* window);

// A widget that paints a text of its own (an instruction, a caption): tools
// get it as static text that reads `text`. Before it is first shown.
void setUpReadableText(QWidget* widget, const QString& text);

} // namespace quintaro
