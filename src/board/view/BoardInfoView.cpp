/*
 * Lays out the name and, beneath it, one centred row of stake and kitty. updateGa() sets the
 * kitty's text and visibility before updatePos() places everything, because the positions depend
 * on both.
 */
#include "board/view/BoardInfoView.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"

namespace zelk {

namespace {

constexpr double BELOW_CENTRE = 44;
constexpr double ICON_GAP = 4;
constexpr double ITEM_GAP = 16;

} // namespace

BoardInfoView::BoardInfoView() {
    for (TextField* text : childrenOf<TextField>())
        text->setAutoSize(AutoSize::Left);
    txtBoardName->setAlpha(0.8);
    setMouseEnabled(false);
    setMouseChildren(false);
    updateGa(false);
}

void BoardInfoView::updatePos() {
    setPosition(Consts::GAME_WIDTH / 2, Consts::GAME_HEIGHT / 2 + BELOW_CENTRE);
    txtBoardName->setX(-txtBoardName->width() / 2);

    const double stakeWidth = imgCoin->width() + ICON_GAP + txtStake->width();
    const double kittyWidth = txtGa->isVisible() ? ITEM_GAP + imgGa->width() + ICON_GAP + txtGa->width() : 0;
    // With a stake text 50 wide, the stake takes 22 + 4 + 50 = 76 and the coin starts at -38. A
    // visible kitty with a text 30 wide adds 16 + 28 + 4 + 30 = 78 and moves the coin to -77.
    imgCoin->setX(-(stakeWidth + kittyWidth) / 2);
    txtStake->setX(imgCoin->bounds().right() + ICON_GAP);
    imgGa->setX(txtStake->bounds().right() + ITEM_GAP);
    txtGa->setX(imgGa->bounds().right() + ICON_GAP);
}

void BoardInfoView::updateGa(bool show, qint64 amount) {
    txtGa->setText(QZUtils::coin2Txt(amount));
    txtGa->setVisible(show);
    imgGa->setVisible(show);
    updatePos();
}

} // namespace zelk
