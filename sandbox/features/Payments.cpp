/*
 * Quotes what a top-up would credit, and takes scratch cards, store receipts and gift codes.
 * Estimates and payments share storeCoins and cardCoins, so a quote and a credit follow the same
 * formula. Card and store payments are logged in topUps_, and the day's log raises the bonus of
 * later ones. The coins therefore have to be worked out before the payment itself is logged.
 */
#include "sandbox/features/Payments.h"

#include "platform/events/Scheduler.h"
#include "sandbox/Sandbox.h"

#include <QDateTime>

namespace zelk::sandbox {
namespace {

constexpr std::array VIP_SCORES{200, 500, 1'000, 1'500, 2'000, 3'000, 4'000, 5'000, 10'000};
// Indexed by grade, so it needs one entry more than VIP_SCORES: grade 0 is a score below the first
// threshold.
constexpr std::array VIP_PERCENTS{0, 10, 30, 50, 70, 90, 100, 110, 120, 150};
/// What is topped up in one day, in VND, and the bonus from there on.
constexpr std::pair<Coins, int> DAILY_TOTALS[] = {
    {10'000'000, 150}, {5'000'000, 120}, {4'000'000, 110}, {3'000'000, 100}, {2'000'000, 90}, {1'500'000, 70},
    {1'000'000, 50},   {750'000, 40},    {500'000, 30},    {300'000, 20},    {150'000, 10}};

template <class Values>
QJsonArray numbers(const Values& values) {
    QJsonArray array;
    for (const auto value : values)
        array << static_cast<double>(value);
    return array;
}

} // namespace

// Counts the thresholds reached, and a score equal to a threshold reaches it. 1'600 passes 200,
// 500, 1'000 and 1'500, which makes grade 4 and a bonus of 70 percent.
int vipGrade(int vipScore) {
    int grade = 0;
    while (grade < std::ssize(VIP_SCORES) && vipScore >= VIP_SCORES[grade])
        ++grade;
    return grade;
}

Payments::Payments(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.get(u"coin-estimate-wallet"_s, std::bind_front(&Payments::storeEstimate, this));
    sandbox.web.get(u"coin-received-estimate/"_s, std::bind_front(&Payments::cardEstimate, this));
    sandbox.web.post(u"pay-card-bb2"_s, std::bind_front(&Payments::payCard, this));
    sandbox.web.post(u"pay-by-wallet"_s, std::bind_front(&Payments::payByStore, this));
    sandbox.web.post(u"gift-code/pay-giftcode"_s, std::bind_front(&Payments::payGiftCode, this));
    // demoCard and demoGiftCode read the first element without checking for one, so a card and a
    // code must exist from the start. The codes are sorted, so one that sorts earlier would become
    // the demo code.
    addCard({.serial = u"1000200030"_s, .pin = u"5000600070008"_s, .faceValue = 100'000});
    addGiftCode(u"TET2027"_s, 50'000);
}

int Payments::vipPercent(const Account& account) const {
    return VIP_PERCENTS[vipGrade(account.vipScore)];
}

// Sums this account's logged payments of the current calendar day. Gift codes are not logged and
// add nothing here.
int Payments::accumulatedPercent(const Account& account) const {
    const QDate today = QDateTime::fromMSecsSinceEpoch(scheduler().epochMillis()).date();
    Coins vnd = 0;
    for (const TopUp& topUp : topUps_)
        if (topUp.uid == account.uid && QDateTime::fromMSecsSinceEpoch(topUp.epochMillis).date() == today)
            vnd += topUp.vnd;
    // The totals run from high to low, so the first one reached is the best. 600'000 VND stops at
    // 500'000 and gives 30 percent; in rising order it would stop at 150'000 and give 10.
    for (const auto& [total, percent] : DAILY_TOTALS)
        if (vnd >= total)
            return percent;
    return 0;
}

// The percentages are added up, not compounded, and extra is a flat number of coins on top. A card
// of 100'000 VND has a base of 10'000'000 coins; at grade 1 with nothing topped up that day, 5 +
// 30 + 10 + 0 = 45 percent makes 14'500'000.
Coins Payments::withPromotions(const Account& account, Coins vnd, int methodPercent, Coins extra) const {
    const Coins base = vnd * COINS_PER_VND;
    const int percent = EVENT_PERCENT + methodPercent + vipPercent(account) + accumulatedPercent(account);
    return base + base * percent / 100 + extra;
}

Coins Payments::extraCoins(Coins faceValue) {
    return faceValue >= 500'000 ? faceValue / 5 : 0;
}

// Keeps the order of PRODUCTS, since payByStore picks its amount by the product's position.
// cardCoins does the same for FACE_VALUES.
QJsonArray Payments::storeCoins(const Account& account) const {
    QJsonArray coins;
    for (const Coins vnd : PRODUCTS)
        coins << static_cast<double>(withPromotions(account, vnd, STORE_PERCENT));
    return coins;
}

QJsonArray Payments::cardCoins(const Account& account) const {
    QJsonArray coins;
    for (const Coins vnd : FACE_VALUES)
        coins << static_cast<double>(withPromotions(account, vnd, CARD_PERCENT, extraCoins(vnd)));
    return coins;
}

// The arrays run parallel to PRODUCTS. "b" is the full credit with every promotion, while "f" is
// the store's own bonus alone. The VIP and daily percentages do not depend on the product, so they
// are repeated for each.
HttpResponse Payments::storeEstimate(const WebRequest& request) const {
    const Account& account = *request.account;
    std::vector<Coins> bonus;
    bonus.reserve(std::size(PRODUCTS));
    for (const Coins vnd : PRODUCTS)
        bonus.push_back(vnd * COINS_PER_VND * STORE_PERCENT / 100);
    const QJsonObject entry{{u"b"_s, storeCoins(account)},
                            {u"e"_s, EVENT_PERCENT},
                            {u"f"_s, numbers(bonus)},
                            {u"v"_s, numbers(std::vector<int>(PRODUCTS.size(), vipPercent(account)))},
                            {u"a"_s, numbers(std::vector<int>(PRODUCTS.size(), accumulatedPercent(account)))},
                            {u"vnd"_s, numbers(PRODUCTS)}};
    return jsonReply(QJsonObject{{u"8"_s, entry}, {u"7"_s, entry}});
}

HttpResponse Payments::cardEstimate(const WebRequest& request) const {
    const Account& account = *request.account;
    std::vector<Coins> bonus;
    std::vector<Coins> extra;
    for (const Coins vnd : FACE_VALUES) {
        bonus.push_back(vnd * COINS_PER_VND * CARD_PERCENT / 100);
        extra.push_back(extraCoins(vnd));
    }
    return jsonReply(QJsonObject{{u"e"_s, EVENT_PERCENT},
                                 {u"v"_s, numbers(std::vector<int>(FACE_VALUES.size(), vipPercent(account)))},
                                 {u"b"_s, cardCoins(account)},
                                 {u"a"_s, numbers(std::vector<int>(FACE_VALUES.size(), accumulatedPercent(account)))},
                                 {u"bt"_s, numbers(extra)},
                                 {u"f"_s, numbers(bonus)}});
}

HttpResponse Payments::payCard(const WebRequest& request) {
    const QJsonObject& card = request.json;
    const QString carrier = card[u"cardType"].toString();
    const Coins faceValue = static_cast<Coins>(card[u"amount"].toDouble());
    if (carrier != u"viettel")
        return refusedReply(u"Nhà mạng này tạm thời không hỗ trợ"_s);
    const auto found = std::find_if(cards_.begin(), cards_.end(), [&](const ScratchCard& known) {
        return known.carrier == carrier && known.serial == card[u"seri"].toString() &&
               known.pin == card[u"pin"].toString();
    });
    if (found == cards_.end())
        return refusedReply(u"Thẻ không hợp lệ, vui lòng kiểm tra lại số seri và mã thẻ"_s);
    if (found->used)
        return refusedReply(u"Thẻ đã được sử dụng"_s);
    // A wrong face value is refused before the card is marked as used, so the player can try again
    // with the right one.
    if (found->faceValue != faceValue)
        return refusedReply(u"Sai mệnh giá thẻ"_s);
    // Relies on each known card having a face value from FACE_VALUES, because the position indexes
    // the array from cardCoins directly.
    const auto position = std::find(FACE_VALUES.begin(), FACE_VALUES.end(), faceValue) - FACE_VALUES.begin();
    found->used = true;
    Account& account = *request.account;
    sandbox_.accounts.moveCoins(account, static_cast<Coins>(cardCoins(account)[position].toDouble()),
                                CoinReason::ScratchCard, u"Nạp thẻ %1 mệnh giá %2 VNĐ"_s.arg(carrier).arg(faceValue));
    // Logged after the credit so that a payment does not raise its own bonus. The first card of
    // 200'000 in a day gets 0 percent for the daily total, and the next one gets 10.
    topUps_.push_back({account.uid, scheduler().epochMillis(), faceValue});
    return okReply({{u"balance"_s, account.coins()}});
}

HttpResponse Payments::payByStore(const WebRequest& request) {
    const QJsonObject& receipt = request.json;
    const QString token = receipt[u"purchaseToken"].toString();
    // The product is named by its price in thousands, so "45" means 45'000 VND. Text that is no
    // number becomes 0, which matches no product.
    const Coins vnd = receipt[u"productId"].toString().toLongLong() * 1000;
    const auto product = std::find(PRODUCTS.begin(), PRODUCTS.end(), vnd);
    if (token.isEmpty() || product == PRODUCTS.end() || receipt[u"purchaseState"].toInt() != 0)
        return refusedReply(u"Giao dịch không hợp lệ"_s);
    Account& account = *request.account;
    const auto coins = static_cast<Coins>(storeCoins(account)[product - PRODUCTS.begin()].toDouble());
    // Tests and marks the token in one step. The set is shared by all accounts, so a receipt
    // credited to one player is not credited to another.
    if (tokens_.insert(token).second) {
        sandbox_.accounts.moveCoins(account, coins, CoinReason::StorePurchase,
                                    u"Nạp qua cửa hàng gói %1 VNĐ"_s.arg(vnd));
        topUps_.push_back({account.uid, scheduler().epochMillis(), vnd});
    }
    return okReply({{u"amount"_s, coins}});
}

HttpResponse Payments::payGiftCode(const WebRequest& request) {
    const auto found = giftCodes_.find(request.json[u"giftcode_id"].toString());
    if (found == giftCodes_.end())
        return refusedReply(u"Mã quà tặng không tồn tại"_s);
    if (found->second.used)
        return refusedReply(u"Mã quà tặng đã được sử dụng"_s);
    // The flag belongs to the code and not to the player, so the first account to redeem it uses
    // it up for everyone.
    found->second.used = true;
    sandbox_.accounts.moveCoins(*request.account, found->second.amount, CoinReason::GiftCode,
                                u"Nhận quà từ mã %1"_s.arg(found->first));
    return okReply({{u"amount"_s, found->second.amount}});
}

} // namespace zelk::sandbox
