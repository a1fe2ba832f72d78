#pragma once

#include "shell/widgets.h"

#include <array>

namespace quintaro {

class CardPicture;
class HeldMarker;
class SSCommand;
class TableGame;

// The plate with the five cards: each card in its frame, its Hold/Discard
// button below and its HELD badge above. It shows what the game signals
// (the cards, the marks) and tells the window which card or button was
// clicked; what a click means is the window's and the game's business.
class CardRow : public SSPanel {
    Q_OBJECT
public:
    // The frame's colours through a hand.
    enum class Frames { Reset, Settled };

    CardRow(const TableGame& game, QWidget* parent);

    // A face of the deal's show, on a place.
    void showFace(int place, int picture);
    // The frame after the place's mark: green held, dark discarded.
    void paintMark(int place);
    void paintFrames(Frames frames);
    // The win flash: the plate green, or its own blue again.
    void lightPlate(bool lit);
    void setHoldButtonsVisible(bool visible);
    // Only the places the draw has not reached take a mark.
    void showHoldButtonsWhereMarkable();

    QWidget* card(int place) const { return frames[index(place)]; }
    QWidget* holdButton(int place) const;

signals:
    void cardClicked(int place);
    void holdClicked(int place);

private:
    static std::size_t index(int place) { return static_cast<std::size_t>(place); }
    void showCard(int place, QChar card);
    void showMark(int place, bool hold);
    void describeCard(int place);

    const TableGame& game;
    std::array<SSPanel*, 6> frames{};
    std::array<CardPicture*, 6> pictures{};
    std::array<SSCommand*, 6> buttons{};
    std::array<HeldMarker*, 6> markers{};
};

} // namespace quintaro
