#pragma once

#include "board/card/CardView.h"
#include "board/view/MyCardsView.h"
#include "board/view/TableMediator.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace zelk {

class CardSprites;

/// Fans out my hand and lets me handle it: a tap lifts a card, a drag moves it along or, upwards, discards it.
/// The order on the screen is always that of the player's `cardHolders`.
class MyCardsMediator : public TableMediator<MyCardsView> {
private:
    struct Drag {
        Ref<CardView> card;
        /// Its place in the hand.
        int lastIndex = 0;
        /// Where the pointer and the card were at the press, and the point of the card that is held.
        QPointF pressedAt;
        QPointF cardAt;
        QPointF grip;
        bool hasMoved = false;
    };

    void onRegister() override;
    void onRemove() override;

    /// Ends any drag, and moves every card to its slot.
    void spreadCards(Millis duration = 0ms, Ease ease = Ease::BounceOut);
    /// The same for the first `count` cards of the hand alone, as if they were all that it held.
    void spreadFirstCards(int count, Millis duration = 0ms, Ease ease = Ease::BounceOut);
    void moveToSlot(rules::QZCard card, int slot, int count, Millis duration, Ease ease);

    void onCardMouseDown(MouseEvent& event);
    void onCardMouseMove();
    void onCardMouseUp();
    /// Where the dragged card would be had it only moved with the pointer, without turning.
    QPointF draggedPosition(const Drag& drag) const;
    void raiseDraggedCard();
    void endDrag();
    void setCanDropToPlay(bool canDrop);
    void liftCard(rules::QZCard card);

    void onAddCard(int playerIdx, int value);
    void removeCards(const rules::Cards& removed);
    void doneSortCards();
    void saveSortedCards() const;
    void restorePrevCards();

    rules::Cards& cards() const { return me_->cardHolders; }
    int numCards() const { return static_cast<int>(cards().size()); }

    Inject<CardSprites> sprites_;
    Ref<QZPlayer> me_;
    std::optional<Drag> drag_;
    Scope dragging_;
    /// The flight of a drawn card into the hand.
    Tween drawing_;
    /// It is my turn to discard.
    bool canPlay_ = false;
    bool canDropToPlay_ = false;
};

} // namespace zelk
