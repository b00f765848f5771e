/*
 * Plays whole games against the sandbox dealer and checks that the client's picture of the table
 * agrees with it. One test compares after each chance move under many settings, another leaves and
 * rejoins before each move, and a third watches as a spectator while players drop out. The first
 * two run for two, three and four players.
 */
#include "board/support/ChancePlayer.h"

namespace zelk::test {
namespace {

class WholeGames : public testing::TestWithParam<int> {};

TEST_P(WholeGames, KeepTheClientInStepWithTheDealer) {
    const int players = GetParam();
    // Puts me at index 0, 1 or 2 for two, three or four players.
    BareTable app({.players = players, .myIdx = players - 2});
    ChancePlayer chance(app);
    int eats = 0;
    int sends = 0;
    for (const sandbox::TableSettings& settings : everyKindOfTable()) {
        app.table().configure(settings);
        for (int first = 0; first < 4; ++first) {
            // Four games per setting let everybody go first: with three players the starters are
            // 0, 1, 2, 0.
            app.deal({}, "", first % players);
            ASSERT_TRUE(app.isInStep());
            while (!app.game().ending()) {
                chance.step();
                ASSERT_TRUE(app.isInStep());
                eats += app.game().history().back().type == sandbox::ActType::Eat ? 1 : 0;
                sends += static_cast<int>(app.game().history().back().sends.size());
            }
            app.closeGame();
            ASSERT_TRUE(app.summary);
            ASSERT_EQ(app.board().status, BoardStatus::WAITING);
            ASSERT_EQ(app.board().myPlayer()->coin(), app.player.coins());
        }
    }
    // Guards against chance play that hardly ever eats or sends, which would leave those moves
    // untested.
    EXPECT_GT(eats, 10);
    EXPECT_GT(sends, 3);
}

TEST_P(WholeGames, LookTheSameAfterRejoiningAtAnyPoint) {
    BareTable app({.players = GetParam(), .myIdx = 1, .settings = {.kitty = true}});
    ChancePlayer chance(app);
    const auto rejoin = [&] {
        app.leave();
        app.enter();
    };

    // Deals through the dealer itself, so that the first rejoin falls a second into the deal.
    app.table().dealer().deal();
    app.wait(1s);
    rejoin();
    EXPECT_EQ(app.board().status, BoardStatus::CHIA_BAI);
    app.wait(sandbox::Dealer::DEAL_TIME);
    // Rejoins before looking for the end, so the position after the last move is checked too.
    for (;;) {
        rejoin();
        ASSERT_TRUE(app.isInStep());
        // A rejoined table is set up in place, with nothing still moving.
        ASSERT_EQ(app.view->animations, 0);
        if (app.game().ending())
            break;
        chance.step();
    }

    app.wait(sandbox::Dealer::LAST_MOVE_TIME);
    // Clears any earlier summary, so the one found below must come from rejoining.
    app.summary.reset();
    rejoin();
    EXPECT_EQ(app.board().status, BoardStatus::SUMUP);
    EXPECT_TRUE(app.summary);
}

INSTANTIATE_TEST_SUITE_P(Players, WholeGames, testing::Values(2, 3, 4));

TEST(Spectator, FollowsARunningGameAndSeesWhoHasDroppedOut) {
    BareTable app({.players = 4, .myIdx = -1});
    app.deal();
    for (int move = 0; move < 5; ++move)
        app.play(sandbox::botMove(app.game()));
    // Mai leaves during the game and keeps index 2, marked as dropped out, until she joins again.
    app.guests[2].leave();
    app.enter();

    EXPECT_FALSE(app.board().isPlayer());
    ASSERT_EQ(app.board().sitCount(), 4);
    EXPECT_TRUE(app.board().players[2]->dis());
    EXPECT_EQ(app.board().players[2]->name(), u"Mai"_s);
    app.guests[2].join(app.table().place());
    app.guests[0].leave();
    app.wait(0ms);
    EXPECT_FALSE(app.board().players[2]->dis());
    EXPECT_TRUE(app.board().players[0]->dis());

    while (!app.game().ending()) {
        app.play(sandbox::botMove(app.game()));
        ASSERT_TRUE(app.isInStep());
    }
    app.closeGame();
    // Once the game is closed Lan's place is given up, and Hùng moves from index 1 to 0.
    EXPECT_EQ(app.board().players[0]->name(), u"Hùng"_s);
}

} // namespace
} // namespace zelk::test
