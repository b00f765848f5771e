#pragma once

#include "board/components/ZelkView.h"

#include <array>

namespace zelk {

/// A player's three meld rows. An eaten card opens a row, and its meld joins it there later.
class LeftHandCardsZone : public Sprite {
public:
    static constexpr double CARD_MARGIN_TOP = 42;

    explicit LeftHandCardsZone(QZPlayer* player);

    void initPos(int seat);

    // A card that finds no row stays off the table.
    void eatCard(CardView* card, bool tween);
    void haZelk(std::span<CardView* const> meld, bool tween);
    /// Adds `cards` to the row that holds the card of `meldValue`.
    void guiCard(int meldValue, std::span<CardView* const> cards, bool tween);

    const std::array<ZelkView*, 3> rows;

private:
    ZelkView* rowHolding(int value) const;
    ZelkView* firstEmptyRow() const;
    void addTo(ZelkView* row, std::span<CardView* const> cards, bool tween);
    void updatePos();

    int seat_ = 0;
};

} // namespace zelk
