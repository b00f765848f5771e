/*
 * Puts a preview row for each meld one after another, advancing by the row's closed-up length plus
 * a gap, and scales the whole strip once its full width is known.
 */
#include "board/components/MeldStrip.h"

#include "board/components/ZelkView.h"

namespace zelk {

MeldStrip::MeldStrip(const rules::Zelks& melds, const rules::Cards& tinted, double maxWidth) {
    constexpr double GAP = 30;
    double x = 0;
    for (const rules::Zelk& meld : melds) {
        const Ref<ZelkView> row = ZelkView::preview(meld.cards, tinted);
        row->setX(x);
        addChild(row);
        x += row->wh() + GAP;
    }
    if (width() > maxWidth)
        setScale(maxWidth / width());
}

} // namespace zelk
