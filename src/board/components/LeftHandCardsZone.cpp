/*
 * Sorts a player's laid cards into three rows and keeps the rows placed for the seat. Cards find
 * their row by value: a meld joins the row that already holds one of its cards, or else opens an
 * empty one. Every change ends in updatePos(), which measures all the rows and sets their
 * position, alignment and crowding limit. The seat should be set before cards arrive, because a
 * row's alignment decides where a new card goes.
 */
#include "board/components/LeftHandCardsZone.h"

#include "board/components/Seat.h"
#include "board/model/ViewPos.h"

#include <algorithm>

namespace zelk {

namespace {

// A limit below 3 would break CardsZone::offsetOf(), whose clamp needs count - 4 to be at least 0
// in a crowded row.
constexpr int CROWDED_ROW_CARDS = 4;
/// Beyond this many cards the top seat's rows make room by moving left.
constexpr int TOP_SEAT_CARDS = 10;

} // namespace

LeftHandCardsZone::LeftHandCardsZone(QZPlayer* player)
    : rows{addNew<ZelkView>(player), addNew<ZelkView>(player), addNew<ZelkView>(player)} {}

void LeftHandCardsZone::initPos(int seat) {
    seat_ = seat;
    updatePos();
}

void LeftHandCardsZone::eatCard(CardView* card, bool tween) {
    if (ZelkView* row = firstEmptyRow())
        row->addCard(card, tween);
    else
        card->pickUp();
    updatePos();
}

// One shared card is enough to pick the row, and haCards() then skips the cards that the row
// already holds. This is how a meld completes the row of its eaten card without doubling it.
void LeftHandCardsZone::haZelk(std::span<CardView* const> meld, bool tween) {
    for (const CardView* card : meld)
        if (ZelkView* row = rowHolding(card->value()))
            return addTo(row, meld, tween);
    addTo(firstEmptyRow(), meld, tween);
}

void LeftHandCardsZone::guiCard(int meldValue, std::span<CardView* const> cards, bool tween) {
    addTo(rowHolding(meldValue), cards, tween);
}

ZelkView* LeftHandCardsZone::rowHolding(int value) const {
    const auto found = std::ranges::find_if(rows, [&](const ZelkView* row) { return row->isContainCardValue(value); });
    return found == rows.end() ? nullptr : *found;
}

ZelkView* LeftHandCardsZone::firstEmptyRow() const {
    const auto found = std::ranges::find(rows, 0, &ZelkView::numCards);
    return found == rows.end() ? nullptr : *found;
}

// `row` is null when no row holds the value or no row is empty; the cards are then picked up
// instead of laid.
void LeftHandCardsZone::addTo(ZelkView* row, std::span<CardView* const> cards, bool tween) {
    if (row)
        row->haCards(cards, tween);
    else
        std::ranges::for_each(cards, &CardView::pickUp);
    updatePos();
}

void LeftHandCardsZone::updatePos() {
    int usedRows = 0;
    int numCards = 0;
    double length = 0;
    for (const ZelkView* row : rows) {
        usedRows += row->numCards() > 0;
        numCards += row->numCards();
        // Full lengths are summed, so the total does not shrink when a row closes up.
        length += row->max_wh();
    }

    const ViewPos::MeldRowsPos place = ViewPos::EATEN_ZONE_POS(seat_);
    const bool isAtSide = seat_ == Seat::RIGHT || seat_ == Seat::LEFT;
    setPosition(place.point);
    // Thirteen cards shift the rows left by three steps. The position was set anew just above, so
    // repeated calls do not add up.
    if (seat_ == Seat::TOP)
        moveBy(-rows[0]->overlapWidth() * std::max(numCards - TOP_SEAT_CARDS, 0), 0);

    // The bottom seat's rows rise from the canvas's edge as they fill.
    int line = isAtSide ? -2 : seat_ == Seat::BOTTOM ? 3 - usedRows : 0;
    for (ZelkView* row : rows) {
        row->setY(line++ * CARD_MARGIN_TOP);
        row->align = seat_ == Seat::RIGHT ? CardsZone::ALIGN_RIGHT : CardsZone::ALIGN_LEFT;
        if (!isAtSide && length >= place.mwh)
            row->maxSupportDisplay = CROWDED_ROW_CARDS;
    }
}

} // namespace zelk
