/*
 * Draws the stock as a pile of tilted backs with a counter. After a game reveal() replaces the
 * pile with a row of face-up cards, and conceal() brings it back; the two share `revealing_`,
 * which holds the running moves.
 */
#include "board/view/NocView.h"

#include "board/card/QZBackCard.h"
#include "board/card/SmallCard.h"
#include "platform/Random.h"
#include "platform/tween/Tween.h"

namespace zelk {

namespace {

constexpr double MAX_TILT = 15;
constexpr double REVEAL_STEP = SmallCard::WIDTH + 1;
constexpr Millis REVEAL_STAGGER = 100ms;

} // namespace

HaDauView::HaDauView() {
    addNew<Bitmap>(Art{"table/ha_dau"})->setPosition(-12, -12);
}

NocView::NocView() {
    btnXemNoc->setVisible(false);
    txtCount->setMouseEnabled(false);
}

void NocView::fill(int count) {
    // Spreads the tilts between 15 and -15: a fraction of 0.25 gives 7.5.
    for (int i = 0; i < count; ++i)
        nocCards->addNew<QZBackCard>(MAX_TILT - 2 * MAX_TILT * Random::shared().fraction())->setScale(PILE_SCALE);
    setCount(count);
}

void NocView::setCount(int count) {
    txtCount->setText(QString::number(count));
    txtCount->setVisible(count > 0);
    nocCounterBg->setVisible(count > 0);
}

QZBackCard* NocView::topCard() const {
    const std::vector<QZBackCard*> pile = nocCards->childrenOf<QZBackCard>();
    // The child added last lies on top.
    return pile.empty() ? nullptr : pile.back();
}

void NocView::reveal(std::span<const int> values) {
    // Clears an earlier row first, so repeated calls do not pile up cards.
    conceal();
    nocCards->setVisible(false);
    const auto count = std::ssize(values);
    for (int place = 0; place < count; ++place) {
        auto* card = upCards->addNew<SmallCard>(values[count - 1 - place]);
        card->setX(-REVEAL_STEP / 2);
        // All start together from the middle, but each takes 100 ms longer than the one before.
        // Three cards end at -1.5, -0.5 and 0.5 steps, which centres the row.
        Tween::to(&revealing_, card, (place + 1) * REVEAL_STAGGER,
                  {.x = (place - count / 2.0) * REVEAL_STEP, .ease = Ease::CubicOut});
    }
}

void NocView::conceal() {
    // Stops the moves before their cards are removed.
    revealing_.cancelAll();
    upCards->removeChildren();
    nocCards->setVisible(true);
}

} // namespace zelk
