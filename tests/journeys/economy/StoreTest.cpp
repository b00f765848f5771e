/*
 * Follows store purchases from the tap to the credited coins, with the device's billing and the
 * back end both played by fakes. A purchase record from the store is first judged by its state and
 * its receipt; a paid one is posted to pay-by-wallet, and only a good reply leads to the coins and
 * to consuming the product. A product that was not consumed stays owned, so a later attempt is
 * refused as already owned and its receipt is sent again. The last tests cover the prices, the
 * promotions, the old store and failed estimates.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "room/view/payment/PayMethodViews.h"
#include "room/view/payment/PromotionViews.h"
#include "room/view/payment/WalletPayViews.h"
#include "support/EconomyJourney.h"

namespace zelk {
namespace {

using State = Purchase::State;
using sandbox::CoinReason;

// The 9k price is worth 900.000 before promotions; the 15% total adds 135.000 and makes 1.035.000.
const QString CREDITED = u"Giao dịch thành công.\nSố Bảo nhận được là 1.035.000 Bảo."_s;
const QString CANNOT_PAY = u"Không thể thực hiện giao dịch\nVui lòng thử lại."_s;

/// The store popup, reached as a player reaches it: the recharge button, then the store in the chooser.
struct StoreJourney : testing::Test, EconomyJourney {
    // The chooser has to be on screen before its wallet button can be tapped, and settle() lets
    // the estimate arrive so that the store popup exists when it is looked up.
    StoreJourney() {
        tap(root()->myView->btnAddCoin);
        tap(find<AllPayMethodView>()->btnWallet);
        settle();
        store = find<WalletPayView>();
    }

    void buy() { tap(store->btnNapbao); }
    qsizetype posted() const { return sandbox.web.requests(u"pay-by-wallet"_s).size(); }
    // Counts the ledger's store entries and not the requests, so a receipt posted but refused does
    // not show up here.
    qsizetype credits() const { return std::ssize(ledger(CoinReason::StorePurchase)); }

    WalletPayView* store = nullptr;
};

TEST_F(StoreJourney, APurchaseWaitsThroughItsPendingStatesAndIsCreditedAndConsumedOnce) {
    EXPECT_EQ(platform.billing.publicKey, Consts::PlayStoreKey);
    buy();
    ASSERT_EQ(platform.billing.requested, QStringList{u"9"_s});
    // Neither pending state may be posted or finished: the player has not paid yet, and the same
    // token t1 comes back later as purchased.
    storeUpdates({purchase(u"9"_s, u"t1"_s, State::Purchasing)});
    storeUpdates({purchase(u"9"_s, u"t1"_s, State::Deferred)});
    EXPECT_EQ(posted(), 0);
    EXPECT_TRUE(platform.billing.finished.isEmpty());

    storeUpdates({purchase(u"9"_s, u"t1"_s)});
    ASSERT_EQ(posted(), 1);
    const QJsonObject receipt = sandbox.web.requests(u"pay-by-wallet"_s).front().json;
    EXPECT_EQ(receipt[u"purchaseToken"].toString(), u"t1"_s);
    EXPECT_EQ(receipt[u"uid"].toInt(), player.uid);
    EXPECT_EQ(receipt[u"signature"].toString(), u"signature-t1"_s);
    EXPECT_EQ(receipt[u"orderId"].toString(), u"GPA.t1"_s);
    shot(u"WalletPayView-credited"_s);
    dismissDialog(CREDITED);
    // Finishing and consuming are separate steps. Consuming gives the product up for good, so it
    // must wait for the back end's good reply.
    EXPECT_EQ(platform.billing.finished, QStringList{u"9"_s});
    EXPECT_EQ(platform.billing.consumed, QStringList{u"9"_s});
    EXPECT_EQ(credits(), 1);

    // The store tells of the same record again: it is neither sent nor consumed twice.
    storeUpdates({purchase(u"9"_s, u"t1"_s)});
    EXPECT_EQ(posted(), 1);
    EXPECT_EQ(platform.billing.consumed.size(), 1);
}

TEST_F(StoreJourney, PurchasesThatTheStoreEndsAreFinishedWithoutAWord) {
    for (const State state : {State::Cancelled, State::Failed, State::Refunded, State::NotAllowed}) {
        buy();
        storeUpdates({purchase(u"9"_s, u"t"_s, state)});
    }
    buy();
    storeFails({u"6"_s, {purchase(u"9"_s, u"t"_s, State::Failed)}});
    // Four updates and one failure that carries a record make five finished purchases.
    EXPECT_EQ(platform.billing.finished.size(), 5);
    EXPECT_EQ(posted(), 0);
    EXPECT_TRUE(platform.billing.consumed.isEmpty());
    EXPECT_FALSE(sees<Dialog>());
}

TEST_F(StoreJourney, AReceiptThatIsNotPaidOrNotReadableIsNeverCredited) {
    buy();
    // The state handed over says purchased, but the last argument makes the receipt itself read as
    // unpaid, and the receipt decides.
    storeUpdates({purchase(u"9"_s, u"t1"_s, State::Purchased, 1)});
    dismissDialog(CANNOT_PAY);
    // Finished, and not consumed: the store has yet to settle it.
    EXPECT_EQ(platform.billing.finished, QStringList{u"9"_s});
    EXPECT_TRUE(platform.billing.consumed.isEmpty());

    buy();
    // Here the receipt text cannot be parsed at all. The count of posts below covers both
    // purchases, so neither receipt reached the back end.
    storeUpdates({{u"9"_s, State::Purchased, u"sig"_s, u"not json"_s}});
    dismissDialog(CANNOT_PAY);
    EXPECT_EQ(posted(), 0);
    EXPECT_TRUE(platform.billing.consumed.isEmpty());
    EXPECT_EQ(credits(), 0);
}

TEST_F(StoreJourney, APurchaseThatTheStoreSettlesLaterIsCreditedAtTheNextAttempt) {
    buy();
    storeUpdates({purchase(u"9"_s, u"t1"_s, State::Purchased, 1)});
    dismissDialog(CANNOT_PAY);
    // The unpaid record was finished but not consumed, so the store still lists it as owned.
    ASSERT_EQ(platform.billing.owned.size(), 1);

    // Settled: the store's record now reads as paid.
    platform.billing.owned = {purchase(u"9"_s, u"t1"_s)};
    buy();
    // The refusal carries no record, so the receipt has to come from the list of owned purchases.
    // The guard against repeats must not hold back t1 because it was seen once as unpaid.
    storeFails({PurchaseFailure::ALREADY_OWNED.toString(), {}});
    dismissDialog(CREDITED);
    EXPECT_EQ(platform.billing.consumed, QStringList{u"9"_s});
    // Consuming took the record off the owned list, which frees the product to be bought again.
    EXPECT_TRUE(platform.billing.owned.isEmpty());
    EXPECT_EQ(credits(), 1);
}

TEST_F(StoreJourney, APaymentThatTheBackEndMissedIsSentAgainWhenTheStoreSaysItIsOwned) {
    sandbox.web.fail(u"pay-by-wallet"_s);
    buy();
    storeUpdates({purchase(u"9"_s, u"t1"_s)});
    dismissDialog(CANNOT_PAY);
    EXPECT_TRUE(platform.billing.consumed.isEmpty());
    EXPECT_EQ(credits(), 0);

    // Still owned: the next attempt is refused by the store, and the receipt goes in again.
    sandbox.web.restore(u"pay-by-wallet"_s);
    // The same token t1 has already been posted once. A receipt whose sending failed must stay
    // eligible, or the player would have paid for nothing.
    platform.billing.owned = {purchase(u"9"_s, u"t1"_s)};
    buy();
    storeFails({PurchaseFailure::ALREADY_OWNED.toString(), {}});
    dismissDialog(CREDITED);
    EXPECT_EQ(platform.billing.consumed, QStringList{u"9"_s});
    EXPECT_EQ(credits(), 1);
}

TEST_F(StoreJourney, ARecoveryThatFailsLeavesThePurchaseOwned) {
    // Two products are owned, but only 9 is bought; the receipt for 45 must not go along with it.
    platform.billing.owned = {purchase(u"9"_s, u"t1"_s), purchase(u"45"_s, u"t2"_s)};
    sandbox.web.fail(u"pay-by-wallet"_s);
    buy();
    storeFails({PurchaseFailure::ALREADY_OWNED.toString(), {}});
    dismissDialog(CANNOT_PAY);
    // Only the product that was asked for is sent.
    EXPECT_EQ(posted(), 1);
    EXPECT_TRUE(platform.billing.consumed.isEmpty());
}

TEST_F(StoreJourney, QuickTapsAndSlowRepliesCreditEachPurchaseOnceEvenAfterThePopupHasClosed) {
    // One step up moves from the 9k price to 45k.
    tap(store->inputMoney->btnTangTien);
    buy();
    buy();
    ASSERT_EQ(platform.billing.requested, (QStringList{u"45"_s, u"45"_s}));
    sandbox.web.hold(u"pay-by-wallet"_s);
    storeUpdates({purchase(u"45"_s, u"a"_s), purchase(u"45"_s, u"b"_s)});
    // The same two records arrive again while both replies are held back, so a repeat must be
    // recognised while its first sending is still under way and not only after it was credited.
    storeUpdates({purchase(u"45"_s, u"a"_s), purchase(u"45"_s, u"b"_s)});
    EXPECT_EQ(posted(), 2);
    // The store lies over the chooser, so it is closed first. From here on the outcome can no
    // longer depend on either popup being open.
    tap(store->btnClose);
    tap(find<AllPayMethodView>()->btnClose);

    sandbox.web.releaseOne(u"pay-by-wallet"_s);
    wait(0ms);
    // 45k is worth 4.500.000, and 15% more makes 5.175.000. Each purchase gets a dialog of its
    // own.
    dismissDialog(u"5.175.000 Bảo"_s);
    sandbox.web.releaseOne(u"pay-by-wallet"_s);
    wait(0ms);
    dismissDialog(u"5.175.000 Bảo"_s);
    EXPECT_EQ(platform.billing.consumed, (QStringList{u"45"_s, u"45"_s}));
    EXPECT_EQ(credits(), 2);
}

TEST_F(StoreJourney, TheBackEndsRefusalIsToldAndThePurchaseStaysUnconsumed) {
    // The request itself succeeds and only its status says no, so the text differs from the one
    // for a failed request, yet the product is kept unconsumed all the same.
    sandbox.web.answer(u"pay-by-wallet"_s, QJsonObject{{u"status"_s, u"KO"_s}});
    buy();
    storeUpdates({purchase(u"9"_s, u"t1"_s)});
    dismissDialog(u"Đã có lỗi xảy ra trong giao dịch, vui lòng liện hệ CSKH để được xử lý"_s);
    EXPECT_TRUE(platform.billing.consumed.isEmpty());
}

TEST_F(StoreJourney, TheStepperShowsEachPriceWithItsPromotions) {
    const auto value = [&](PromotionBox::Row row) { return store->promotions->row(row)->value(); };
    EXPECT_EQ(store->inputMoney->lblSoTien->text(), u"9k"_s);
    // 9k is the lowest price, so a step down leaves it in place.
    tap(store->inputMoney->btnGiamTien);
    EXPECT_EQ(store->inputMoney->lblSoTien->text(), u"9k"_s);
    EXPECT_EQ(value(PromotionBox::Event), u"5%"_s);
    EXPECT_EQ(value(PromotionBox::Method), u"10%"_s);
    EXPECT_EQ(value(PromotionBox::Total), u"15%"_s);
    for (int step = 0; step < 6; ++step)
        tap(store->inputMoney->btnTangTien);
    EXPECT_EQ(store->inputMoney->lblSoTien->text(), u"899k"_s);
    // 899k is worth 89.900.000, and 15% more makes 103.385.000.
    EXPECT_TRUE(store->txtNhanDuoc->txtNhanDuoc->text().contains(u"103.385.000"_s));
    buy();
    EXPECT_EQ(platform.billing.requested, QStringList{u"899"_s});

    tap(store->promotions->btnChiTietCongThan);
    EXPECT_TRUE(sees<VipPromotionView>());
}

TEST(StoreEstimate, MissingValuesReadAsUnknownAndAPriceWithoutIdBuysNothing) {
    EconomyJourney app;
    // The arrays keep one value per price, so an empty one leaves even the first price without a
    // value.
    const QJsonObject entry{{u"e"_s, 3.7},          {u"f"_s, QJsonArray{10'000}}, {u"v"_s, QJsonArray{10}},
                            {u"a"_s, QJsonArray{}}, {u"b"_s, QJsonArray{}},       {u"vnd"_s, QJsonArray{}}};
    const auto store = make<WalletPayView>(QJsonObject{{u"8"_s, entry}});
    app.showPopup(store);
    const auto value = [&](PromotionBox::Row row) { return store->promotions->row(row)->value(); };
    // The event's 3.7 loses its fraction. The method's 10.000 is a share of 900.000, which gives
    // the unrounded 1.11 percent below.
    EXPECT_EQ(value(PromotionBox::Event), u"3%"_s);
    EXPECT_EQ(value(PromotionBox::Method), u"1.1111111111111112%"_s);
    EXPECT_EQ(value(PromotionBox::Vip), u"10%"_s);
    EXPECT_EQ(value(PromotionBox::Accumulated), u"..."_s);
    // One unknown part makes the whole total unknown, although three parts have values.
    EXPECT_EQ(value(PromotionBox::Total), u"..."_s);
    EXPECT_TRUE(store->txtNhanDuoc->txtNhanDuoc->text().contains(u"NaN"_s));
    app.tap(store->btnNapbao);
    EXPECT_TRUE(app.platform.billing.requested.isEmpty());
}

TEST(Promotions, TheVipTableLinksToTheForumOnlyWhereTheWebMayBeOpened) {
    for (const bool canLink : {true, false}) {
        // On iOS, pay mode 1 allows the link and pay mode 2 does not. The manufacturer is set
        // before the view is made, so its text is built for the right platform.
        EconomyJourney app({.begin = JourneyOptions::Begin::NotStarted,
                            .sandbox = {.crowd = false, .lobbyPeriod = 0ms, .payMode = canLink ? 1 : 2}});
        app.platform.device.manufacturerText = u"iOS"_s;
        const auto vip = make<VipPromotionView>();
        app.showPopup(vip);
        EXPECT_EQ(vip->txtDesc->text().contains(u"Chi tiết xem tại đây"_s), canLink);
        EXPECT_EQ(vip->promotionTable->rowCount(), 10);
    }
}

TEST(StoreOld, ARowBuysOnceTheProductsHaveLoadedAndThenStaysDisabled) {
    EconomyJourney app(
        {.begin = JourneyOptions::Begin::NotStarted, .sandbox = {.crowd = false, .lobbyPeriod = 0ms, .payMode = 5}});
    app.tap(app.root()->myView->btnAddCoin);
    app.settle();
    auto rows = app.findAll<WalletItemView>();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2]->txtPrice->text(), u"89.000 VNĐ"_s);
    app.tap(rows[2]->btnOk);
    EXPECT_EQ(app.platform.billing.requested, QStringList{u"89"_s});
    // Only the row that was tapped is disabled; its neighbour can still be bought.
    EXPECT_FALSE(rows[2]->btnOk->isEnabled());
    EXPECT_TRUE(rows[3]->btnOk->isEnabled());
}

TEST(StoreEstimate, AFailedEstimateSaysSoAndOpensNoStore) {
    EconomyJourney app(
        {.begin = JourneyOptions::Begin::NotStarted, .sandbox = {.crowd = false, .lobbyPeriod = 0ms, .payMode = 5}});
    app.sandbox.web.fail(u"coin-estimate-wallet"_s);
    app.tap(app.root()->myView->btnAddCoin);
    app.dismissDialog(u"Giao dịch lỗi vui lòng thử lại"_s);
    // The old store opens even without an estimate, only with no rows. The newer store, tried
    // below, must not open at all and leaves the chooser in place.
    EXPECT_TRUE(app.findAll<WalletItemView>().empty());
    app.tap(app.find<WalletPayOldView>()->btnClose);

    const auto chooser = make<AllPayMethodView>();
    app.showPopup(chooser);
    app.tap(chooser->btnWallet);
    app.dismissDialog(u"Giao dịch lỗi vui lòng thử lại"_s);
    EXPECT_FALSE(app.sees<WalletPayView>());
    EXPECT_TRUE(app.sees<AllPayMethodView>());
}

} // namespace
} // namespace zelk
