/*
 * Takes one purchase from the store to the back end's credit. execute() queues it with
 * StorePurchases and detains the command; the outcome comes back through onRecord() or
 * onFailure(), and a product already owned takes the way round through recover(). A paid record is
 * claimed before post() sends its receipt, and the answer lands in onPosted() or onPostFailed().
 * posting_ counts the requests in flight, and the command is released when an outcome has been
 * handled and the count is zero.
 */
#include "room/view/payment/WalletPayCommand.h"

#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/http/Json.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/ApiData.h"
#include "room/services/IApi.h"
#include "room/view/payment/StorePurchases.h"

namespace zelk {
namespace {

const QString CANNOT_PAY = u"Không thể thực hiện giao dịch\nVui lòng thử lại."_s;
const QString REFUSED = u"Đã có lỗi xảy ra trong giao dịch, vui lòng liện hệ CSKH để được xử lý"_s;
constexpr QStringView ALPHANUMERIC = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int MADE_UP_LENGTH = 10;

Random& chance() {
    // Seeded once, on first use; later calls carry on the same sequence.
    static Random random(std::random_device{}());
    return random;
}

} // namespace

std::optional<GoogleWalletInfo> GoogleWalletInfo::from(const Purchase& purchase, int uid,
                                                       const GGWalletParams& params) {
    const std::optional<QJsonValue> parsed = Json::parse(purchase.receipt.toUtf8());
    if (!parsed || !parsed->isObject())
        return std::nullopt;
    const QJsonObject receipt = parsed->toObject();
    GoogleWalletInfo info{.uid = uid,
                          .productId = purchase.productId,
                          .signature = purchase.signature,
                          .orderId = Json::toText(receipt[u"orderId"]),
                          .packageName = Json::toText(receipt[u"packageName"]),
                          .purchaseTime = Json::toDouble(receipt[u"purchaseTime"]),
                          .purchaseState = Json::toInt(receipt[u"purchaseState"]),
                          .purchaseToken = Json::toText(receipt[u"purchaseToken"]),
                          .donatePercent = params.donatePercent,
                          .payPercentId = params.payPercentId};
    // Qt writes NaN to JSON as null, so 0 is sent instead.
    if (std::isnan(info.purchaseTime))
        info.purchaseTime = 0;
    // Tests for the keys, not their values: an order id that is present but empty stays as it is.
    // With uid 42 and the time text "1700", the id becomes "Test-42-1700" and ten random
    // characters, picked by index 0 to 61.
    if (!receipt.contains(u"orderId") && receipt.contains(u"purchaseTime")) {
        // A test purchase has no order of its own.
        info.orderId = u"Test-%1-%2"_s.arg(uid).arg(Json::toText(receipt[u"purchaseTime"]));
        for (int i = 0; i < MADE_UP_LENGTH; ++i)
            info.orderId += ALPHANUMERIC[chance().between(0, static_cast<int>(ALPHANUMERIC.size()) - 1)];
    }
    return info;
}

QJsonObject GoogleWalletInfo::toJson() const {
    return {{"uid", uid},
            {"productId", productId},
            {"signature", signature},
            {"orderId", orderId},
            {"packageName", packageName},
            {"purchaseTime", purchaseTime},
            {"purchaseState", purchaseState},
            {"purchaseToken", purchaseToken},
            {"agentData", AgentData().toJson()},
            {"donatePercent", donatePercent},
            {"payPercentId", payPercentId}};
}

void WalletPayCommand::execute(const GGWalletParams& params) {
    if (!platform().billing->isOffered())
        return;
    // Kept for recover() and post(), which run after execute() has returned. detain() precedes
    // buy() because an outcome that came at once would already call release().
    params_ = params;
    detain();
    store_->buy({params.itemID, {this, &WalletPayCommand::onRecord}, {this, &WalletPayCommand::onFailure}});
}

void WalletPayCommand::onRecord(const Purchase& purchase) {
    loading_->hide();
    // The state is tested first, so an unpaid record never takes a claim. A paid record whose key
    // is taken passes both branches and is not posted again.
    if (purchase.state == Purchase::State::Purchased && store_->claim(purchase)) {
        // Finished at once; only the back end's answer lets it be consumed.
        post(purchase);
        platform().billing->finish(purchase);
    } else if (purchase.state != Purchase::State::Purchased) {
        platform().billing->finish(purchase);
    }
    // While a post is in flight this does nothing and the answer releases the command; if post()
    // returned early, the command ends here.
    releaseWhenDone();
}

void WalletPayCommand::onFailure(const PurchaseFailure& failure) {
    if (!failure.purchases.isEmpty())
        platform().billing->finish(failure.purchases.first());
    // Only "already owned" can be recovered, by asking for the owned records; other errors end the
    // command.
    if (failure.errorCode != PurchaseFailure::ALREADY_OWNED) {
        releaseWhenDone();
        return;
    }
    store_->requestOwned({this, &WalletPayCommand::recover});
}

void WalletPayCommand::recover(const QList<Purchase>& owned) {
    // Each owned record of this product that can be claimed gets its own post, so posting_ may
    // rise above 1.
    for (const Purchase& purchase : owned)
        if (purchase.productId == params_.itemID && store_->claim(purchase))
            post(purchase);
    releaseWhenDone();
}

void WalletPayCommand::post(const Purchase& purchase) {
    const std::optional<GoogleWalletInfo> info = GoogleWalletInfo::from(purchase, me_->uid.toInt(), params_);
    if (!info) {
        show(CANNOT_PAY);
        return;
    }
    if (info->purchaseState != 0) {
        // Not paid yet: nothing to credit. It stays owned, not consumed, so that once the store has settled it the
        // next attempt to buy it sends it again.
        store_->unclaim(purchase);
        show(CANNOT_PAY);
        return;
    }
    // Counted before the call, so that an answer arriving within it cannot take the count below
    // zero. The callbacks hold copies of the purchase, as the reference may not last until the
    // reply.
    ++posting_;
    api_->payByWallet(info->toJson(), {this, [this, purchase](const ApiReply& reply) { onPosted(purchase, reply); },
                                       [this, purchase] { onPostFailed(purchase); }});
}

void WalletPayCommand::onPosted(const Purchase& purchase, const ApiReply& reply) {
    --posting_;
    loading_->hide();
    if (reply.isOk()) {
        show(u"Giao dịch thành công.\nSố Bảo nhận được là "_s + QZUtils::insertDots(Json::toLong(reply[u"amount"])) +
             u" Bảo."_s);
        // Consumed only after the credit: consuming makes the product buyable again, and a record
        // consumed earlier could no longer be recovered if the post failed.
        platform().billing->consume(purchase.productId);
    } else {
        // A refusal keeps the claim, unlike a post that got no answer, so this record is not sent
        // again while the key is held.
        show(REFUSED);
    }
    releaseWhenDone();
}

void WalletPayCommand::onPostFailed(const Purchase& purchase) {
    --posting_;
    loading_->hide();
    // It stays owned: the next attempt to buy it sends it again.
    store_->unclaim(purchase);
    show(CANNOT_PAY);
    releaseWhenDone();
}

void WalletPayCommand::show(const QString& message) {
    dialog_->show(message);
}

void WalletPayCommand::releaseWhenDone() {
    // With two recovered records, the first answer leaves the count at 1 and the second releases.
    if (posting_ == 0)
        release();
}

} // namespace zelk
