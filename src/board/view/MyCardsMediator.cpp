/*
 * Shows the player's `cardHolders` as a fan and turns pointer input into changes to that list.
 * Whatever changes the hand ends in spreadCards(), which moves every sprite to the slot that the
 * list gives it. A press creates `drag_`, moves only preview the new order, and the release
 * reorders the hand, lifts the card or plays it. `dragging_` holds the stage listeners and the
 * raise timer, so that endDrag() drops them together.
 */
#include "board/view/MyCardsMediator.h"

#include "board/card/CardSprites.h"
#include "board/card/QZBackCard.h"
#include "board/model/ViewPos.h"
#include "board/view/HandFan.h"
#include "board/view/NocView.h"
#include "framework/AppMsg.h"
#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/display/Stage.h"
#include "platform/events/Scheduler.h"
#include "platform/tween/Tween.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>

namespace zelk {

namespace {

constexpr Millis FIRST_SPREAD = 1s;
// Sorting starts after 2 s: one for the first spread, and one with the dealt order at rest.
constexpr Millis AUTO_SORT_DELAY = FIRST_SPREAD + 1s;
constexpr Millis RAISE_DELAY = 50ms;
/// A finger that slips no further than this has tapped.
constexpr double TAP_SLOP = 4;
constexpr StaticText SAVED_ORDER_KEY = u"cards";

void swapCard(rules::Cards& cards, int oldIndex, int newIndex) {
    // Moves one card and shifts those between, rather than exchanging two: A B C D with 0 to 2
    // becomes B C A D. `newIndex` counts places after the removal, so the last valid one is still
    // size - 1.
    const rules::QZCard card = cards[oldIndex];
    cards.erase(cards.begin() + oldIndex);
    cards.insert(cards.begin() + newIndex, card);
}

} // namespace

void MyCardsMediator::onRegister() {
    me_ = board_->myPlayer();
    const ViewPos::HandPos area = ViewPos::MyCardPos();
    view()->setPosition((Consts::GAME_WIDTH - area.w) / 2, Consts::GAME_HEIGHT - area.h);
    view()->cardsHolder->setButtonMode(true);
    view()->cardsHolder->addEventListener(MouseEvent::MOUSE_DOWN, this, &MyCardsMediator::onCardMouseDown);

    on<SpreadCardsAnimationSignal>([this] { spreadCards(); });
    on<DrawCardSignal>(&MyCardsMediator::onAddCard);
    on<RemoveCardsFromMyCardsSignal>(&MyCardsMediator::removeCards);
    on<ArrangeCardSignal>(&MyCardsMediator::doneSortCards);
    on<RequestPlaySignal>([this](const PlayVO& play) {
        // Assigned on every request, so another player's turn, or another kind of act of mine,
        // takes the permission away.
        canPlay_ = play.nextUIdx == board_->myIdx &&
                   (play.nextActType == PlayVO::ACT_DANH || play.nextActType == PlayVO::ACT_HA_GUI);
    });
    on<StopPlaySignal>([this] { canPlay_ = false; });
    once<ResumeCompletedSignal>(&MyCardsMediator::restorePrevCards);
    leaveOn<StopGameSignal>();

    // A resumed game places the cards at once, with neither the rise nor the delayed sort.
    if (board_->resuming) {
        spreadCards();
        return;
    }
    // The cards rise as one pack from below the canvas's edge, where the deal has left them.
    for (const rules::QZCard card : cards())
        sprites_->of(card.v)->setPosition((area.w - CardView::OnHandW) / 2, area.h);
    spreadCards(FIRST_SPREAD);
    if (board_->zoneSpec.autoSortCard) {
        notify(QString(AppMsg::XEPCA));
        scheduler().after(this, AUTO_SORT_DELAY, &MyCardsMediator::doneSortCards);
    }
}

void MyCardsMediator::onRemove() {
    endDrag();
    // The lifted cards are kept in `play_`, not here, so they have to be cleared by hand.
    play_->liftedCard.clear();
}

void MyCardsMediator::spreadCards(Millis duration, Ease ease) {
    spreadFirstCards(numCards(), duration, ease);
}

void MyCardsMediator::spreadFirstCards(int count, Millis duration, Ease ease) {
    // Slots are about to be assigned anew, and `lastIndex` of a running drag might no longer match
    // them.
    endDrag();
    for (int slot = 0; slot < count; ++slot) {
        // The child index equals the slot, so each card overlaps its left neighbour. This also
        // undoes the raising of a dragged card.
        view()->cardsHolder->addChildAt(sprites_->of(cards()[slot].v), slot);
        moveToSlot(cards()[slot], slot, count, duration, ease);
    }
}

void MyCardsMediator::moveToSlot(rules::QZCard card, int slot, int count, Millis duration, Ease ease) {
    const QPointF position = HandFan::cardPosition(slot, count, std::ranges::count(play_->liftedCard, card) > 0);
    const double rotation = HandFan::cardIdxToRotation(slot, count);
    // The scale is reset as well, as a drawn card starts out at the size of the pile.
    Tween::to(this, sprites_->of(card.v), duration,
              {.x = position.x(), .y = position.y(), .scale = 1, .rotation = rotation, .ease = ease});
}

// The drag follows the pointer over the whole stage, so neither a hasty move nor a button on the way loses the card.
void MyCardsMediator::onCardMouseDown(MouseEvent& event) {
    auto* card = dynamic_cast<CardView*>(event.targetObject());
    // A press on anything but a card is ignored, and so is a second press during a drag.
    if (!card || drag_)
        return;
    const auto held = std::ranges::find(cards(), card->value(), &rules::QZCard::v);
    if (held == cards().end())
        return;

    // A drawn card that is still on its way lands first, and the fan closes up under the pointer.
    drawing_.complete();
    Tween::completeTweensOf(card);
    // Set only after the drawn card has landed: landing runs spreadCards(), whose endDrag() would
    // clear a drag begun before it. Landing leaves the list itself alone, so `held` is still
    // valid. The positions are read after both completions, when the card no longer moves.
    drag_ = Drag{.card = card,
                 .lastIndex = static_cast<int>(held - cards().begin()),
                 .pressedAt = view()->cardsHolder->pointerPosition(),
                 .cardAt = card->position(),
                 .grip = card->pointerPosition()};
    Stage* stage = view()->stage();
    stage->addEventListener(MouseEvent::MOUSE_MOVE, &dragging_, [this] { onCardMouseMove(); });
    stage->addEventListener(MouseEvent::MOUSE_UP, &dragging_, [this] { onCardMouseUp(); });
    // A tap shorter than this leaves the overlap of the cards as it was; a real move raises the
    // card without waiting.
    scheduler().after(&dragging_, RAISE_DELAY, [this] { raiseDraggedCard(); });
}

void MyCardsMediator::onCardMouseMove() {
    // The listeners are dropped with the drag, so a pointer that moves on finds none.
    if (!drag_)
        return;
    Drag& drag = *drag_;
    const QPointF pointer = view()->cardsHolder->pointerPosition();
    // `hasMoved` stays set, so a drag that returns to its starting point does not turn back into a
    // tap.
    if (!drag.hasMoved && QLineF(drag.pressedAt, pointer).length() <= TAP_SLOP)
        return;
    drag.hasMoved = true;
    raiseDraggedCard();

    const QPointF position = draggedPosition(drag);
    const double tilt = HandFan::tiltAt(position.x());
    drag.card->setRotation(tilt);
    // The grip is turned with the card, so the point that was pressed stays under the pointer at
    // any tilt.
    drag.card->setPosition(pointer - QTransform().rotate(tilt).map(drag.grip));

    // Judged by the unturned position, so that the tilt itself cannot carry the card across the
    // line.
    const bool isPulledOut = position.y() < HandFan::DROP_LINE;
    setCanDropToPlay(isPulledOut && canPlay_);
    if (isPulledOut)
        return;

    // The others open a gap where the card would land.
    const int gap = HandFan::solveCardDraggingIndex(position.x(), numCards());
    // A copy, since the hand changes only on release. With A B C D E, card B and gap 3, it holds A
    // C D B E, and the others are shown as A C D _ E.
    rules::Cards order = cards();
    swapCard(order, drag.lastIndex, gap);
    for (int slot = 0; slot < numCards(); ++slot)
        if (slot != gap)
            moveToSlot(order[slot], slot, numCards(), 0ms, Ease::Linear);
}

void MyCardsMediator::onCardMouseUp() {
    if (!drag_)
        return;
    // Copied, because endDrag() empties `drag_` while the index and positions are still needed
    // below.
    const Drag drag = *drag_;
    const QPointF position = draggedPosition(drag);
    const rules::QZCard card = cards()[drag.lastIndex];
    endDrag();

    // y grows downwards, so this is a card that is still within the hand.
    if (position.y() >= HandFan::DROP_LINE) {
        const int slot = drag.hasMoved ? HandFan::solveCardDraggingIndex(position.x(), numCards()) : drag.lastIndex;
        // A drag that ends in its own slot counts as a tap too, and toggles the lift.
        if (slot == drag.lastIndex)
            liftCard(card);
        else
            swapCard(cards(), drag.lastIndex, slot);
    } else if (canPlay_) {
        // The card stays where it fell: the server's echo takes it from there.
        play_->playLiftedCard = {card};
        signal<CallPlayCardSignal>()->dispatch();
        return;
    }
    // Also brings back a card that was pulled out when it was not my turn.
    spreadCards();
}

QPointF MyCardsMediator::draggedPosition(const Drag& drag) const {
    return drag.cardAt + view()->cardsHolder->pointerPosition() - drag.pressedAt;
}

void MyCardsMediator::raiseDraggedCard() {
    // The last child index lies in front of all other cards of the hand.
    if (drag_)
        view()->cardsHolder->setChildIndex(drag_->card, numCards() - 1);
}

void MyCardsMediator::endDrag() {
    // Every spread comes through here, so this has to work with no drag under way.
    dragging_.cancelAll();
    drag_.reset();
    setCanDropToPlay(false);
}

void MyCardsMediator::setCanDropToPlay(bool canDrop) {
    // Moves call this constantly; listeners hear only of a change.
    if (std::exchange(canDropToPlay_, canDrop) != canDrop)
        signal<CanDropToPlayCardSignal>()->dispatch(canDrop);
}

void MyCardsMediator::liftCard(rules::QZCard card) {
    // A second tap lowers the card, whether or not several may be lifted.
    if (std::erase(play_->liftedCard, card) > 0)
        return;
    if (!play_->liftedMulti)
        play_->liftedCard.clear();
    play_->liftedCard.push_back(card);
}

void MyCardsMediator::onAddCard(int playerIdx, int value) {
    if (playerIdx != board_->myIdx)
        return;
    if (board_->resuming) {
        spreadCards();
        return;
    }
    // The cards that I held keep their fan while the new one flies, upright, to where the last of them lies; only
    // then does the fan take it in.
    const int held = numCards() - 1;
    spreadFirstCards(held);
    // With no other card to aim at, it flies to the slot of a hand of one.
    const QPointF target =
        held > 0 ? sprites_->of(cards()[held - 1].v)->position() : HandFan::cardPosition(0, 1, false);

    // Gives the card the height of one on the pile, so that it seems to come from there.
    const double scale = QZBackCard::CurrCardH * NocView::PILE_SCALE / CardView::OnHandH;
    const QPointF corner = NocView::CENTRE - QPointF(CardView::OnHandW, CardView::OnHandH) * scale / 2;
    CardView* card = sprites_->of(value);
    view()->cardsHolder->addChild(card);
    card->setScale(scale);
    card->setRotation(0);
    // Subtracting the view's position converts from the table's space to the hand's.
    card->setPosition(ViewPos::NocPos() + corner - view()->position());
    const auto land = [this] { spreadCards(); };
    drawing_ = Tween::to(this, card, Consts::DRAW_TWEEN_TIME,
                         {.x = target.x(), .y = target.y(), .scale = 1, .ease = Ease::CubicInOut, .onComplete = land});
}

void MyCardsMediator::removeCards(const rules::Cards& removed) {
    for (const rules::QZCard card : removed)
        sprites_->of(card.v)->pickUp();
    // The removed cards must be out of the list by now, or the spread would put them back into the
    // hand.
    spreadCards();
    // While the game is being resumed the stored order must survive, as restorePrevCards() reads
    // it only at the end.
    if (!board_->resuming)
        saveSortedCards();
}

void MyCardsMediator::doneSortCards() {
    notify(std::nullopt);
    const rules::Cards before = cards();
    me_->sortCard();
    spreadCards();
    if (cards() != before)
        signal<RequestPlaySoundSignal>()->dispatch({u"xoe"_s});
}

void MyCardsMediator::saveSortedCards() const {
    if (board_->zoneSpec.autoSortCard)
        return;
    QJsonArray values;
    for (const rules::QZCard card : cards())
        values.append(card.v);
    QZUtils::saveLocalStorage(SAVED_ORDER_KEY, QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
}

void MyCardsMediator::restorePrevCards() {
    if (board_->zoneSpec.autoSortCard)
        return;
    // A missing or unreadable entry yields an empty array, and the hand keeps its order.
    const QString saved = QZUtils::getLocalStorage(SAVED_ORDER_KEY).value_or(QString());
    const QJsonArray values = QJsonDocument::fromJson(saved.toUtf8()).array();
    auto next = cards().begin();
    for (const QJsonValue value : values) {
        // Each saved card that is still held is swapped to the next place from the left. Hand 3 7
        // 9 5 with saved 5 9 3 becomes 5 7 9 3, then 5 9 7 3, then 5 9 3 7. Values no longer held
        // are skipped, and cards that were not saved end up behind the rest. Searching from `next`
        // leaves placed cards alone.
        if (const auto held = std::find(next, cards().end(), rules::QZCard(value.toInt())); held != cards().end())
            std::iter_swap(next++, held);
    }
    spreadCards();
}

} // namespace zelk
