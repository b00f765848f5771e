#include "board/view/HaGuiView.h"

#include "board/components/MeldStrip.h"

#include <algorithm>

namespace zelk {

HaGuiView::HaGuiView(const rules::Plan& plan, const rules::Hand& hand)
    : PopupZelk(WIDTH, 465, u"Bảng Tự Động Hạ Gửi"_s), act(plan.act) {
    // On a low canvas the ribbon would reach under the player's bar.
    constexpr double HIGHEST = 126;
    setY(std::max(y(), HIGHEST));
    drawOverlay();

    constexpr double MARGIN = 25;
    txtNotHaveHa->setVisible(plan.showZelks.empty());
    addNew<MeldStrip>(plan.showZelks, hand.eatCards, WIDTH - 2 * MARGIN)->setPosition(MARGIN, 73);

    // What lies on the table already is tinted, so that the cards to be sent stand out.
    rules::Cards onTable;
    for (const rules::Zelk& meld : plan.guiZelks)
        for (const rules::QZCard card : meld.cards)
            if (!hand.getCardByValue(card.v))
                onTable.push_back(card);
    txtNotHaveGui->setVisible(plan.guiZelks.empty());
    addNew<MeldStrip>(plan.guiZelks, onTable, WIDTH - 2 * MARGIN)->setPosition(MARGIN, 244);
}

} // namespace zelk
