/*
 * Draws a selectable row whose look and response to taps both follow from its enabled and selected
 * states. layOut derives them all again, so a change of state needs no further code as long as it
 * leads there.
 */
#include "components/PlayerInfoView.h"

#include "components/ImgList.h"
#include "components/TxtFormat.h"
#include "framework/ViewUtils.h"

namespace zelk {

PlayerInfoView::PlayerInfoView(const Picture& iconUp, const Picture& iconDone, const Picture& iconDis)
    : CheckBox({ImgList::BG_KICK_UP, ImgList::BG_KICK_OVER}, {ImgList::BG_KICK_DOWN}),
      icons_{.up = iconUp, .down = iconDone, .disabled = iconDis} {
    face()->setY(-22);
    icon_->setPosition(15, -15);
    Const::SetTextFormat(name_, TxtFormat::avoBold(14, 0x482E1E))->setY(-12);
    Const::SetTextFormat(coins_, TxtFormat::avoBold(14, 0xAD7214))->setY(8);
    PlayerInfoView::layOut();
}

void PlayerInfoView::layOut() {
    CheckBox::layOut();
    // A selected row takes no more taps, so a second one can neither repeat the action nor
    // deselect the row.
    setMouseEnabled(isEnabled() && !isSelected());
    // icons_ uses a Skin merely to hold three pictures, with down for the selected state. The
    // picture is set before the texts are placed, since their x depends on its width.
    icon_->setPicture(isSelected() ? icons_.down : isEnabled() ? icons_.up : icons_.disabled);
    for (TextField* field : {name_, coins_}) {
        field->setX(icon_->x() + icon_->width() + 6);
        field->setAlpha(isEnabled() ? 1 : 0.5);
    }
}

} // namespace zelk
