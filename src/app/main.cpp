#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    std::vector<char*> args = quintaro::applicationArguments(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    // The windows are laid out with their menu bars inside them. A global
    // menu bar would change their sizes, and asking the desktop for one
    // costs a round trip on the session bus before the first window shows.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(count, args.data());
    return quintaro::Main(app);
}
