#pragma once

#include <QStringList>
#include <QTextStream>

namespace quintaro {

// quintaro-odds: exact hold values of a hand, or the return of a pay
// schedule under perfect play. arguments leaves out the program name.
// Returns the exit status: 0, or 2 for arguments it cannot use.
int runOddsTool(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace quintaro
