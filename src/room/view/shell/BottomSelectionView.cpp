/*
 * Places two bars at the foot of the screen, each two fifths of its width, with the quick join
 * button centred between them. The right bar is a toggle of two halves that share a single coin
 * picture, which select moves to the caption of the chosen half.
 */
#include "room/view/shell/BottomSelectionView.h"

#include "framework/Consts.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

// The inner grid leaves 20 units at each edge unscaled, so the bar's corners keep their shape when
// it is widened.
void stretch(Bitmap* bar, double width) {
    bar->setScale9Grid(bar->localBounds().adjusted(20, 20, -20, -20));
    bar->setWidth(width);
    ViewUtils::alignBottom(bar);
}

} // namespace

BottomSelectionView::BottomSelectionView() {
    const double barWidth = Consts::GAME_WIDTH * 2 / 5;
    stretch(itemBar, barWidth);
    ViewUtils::alignSpaceAround({btnHuongDan, btnQuaTang}, itemBar);
    ViewUtils::alignCenterVerMany({btnHuongDan, btnQuaTang}, itemBar);

    stretch(bgCuoc, barWidth);
    bgCuoc->setX(Consts::GAME_WIDTH - barWidth);
    layOutSide(selectSmallBet, txtSmaillBet, btnSmallBet, bgCuoc->x());
    // Each half is 5 wider than half the bar, so the two overlap by 10. With a bar of 400 they
    // span 0 to 205 and 195 to 400.
    layOutSide(selectBigBet, txtBigBet, btnBigBet, bgCuoc->x() + barWidth / 2 - 5);

    ViewUtils::alignCenterHor(btnQuickJoin);
    ViewUtils::alignBottom(btnQuickJoin);
    onSelectSmallBet();
}

void BottomSelectionView::layOutSide(Bitmap* selection, Bitmap* caption, Sprite* tapArea, double x) {
    stretch(selection, bgCuoc->width() / 2 + 5);
    selection->setX(x);
    ViewUtils::alignCenterHor(caption, selection);
    ViewUtils::alignCenterVer(caption, selection);
    // Makes room for the coin, so that coin and caption together look centred.
    caption->moveBy(imgCoin->width() / 2, 0);
    // The tap area takes the bounds of the highlight, so this must follow its placement.
    tapArea->graphics().drawRect(selection->bounds(), Qt::transparent);
    tapArea->setButtonMode(true);
}

void BottomSelectionView::select(const Bitmap* selection, const Bitmap* caption) {
    selectSmallBet->setVisible(selection == selectSmallBet);
    selectBigBet->setVisible(selection == selectBigBet);
    ViewUtils::marLeft(imgCoin, caption, 0);
    ViewUtils::alignCenterVer(imgCoin, caption);
}

} // namespace zelk
