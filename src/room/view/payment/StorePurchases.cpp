/*
 * Shares one billing service's events out among the purchases that wait for them. A request first
 * attaches the listeners, then queues its waiter, then calls the service; a later signal takes a
 * fitting waiter off its queue and calls it. The claimed keys live in memory beside the queues and
 * keep one receipt from being sent twice.
 */
#include "room/view/payment/StorePurchases.h"

#include "framework/Consts.h"
#include "platform/Platform.h"
#include "platform/http/Json.h"

namespace zelk {
namespace {

bool isPending(Purchase::State state) {
    return state == Purchase::State::Purchasing || state == Purchase::State::Deferred;
}

} // namespace

void setUpStoreBilling(Scope* owner, const Callback<QList<StoreProduct>>& onLoaded) {
    Billing& billing = *platform().billing;
    if (!billing.isOffered())
        return;
    // The listener goes on before setUp(), and the product listener before the request, so that an
    // answer given at once is not missed.
    billing.setUpSucceeded.addOnce(owner, [owner, onLoaded, &billing] {
        billing.productsLoaded.add(owner, [onLoaded](const QList<StoreProduct>& products) { onLoaded(products); });
        billing.requestProducts(STORE_PRODUCTS);
    });
    billing.setUp(Consts::PlayStoreKey);
}

QString purchaseKey(const Purchase& purchase) {
    // Text that does not parse becomes a null value, on which the lookup gives undefined instead
    // of failing.
    const QString token = Json::toText(Json::parse(purchase.receipt.toUtf8()).value_or(QJsonValue())[u"purchaseToken"]);
    return token.isEmpty() ? purchase.receipt : token;
}

void StorePurchases::listen() {
    // Called ahead of each request. Attaching the same service twice would let one event answer
    // two waiters.
    if (billing_ == platform().billing)
        return;
    cancelAll();
    billing_ = platform().billing;
    billing_->purchasesUpdated.add(this, &StorePurchases::onUpdated);
    billing_->purchaseFailed.add(this, &StorePurchases::onFailed);
    billing_->ownedPurchasesLoaded.add(this, &StorePurchases::onOwned);
}

void StorePurchases::buy(Waiter waiter) {
    listen();
    // Copied out first, because the move below empties the waiter.
    const QString productId = waiter.productId;
    waiters_.push_back(std::move(waiter));
    billing_->purchase(productId, 1);
}

void StorePurchases::requestOwned(const Callback<QList<Purchase>>& onOwned) {
    listen();
    ownedWaiters_.push_back(onOwned);
    billing_->requestOwnedPurchases();
}

bool StorePurchases::claim(const Purchase& purchase) {
    return claimed_.insert(purchaseKey(purchase)).second;
}

void StorePurchases::unclaim(const Purchase& purchase) {
    claimed_.erase(purchaseKey(purchase));
}

void StorePurchases::onUpdated(const QList<Purchase>& purchases) {
    for (const Purchase& purchase : purchases) {
        if (isPending(purchase.state))
            continue;
        // With waiters for 45, 9 and 45, a record of 45 goes to the first and the next such record
        // to the third.
        const auto waiter = std::find_if(waiters_.begin(), waiters_.end(), [&](const Waiter& each) {
            return each.productId == purchase.productId && each.onRecord;
        });
        if (waiter == waiters_.end()) {
            // Nobody is buying it now. A paid one stays owned, to be recovered at the next attempt.
            if (purchase.state != Purchase::State::Purchased)
                billing_->finish(purchase);
            continue;
        }
        // Copied and erased before the call, since the callback may buy again and so change the
        // deque under the iterator.
        const Callback<Purchase> onRecord = waiter->onRecord;
        waiters_.erase(waiter);
        onRecord(purchase);
    }
}

void StorePurchases::onFailed(const PurchaseFailure& failure) {
    // A failure that carries no purchase names no product, so it goes to the oldest waiter that
    // has a failure callback.
    const QString productId = failure.purchases.isEmpty() ? QString() : failure.purchases.first().productId;
    const auto waiter = std::find_if(waiters_.begin(), waiters_.end(), [&](const Waiter& each) {
        return (productId.isEmpty() || each.productId == productId) && each.onFailure;
    });
    if (waiter == waiters_.end())
        return;
    const Callback<PurchaseFailure> onFailure = waiter->onFailure;
    waiters_.erase(waiter);
    onFailure(failure);
}

void StorePurchases::onOwned(const QList<Purchase>& purchases) {
    // One answer serves one waiter; entries with an empty callback are dropped on the way.
    while (!ownedWaiters_.empty()) {
        const Callback<QList<Purchase>> onOwned = ownedWaiters_.front();
        ownedWaiters_.pop_front();
        if (onOwned) {
            onOwned(purchases);
            return;
        }
    }
}

} // namespace zelk
