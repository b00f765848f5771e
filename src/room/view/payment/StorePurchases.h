#pragma once

#include "platform/Literals.h"
#include "platform/device/Billing.h"
#include "platform/events/Callback.h"

#include <deque>
#include <set>

namespace zelk {

/// The products that the store sells, by position: each id is its price in thousands of VND.
inline const QStringList STORE_PRODUCTS{u"9"_s, u"45"_s, u"89"_s, u"179"_s, u"449"_s, u"899"_s};

/// Sets up the store's billing for a store popup, and asks for the products; `onLoaded` hears of each list loaded.
/// Nothing is set up where the platform has no store.
void setUpStoreBilling(Scope* owner, const Callback<QList<StoreProduct>>& onLoaded = {});

/// Shares the one billing service among the purchases under way. Every purchase waits for its own product's
/// outcome, oldest first, so that each record of the store goes to one purchase only; "purchasing" and "deferred"
/// keep it waiting. It also remembers which records are being paid for, so that none is posted twice.
class StorePurchases : public Scope {
public:
    struct Waiter {
        QString productId;
        /// A record in a final state.
        Callback<Purchase> onRecord;
        Callback<PurchaseFailure> onFailure;
    };

    /// Buys one of the product, and tells the waiter of the outcome.
    void buy(Waiter waiter);
    void requestOwned(const Callback<QList<Purchase>>& onOwned);

    /// Takes a record's receipt for payment; false when it is taken already.
    bool claim(const Purchase& purchase);
    /// Gives it back, after the back end failed to answer, so that a later attempt may send it.
    void unclaim(const Purchase& purchase);

private:
    void listen();
    void onUpdated(const QList<Purchase>& purchases);
    void onFailed(const PurchaseFailure& failure);
    void onOwned(const QList<Purchase>& purchases);

    std::shared_ptr<Billing> billing_;
    std::deque<Waiter> waiters_;
    std::deque<Callback<QList<Purchase>>> ownedWaiters_;
    std::set<QString> claimed_;
};

/// What identifies a purchase: the receipt's "purchaseToken", or else the whole receipt.
QString purchaseKey(const Purchase& purchase);

} // namespace zelk
