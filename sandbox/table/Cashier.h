#pragma once

#include "sandbox/state/Accounts.h"

namespace zelk::sandbox {

/// What a table plays for. This one plays for the accounts' coins; a tournament gives its tables one that keeps points.
class Cashier {
public:
    /// A seat takes more than this many stakes.
    static constexpr int STAKES_TO_SIT = 20;

    explicit Cashier(Accounts& accounts) : accounts_(accounts) {}
    virtual ~Cashier() = default;

    virtual Coins balance(const Account& account) const { return account.coins(); }
    virtual bool canAfford(const Account& account, Coins stake) const {
        return balance(account) > STAKES_TO_SIT * stake;
    }
    virtual int payoutPercent() const { return 95; }
    virtual void pay(Account& account, Coins amount, const QString& logId) {
        accounts_.moveCoins(account, amount, CoinReason::Game, logId);
    }

private:
    Accounts& accounts_;
};

} // namespace zelk::sandbox
