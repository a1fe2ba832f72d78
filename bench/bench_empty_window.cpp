// The yardstick for bench_startup: the least a Qt 6 Widgets program does
// to put a window of the roster's size on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Qt window"));
    window.resize(446, 394);
    window.show();
    return app.exec();
}
