#pragma once

#include "platform/http/Http.h"
#include "sandbox/Feature.h"
#include "sandbox/state/Coins.h"

namespace zelk::sandbox {

struct WebRequest;

/// Coins given from one player to another ("transfer-coin"), and the names looked up by id ("get-name/").
/// The giver pays a fee on top; "result" is a refusal code or the giver's new balance.
class Transfers : public Feature {
public:
    static constexpr int FEE_PERCENT = 5;
    enum Result { WrongPass = -1, NoRight = -2, NoCoin = -3, HasDebt = -4, SameId = -7, Exception = -9 };

    explicit Transfers(Sandbox& sandbox);

private:
    HttpResponse name(const WebRequest& request) const;
    HttpResponse transfer(const WebRequest& request);
};

} // namespace zelk::sandbox
