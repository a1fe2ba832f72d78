#pragma once

namespace quintaro {
class frmMain;
}

namespace quintaro::test {

// Runs the event loop until the card table's timeline has nothing left to
// run (at time factor 0 each step waits 0 ms) or the table has gone; false,
// with a warning, when it is still busy after a few seconds.
bool waitForTable(const frmMain* table);

} // namespace quintaro::test
