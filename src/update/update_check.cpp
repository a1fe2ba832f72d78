#include "update/update_check.h"

#include "quintaro_config.h"
#include "shell/app_context.h"
#include "shell/web_links.h"
#include "update/update_rules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace quintaro {

namespace {

// Writes one line and says whether all of it reached the file.
bool writeLine(const QString& path, const QString& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toLocal8Bit();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// The updater has to replace files in the program folder. A probe file
// that was left over from before, or that cannot be removed, says nothing
// about that, so the probe has to be written and removed again.
bool programFolderWritable(const QString& appFolder) {
    const QString probe = appFolder + QStringLiteral("su-test.tmp");
    const QString now = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const bool written = writeLine(probe, now);
    const bool exists = QFileInfo::exists(probe);
    const bool removed = exists && QFile::remove(probe);
    return written && exists && removed;
}

void endProgram(AppContext& ctx) {
    if (ctx.endProgram) {
        ctx.endProgram();
    }
}

} // namespace

void CheckForUpdates(AppContext& ctx) {
    if (!programFolderWritable(ctx.AppFolder)) {
        if (ctx.messages != nullptr) {
            ctx.messages->critical(administratorErrorTitle(), administratorErrorText(),
                                   ctx.owner());
        }
        return;
    }

    const QString argument = updaterArgument(QString::fromUtf8(config::updaterCode),
                                             QString::fromUtf8(config::updateBaseUrl),
                                             config::versionMajor, ctx.AppVersion, ctx.AppTitle);
    const QString updater = ctx.AppFolder + QStringLiteral("patchrun");
    if (ctx.shell != nullptr && ctx.shell->startProgram(updater, argument, ctx.AppFolder)) {
        // The updater needs the program gone; nothing is saved first.
        endProgram(ctx);
        return;
    }

    const QString history = QString::fromUtf8(config::historyUrl);
    if (ctx.shell != nullptr && ctx.shell->openUrl(history, ctx.owner())) {
        const bool keepVersion =
            ctx.messages != nullptr &&
            ctx.messages->question(versionCheckTitle(),
                                   versionCheckQuestion(ctx.AppTitle, ctx.AppVersion), ctx.owner());
        if (!keepVersion) {
            endProgram(ctx);
        }
        return;
    }
    ShowBrowserLaunchFailure(ctx, history);
}

void FirstRunVersionCheck(AppContext& ctx, const std::function<void(AskQuestion)>& whenReady) {
    FirstRunVersionCheck(ctx, QCoreApplication::applicationFilePath(), QDate::currentDate(),
                         whenReady);
}

void FirstRunVersionCheck(AppContext& ctx, const QString& programFile, const QDate& today,
                          const std::function<void(AskQuestion)>& whenReady) {
    const QString marker = versionMarkerPath(ctx.DataFolder, ctx.MarkerStem);
    if (QFileInfo::exists(marker)) {
        return;
    }
    writeLine(marker, versionMarkerLine(QDateTime::currentDateTime()));

    const QFileInfo program(programFile);
    if (!program.isFile()) {
        return;
    }
    const QDate compiled = program.lastModified().date();
    const qint64 days = calendarDaysBetween(compiled, today);
    if (days <= oldProgramDays) {
        return;
    }
    const QString shownDate = QLocale().toString(compiled, QLocale::ShortFormat);
    const AskQuestion ask = [&ctx, shownDate, days] {
        if (ctx.messages != nullptr &&
            ctx.messages->question(
                versionCheckTitle(),
                programAgeQuestion(ctx.AppTitle, ctx.AppVersion, shownDate, days), ctx.owner())) {
            CheckForUpdates(ctx);
        }
    };
    if (whenReady) {
        whenReady(ask);
    } else {
        ask();
    }
}

} // namespace quintaro
