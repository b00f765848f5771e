/*
 * Takes a picture of each economy popup in three window sizes, one fresh app per size. The popups
 * are made directly and not reached by taps, so those that show server data are handed it: an
 * estimate for the store, a first page for the history.
 */
#include "exchangedmoney/ExchangedMoneyListView.h"
#include "exchangedmoney/GiftcodeView.h"
#include "exchangedmoney/TransferViews.h"
#include "framework/IQZModal.h"
#include "platform/http/Json.h"
#include "platform/injection/MediatorMap.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"
#include "room/view/payment/PayMethodViews.h"
#include "room/view/payment/PromotionViews.h"
#include "room/view/payment/WalletPayViews.h"
#include "support/EconomyJourney.h"

namespace zelk {
namespace {

TEST(EconomyScreens, EveryPopupLooksFinished) {
    for (const QSize window : {QSize(960, 620), QSize(1920, 1080), QSize(1024, 768)}) {
        EconomyJourney app({.window = window});
        const QString size = u"-%1x%2"_s.arg(window.width()).arg(window.height());
        // Settles before the picture so that it shows the popup at rest, and hides the popup
        // afterwards so that the next one stands alone. A name comes out as PayCardView-960x620.
        const auto shoot = [&](const QString& name, const Ref<DisplayObject>& popup) {
            app.showPopup(popup);
            app.settle();
            app.shot(name + size);
            app.hidePopup(popup);
        };
        shoot(u"AllPayMethodView"_s, make<AllPayMethodView>());
        shoot(u"PayMethodView"_s, make<PayMethodView>());
        shoot(u"PayCardView"_s, make<PayCardView>());
        shoot(u"WalletPayView"_s, make<WalletPayView>(app.storeEstimate()));
        shoot(u"WalletPayOldView"_s, make<WalletPayOldView>());
        shoot(u"VipPromotionView"_s, make<VipPromotionView>());
        shoot(u"AccumulatedPromotionView"_s, make<AccumulatedPromotionView>());
        shoot(u"GiftcodeView"_s, make<GiftcodeView>());
        shoot(u"TransferByIdView"_s, make<TransferByIdView>());
        shoot(u"TransferCoinView"_s, make<TransferCoinView>(u"1002"_s, u"Lan <b>Anh</b>"_s));
        // Must come before the page is fetched in the next line. Forty entries are more than one
        // page of thirty, so the list is full.
        app.fillHistory(40);
        shoot(u"ExchangedMoneyListView"_s, make<ExchangedMoneyListView>(app.firstHistoryPage()));
    }
}

} // namespace
} // namespace zelk
