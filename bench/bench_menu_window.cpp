// A second yardstick for bench_startup: a bare Qt 6 main window with the
// roster's menu bar and one line of text, and nothing of the game. Any
// window with menus pays what this one does before it can show: the font
// configuration and the menu bar's font.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Menu window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Add Player"));
    file->addAction(QStringLiteral("&Delete Player"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu* sort = window.menuBar()->addMenu(QStringLiteral("&Sort"));
    sort->addAction(QStringLiteral("&Names"));
    sort->addAction(QStringLiteral("&High Scores"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Contents"));
    auto* text = new QLabel(QStringLiteral("To select a player, double click the name."));
    window.setCentralWidget(text);
    window.resize(446, 394);
    window.show();
    return app.exec();
}
