#pragma once

#include "sandbox/Feature.h"
#include "sandbox/state/Coins.h"
#include "sandbox/web/WebBackEnd.h"

namespace zelk::sandbox {

/// Coins lent by the house against a player's VIP grade, and paid back with a surcharge.
class Loans : public Feature {
public:
    /// The result codes of the web back end.
    enum Result { NoRight = -2, NoCoin = -3, HasDebt = -4, HasCoin = -5, NoDebt = -6 };

    /// What a grade may borrow; 0 for none.
    static Coins limitOf(int vipScore);
    /// What paying back a debt costs.
    static Coins repaymentOf(Coins debt);

    explicit Loans(Sandbox& sandbox);

private:
    HttpResponse borrow(const WebRequest& request);
    HttpResponse repay(const WebRequest& request);

    /// What each debtor owes.
    std::map<int, Coins> debts_;
};

} // namespace zelk::sandbox
