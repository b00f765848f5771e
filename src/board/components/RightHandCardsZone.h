#pragma once

#include "board/components/CardsZone.h"
#include "platform/Literals.h"
#include "platform/events/Callback.h"

namespace zelk {

/// A player's discards, fanned out a little. The top one may be offered for dragging into the local hand.
class RightHandCardsZone : public CardsZone {
public:
    /// Degrees that each card is turned beyond the one below it.
    static constexpr double D_ROT = 8;
    static constexpr Millis MOVE_TIME = 300ms;

    RightHandCardsZone();

    void addCard(CardView* card, bool tween, Millis delay = 0ms);

    /// Frames `card` and lets it be dragged; `onEat` runs when it is dropped on the hand.
    void onCanDragToEatSignal(CardView* card, Callback<> onEat);
    /// Withdraws the offer; a card that is being dragged returns at once.
    void clearCanEatCard();

private:
    void onPress();
    void onRelease();

    Ref<CardView> canEatCard_;
    Callback<> onEat_;
    Scope offer_;
};

} // namespace zelk
