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
// days old. May end the program. When there is a question, it goes to
// whenReady, which asks it at once or later (when the windows are in
// place); without whenReady it is asked at once.
using AskQuestion = std::function<void()>;
void FirstRunVersionCheck(AppContext& ctx, const std::function<void(AskQuestion)>& whenReady = {});

// The same, for a given program file and today's date.
void FirstRunVersionCheck(AppContext& ctx, const QString& programFile, const QDate& today,
                          const std::function<void(AskQuestion)>& whenReady = {});

} // namespace quintaro
