#pragma once

#include "platform/http/Http.h"
#include "sandbox/Feature.h"
#include "sandbox/state/Accounts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <map>
#include <set>

namespace zelk::sandbox {

struct WebRequest;

/// A phone scratch card that the back end would accept once.
struct ScratchCard {
    QString carrier = u"viettel"_s;
    QString serial;
    QString pin;
    /// In VND.
    Coins faceValue = 100'000;
    bool used = false;
};

/// Buying coins: the estimates, scratch cards ("pay-card-bb2"), store receipts ("pay-by-wallet") and gift codes.
/// A store receipt is credited once for its purchase token; a repeat is answered "OK" and credits nothing.
class Payments : public Feature {
public:
    /// The store's products, by price in VND.
    static constexpr std::array<Coins, 6> PRODUCTS{9'000, 45'000, 89'000, 179'000, 449'000, 899'000};
    /// The face values of scratch cards, in VND.
    static constexpr std::array<Coins, 9> FACE_VALUES{10'000,  20'000,  30'000,  50'000,   100'000,
                                                      200'000, 300'000, 500'000, 1'000'000};
    static constexpr int COINS_PER_VND = 100;
    static constexpr int EVENT_PERCENT = 5;
    static constexpr int CARD_PERCENT = 30;
    static constexpr int STORE_PERCENT = 10;

    explicit Payments(Sandbox& sandbox);

    /// The card and the code that `./run` tells of.
    const ScratchCard& demoCard() const { return cards_.front(); }
    const QString& demoGiftCode() const { return giftCodes_.begin()->first; }

    void addCard(ScratchCard card) { cards_.push_back(std::move(card)); }
    void addGiftCode(const QString& code, Coins amount) { giftCodes_[code] = {amount, false}; }

    /// What each product credits the account, with every promotion.
    QJsonArray storeCoins(const Account& account) const;
    QJsonArray cardCoins(const Account& account) const;

private:
    struct GiftCode {
        Coins amount = 0;
        bool used = false;
    };

    HttpResponse storeEstimate(const WebRequest& request) const;
    HttpResponse cardEstimate(const WebRequest& request) const;
    HttpResponse payCard(const WebRequest& request);
    HttpResponse payByStore(const WebRequest& request);
    HttpResponse payGiftCode(const WebRequest& request);

    /// The promotions in percent: the player's VIP grade, and what was topped up today.
    int vipPercent(const Account& account) const;
    int accumulatedPercent(const Account& account) const;
    Coins withPromotions(const Account& account, Coins vnd, int methodPercent, Coins extra = 0) const;
    static Coins extraCoins(Coins faceValue);

    struct TopUp {
        int uid = 0;
        qint64 epochMillis = 0;
        Coins vnd = 0;
    };

    std::vector<ScratchCard> cards_;
    std::vector<TopUp> topUps_;
    std::map<QString, GiftCode> giftCodes_;
    /// The purchase tokens credited so far.
    std::set<QString> tokens_;
};

/// The VIP grade of a score, 0 to 9, as the promotion table tells it.
int vipGrade(int vipScore);

} // namespace zelk::sandbox
