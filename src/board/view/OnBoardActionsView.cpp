#include "board/view/OnBoardActionsView.h"

#include "framework/Consts.h"
#include "framework/ViewUtils.h"

namespace zelk {

namespace {

constexpr double GAP = 10;

} // namespace

OnBoardActionsView::OnBoardActionsView() {
    const double rowStep = btnArrange->height() + GAP;
    const QPointF corner(Consts::GAME_WIDTH - btnDanh->width() - GAP, Consts::GAME_HEIGHT - 3 * rowStep + 5);
    btnHa->setPosition(corner);
    btnEat->setPosition(corner + QPointF(0, rowStep));
    btnDanh->setPosition(btnEat->position());
    btnArrange->setPosition(corner + QPointF(0, 2 * rowStep));
    btnU->setPosition(btnArrange->x() + btnArrange->width() + GAP, btnArrange->y());
    btnEat->setVisible(false);

    ViewUtils::alignCenter(btnDraw);

    const QSizeF clockSize = myClock->timmer_bg->picture().size() * myClock->scaleX();
    myClock->setPosition((Consts::GAME_WIDTH - clockSize.width()) / 2, Consts::GAME_HEIGHT - clockSize.height() + 4);
}

void OnBoardActionsView::disableAll() {
    disablePlayButtons();
    btnU->setEnabled(false);
}

void OnBoardActionsView::disablePlayButtons() {
    for (ActionButton* button : {btnDraw.get(), btnEat.get(), btnDanh.get(), btnHa.get()})
        button->setEnabled(false);
}

void OnBoardActionsView::offerEatOrDiscard(bool eat) {
    btnEat->offer(eat);
    btnDanh->offer(!eat);
}

} // namespace zelk
