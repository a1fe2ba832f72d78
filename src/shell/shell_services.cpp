/*
 * Hands addresses to the desktop's browser and starts programs detached, so that they outlive this
 * one.
 */
#include "shell/shell_services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace quintaro {

bool QtShell::openUrl(const QString& address, QWidget* owner) {
    Q_UNUSED(owner);
    return QDesktopServices::openUrl(QUrl(address));
}

bool QtShell::startProgram(const QString& program, const QString& argument,
                           const QString& workingFolder) {
    // A relative name would be searched for in PATH, so only an absolute path to an executable
    // file passes.
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) {
        return false;
    }
    return QProcess::startDetached(program, {argument}, workingFolder);
}

} // namespace quintaro
