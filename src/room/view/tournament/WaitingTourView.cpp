#include "room/view/tournament/WaitingTourView.h"

#include "framework/Consts.h"

namespace zelk {

WaitingTourView::WaitingTourView(int zone) : PopupZelk(332, 232, Consts::zone(zone).name) {
    // The bright dashes lie over the faint ones, letter for letter.
    const TextFormat dashes{.font = u"Avo"_s, .size = 34, .bold = true, .align = TextAlign::Center, .letterSpacing = 8};
    bgProgress->setDefaultTextFormat(dashes.with({.color = 0xE3CFA0}));
    statusProgress->setDefaultTextFormat(dashes.with({.color = 0xB3261E, .align = TextAlign::Left}));
    bgProgress->setText(bgProgress->text());
    statusProgress->setX((332 - bgProgress->textWidth()) / 2);
}

} // namespace zelk
