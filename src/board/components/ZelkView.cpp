/*
 * Lays cards in a straight overlapping row, either on the table with a send button or as a
 * button-less preview for dialogs. The base class takes each card in and names its slot, and a
 * tween brings the card there. Whether a player is given decides both the scale and the button.
 */
#include "board/components/ZelkView.h"

#include "board/model/QZPlayer.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace zelk {

namespace {

constexpr double PREVIEW_SCALE = 0.55;
/// Small enough for the rows of a side seat to clear its avatar.
constexpr double TABLE_SCALE = 0.44;
/// The send button fits beside the top card's index.
constexpr double BUTTON_SCALE = 0.82;

} // namespace

ZelkView::ZelkView(QZPlayer* player)
    : p(player), btnGui(player ? addNew<ActionButton>(Art{"table/btn_gui"}) : nullptr) {
    scale = player ? TABLE_SCALE : PREVIEW_SCALE;
    if (btnGui) {
        btnGui->setScale(BUTTON_SCALE);
        btnGui->offer(false);
    }
}

// Defined here, where QZPlayer is a complete type; the header merely declares it.
ZelkView::~ZelkView() = default;

Ref<ZelkView> ZelkView::preview(const rules::Cards& meld, const rules::Cards& tinted) {
    const Ref<ZelkView> row = make<ZelkView>();
    for (const rules::QZCard card : meld) {
        const Ref<CardView> picture = make<CardView>(card.v);
        if (std::ranges::count(tinted, card) > 0)
            picture->markSpecCard();
        row->addCard(picture);
    }
    return row;
}

void ZelkView::addCard(CardView* card, bool tween) {
    const double x = addChildCard(card);
    // A card may come from the discards, where it was turned, so its rotation is reset.
    Tween::to(this, card, tween ? MOVE_TIME : 0ms, {.x = x, .y = 0, .scale = scale, .rotation = 0});
}

void ZelkView::haCards(std::span<CardView* const> meld, bool tween) {
    for (CardView* card : meld)
        if (!isContainCardValue(card->value()))
            addCard(card, tween);
    if (btnGui) {
        // The button's right edge meets the row's right end: wh() when the row grows rightwards, 0
        // when it grows leftwards from the origin.
        btnGui->setPosition((align == ALIGN_LEFT ? wh() : 0) - btnGui->width(), 7);
        // This shows the button without enabling it; offer() sets both.
        btnGui->setVisible(true);
    }
}

CardView* ZelkView::getFirstCard() const {
    return numCards() == 0 ? nullptr : cards().front();
}

} // namespace zelk
