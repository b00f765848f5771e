/*
 * Takes the player through a tournament, from the invitation to the result popup, with a sandbox
 * as the server. The `Tournament` fixture sets a schedule and signs in; its tests go on through
 * waiting, seating and play, or out by leaving, by too few people or by a closed schedule. The
 * other two tests build their own journey: one measures at three window sizes what covers what on
 * the map, the other pushes made-up results and compares text, round and sound.
 */
#include "app/Main.h"
#include "board/view/BoardView.h"
#include "board/view/popups/GamesResultView.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "platform/input/InputRouter.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/view/room/RoomView.h"
#include "room/view/tournament/ThiDinhWaitingUsersView.h"
#include "room/view/tournament/TourFinalsView.h"
#include "room/view/tournament/TourHelpView.h"
#include "room/view/tournament/TourView.h"
#include "room/view/tournament/WaitingTourView.h"
#include "sandbox/ScriptedUser.h"
#include "sandbox/features/Tournaments.h"
#include "support/Journey.h"

#include <QDateTime>

namespace zelk {
namespace {

using sandbox::Tournaments;

// Schedules count whole seconds, the scheduler milliseconds. Its clock is asked and not the
// system's, so that the windows lie on the time that the program runs by.
qint64 serverNow() {
    return scheduler().epochMillis() / 1000;
}

/// A journey whose tournament has just opened its first seating window.
struct Tournament : testing::Test {
    // The journey stops at the login, so that the schedule is in place before `signIn` and the
    // panel that appears already belongs to it.
    explicit Tournament(int kind = 0, const sandbox::NewAccount& player = JourneyOptions().player)
        : app({.begin = JourneyOptions::Begin::AtLogin, .player = player}) {
        // The window opened 5 s ago and lasts 60 s, so about 55 s of it remain: enough for the 50
        // s that the first test spends waiting.
        tournaments().schedule({.kind = kind,
                                .openTime = serverNow() - 5,
                                .closeTime = serverNow() + 3600,
                                .period = 300,
                                .duration = 60,
                                .fee = 1000});
        app.signIn();
        app.waitUntil([&] { return app.sees<TourView>(); });
    }

    Tournaments& tournaments() const { return app.sandbox.feature<Tournaments>(); }
    TourView* panel() const { return app.find<TourView>(); }

