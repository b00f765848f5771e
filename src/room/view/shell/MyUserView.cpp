#include "room/view/shell/MyUserView.h"

#include "framework/Consts.h"
#include "framework/QZTheme.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

/// A longer name is cut, to leave room for what stands beside the bar.
constexpr double MAX_NAME_WIDTH = 170;
/// How far the fading background reaches beyond the recharge button, and how far other screens keep from that button.
constexpr double TAIL = 22;
constexpr double CLEARANCE = 70;

} // namespace

MyUserView::MyUserView() {
    setMouseEnabled(false); // A long name stretches the background over a landmark.
    bgBarTop->setScale9Grid(bgBarTop->localBounds().adjusted(2, 2, -2, -2));
    coinBg->setScale9Grid(QRectF(12, 11, 76, 2));
    ldrPicture->setButtonMode(true);
    txtName->setButtonMode(true);
    setChildIndex(frame, getChildIndex(ldrPicture)); // Behind the picture, where it takes none of its taps.
    score->setBackground(Colors::BLACK);
    score->setAlpha(0.8);
    txtCoin->setTextFormat(QZTheme::HOME_COIN_TF);
    txtCoin->setText(u".."_s);
    txtName->setHeight(26);
    ViewUtils::applyTextFieldFilter({txtName, txtCoin, score});
    // The name opens the profile, as the picture does.
    txtName->setMouseEnabled(true);
    setUserName(u".."_s);
    setScore(std::nullopt);
    setRecharge(false);
}

void MyUserView::setUserName(const QString& name) {
    txtName->setAutoSize(AutoSize::None);
    txtName->setWidth(MAX_NAME_WIDTH);
    txtName->setText(name);
    QZUtils::truncate(txtName);
    txtName->setAutoSize(AutoSize::Left);
    layOut();
}

void MyUserView::setCoins(qint64 coins) {
    txtCoin->setText(QZUtils::insertCommas(coins));
    layOut();
}

void MyUserView::setScore(std::optional<int> points) {
    score->setText(QString::number(points.value_or(0)));
    score->setVisible(points.has_value());
}

void MyUserView::setRecharge(bool promo) {
    btnAddCoinKM->setVisible(promo);
    btnAddCoin->setVisible(!promo);
}

void MyUserView::layOut() {
    coinBg->setWidth(txtCoin->width() + 22);
    ViewUtils::alignCenterVer(txtCoin, coinBg);
    const QPointF recharge(txtName->x() + std::max(coinBg->width(), txtName->width()) + 25, txtName->y() + 4);
    btnAddCoin->setPosition(recharge);
    btnAddCoinKM->setPosition(recharge);
    bgBarTop->setWidth(btnAddCoin->bounds().right() + TAIL);
    setToConst();
}

void MyUserView::setToConst() const {
    Consts::menuView.setSize({btnAddCoin->bounds().right() + CLEARANCE, ldrPicture->bounds().bottom()});
}

} // namespace zelk
