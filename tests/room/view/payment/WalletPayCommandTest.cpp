/*
 * Checks how a store purchase becomes the order data sent to the server, and how bonus percentages
 * are written on the payment screen. The receipt is JSON text inside the purchase, so the tests
 * vary that text alone.
 */
#include "room/view/payment/WalletPayCommand.h"

#include "platform/Literals.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/http/Json.h"
#include "room/view/payment/PaymentParts.h"
#include "support/TestPlatform.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zelk {
namespace {

// The product id and the signature sit on the purchase itself, outside the receipt, so they
// survive a receipt that lacks them.
Purchase purchased(const char* receipt) {
    return {u"9"_s, Purchase::State::Purchased, u"sig"_s, QString::fromUtf8(receipt)};
}

TEST(GoogleWalletInfo, ATestPurchaseGetsAnOrderIdMadeUpAndMissingKeysReadAsEmpty) {
    SteppedScheduler clock;
    TestPlatform platform;
    const GGWalletParams params{u"9"_s, 12345, 0, 0};
    const auto made =
        GoogleWalletInfo::from(purchased(R"({"purchaseTime": 1500000000000, "purchaseToken": "t"})"), 12345, params);
    ASSERT_TRUE(made);
    // Without an order id in the receipt, one is made from 12345, the purchase time and ten
    // letters or digits, which only a pattern can match.
    EXPECT_TRUE(QRegularExpression(u"^Test-12345-1500000000000[a-zA-Z0-9]{10}$"_s).match(made->orderId).hasMatch())
        << made->orderId.toStdString();
    EXPECT_EQ(made->purchaseTime, 1.5e12);

    // An order id that is present but empty stays empty; only a missing one is made up. A time
    // that is not a number reads as 0.
    const auto empty = GoogleWalletInfo::from(purchased(R"({"orderId": "", "purchaseTime": "soon"})"), 1, params);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->orderId, QString());
    EXPECT_EQ(empty->purchaseTime, 0);
    EXPECT_EQ(empty->purchaseState, 0);
    EXPECT_EQ(empty->packageName, QString());
    const QJsonObject body = empty->toJson();
    EXPECT_EQ(body[u"productId"].toString(), u"9"_s);
    EXPECT_EQ(body[u"signature"].toString(), u"sig"_s);
    EXPECT_EQ(body[u"agentData"].toObject()[u"app"].toInt(), 2);

    // A receipt that is not a JSON object gives no value at all, rather than one with empty
    // fields.
    EXPECT_FALSE(GoogleWalletInfo::from(purchased("[1, 2]"), 1, params));
    EXPECT_FALSE(GoogleWalletInfo::from(purchased("not json"), 1, params));
}

TEST(PaymentFormat, PercentagesAreWrittenInFullAndUnknownOnesAsDots) {
    // 10'000 / 9 / 1000 is written with all the digits of the double, while the whole result of
    // 90'000 drops its decimals.
    EXPECT_EQ(PaymentFormat::bonusPercent(10'000, 9), u"1.1111111111111112%"_s);
    EXPECT_EQ(PaymentFormat::bonusPercent(90'000, 9), u"10%"_s);
    EXPECT_EQ(PaymentFormat::bonusPercent(QJsonValue(), 9), u"..."_s);
    EXPECT_EQ(PaymentFormat::percentAt(QJsonArray{7}, 0), u"7%"_s);
    EXPECT_EQ(PaymentFormat::percentAt(QJsonArray{7}, 1), u"..."_s);
}

} // namespace
} // namespace zelk