    Journey app;
};

TEST_F(Tournament, ThePanelInvitesAndTheSeatedTablePlaysByItselfToAResult) {
    // The window is open: the panel counts down, and the player is asked at once.
    app.expectDialog(u"Đã đến giờ Thi Hương."_s);
    EXPECT_TRUE(app.sees(u"để đóng tham gia thi"_s));
    EXPECT_TRUE(app.sees(u"Bạn chưa tham gia"_s));
    app.dismissDialog(u"Đã đến giờ Thi Hương."_s);
    EXPECT_TRUE(app.platform.audio.played().contains(u"sound/mo_huong.mp3"_s));

    WaitingTourView* waiting = app.find<WaitingTourView>();
    // This stays inside the window, so the seating cannot close the popup before its clock is
    // read.
    app.wait(50s);
    EXPECT_EQ(waiting->timePass->text(), u"Thời gian đợi [0:50] giây"_s);
    app.shot(u"WaitingTourView"_s);

    // The seating: a table of bots and the player, which deals by itself.
    app.waitUntil([&] { return app.sees<BoardView>(); });
    EXPECT_FALSE(app.sees<WaitingTourView>());
    EXPECT_TRUE(app.get<TourModel>()->tourVO.playing);
    EXPECT_TRUE(panel()->txtLocation->isShowing());
    // Rounds count from 0 in the model and from 1 in the text, so a player who has passed none
    // reads "Kỳ 1".
    EXPECT_EQ(panel()->txtLocation->text(), u"%1 - Kỳ 1"_s.arg(app.get<TourModel>()->name()));
    app.shot(u"BoardView-tournament"_s);

    // Turns that run out are played for the player, so the table comes to its end alone.
    app.waitUntil([&] { return app.sees<GamesResultView>(); }, 30min);
    const GamesResultView* result = app.find<GamesResultView>();
    // Who wins is not settled beforehand, so the test reads the winners first and then expects the
    // text and the round that fit: 1 after a pass, 0 after a failure.
    const bool passed = result->resultVo->winUids.contains(app.player.uid);
    EXPECT_TRUE(app.sees(passed ? u"đã đỗ Thi Hương  - Kỳ 1"_s : u"Bạn đã trượt."_s));
    EXPECT_EQ(app.get<TourModel>()->round(), passed ? 1 : 0);
    EXPECT_FALSE(app.get<TourModel>()->tourVO.playing);
    app.shot(u"GamesResultView-tournament"_s);
}

TEST_F(Tournament, ALeaverGivesUpHisPlaceAndATournamentThatClosedRefuses) {
    // A new announcement replaces the panel while its question is open; the answer goes to the new one.
    const Tournaments::Schedule& now = tournaments().current();
    // The values come from the schedule in force, so the announcement changes nothing about the
    // tournament; only the panel is made anew.
    app.push(u"tc"_s, {{u"t"_s, Byte(0)},
                       {u"j"_s, true},
                       {u"o"_s, int(now.openTime)},
                       {u"c"_s, int(now.closeTime)},
                       {u"p"_s, now.period},
                       {u"d"_s, now.duration},
                       {u"r"_s, Byte(0)},
                       {u"f"_s, now.fee},
                       {u"e"_s, now.duration + 600},
                       {u"g"_s, false},
                       {u"m"_s, Byte(3)}});
    EXPECT_EQ(app.findAll<TourView>().size(), 1u);
    app.dismissDialog(u"Đã đến giờ Thi Hương."_s);
    app.shot(u"TourView-waiting"_s);
    app.tap(app.find<WaitingTourView>()->btnClose);
    app.shot(u"TourView"_s);
    // Closing the waiting popup is what gives up the place. Both ends must agree on it: the
    // sandbox has nobody waiting and the scene is no longer joining.
    EXPECT_TRUE(tournaments().waiting().empty());
    EXPECT_FALSE(app.scene().isJoining());

    // This tournament ended a second ago. The panel stays, so its help can still be opened.
    tournaments().schedule({.openTime = serverNow() - 100, .closeTime = serverNow() - 1});
    app.wait(0ms);
    app.tap(panel()->btnHelp);
    EXPECT_EQ(app.find<TourHelpView>()->txtTitle->text(), u"QUY CHẾ THI HƯƠNG"_s);
    // The text may be no higher than its field, or the end of the rules would be out of sight.
    EXPECT_LE(app.find<TourHelpView>()->content->textHeight(), app.find<TourHelpView>()->content->height());
    app.shot(u"TourHelpView"_s);
    app.tap(app.find<TourHelpView>()->btnClose);
    // The scene is asked directly and not through the panel, so the refusal does not depend on
    // what the panel offers once the tournament has closed.
    app.scene().joinTour(TourJoinVO(4));
    app.waitUntil([&] { return app.sees<Dialog>(); });
    app.dismissDialog(u"Khoa thi đã đóng"_s);
}

TEST_F(Tournament, TooFewToSeatAreToldToComeBackAndTheLastOneLeftFails) {
    // A copy, so that times and fee stay as they were and each step below changes only what it is
    // about. Every new schedule brings the question up again, which must be dismissed each time.
    Tournaments::Schedule schedule = tournaments().current();
    schedule.minPeople = 2;
    tournaments().schedule(schedule);
    app.wait(0ms);
    app.dismissDialog(u"Đã đến giờ Thi Hương."_s);
    // Seats at once instead of when the window ends. One player waits where two are needed, so he
    // gets no table and his joining is undone.
    tournaments().seatNow();
    app.waitUntil([&] { return app.sees(u"thiếu chân"_s); });
    app.dismissDialog(u"Bạn chưa được xếp bàn vì thiếu chân."_s);
    EXPECT_FALSE(app.scene().isJoining());

    schedule.minPeople = 1;
    // Without bots the table holds only the player and Lan, so when she leaves nobody else is
    // left. With bots the table would not be empty and the failure would not come.
    schedule.fillWithBots = false;
    tournaments().schedule(schedule);
    app.wait(0ms);
    app.dismissDialog(u"Đã đến giờ Thi Hương."_s);
    sandbox::ScriptedUser lan(app.sandbox, {.name = u"Lan"_s, .coins = 900'000});
    lan.request(u"t"_s, {{u"z"_s, Byte(4)}});
    tournaments().seatNow();
    app.waitUntil([&] { return app.sees<BoardView>(); });
    lan.leave();
    app.waitUntil([&] { return app.sees(u"Bạn bị trượt vì tất cả người chơi thoát hết."_s); });
    EXPECT_FALSE(app.get<TourModel>()->tourVO.playing);
    EXPECT_EQ(app.get<TourModel>()->round(), 0);
}

/// Whether all of `area` but its rim takes taps for `owner`: nothing lies over it.
bool isInSight(Journey& app, const QRectF& area, const DisplayObject* owner) {
    // Sixteen steps each way, both ends included, make 17 × 17 = 289 points. Something smaller
    // than a step could slip between them.
    constexpr int cells = 16;
    // One unit is cut off each side, since a point right on the edge may already belong to a
    // neighbour.
    const QRectF inner = area.adjusted(1, 1, -1, -1);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const QPointF point = inner.topLeft() + QPointF(inner.width() * column, inner.height() * row) / cells;
            // A hit on a child counts for its owner, so a landmark can be asked about its sign or
            // its bar.
            if (!owner->contains(app.stage().input().objectAt(point)))
                return false;
        }
    }
    return true;
}

/// The lacquer that edges the paper of the tournament's popups, on either side.
constexpr double PAPER_EDGE = 9;

/// The stage's box of the characters that `field` shows.
QRectF inkOf(const TextField* field) {
    // QRectF unites a null rectangle with another by taking the other, so the first character's
    // box is taken over whole. A field that shows nothing returns the null rectangle, which no
    // paper contains, so an empty text fails the test too.
    QRectF ink;
    for (int index = 0; index < field->length(); ++index) {
        if (const auto box = field->getCharBoundaries(index))
            ink |= field->globalTransform().mapRect(*box);
    }
    return ink;
}

TEST(TournamentPanel, LeavesEverySignOfBothMapsInSightAndItsOwnTextsOnItsPaper) {
    for (const QSize window : {QSize(960, 620), QSize(1280, 720), QSize(1920, 1080)}) {
        Journey app({.window = window, .begin = JourneyOptions::Begin::AtLogin});
        // It opened on a day and in a month of two figures each, and its latest seating window 5 s ago.
        const qint64 firstDay = QDateTime(QDate(2025, 12, 29), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        // Noon in UTC keeps the date: the opening lies at most five minutes from it, and a time
        // zone up to 11 hours off still shows the 29th.
        const int period = 300;
        // The remainder moves the opening so that a whole number of periods and 5 s have passed.
        // With now 1000 s after firstDay, 1000 % 300 = 100, the opening is at 95, and 905 s have
        // passed: 3 × 300 + 5.
        app.sandbox.feature<Tournaments>().schedule({.openTime = firstDay + (serverNow() - firstDay) % period - 5,
                                                     .closeTime = serverNow() + 3600,
                                                     .period = period,
                                                     .duration = 60});
        app.signIn();
        app.waitUntil([&] { return app.sees<TourView>(); });
        // Puts the question off, so that no dialog lies over the map while it is measured.
        app.tap(u"Để sau"_s);
        TourView* panel = app.find<TourView>();
        EXPECT_EQ(panel->txtDate->text(), u"Ngày 29/12/2025"_s);

        for (DisplayObject* side :
             {app.root()->zoneSelection->btnSmallBet.get(), app.root()->zoneSelection->btnBigBet.get()}) {
            app.tap(side);
            app.settle();
            // The map's number is read after the tap, so the name tells which map is shown. %3
            // stays open until the next line fills in the height.
            const QString screen = u"ZonesView-tour-%1-%2x%3"_s.arg(Consts::zoneShow()).arg(window.width());
            app.shot(screen.arg(window.height()));
            for (ZoneItemSelectView* landmark : app.findAll<ZoneItemSelectView>()) {
                for (const DisplayObject* part :
                     std::initializer_list<const DisplayObject*>{landmark->sign, landmark->bar})
                    EXPECT_TRUE(isInSight(app, part->boundsIn(nullptr), landmark)) << landmark->name().toStdString();
                EXPECT_TRUE(app.reach(landmark->sign)) << landmark->name().toStdString();
            }
            EXPECT_TRUE(app.reach(panel->btnJoin));
            // The button is its own owner here, so a landmark that lay over it would fail the
            // check.
            EXPECT_TRUE(isInSight(app, panel->btnJoin->boundsIn(nullptr), panel->btnJoin)) << screen.toStdString();
            // Narrowed on the left and right only; the check against the rollers' height comes
            // separately below.
            const QRectF paper = panel->bg->boundsIn(nullptr).adjusted(PAPER_EDGE, 0, -PAPER_EDGE, 0);
            for (const TextField* text : {panel->txtDate.get(), panel->txtInfo.get()})
                EXPECT_TRUE(paper.contains(inkOf(text))) << text->text().toStdString();
            const double emblemFoot = panel->logo->boundsIn(nullptr).bottom();
            // The middle of the text may be one unit off: with the emblem's foot at 200 and the
            // roller's top at 300, it must lie between 249 and 251.
            EXPECT_NEAR(inkOf(panel->txtInfo).center().y(), (emblemFoot + panel->bot->boundsIn(nullptr).top()) / 2, 1)
                << "midway between the emblem and the lower roller";
        }

        // A sign that lies over the panel leads into its room.
        app.tap(app.root()->zoneSelection->btnSmallBet);
        app.settle();
        ZoneItemSelectView* tower = app.find<ZoneView>()->landmarks().at(5);
        // Without this overlap the tap would prove nothing about signs that lie over the panel, so
        // the test stops here if the layout no longer has it.
        ASSERT_TRUE(tower->sign->hitTestObject(panel));
        app.tap(tower->sign);
        app.waitUntil([&] { return app.sees<RoomView>(); });
        EXPECT_EQ(app.scene().room(), 5);
        EXPECT_FALSE(panel->isShowing() || app.root()->zonesView->ground()->isShowing());
    }
}

TEST(TournamentResult, EachLevelTellsWhoPassedAndWhoFailed) {
    Journey app;
    TourModel& tour = *app.get<TourModel>();
    const int me = app.player.uid;
    // A name with markup in it is shown as it was written.
    const DataArray table{QStringList{u"Minh Anh"_s, u"<b>Lan</b>"_s, u"Hùng"_s}, IntList{3, -3, 0}, u"g1"_s,
                          IntList{3, -3, 0}};
    // The zone and the round are put into the model before the push and the stage travels in it as
    // `f`; text, roundAfter and sound are what must come out.
    struct Case {
        int zone;
        int stage;
        int round;
        // The player's place matters: second of two passes the quarter-final, while third of three
        // is a reserve, who hears the losing sound and still goes on to round 2.
        IntList winners;
        QString text;
        // A pass moves the round on by one, as from 1 to 2. With maxRound 3, a pass in round 2 was
        // the last one and leads back to 0.
        int roundAfter;
        /// Empty for none.
        QString sound;
    };
    const Case cases[] = {
        {4, 0, 0, {me}, u"đã đỗ Thi Hương  - Kỳ 1"_s, 1, {}},
        {5, 1, 0, {0}, u"Bạn đã trượt."_s, 0, u"tour_lose"_s},
        {5, 1, 2, {me}, u"đã đỗ Tiến Sỹ"_s, 0, u"tour_win"_s},
        {6, 3, 1, {0, me}, u"đã đỗ Thi Đình vòng tứ kết"_s, 2, u"tour_win"_s},
        {6, 3, 1, {0, 1, me}, u"dự bị vòng bán kết"_s, 2, u"tour_lose"_s},
        {6, 2, 0, {me}, u"Bạn đã hoàn thành kỳ thi."_s, 1, {}},
    };
    for (const auto& [zone, stage, round, winners, text, roundAfter, sound] : cases) {
        // The list of sounds grows over the whole test, so only what follows this mark belongs to
        // the row.
        const qsizetype soundsBefore = app.platform.audio.played().size();
        tour.tourVO.zone = zone;
        tour.tourVO.maxRound = 3;
        tour.tourVO.lastRound = round;
        // Both flags are raised before each push, so that the checks below see them fall:
        // `playing` in every row, `joinable` only in zone 6.
        tour.tourVO.playing = true;
        tour.tourVO.joinable = true;
        app.push(u"sh"_s, {{u"c"_s, table}, {u"u"_s, winners}, {u"o"_s, IntList{me, 0, 1}}, {u"f"_s, stage}});
        // At the zone map it shows at once.
        GamesResultView* popup = app.find<GamesResultView>();
        EXPECT_TRUE(popup->msg->text().contains(text)) << popup->msg->text().toStdString();
        EXPECT_EQ(tour.round(), roundAfter) << text.toStdString();
        EXPECT_FALSE(tour.tourVO.playing);
        EXPECT_EQ(tour.tourVO.joinable, zone != 6);
        app.wait(0ms);
        const QStringList sounds = app.platform.audio.played().mid(soundsBefore);
        EXPECT_EQ(sounds, sound.isEmpty() ? QStringList() : QStringList{u"sound/%1.mp3"_s.arg(sound)});
        // Closed so that the next row's `find` meets its own popup and not this one.
        app.tap(popup->btnClose);
    }
}

} // namespace
} // namespace zelk
