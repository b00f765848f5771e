#pragma once

#include "platform/device/Billing.h"
#include "platform/events/Signal.h"
#include "platform/injection/Command.h"

#include <QJsonObject>

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;
class MyUserModel;
class StorePurchases;
struct ApiReply;

/// A purchase to make at the store.
struct GGWalletParams {
    QString itemID;
    int userId = 0;
    int donatePercent = 0;
    int payPercentId = 0;
};

/// Starts a `WalletPayCommand`.
struct PayViaWalletSignal : Signal<GGWalletParams> {};

/// The receipt of a purchase as the back end takes it.
struct GoogleWalletInfo {
    /// Null when the store's receipt is no JSON object.
    static std::optional<GoogleWalletInfo> from(const Purchase& purchase, int uid, const GGWalletParams& params);

    int uid = 0;
    QString productId;
    QString signature;
    QString orderId;
    QString packageName;
    double purchaseTime = 0;
    int purchaseState = 0;
    QString purchaseToken;
    int donatePercent = 0;
    int payPercentId = 0;

    QJsonObject toJson() const;
};

/// One purchase: the store sells the product, the back end credits the receipt, and the store consumes it once the
/// back end has said so. A product that the player owns already, paid for and never credited, is sent in again.
class WalletPayCommand : public Command {
public:
    void execute(const GGWalletParams& params);

private:
    void onRecord(const Purchase& purchase);
    void onFailure(const PurchaseFailure& failure);
    void recover(const QList<Purchase>& owned);
    /// Sends the receipt of a paid purchase; the product is consumed once the back end has taken it.
    void post(const Purchase& purchase);
    void onPosted(const Purchase& purchase, const ApiReply& reply);
    void onPostFailed(const Purchase& purchase);
    void show(const QString& message);
    void releaseWhenDone();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
    Inject<MyUserModel> me_;
    Inject<StorePurchases> store_;
    GGWalletParams params_;
    int posting_ = 0;
};

} // namespace zelk
