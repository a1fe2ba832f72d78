#include "strategy/odds_tool.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    // A reader that has gone (a closed pipe) must show as a failed write
    // that the tool reports, not end it by a signal half-way.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        status = quintaro::runOddsTool(arguments, out, err);
        out.flush();
        err.flush();
    }
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int code = errno;
    if (!flushed || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "quintaro-odds: the output could not be written: %s\n",
                     std::strerror(code != 0 ? code : EIO));
        return status != 0 ? status : quintaro::OutputError;
    }
    return status;
}
