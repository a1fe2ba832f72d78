#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace quintaro {

struct AppContext;

// Hands the update to the updater beside the program and ends the program,
// or, when the updater does not start, opens the version-history page and
// asks whether to go on. Refuses with a message when the program folder
// cannot be written to.
void CheckForUpdates(AppContext& ctx);

// At the first start of a major version (no version marker yet), writes
// the marker and offers the check when the program file is more than 30
// days old. May end the program. beforeAsking runs just before the
// question, when there is one.
void FirstRunVersionCheck(AppContext& ctx, const std::function<void()>& beforeAsking = {});

// The same, for a given program file and today's date.
void FirstRunVersionCheck(AppContext& ctx, const QString& programFile, const QDate& today,
                          const std::function<void()>& beforeAsking = {});

} // namespace quintaro
