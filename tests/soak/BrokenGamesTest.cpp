/*
 * Plays whole games with two to four players while the client at index 1 now and then drops off
 * and comes back. Each pass of the inner loop makes one mishap or one ordinary step, then checks
 * that the client is in step, so a mismatch shows right after the pass that caused it.
 */
#include "board/support/ChancePlayer.h"
#include "components/Dialog.h"
#include "soak/Monkey.h"
#include "support/Soak.h"

namespace zelk::soak {
namespace {

struct BrokenGames : testing::TestWithParam<int> {
    /// The others play on while I am away, for as long as it is not my turn.
    void missSomeMoves() {
        // If nothing else stops the loop, a chance of 0.8 gives four moves on average, and
        // sometimes none.
        while (!app.game().ending() && app.game().turn() != myIdx && random.chance(0.8))
            app.play(sandbox::botMove(app.game()));
    }

    void cutAndResume() {
        // Goes first, so that no attempt to reconnect can succeed before the moves have been
        // missed.
        app.sandbox.network.setReachable(false);
        app.sandbox.network.cut();
        app.wait(10ms);
        missSomeMoves();
        app.sandbox.network.setReachable(true);
        app.waitUntil([this] { return !app.sees<Dialog>(); });
    }

    void leaveAndReturn() {
        app.leave();
        missSomeMoves();
        app.enter();
    }

    void loseTheSessionAndReload() {
        app.sandbox.game.disconnect(app.player, DisconnectReason::Unknown);
        app.wait(10ms);
        missSomeMoves();
        app.dismissDialog(u"Mất kết nối đến máy chủ!"_s);
        app.waitUntilOnline();
        app.enter();
    }

    const int myIdx = 1;
    // GetParam() is 2 to 4 here, so seed 7 gives 72, 73 and 74, and no two seeds overlap.
    Random random{std::uint64_t(seed()) * 10 + GetParam()};
    test::BareTable app{{.players = GetParam(), .myIdx = myIdx}};
};

TEST_P(BrokenGames, AlwaysEndWithTheClientsTableEqualToTheDealers) {
    constexpr std::array mishaps{&BrokenGames::cutAndResume, &BrokenGames::leaveAndReturn,
                                 &BrokenGames::loseTheSessionAndReload};
    test::ChancePlayer chance(app);
    const auto tables = test::everyKindOfTable();
    for (int game = 0; game < amount(8, 334); ++game) {
        app.table().configure(anyOf(random, tables));
        // Refilled before each deal, so that losses do not add up from game to game.
        for (sandbox::Peer* player : app.table().players())
            app.sandbox.accounts.setCoins(player->account, 50'000'000);
        app.deal({}, "", random.between(0, GetParam() - 1));
        while (!app.game().ending()) {
            if (random.chance(0.15))
                (this->*anyOf(random, mishaps))();
            else
                chance.step();
            ASSERT_TRUE(app.isInStep()) << "in game " << game;
        }
        app.closeGame();
    }
}

INSTANTIATE_TEST_SUITE_P(Players, BrokenGames, testing::Values(2, 3, 4));

} // namespace
} // namespace zelk::soak
