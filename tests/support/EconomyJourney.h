#pragma once

#include "exchangedmoney/ExchangedMoneyData.h"
#include "platform/device/Billing.h"
#include "sandbox/features/Payments.h"
#include "support/Journey.h"

namespace zelk {

/// A signed-in player with money to spend, a store that sells, and the popups of the coin economy at hand.
class EconomyJourney : public Journey {
public:
    explicit EconomyJourney(JourneyOptions options = {});

    /// Shows a popup with its mediator, as the screens that open it do.
    void showPopup(DisplayObject* popup);
    void hidePopup(DisplayObject* popup);

    /// The estimate that the store popup is opened with.
    QJsonObject storeEstimate();
    /// Entries of the coin history, one a minute, going back from now.
    void fillHistory(int count);
    /// As the player-information popup asks for it.
    std::vector<ExchangedMoneyData> firstHistoryPage();

    /// A record of the store, with a receipt that it signed.
    static Purchase purchase(const QString& productId, const QString& token,
                             Purchase::State state = Purchase::State::Purchased, int purchaseState = 0);
    /// Tells the client what the store has done, and lets it act.
    void storeUpdates(const QList<Purchase>& purchases);
    void storeFails(const PurchaseFailure& failure);

    /// The movements of the player's coins for this reason, oldest first.
    std::vector<sandbox::CoinMovement> ledger(sandbox::CoinReason reason) const;

    sandbox::Payments& payments;
};

} // namespace zelk
