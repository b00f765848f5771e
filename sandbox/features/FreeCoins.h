#pragma once

#include "sandbox/Feature.h"
#include "sandbox/server/Peer.h"

namespace zelk::sandbox {

/// The gifts of coins that a player who has run low may claim ("fc").
class FreeCoins : public Feature {
public:
    static constexpr Coins CLAIM_BELOW = 20'000;
    static constexpr Coins GIFT = 30'000;

    explicit FreeCoins(Sandbox& sandbox);

private:
    void claim(Account& account);
};

} // namespace zelk::sandbox
