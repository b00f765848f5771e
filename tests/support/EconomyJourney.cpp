/*
 * Gives tests a signed-in player whose store is on offer, and shortcuts to the popups, the coin
 * history and the store's events. Requests go through the client's own `IApi`, and the results of
 * purchases through the platform's billing double. The helpers that act on the client then wait 0
 * ms, so that it has dealt with whatever is due before the test looks.
 */
#include "support/EconomyJourney.h"

#include "app/Application.h"
#include "framework/IQZModal.h"
#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"
#include "platform/injection/Context.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"

namespace zelk {
namespace {

// Overrides the caller's choice of beginning. The base must not start the client, because billing
// has to be on offer before it starts; the constructor then starts it and signs in.
JourneyOptions withStore(JourneyOptions options) {
    options.begin = JourneyOptions::Begin::NotStarted;
    return options;
}

} // namespace

EconomyJourney::EconomyJourney(JourneyOptions options)
    : Journey(withStore(options)), payments(sandbox.feature<sandbox::Payments>()) {
    platform.billing.offered = true;
    start();
    signIn();
}

void EconomyJourney::showPopup(DisplayObject* popup) {
    get<IQZModal>()->show(popup, get<Context>()->mediatorMap());
    wait(0ms);
}

void EconomyJourney::hidePopup(DisplayObject* popup) {
    get<IQZModal>()->hide(popup);
    wait(0ms);
}

QJsonObject EconomyJourney::storeEstimate() {
    Scope scope;
    QJsonObject estimate;
    get<IApi>()->getCoinEstimatePayYourselfWallet(
        {&scope, [&](const ApiReply& reply) { estimate = reply.json.toObject(); }});
    // The reply has to arrive within this wait. A slower one leaves the estimate an empty object.
    wait(0ms);
    return estimate;
}

void EconomyJourney::fillHistory(int count) {
    for (int entry = 0; entry < count; ++entry) {
        // The first four entries are -15,000 by game, 120,000 by gift code, 120,000 by game and
        // -15,000 by gift code. The pattern repeats every six.
        sandbox.accounts.moveCoins(player, entry % 3 == 0 ? -15'000 : 120'000,
                                   entry % 2 == 0 ? sandbox::CoinReason::Game : sandbox::CoinReason::GiftCode,
                                   u"Bàn %1"_s.arg(entry));
        wait(1min);
    }
}

std::vector<ExchangedMoneyData> EconomyJourney::firstHistoryPage() {
    Scope scope;
    std::vector<ExchangedMoneyData> rows;
    const QString uid = QString::number(player.uid);
    // Rounded to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
    const qint64 now = (scheduler().epochMillis() + 500) / 1000;
    get<IApi>()->getLichSuList(ExchangedMoneyApiData::toDate(-1, player.uid, now, false, false),
                               {&scope, [&](const ApiReply& reply) {
                                    // A reply that cannot be parsed leaves the rows empty, just as
                                    // no reply does.
                                    rows = ParseExchangedMoneyData::parse(reply.json, uid).value_or(rows);
                                }});
    wait(0ms);
    return rows;
}

Purchase EconomyJourney::purchase(const QString& productId, const QString& token, Purchase::State state,
                                  int purchaseState) {
    // `purchaseState` goes into the receipt and `state` into the record around it, so a test can
    // make the two disagree. The order and the signature derive from the token: "t1" gives
    // "GPA.t1" and "signature-t1".
    const QJsonObject receipt{{"orderId", u"GPA."_s + token},   {"packageName", u"test.zelk"_s},
                              {"productId", productId},         {"purchaseTime", 1'500'000'000'000.0},
                              {"purchaseState", purchaseState}, {"purchaseToken", token}};
    return {productId, state, u"signature-"_s + token, QString::fromUtf8(Json::write(receipt))};
}

void EconomyJourney::storeUpdates(const QList<Purchase>& purchases) {
    platform.billing.update(purchases);
    wait(0ms);
}

void EconomyJourney::storeFails(const PurchaseFailure& failure) {
    platform.billing.purchaseFailed.dispatch(failure);
    wait(0ms);
}

std::vector<sandbox::CoinMovement> EconomyJourney::ledger(sandbox::CoinReason reason) const {
    std::vector<sandbox::CoinMovement> found;
    for (const sandbox::CoinMovement& movement : sandbox.accounts.ledger())
        if (movement.uid == player.uid && movement.reason == reason)
            found.push_back(movement);
    return found;
}

} // namespace zelk
