#pragma once

#include "platform/Literals.h"
#include "platform/events/Signal.h"
#include "sandbox/state/Coins.h"

#include <deque>
#include <map>
#include <set>

namespace zelk::sandbox {

/// What an account starts with.
struct NewAccount {
    QString name;
    /// Without one, nobody can sign in by name.
    QString password;
    Coins coins = 500'000;
    int experience = 0;
    int vipScore = 0;
    /// "M", "F" or "N".
    QString gender = u"N"_s;
    bool isModerator = false;
    bool isBot = false;
};

/// What the player-information popup tells of past games.
struct PlayRecord {
    int games = 0;
    int wins = 0;
    Coins biggestWin = 0;
    int goingsOut = 0;
    int tron = 0;
    int dongHoa = 0;
    int kittiesWon = 0;
    /// One digit for each tournament title.
    QString trophies;
};

/// A player, person or bot. What only one feature knows of players stays in that feature, by uid.
class Account {
public:
    Account(int uid, const NewAccount& first);

    Coins coins() const { return coins_; }
    int experience() const { return experience_; }
    /// A made-up IP address in 10.0.0.0/8, as a number.
    qint64 address() const { return (10 << 24) + uid; }
    bool hasPassword(const QString& password) const;
    void setPassword(const QString& password);

    const int uid;
    const QString name;
    const bool isBot;
    QString gender;
    bool isModerator;
    int vipScore;
    /// The time of a loan in seconds since 1970, with the VIP grade as its last digit; 0 without a debt.
    int debtCode = 0;
    /// Gifts of free coins still to be claimed.
    int gifts = 3;
    PlayRecord record;
    std::set<int> blockedAvatars;
    /// An uploaded JPEG; without one, the drawing `portrait` or that of the gender is shown.
    QByteArray avatar;
    QString portrait;

private:
    friend class Accounts;

    Coins coins_;
    int experience_;
    QByteArray salt_;
    QByteArray passwordHash_;
};

enum class CoinReason {
    Game,
    FreeGift,
    /// Set by a test, or given to a bot.
    Adjustment,
    ScratchCard,
    StorePurchase,
    GiftCode,
    /// Either side of a transfer, the fee included.
    Transfer,
    /// A loan of the house, or its repayment.
    Loan,
    /// The reward of a daily, weekly or fixed mission.
    Mission,
};

/// One line of the ledger.
struct CoinMovement {
    int uid = 0;
    CoinReason reason = CoinReason::Adjustment;
    Coins amount = 0;
    Coins balance = 0;
    qint64 epochMillis = 0;
    /// What it refers to: a game's log id, the other party of a transfer.
    QString note;
};

/// Every account, the web sessions, and the one way in which coins move.
class Accounts {
public:
    /// Throws `std::invalid_argument` when the name is taken. Accounts never move in memory or go away.
    Account& add(const NewAccount& first);
    Account* find(int uid);
    /// Whatever the case of its letters.
    Account* findByName(const QString& name);
    std::deque<Account>& all() { return accounts_; }

    /// Returns a new session id.
    QString openSession(Account& account);
    Account* findBySession(const QString& sessionId);

    /// Adds `amount`, which may be negative, writes it into the ledger and tells the player's client.
    void moveCoins(Account& account, Coins amount, CoinReason reason, const QString& note = {});
    void setCoins(Account& account, Coins coins);
    void addExperience(Account& account, int experience);
    /// Oldest first.
    const std::vector<CoinMovement>& ledger() const { return ledger_; }

    /// The coins or the experience changed.
    Signal<Account&> changed;

private:
    static constexpr int FIRST_UID = 1001;

    std::deque<Account> accounts_;
    std::map<QString, Account*> byName_;
    std::map<QString, Account*> bySession_;
    std::vector<CoinMovement> ledger_;
};

} // namespace zelk::sandbox
