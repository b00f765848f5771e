/*
 * Turns melds into rows of card values for a play record.
 */
#include "board/rules/LayDown.h"

#include <algorithm>

namespace zelk::rules {

Entries applyHa(const Zelks& zelks, const Cards& eatCards) {
    Entries entries;
    entries.reserve(zelks.size());
    for (const Zelk& zelk : zelks) {
        std::vector<int>& entry = entries.emplace_back(toValues(zelk.cards));
        // With 24 eaten, the row 20, 24, 28 becomes 24, 20, 28; a meld without an eaten card keeps
        // its order.
        const auto eaten = std::ranges::find_first_of(entry, eatCards, {}, {}, &QZCard::v);
        if (eaten != entry.end())
            std::iter_swap(entry.begin(), eaten);
    }
    return entries;
}

} // namespace zelk::rules
