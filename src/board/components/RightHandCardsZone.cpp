/*
 * Holds a player's discards and lets one of them be dragged to the hand. An offered card moves to
 * the stage while it is dragged and returns to the row on release, or when the offer is withdrawn.
 * The offer's listeners share one scope, so that cancelling it removes them together.
 */
#include "board/components/RightHandCardsZone.h"

#include "board/model/ViewPos.h"
#include "framework/Consts.h"
#include "platform/Random.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/tween/Tween.h"

namespace zelk {

RightHandCardsZone::RightHandCardsZone() {
    maxSupportDisplay = 6;
    // A dragged card lies on the stage itself, and must not stay there when the table closes.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &RightHandCardsZone::clearCanEatCard);
}

void RightHandCardsZone::addCard(CardView* card, bool tween, Millis delay) {
    const double x = addChildCard(card);
    const double y = cardHeight() * (2 + Random::shared().fraction()) / 10;
    // The card is already counted here, so the third one is turned by 2 * 8 = 16 degrees.
    Tween::to(this, card, tween ? MOVE_TIME : 0ms,
              {.x = x, .y = y, .scale = scale, .rotation = (numCards() - 1) * D_ROT, .delay = tween ? delay : 0ms});
}

void RightHandCardsZone::onCanDragToEatSignal(CardView* card, Callback<> onEat) {
    clearCanEatCard();
    canEatCard_ = card;
    onEat_ = std::move(onEat);
    card->setDragableStroke(true);
    card->setButtonMode(true);
    card->addEventListener(MouseEvent::MOUSE_DOWN, &offer_, [this] { onPress(); });
    card->addEventListener(MouseEvent::MOUSE_UP, &offer_, [this] { onRelease(); });
    card->addEventListener(MouseEvent::MOUSE_OUT, &offer_, [this] { onRelease(); });
}

void RightHandCardsZone::clearCanEatCard() {
    // The member is emptied first, so a second call finds nothing to do, while the local reference
    // keeps the card alive to the end.
    const Ref<CardView> card = std::exchange(canEatCard_, nullptr);
    if (!card)
        return;
    offer_.cancelAll();
    card->setDragableStroke(false);
    card->setButtonMode(false);
    if (card->parent() && card->parent() == card->stage())
        addCard(card, false);
}

void RightHandCardsZone::onPress() {
    // A tween still flying the card to its slot would fight the drag.
    Tween::completeTweensOf(canEatCard_);
    canEatCard_->placeIn(stage(), stage()->numChildren());
    canEatCard_->startDrag();
}

void RightHandCardsZone::onRelease() {
    // The pointer can also leave a card that was never pressed. Once a drop has put the card back
    // in the row, a further event ends here too.
    if (canEatCard_->parent() != stage())
        return;
    // The card's lower edge is what counts: it must reach below the top of the hand's area.
    const bool isOnHand = canEatCard_->y() + cardHeight() > Consts::GAME_HEIGHT - ViewPos::MyCardPos().h;
    addCard(canEatCard_, true);
    if (isOnHand)
        onEat_();
}

} // namespace zelk
