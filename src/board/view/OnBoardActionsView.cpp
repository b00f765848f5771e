#include "board/view/OnBoardActionsView.h"

#include "board/card/CardView.h"
#include "framework/Consts.h"
#include "framework/ViewUtils.h"

namespace zelk {

namespace {

constexpr double GAP = 10;
/// Half a hand card's height, less 30: the button stands on the stock, above its counter.
constexpr double DRAW_RAISE = CardView::OnHandH / 2 - 30;
/// The time bar's frame sinks below the canvas's edge by this much, and leaves the bar itself in sight.
constexpr double CLOCK_SINK = 10;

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
    btnDraw->moveBy(0, -DRAW_RAISE);

    const QSizeF clockSize = myClock->timmer_bg->picture().size() * myClock->scaleX();
    myClock->setPosition((Consts::GAME_WIDTH - clockSize.width()) / 2,
                         Consts::GAME_HEIGHT - clockSize.height() + CLOCK_SINK);
}

void OnBoardActionsView::disableAll() {
    disablePlayButtons();
    btnU->setEnabled(false);
}

void OnBoardActionsView::disablePlayButtons() {
    for (SimpleButton* button : std::initializer_list<SimpleButton*>{btnDraw, btnEat, btnDanh, btnHa})
        button->setEnabled(false);
}

void OnBoardActionsView::offerEatOrDiscard(bool eat) {
    btnEat->offer(eat);
    btnDanh->offer(!eat);
}

} // namespace zelk
