/*
 * Answers the "fc" command by trading one of the account's gifts for coins if its balance is low
 * enough.
 */
#include "sandbox/features/FreeCoins.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {

FreeCoins::FreeCoins(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.onCommand(u"fc"_s, [this](Peer& peer, const DataObject&) { claim(peer.account); });
}

void FreeCoins::claim(Account& account) {
    if (account.gifts > 0 && account.coins() < CLAIM_BELOW) {
        --account.gifts;
        sandbox_.accounts.moveCoins(account, GIFT, CoinReason::FreeGift);
    }
    // Sent after a refusal too, with the count unchanged.
    sandbox_.game.push(account, u"fc"_s, {{u"g"_s, account.gifts}});
}

} // namespace zelk::sandbox
