/*
 * Stacks the menu's items in one column and folds the whole menu towards the right edge of the
 * screen. Which items are offered is decided by the caller through updateItems; the view only
 * closes the gaps they leave.
 */
#include "room/view/shell/MenuView.h"

#include "framework/Consts.h"
#include "framework/ViewUtils.h"
#include "platform/tween/Tween.h"

namespace zelk {
namespace {

constexpr Millis UNFOLD_TIME = 250ms;

double foldedX() {
    return Consts::GAME_WIDTH - 20;
}

} // namespace

MenuView::MenuView() {
    const QRectF item = btnFriend->look(ButtonState::Up)->bounds();
    arrow_->setPosition(item.width() - 35, 2 - arrow_->height());
    // The counter is a child of the friends button, so this position is relative to the button and
    // holds wherever the item is moved.
    counterBg->setPosition(item.width() - 20 - counterBg->width(), (item.height() - counterBg->height()) / 2);
    setNotify(0);
    updateItems(false);
}

void MenuView::updateItems(bool inBoard, bool review) {
    const std::pair<DisplayObject*, bool> items[] = {{btnFriend, true},  {btnConfig, true},     {btnSetting, inBoard},
                                                     {btnKick, inBoard}, {btnSupport, !review}, {btnLogout, true}};
    double y = 0;
    // A hidden item takes no height. Away from a table, with items 40 high, btnSetting and btnKick
    // are hidden and btnSupport moves up to y 80, right below btnConfig.
    for (const auto& [item, isOffered] : items) {
        item->setVisible(isOffered);
        item->setY(y);
        if (isOffered)
            y += item->height();
    }
}

void MenuView::show() {
    // A hide still under way would otherwise go on and make the menu invisible again.
    Tween::killTweensOf(this);
    setVisible(true);
    setScale(0);
    setX(foldedX());
    // The target is measured from a button, as the menu itself is at scale 0 here. It leaves 10
    // units at the right.
    Tween::to(this, this, UNFOLD_TIME, {.x = Consts::GAME_WIDTH - btnFriend->width() - 10, .scale = 1});
}

void MenuView::hide() {
    Tween::to(this, this, UNFOLD_TIME, {.x = foldedX(), .scale = 0, .visible = false});
}

void MenuView::setNotify(int count) {
    txtNum->setText(QString::number(count));
    // Centred again for each count, since the text's width changes with its digits.
    ViewUtils::alignCenterHor(txtNum, counterBg);
    ViewUtils::alignCenterVer(txtNum, counterBg);
    txtNum->setVisible(count > 0);
    counterBg->setVisible(count > 0);
}

} // namespace zelk
