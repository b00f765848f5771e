#include "app/Main.h"
#include "board/view/SumUpView.h"
#include "board/view/TimeCounterView.h"
#include "board/view/popups/CalcScoreHisSelectView.h"
#include "board/view/popups/GamesResultView.h"
#include "board/view/popups/PeoplePopups.h"
#include "board/view/popups/TinhDiemView.h"
#include "components/PlayerInfoView.h"
#include "room/model/LdrModel.h"
#include "room/model/SceneModel.h"
#include "room/view/shell/MenuView.h"
#include "sandbox/features/IdlePlayers.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

using sandbox::TableSettings;

PlayerInfoView* rowOf(TableJourney& app, DisplayObject* popup, const QString& name) {
    for (PlayerInfoView* row : app.findAll<PlayerInfoView>(popup))
        if (row->txtName() == name)
            return row;
    return nullptr;
}

TEST(Invitation, ListsTheIdleWhoCanAffordTheTableAndInvitesEachOnce) {
    TableJourney app({.settings = {.stake = 1000}});
    sandbox::ScriptedUser hung(app.sandbox, {.name = u"Hùng"_s, .coins = 20'000});
    sandbox::ScriptedUser poor(app.sandbox, {.name = u"Tí"_s, .coins = 19'999});
    app.tap(app.boardView()->btnInvite);
    InviteView* popup = app.find<InviteView>();
    ASSERT_NE(rowOf(app, popup, u"Hùng"_s), nullptr);
    EXPECT_EQ(rowOf(app, popup, u"Tí"_s), nullptr);

    // Somebody comes to the lobby while the list is open, and somebody else finds a table.
    sandbox::ScriptedUser mai(app.sandbox, {.name = u"Mai"_s, .coins = 900'000});
    app.wait(0ms);
    EXPECT_NE(rowOf(app, popup, u"Mai"_s), nullptr);
    app.shot(u"InviteView"_s);
    PlayerInfoView* invited = rowOf(app, popup, u"Hùng"_s);
    app.tap(invited);
    EXPECT_EQ(hung.received(u"i"_s).size(), 1u);
    // The row is done: a second tap does not reach it.
    EXPECT_TRUE(invited->isSelected());
    EXPECT_THROW(app.tap(invited), DriverError);
    mai.join({1, 0, 7});
    app.wait(0ms);
    EXPECT_EQ(rowOf(app, popup, u"Mai"_s), nullptr);

    app.tap(popup->btnClose);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"-"_s).size(), 1u);
    EXPECT_FALSE(app.sandbox.feature<sandbox::IdlePlayers>().isSubscribed(app.player));
}

TEST(Kick, AVoteSendsAPlayerAwayAndThePopupGoesWithTheTable) {
    TableJourney app({.guests = 2});
    app.tap(app.root()->btnMenu);
    app.wait(500ms);
    app.tap(app.find<MenuView>()->btnKick);
    KickView* popup = app.find<KickView>();
    EXPECT_FALSE(rowOf(app, popup, u"Minh Anh"_s)->isEnabled());
    EXPECT_TRUE(rowOf(app, popup, u"Lan"_s)->isEnabled());
    app.shot(u"KickView"_s);

    app.tap(rowOf(app, popup, u"Lan"_s));
    ASSERT_EQ(app.guests[1].received(u"k"_s).size(), 1u);
    app.guests[1].request(u"k"_s, {{u"i"_s, app.guests[0].account.uid}, {u"c"_s, true}});
    app.wait(0ms);
    EXPECT_EQ(app.table().players().size(), 2u);
    EXPECT_EQ(rowOf(app, popup, u"Lan"_s), nullptr);
    // Two players without a previous game cannot vote one another out.
    EXPECT_FALSE(rowOf(app, popup, u"Hùng"_s)->isEnabled());

    app.scene().goEntrance();
    app.waitUntil([&] { return !app.sees<BoardView>(); });
    EXPECT_FALSE(app.sees<KickView>());
}

/// Plays my turns until the game is over and the summary has gone.
void playOut(TableJourney& app) {
    for (bool byDrag = false; !app.game().ending(); byDrag = !byDrag) {
        const std::size_t acts = app.game().history().size();
        if (app.isMyTurn())
            app.playMyMove(byDrag);
        app.waitUntil([&] { return app.game().history().size() > acts || app.game().ending(); });
        app.letCardsLand();
    }
    app.waitUntil([&] { return app.sees<TimeCounterView>(); });
    if (app.sees<SumUpView>())
        app.tap(app.find<SumUpView>()->btnClose);
}

void playOneGame(TableJourney& app) {
    app.deal();
    playOut(app);
}

TEST(ScoreKeeping, KeepsScoreOverSeveralGamesAndShowsTheHistory) {
    TableJourney app({.guests = 0, .bots = 1, .seed = 4, .settings = {.mode = TableSettings::Mode::KeepScores}});
    const TinhDiemView* bar = app.boardView()->tinhDiemView;
    ASSERT_TRUE(bar->btnView->isShowing());
    for (int game = 1; game <= 3; ++game) {
        ASSERT_NO_FATAL_FAILURE(playOneGame(app));
        EXPECT_EQ(bar->txtNumber->text(), u"VÁN : %1"_s.arg(game));
    }
    app.tap(bar->btnView);
    GamesResultView* popup = app.find<GamesResultView>();
    EXPECT_EQ(popup->msg->text(), u"Số ván đã chơi: 3"_s);
    ASSERT_EQ(popup->rows.size(), 3u);
    app.shot(u"GamesResultView"_s);

    app.tap(popup->rows.back()->btnReplay);
    EXPECT_TRUE(app.platform.device.openedLinks.value(0).contains(u"replay?l="_s));
    app.tap(popup->btnClose);
    EXPECT_FALSE(app.sees<GamesResultView>());
}

TEST(ScoreKeeping, WhenAPlayerHasLeftTheOwnerChoosesHowTheScoresGoOn) {
    TableJourney app({.guests = 2, .seed = 6, .settings = {.mode = TableSettings::Mode::KeepScores}});
    ASSERT_NO_FATAL_FAILURE(playOneGame(app));
    app.guests[1].leave();
    app.wait(0ms);
    const std::size_t deals = app.sandbox.game.wiretap.requests(u"a"_s).size();

    app.tap(app.boardView()->btnStart);
    CalcScoreHisSelectView* choice = app.find<CalcScoreHisSelectView>();
    EXPECT_TRUE(choice->continueMode->isSelected());
    app.shot(u"CalcScoreHisSelectView"_s);
    app.tap(choice->btnClose);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"a"_s).size(), deals);
    EXPECT_TRUE(app.boardView()->btnStart->isShowing());

    app.tap(app.boardView()->btnStart);
    choice = app.find<CalcScoreHisSelectView>();
    app.tap(choice->newMode);
    app.tap(choice->btnChia);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"a"_s).back(), (DataObject{{u"m"_s, Byte(2)}}));
    EXPECT_FALSE(app.sees<CalcScoreHisSelectView>());
    EXPECT_FALSE(app.boardView()->btnStart->isShowing());
}

TEST(ScoreKeeping, OnceTheOwnerHasChosenTheNextGamesDealAtOnce) {
    TableJourney app({.guests = 2, .seed = 6, .settings = {.mode = TableSettings::Mode::KeepScores}});
    ASSERT_NO_FATAL_FAILURE(playOneGame(app));
    app.guests[1].leave();
    app.wait(0ms);

    app.tap(app.boardView()->btnStart);
    CalcScoreHisSelectView* choice = app.find<CalcScoreHisSelectView>();
    app.tap(choice->dropMode);
    app.tap(choice->btnChia);
    app.waitForStart();
    ASSERT_NO_FATAL_FAILURE(playOut(app));

    // The one who left is still scored, but he did not play the last game.
    ASSERT_NO_FATAL_FAILURE(playOneGame(app));
    EXPECT_FALSE(app.sees<CalcScoreHisSelectView>());
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"a"_s).back(), DataObject());
}

} // namespace
} // namespace zelk
