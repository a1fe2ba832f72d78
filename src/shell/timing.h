#pragma once

namespace quintaro {

// Every wait of the program goes through here, so that tests can run the
// animations at full speed (factor 0) and an immediate end of the program
// can cut every loop short.
class Timing {
public:
    // Lets events run, sleeps seconds * factor, lets events run again.
    static void Pause(double seconds);
    // Lets events run, then waits one display frame, so a motion step shows.
    static void frame();
    // Lets pending events run once.
    static void processEvents();

    static void setFactor(double factor);
    static double factor();

    // The waiting asked for so far, in seconds before the time factor, so
    // that a test or a benchmark can weigh a hand's pacing on any clock.
    // Waits that do not go through Pause or frame (a synchronous sound)
    // add themselves with addWaited.
    static double waitedSeconds();
    static void addWaited(double seconds);
    static void resetWaited();

    // Set when the program is ending at once: loops check it after every
    // step and stop touching their windows.
    static void requestStop();
    static bool stopping();
    static void resetStop();
};

} // namespace quintaro
