#pragma once

#include "platform/events/Signal.h"

#include <QList>
#include <QStringList>

namespace zelk {

struct StoreProduct {
    QString id;
};

struct Purchase {
    enum class State { Purchasing, Deferred, Purchased, Failed, Refunded, Restored, Removed, Cancelled, NotAllowed };

    QString productId;
    State state = State::Purchasing;
    QString signature;
    /// The JSON text that the store signed.
    QString receipt;
};

struct PurchaseFailure {
    /// The player owns the product already, and has not consumed it.
    static constexpr QStringView ALREADY_OWNED = u"7";

    QString errorCode;
    QList<Purchase> purchases;
};

/// In-app purchases. Each request is answered later, on the signals named beside it. This base is a platform without a
/// store: it is not offered, and requests do nothing.
class Billing {
public:
    virtual ~Billing() = default;

    virtual bool isOffered() const { return false; }
    /// `setUpSucceeded` or `setUpFailed`. The store's public key verifies the signatures of purchases.
    virtual void setUp(const QString& /*publicKey*/) {}
    /// `productsLoaded`, `productsFailed` or `productInvalid`.
    virtual void requestProducts(const QStringList& /*productIds*/) {}
    /// `purchasesUpdated` or `purchaseFailed`.
    virtual void purchase(const QString& /*productId*/, int /*quantity*/) {}
    /// `finishSucceeded` or `finishFailed`.
    virtual void finish(const Purchase&) {}
    /// `consumeSucceeded` or `consumeFailed`.
    virtual void consume(const QString& /*productId*/) {}
    /// `ownedPurchasesLoaded`, with what was bought and not yet consumed.
    virtual void requestOwnedPurchases() {}

    Signal<> setUpSucceeded;
    Signal<> setUpFailed;
    Signal<QList<StoreProduct>> productsLoaded;
    Signal<> productsFailed;
    Signal<QString> productInvalid;
    Signal<QList<Purchase>> purchasesUpdated;
    Signal<PurchaseFailure> purchaseFailed;
    Signal<> finishSucceeded;
    Signal<> finishFailed;
    Signal<> consumeSucceeded;
    Signal<> consumeFailed;
    Signal<QList<Purchase>> ownedPurchasesLoaded;
};

} // namespace zelk
