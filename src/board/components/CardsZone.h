#pragma once

#include "board/card/CardView.h"

#include <vector>

namespace zelk {

/// A row of overlapping cards, which closes up when it holds more than `maxSupportDisplay`.
class CardsZone : public Sprite {
public:
    /// Which end stays at the origin; the row grows away from it.
    enum Align { ALIGN_LEFT, ALIGN_RIGHT };

    static constexpr double SCALE_CARD = 0.5;

    /// From left to right, which is also from the bottom up.
    std::vector<CardView*> cards() const { return childrenOf<CardView>(); }
    int numCards() const { return static_cast<int>(cards().size()); }
    bool isContainCardValue(int value) const;

    double cardWidth() const { return CardView::OnHandW * scale; }
    double cardHeight() const { return CardView::OnHandH * scale; }
    /// The full step between neighbours.
    double overlapWidth() const { return cardWidth() * overLapWidthPercent; }
    /// The row's length as it lies, and as it would without closing up.
    double wh() const;
    double max_wh() const;

    Align align = ALIGN_LEFT;
    double scale = SCALE_CARD;
    double overLapWidthPercent = 0.32;
    int maxSupportDisplay = 10;

protected:
    /// Takes the card in at the growing end, where it is on the screen, and returns the x of its slot.
    double addChildCard(CardView* card);
    /// The x of the card that is `place` cards away from the anchored end, in a row of `count`.
    double slotX(int place, int count) const;

private:
    double offsetOf(int place, int count) const;
};

} // namespace zelk
