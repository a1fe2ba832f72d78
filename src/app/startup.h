#pragma once

#include <QByteArray>

#include <vector>

class QApplication;

namespace quintaro {

// The window effects move top-level windows, which Wayland forbids; on a
// Wayland session with an X server at hand the game asks for X11. A
// platform the user chose (QT_QPA_PLATFORM, -platform) stands.
bool wantsX11(const QByteArray& sessionType, bool waylandDisplay, bool x11Display,
              bool platformChosen);

// argv for QApplication, with "-platform xcb" added when wantsX11 says so
// for this process. Passing the choice as an argument keeps it from the
// programs the game starts (browser, updater). The result ends in nullptr;
// its size minus one is the count.
std::vector<char*> applicationArguments(int argc, char* argv[]);

// The designed fonts and the ones that stand in for them here.
void substituteFonts();

struct AppContext;
class StatisticsViewer;

// Lets the windows open each other through the context: the roster opens
// the card table this way, and both open the statistics through the
// viewer given (none: no statistics). The viewer must outlive the windows.
void connectWindows(AppContext& ctx, StatisticsViewer* statistics = nullptr);

// The start procedure: one copy only, the shared state and folders, the
// move of old data files, the two settings, the roster, the first-run
// version check; then the event loop until the last window closes or the
// program is ended. Returns the exit code.
int Main(QApplication& app);

} // namespace quintaro
