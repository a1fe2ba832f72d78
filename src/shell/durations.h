#pragma once

// Every wait of the game, in seconds, in one place. Timing multiplies each
// by its time factor (0 in tests), so none of them slows a test down.
namespace quintaro::durations {

// The card table.
inline constexpr double DealFace = 0.1;        // one face of the deal's shuffle show, sounds off
inline constexpr double CardLanded = 0.025;    // after a card is put in its place
inline constexpr double AfterDealSound = 0.01; // after a card's sound, sounds on
inline constexpr double WinFlash = 0.15;       // each colour of the win flash
inline constexpr int WinFlashes = 3;           // green-blue pairs of the win flash
inline constexpr double BeforeQuickStart = 0.5;

// The promotional panels and the about box's panel.
inline constexpr double PanelGrowStep = 0.01;
inline constexpr double PanelBlink = 0.1;

// One step of a window slide or roll: a display frame.
inline constexpr double MotionFrame = 0.016;

} // namespace quintaro::durations
