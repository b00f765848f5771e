#include "board/components/CardsZone.h"

#include "platform/tween/Tween.h"

#include <algorithm>

namespace zelk {

bool CardsZone::isContainCardValue(int value) const {
    return std::ranges::any_of(cards(), [&](const CardView* card) { return card->value() == value; });
}

double CardsZone::wh() const {
    const int count = numCards();
    return count == 0 ? 0 : offsetOf(count - 1, count) + cardWidth();
}

double CardsZone::max_wh() const {
    const int count = numCards();
    return count == 0 ? 0 : (count - 1) * overlapWidth() + cardWidth();
}

double CardsZone::addChildCard(CardView* card) {
    card->placeIn(this, align == ALIGN_LEFT ? numCards() : 0);

    std::vector<CardView*> row = cards();
    if (align == ALIGN_RIGHT)
        std::ranges::reverse(row);
    const int count = static_cast<int>(row.size());
    if (count > maxSupportDisplay) {
        // A tween of no length also takes x away from a card that is still flying to its former slot.
        for (int place = 0; place < count - 1; ++place)
            Tween::to(this, row[place], 0ms, {.x = slotX(place, count)});
    }
    return slotX(count - 1, count);
}

double CardsZone::slotX(int place, int count) const {
    const double offset = offsetOf(place, count);
    return align == ALIGN_LEFT ? offset : -cardWidth() - offset;
}

/// In a crowded row the first gap and the last two stay full, and those between them shrink.
double CardsZone::offsetOf(int place, int count) const {
    const double step = overlapWidth();
    if (count <= maxSupportDisplay)
        return place * step;
    const int reducedGaps = std::clamp(place - 1, 0, count - 4);
    return (place - reducedGaps) * step + reducedGaps * step / (count - maxSupportDisplay + 1);
}

} // namespace zelk
