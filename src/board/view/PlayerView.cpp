/*
 * Lays out one seat and moves its cards between hand, discards and melds. The rules side passes
 * card values; spritesOf() and sprites_ turn them into the table's card views, which the zones
 * then place and animate. Positions come from the player's seat, so updatePos() has to run again
 * when the seat changes.
 */
#include "board/view/PlayerView.h"

#include "board/card/CardSprites.h"
#include "board/card/QZBackCard.h"
#include "board/card/SmallCard.h"
#include "board/model/ViewPos.h"
#include "framework/Consts.h"

namespace zelk {

namespace {

/// A card comes out of hiding at about the size of the avatar.
constexpr double HIDDEN_CARD_SCALE = 0.36;
constexpr double SMALL_CARD_STEP = 31;

} // namespace

PlayerView::PlayerView(QZPlayer* player, CardSprites* sprites, bool isTour)
    : p(player),
      eatenZone(this, make<LeftHandCardsZone>(player)),
      avatar(this, make<SeatAvatarView>(isTour)),
      sprites_(sprites) {
    playCardHolder->setVisible(false);
    btnBatBao->offer(false);
    // This comes last because it moves the children that the constructor has just set up, using
    // p->seat.
    updatePos();
}

void PlayerView::updatePos() {
    const int seat = p->seat;
    avatar->setPosition(ViewPos::AVATAR_POS(seat));
    avatar->setSeat(seat);
    // The button is placed relative to the avatar, and the card placeholder below relative to
    // rightHandZone, so each of those two must be placed first.
    btnBatBao->setPosition(avatar->position() + ViewPos::BATBAO_POS.at(seat));
    rightHandZone->setPosition(ViewPos::RIGHT_HAND_ZONE_POS(seat).point);
    playCardHolder->setPosition(rightHandZone->position() + QPointF(0, rightHandZone->cardHeight() / 4));
    eatenZone->initPos(seat);
}

void PlayerView::bocCard(QZBackCard* card, bool tween) {
    // Without animation the card just leaves the display; with it, the card is removed when the
    // tween ends.
    if (!tween) {
        card->removeFromParent();
        return;
    }
    // The spot on screen is noted before the card changes parent. Converted into the avatar's
    // coordinates, it lets the card start where it lay instead of jumping.
    const QPointF onScreen = card->localToGlobal({});
    // Index 0 puts the card beneath the avatar's other children, so it slides out of sight under
    // them.
    avatar->addChildAt(card, 0);
    card->setPosition(avatar->globalToLocal(onScreen));
    const QPointF target = SeatAvatarView::PICTURE.center();
    Tween::to(
        this, card, Consts::DRAW_TWEEN_TIME,
        {.x = target.x(), .y = target.y(), .scale = 1, .rotation = 0, .ease = Ease::CubicInOut, .onComplete = [card] {
             card->removeFromParent();
         }});
}

void PlayerView::showRemainingHand(const rules::Cards& cards) {
    // An earlier row is cleared, so a repeated call does not pile up cards.
    cardsHolder->removeChildren();
    // The row is centred on the holder's origin: three cards start at -46.5, -15.5 and 15.5. An
    // empty hand adds nothing.
    double x = -SMALL_CARD_STEP * static_cast<double>(cards.size()) / 2;
    for (const rules::QZCard card : cards) {
        cardsHolder->addNew<SmallCard>(card.v)->setX(x);
        x += SMALL_CARD_STEP;
    }

    // The row hangs from its origin towards the middle of the table.
    struct Place {
        QPointF offset;
        double rotation;
    };
    // The entries are in seat order, 0 to 3, and at() throws for any other seat. Seats 1 and 3
    // turn the row by a quarter, so it runs along the side of the table.
    constexpr std::array<Place, 4> PLACES{{{{45, -52}, 0}, {{-8, 70}, 90}, {{45, 144}, 0}, {{98, 70}, -90}}};
    cardsHolder->setPosition(avatar->position() + PLACES.at(p->seat).offset);
    cardsHolder->setRotation(PLACES.at(p->seat).rotation);
}

void PlayerView::showOnHandCards(const rules::Cards& cards) {
    const QPointF half = QPointF(CardView::OnHandW, CardView::OnHandH) * HIDDEN_CARD_SCALE / 2;
    for (CardView* card : spritesOf(cards)) {
        card->placeIn(avatar, 0);
        // The position is that of the card's corner, so half of the scaled size is taken off to
        // centre the card on the picture. It counts in the avatar's coordinates, hence placeIn()
        // first.
        card->setPosition(SeatAvatarView::PICTURE.center() - half);
        card->setScale(HIDDEN_CARD_SCALE);
        card->setRotation(0);
    }
}

void PlayerView::addDiscard(rules::QZCard card, bool animate) {
    rightHandZone->addCard(sprites_->of(card.v), animate);
}

void PlayerView::eatCard(rules::QZCard card, bool animate) {
    eatenZone->eatCard(sprites_->of(card.v), animate);
}

void PlayerView::addPassedCard(rules::QZCard card, bool animate) {
    rightHandZone->addCard(sprites_->of(card.v), animate, ZelkView::MOVE_TIME);
}

void PlayerView::haZelks(const rules::Zelks& zelks, const rules::Cards& eaten, bool animate) {
    // The eaten cards are marked before the melds are laid, so that they can be told apart within
    // them.
    for (CardView* card : spritesOf(eaten))
        card->markSpecCard();
    for (const rules::Zelk& zelk : zelks)
        eatenZone->haZelk(spritesOf(zelk.cards), animate);
}

void PlayerView::guiCard(int meldValue, const rules::Cards& cards, bool animate) {
    eatenZone->guiCard(meldValue, spritesOf(cards), animate);
}

std::vector<CardView*> PlayerView::spritesOf(const rules::Cards& cards) const {
    // The sprites keep the order of the cards, and the pointers carry no ownership.
    std::vector<CardView*> sprites;
    for (const rules::QZCard card : cards)
        sprites.push_back(sprites_->of(card.v));
    return sprites;
}

} // namespace zelk
