#pragma once

#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "components/ScrollPanes.h"
#include "components/ValueControls.h"
#include "platform/device/Billing.h"
#include "room/view/payment/PaymentParts.h"

#include <QJsonObject>

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;
class MyUserModel;
struct PayViaWalletSignal;

/// The store popup: a price, its promotions and the coins it brings, and one buy button.
class WalletPayView : public PopupZelk {
public:
    /// `data` is the whole estimate of "coin-estimate-wallet".
    explicit WalletPayView(QJsonObject data);

    const QJsonObject data;

    Child<TextField> lblMenhGia{this,
                                {.y = 46,
                                 .width = 380,
                                 .height = 26,
                                 .css = "font=Avo;size=17;bold=true;color=0x472108;align=center",
                                 .text = u"Mệnh giá"_s}};
    Child<InputMoney> inputMoney{this, {.y = 76}};
    Child<PromotionBox> promotions;
    Child<CoinsBox> txtNhanDuoc{this, {.x = 40, .y = 302}};
    Child<TextField> txtInfo{this, {.x = 20, .y = 360, .width = 340, .height = 50}};
    Child<BtnZelkMedium> btnNapbao{this, {.x = 125, .y = 430, .label = u"Nạp bảo"_s}};
};

/// Steps through the prices and buys the one shown.
class WalletPayMediator : public PopupMediator<WalletPayView> {
private:
    void onRegister() override;
    void show(int position);
    void buy();

    Inject<MyUserModel> me_;
    Inject<PayViaWalletSignal> payViaWallet_;
    QJsonObject entry_;
    int position_ = 0;
};

/// One price of the older store popup, with its own buy button.
class WalletItemView : public Sprite {
public:
    WalletItemView(QString itemId, std::shared_ptr<QList<StoreProduct>> products);

    const QString itemId;
    /// Shared by the rows: what the store has said it sells, so far.
    const std::shared_ptr<QList<StoreProduct>> products;

    Child<Bitmap> bg{this, Art{"economy/wallet_row"}};
    Child<TextField> txtPrice{this};
    Child<TextField> txtBao{this};
    Child<BtnZelkSmall> btnOk{this, {.label = u"Nạp"_s}};
};

class WalletItemMediator : public Mediator<WalletItemView> {
private:
    void onRegister() override;

    Inject<MyUserModel> me_;
    Inject<PayViaWalletSignal> payViaWallet_;
};

/// The older store popup: all six prices in a list.
class WalletPayOldView : public PopupZelk {
public:
    WalletPayOldView();

    void addRows(const QJsonArray& coins, const QJsonArray& prices);

    const std::shared_ptr<QList<StoreProduct>> products = std::make_shared<QList<StoreProduct>>();

    Child<Bitmap> bgList{this, Art{"economy/wallet_list_bg"}, {.x = 30, .y = 44}};
    Child<CustomScrollPane> scroll{this, {.x = 40, .y = 90}};

private:
    Ref<Sprite> rows_ = make<Sprite>();
};

class WalletPayOldMediator : public PopupMediator<WalletPayOldView> {
private:
    void onRegister() override;
    void onClose() override;

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
};

/// The entry of the estimate for this platform.
QJsonObject storeEntry(const QJsonObject& estimate);

} // namespace zelk
