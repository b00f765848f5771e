#include "board/view/HaGuiView.h"
#include "board/view/MyCardsView.h"
#include "board/view/NocView.h"
#include "board/view/SumUpView.h"
#include "board/view/TimeCounterView.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

/// Plays until the summary shows, and compares the screen with the dealer's cards after every act.
void playToTheEnd(TableJourney& app, const std::function<void()>& afterEachAct = {}) {
    for (bool byDrag = false; !app.game().ending();) {
        const std::size_t acts = app.game().history().size();
        if (app.isMyTurn()) {
            app.playMyMove(byDrag);
            byDrag ^= app.game().turn() != app.use<BoardModel>().myIdx;
            ASSERT_GT(app.game().history().size(), acts) << "my move was not made";
        }
        app.waitUntil([&] { return app.game().history().size() > acts; });
        app.letCardsLand();
        ASSERT_TRUE(app.showsTheDealersCards());
        if (afterEachAct)
            afterEachAct();
    }
    app.waitUntil([&] { return app.sees<SumUpView>(); });
    EXPECT_TRUE(app.table().dealer().refusals().empty());
}

TEST(WholeGame, GameAfterGameIsPlayedByPointerAlone) {
    for (int bots = 1; bots <= 3; ++bots) {
        TableJourney app({.guests = 0, .bots = bots, .seed = 10u + bots, .settings = {.kitty = bots == 2}});
        for (int game = 0; game < 3; ++game) {
            app.deal();
            ASSERT_TRUE(app.showsTheDealersCards());
            ASSERT_NO_FATAL_FAILURE(playToTheEnd(app));
            EXPECT_EQ(std::ssize(app.findAll<SumUpUserView>()), bots + 1);

            app.waitUntil([&] { return app.sees<TimeCounterView>(); });
            app.tap(app.find<SumUpView>()->btnClose);
            EXPECT_FALSE(app.sees<SumUpView>() || app.sees<CardView>() || app.sees<NocView>() ||
                         app.sees<OnBoardActionsView>());
            EXPECT_EQ(std::ssize(app.findAll<SeatAvatarView>()), bots + 1);
        }
    }
}

struct Sitting {
    QSize window;
    int players;
};

class WholeGamePictures : public testing::TestWithParam<Sitting> {};

TEST_P(WholeGamePictures, EveryStageFitsTheWindow) {
    const auto [window, players] = GetParam();
    TableJourney app({.window = window,
                      .guests = 0,
                      .bots = players - 1,
                      .seed = 5,
                      .settings = {.cardPassing = players == 4, .kitty = true}});
    const auto shot = [&](const QString& stage) {
        app.shot(u"BoardView-%1-%2p-%3"_s.arg(stage).arg(GetParam().players).arg(GetParam().window.width()));
        const QRectF canvas(0, 0, app.stage().stageWidth(), app.stage().stageHeight());
        for (SeatLabel* label : app.findAll<SeatLabel>())
            EXPECT_TRUE(canvas.contains(label->boundsIn(nullptr))) << label->text().toStdString();
    };

    app.wait(7s);
    shot(u"waiting"_s);
    app.tap(app.boardView()->btnStart);
    app.wait(1500ms);
    shot(u"dealing"_s);
    app.waitForStart();

    // Once the cards have landed, nothing lies over the discard that I may take, unless I am laying down.
    const auto expectInReach = [&] {
        const QZPlayer* previous = app.use<BoardModel>().prvMyPlayer();
        if (app.isMyTurn() && !app.sees<HaGuiView>() && !previous->rightHandCards.empty()) {
            EXPECT_TRUE(app.reach(app.cardView(previous->rightHandCards.back().v))) << "the discard is covered";
        }
    };

    bool hasMidGame = false;
    playToTheEnd(app, [&] {
        expectInReach();
        const bool isLate = app.game().drawsLeft() <= 2 * GetParam().players;
        if (isLate && app.isMyTurn() && !std::exchange(hasMidGame, true))
            shot(u"mid-game"_s);
        if (app.game().ending())
            shot(u"lay-down"_s);
    });
    EXPECT_TRUE(hasMidGame);
    app.wait(1s);
    shot(u"summary"_s);
    if (window.width() == 960 && players == 4)
        app.shot(u"BoardView-summary"_s);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeGamePictures,
                         testing::Values(Sitting{{960, 620}, 2}, Sitting{{960, 620}, 4}, Sitting{{1920, 1080}, 2},
                                         Sitting{{1920, 1080}, 4}, Sitting{{1024, 768}, 2}, Sitting{{1024, 768}, 4}),
                         [](const auto& info) {
                             return std::to_string(info.param.players) + "At" +
                                    std::to_string(info.param.window.width());
                         });

} // namespace
} // namespace zelk
