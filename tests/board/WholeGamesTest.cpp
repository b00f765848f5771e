#include "board/support/BareTable.h"
#include "sandbox/game/Strategy.h"

namespace zelk::test {
namespace {

using sandbox::Remeld;

/// Plays my turns with whatever the client's rules allow, chosen by chance.
class ChancePlayer {
public:
    explicit ChancePlayer(BareTable& app) : app_(app) {}

    /// The next move of the game, whoever's it is.
    void step() {
        if (app_.game().turn() == app_.board().myIdx)
            app_.send(choose());
        else
            app_.play(sandbox::botMove(app_.game()));
    }

private:
    const QZPlayer& me() const { return *app_.board().myPlayer(); }
    PlayVO act(int type, const rules::LayDown& cards = {}) const { return {type, app_.board().myIdx, cards}; }

    PlayVO choose() {
        const int asked = app_.use<PlayModel>().curAct->nextActType;
        if (const PlayVO out = app_.logic().getUInfo(); out.uType != EndReason::U_LAO)
            return out;
        if (asked == PlayVO::ACT_DRAW) {
            const auto top = app_.board().prvMyPlayer()->getTopRightHandCard();
            return act(top && !me().isIllegalEat(*top) ? PlayVO::ACT_EAT : PlayVO::ACT_DRAW);
        }
        return asked == PlayVO::ACT_HA_GUI ? layDown() : act(PlayVO::ACT_DANH, {.card = legalDiscard()});
    }

    PlayVO layDown() {
        const rules::Plan plan = app_.logic().autoHaGui();
        if (!plan.showZelks.empty() && random_.chance(0.3)) {
            rules::Cards lifted = plan.showZelks.front().cards;
            std::erase_if(lifted, [this](rules::QZCard each) { return !me().getCardByValue(each.v); });
            if (const auto byHand = app_.logic().tryAutoHa(lifted))
                return *byHand;
        }
        if (!plan.empty() && random_.chance(0.8))
            return app_.logic().layDown(plan.act);
        if (me().eatCards.empty())
            return act(PlayVO::ACT_DANH, {.card = legalDiscard()});
        return app_.logic().autoHaDanh(legalDiscard()).value_or(app_.logic().layDown(plan.act));
    }

    rules::QZCard legalDiscard() {
        const rules::QZCard any = me().cardHolders[random_.between(0, me().numCardHolder - 1)];
        return random_.chance(0.5) && !me().isIllegalPlay(any) ? any : me().autoDanh();
    }

    BareTable& app_;
    Random random_{7};
};

std::vector<sandbox::TableSettings> everyKindOfTable() {
    std::vector<sandbox::TableSettings> kinds;
    for (const Remeld remeld : {Remeld::Off, Remeld::LastPays, Remeld::EachPays})
        for (const bool cardPassing : {false, true})
            for (const bool kitty : {false, true})
                kinds.push_back({.remeld = remeld, .cardPassing = cardPassing, .kitty = kitty});
    return kinds;
}

class WholeGames : public testing::TestWithParam<int> {};

TEST_P(WholeGames, KeepTheClientInStepWithTheDealer) {
    const int players = GetParam();
    BareTable app({.players = players, .myIdx = players - 2});
    ChancePlayer chance(app);
    int eats = 0;
    int sends = 0;
    for (const sandbox::TableSettings& settings : everyKindOfTable()) {
        app.table().configure(settings);
        for (int first = 0; first < 4; ++first) {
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

    app.table().dealer().deal();
    app.wait(1s);
    rejoin();
    EXPECT_EQ(app.board().status, BoardStatus::CHIA_BAI);
    app.wait(sandbox::Dealer::DEAL_TIME);
    for (;;) {
        rejoin();
        ASSERT_TRUE(app.isInStep());
        ASSERT_EQ(app.view->animations, 0);
        if (app.game().ending())
            break;
        chance.step();
    }

    app.wait(sandbox::Dealer::LAST_MOVE_TIME);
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
    EXPECT_EQ(app.board().players[0]->name(), u"Hùng"_s);
}

} // namespace
} // namespace zelk::test
