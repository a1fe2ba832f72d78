#include "shell/app_context.h"
#include "shell/timing.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quintaro::AppContext ctx;
    return 0;
}
