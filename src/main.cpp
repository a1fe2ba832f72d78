/*
 * Prepares the arguments, creates the QApplication and hands it to Main.
 */
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    std::vector<char*> args = quintaro::applicationArguments(argc, argv);
    // The last element is not counted. QApplication refers to count and args for its whole life,
    // so both are declared before it.
    int count = static_cast<int>(args.size()) - 1;
    QApplication app(count, args.data());
    return quintaro::Main(app);
}
