#pragma once

namespace quintaro {

// Every wait of the program is a timer step (shell/timeline.h) of
// seconds * factor, so that tests run the animations at full speed (factor
// 0); an immediate end of the program stops every step that is still to
// come.
class Timing {
public:
    static void setFactor(double factor);
    static double factor();

    // The waiting asked for so far, in seconds before the time factor, so
    // that a test or a benchmark can weigh a hand's pacing on any clock.
    // Each timeline step adds its wait with addWaited.
    static double waitedSeconds();
    static void addWaited(double seconds);
    static void resetWaited();

    // Set when the program is ending at once: no further step runs, and
    // what is left stops touching its windows.
    static void requestStop();
    static bool stopping();
    static void resetStop();
};

} // namespace quintaro
