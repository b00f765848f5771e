/*
 * Follows a player from the zone map through a room's list of tables to a seat, and checks the
 * refusals met on the way: too few coins, a recent kick, a wrong password. The helpers look a view
 * up in the running client at the moment of the call, because swipes and joins replace what is on
 * show. Rooms and tables are passed as zero-based indices, while the labels on screen count from
 * one. What the server offers is arranged in the sandbox before the client reaches the screen that
 * shows it.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "room/model/SceneModel.h"
#include "room/services/MultiLoginPreventor.h"
#include "room/view/room/AskPassView.h"
#include "room/view/room/RoomView.h"
#include "support/Journey.h"

namespace zelk {
namespace {

enum Direction { Left, Right, Up, Down };

// The direction doubles as an index into WAYS, so the enum and the array must keep the same order.
// Left, for example, drags from (560, 340) to (360, 340).
void swipe(Journey& app, Direction direction) {
    constexpr QPointF START(560, 340);
    constexpr std::array<QPointF, 4> WAYS{{{-200, 0}, {200, 0}, {0, -200}, {0, 200}}};
    app.swipe(START, START + WAYS.at(direction));
    app.wait(500ms);
}

ZoneItemSelectView* landmark(Journey& app, int room) {
    return app.find<ZoneView>()->landmarks().at(room);
}

BoardThumbView* table(Journey& app, int boardNo) {
    return app.find<RoomListBoardView>()->thumb(boardNo);
}

// Joins the first letter of each seat's label, so four seats whose labels start with i give
// "iiii". A label must not be empty, since front() needs a character.
QString seatsOf(const BoardThumbView* thumb) {
    QString initials;
    for (const McUser* seat : thumb->seats)
        initials += seat->currentLabel().front();
    return initials;
}

TEST(ZoneMap, ASwipePastTheLastZoneLeavesTheToggleAndPlayNowInStep) {
    Journey app;
    const BottomSelectionView* bar = app.root()->zoneSelection;
    swipe(app, Right);
    EXPECT_EQ(app.find<ZoneView>()->zone, 1);
    swipe(app, Left);
    // The first swipe brings zone 2 and this one has nowhere further to go. It must leave one map,
    // the toggle on the big bets, and a quick join that still leads to zone 2.
    swipe(app, Left);
    ASSERT_EQ(app.findAll<ZoneView>().size(), 1u);
    EXPECT_EQ(app.find<ZoneView>()->zone, 2);
    EXPECT_TRUE(bar->selectBigBet->isVisible());

    app.tap(bar->btnQuickJoin);
    app.waitUntil([&] { return app.scene().inBoard(); });
    EXPECT_EQ(app.scene().zone(), 2);
}

TEST(ZoneMap, EachMapSlidesTogetherWithItsGround) {
    Journey app;
    const BottomSelectionView* bar = app.root()->zoneSelection;
    app.tap(bar->btnSmallBet);
    app.settle();
    app.tap(bar->btnBigBet);
    app.wait(150ms);
    app.shot(u"ZonesView-sliding"_s);
    // Halfway through the slide both maps exist, the old one first. Once settled, only the new
    // map's ground may remain.
    const std::vector<ZoneView*> maps = app.findAll<ZoneView>();
    ASSERT_EQ(maps.size(), 2u);
    for (const ZoneView* map : maps) {
        EXPECT_NE(map->x(), 0) << "halfway";
        EXPECT_EQ(map->ground->x(), map->x()) << map->zone;
    }
    EXPECT_EQ(maps[1]->x() - maps[0]->x(), Consts::GAME_WIDTH) << "side by side, the new one on the right";

    app.settle();
    EXPECT_EQ(app.root()->zonesView->ground()->children(), (std::vector<Ref<DisplayObject>>{maps[1]->ground}));
}

TEST(ZoneMap, BarsShowTheCountsAndOutliveBadOnes) {
    Journey app;
    const auto fillsAfter = [&](const QString& counts) {
        app.push(u"uc"_s, {{u"c"_s, counts}});
        app.settle();
        QList<int> widths;
        for (const ZoneItemSelectView* each : app.findAll<ZoneItemSelectView>())
            widths << qRound(each->status->width());
        return widths;
    };
    // Counts 1, 60 and 120 fill 5, 56 and 111; 500 fills no more than 120 does, and the two rooms
    // without a count stay at 0. The malformed strings that follow must leave these widths
    // standing.
    const QList<int> fills{0, 5, 56, 111, 111, 0, 0};
    for (const QString& counts : {u";0,1,60,120,500"_s, u"3,4"_s, u";1.5,x"_s})
        EXPECT_EQ(fillsAfter(counts), fills) << counts.toStdString();
}

TEST(ZoneMap, ShowsTheServersRoomsAndRefusesThePoor) {
    Journey app({.begin = JourneyOptions::Begin::AtLogin,
                 .player = {.name = u"Minh Anh"_s, .password = u"hoa sen"_s, .coins = 1'999'999}});
    app.sandbox.zones[1].rooms[1] = u"Hồ Tây"_s;
    // The eighth room gets index 7, which the room list reaches at the end of the test.
    app.sandbox.zones[1].rooms << u"Phòng thứ tám"_s;
    app.signIn();
    app.settle();
    app.shot(u"ZonesView-renamed"_s);
    EXPECT_TRUE(app.sees(u"Hồ Tây"_s));

    swipe(app, Left);
    // The player holds 1,999,999, one short of the 2,000,000 this room asks for.
    app.tap(landmark(app, 4));
    app.dismissDialog(u"Bạn phải có ít nhất 2.000.000 Bảo"_s);
    EXPECT_TRUE(app.scene().inEntrance());

    swipe(app, Right);
    app.tap(landmark(app, 6));
    app.wait(1s);
    // Swiping on from room 6 changes nothing, although the list still offers the room after it.
    swipe(app, Left);
    EXPECT_EQ(app.scene().room(), 6);
    app.tap(app.find<RoomView>()->cbbRoom);
    app.shot(u"RoomView-rooms"_s);
    app.tap(u"Phòng thứ tám"_s);
    app.wait(1s);
    EXPECT_EQ(app.scene().room(), 7);
}

TEST(RoomScreen, ShowsItsTablesAndKeepsItsRangeFromRoomToRoom) {
    Journey app({.begin = JourneyOptions::Begin::AtLogin, .sandbox = {.lobbyPeriod = 0ms}});
    app.sandbox.zones[1].rooms.resize(2);
    app.signIn();
    app.tap(landmark(app, 0));
    app.wait(1s);
    EXPECT_EQ(seatsOf(table(app, 0)).front(), u'a');
    EXPECT_EQ(seatsOf(table(app, 1)).front(), u'p');
    EXPECT_EQ(seatsOf(table(app, 3)), u"iiii"_s);
    EXPECT_TRUE(table(app, 2)->kittyMark->isVisible() && table(app, 5)->lockMark->isVisible());

    swipe(app, Down);
    swipe(app, Up);
    swipe(app, Left);
    // With two rooms left, the first swipe reaches index 1 and this one stops there without a
    // dialog.
    swipe(app, Left);
    EXPECT_EQ(app.find<RoomView>()->cbbRoom->selectedIndex(), 1);
    EXPECT_FALSE(app.sees<Dialog>());
    app.tap(table(app, 17));
    app.wait(1s);
    EXPECT_TRUE(app.scene().currentVO().equals(NormalJoinVO(1, 1, 17)));
}

TEST(RoomScreen, TheLastRangeHasNoTablesBeyondTheCount) {
    Journey app;
    Consts::maxBoardZone = 25;
    app.goToRoom(1, 0);
    app.tap(u"Bàn 21 - 30"_s);
    app.settle();
    // The range covers indices 20 to 29, but a count of 25 ends at index 24, which leaves five
    // tables.
    EXPECT_EQ(app.findAll<BoardThumbView>().size(), 5u);
    app.tapAt(table(app, 27)->boundsIn(nullptr).center());
    EXPECT_TRUE(app.scene().inRoom() && !app.scene().isJoining());
}

TEST(RoomScreen, ATableThatKickedThePlayerStaysShutForTwoMinutes) {
    Journey app;
    app.goToRoom(1, 0);
    MultiLoginPreventor::preventJoinBoardOnKicked({1, 0, 3});
    app.wait(119s);
    app.tap(table(app, 3));
    app.dismissDialog(u"Phải 2 phút sau mới vào lại được!"_s);
    // Brings the 119 seconds up to the full 120, after which the same tap is let in.
    app.wait(1s);
    app.tap(table(app, 3));
    app.waitUntil([&] { return app.scene().inBoard(); });
}

TEST(RoomScreen, ALockedTableOpensOnlyToItsPassword) {
    Journey app({.sandbox = {.lobbyPeriod = 0ms}});
    app.goToRoom(1, 0);
    app.settle();
    const auto answer = [&](const QString& password, std::initializer_list<Qt::Key> keys) {
        app.tap(table(app, 5));
        app.type(password);
        app.shot(u"AskPassView"_s);
        for (const Qt::Key key : keys)
            app.press(key);
        app.wait(500ms);
    };
    answer({}, {});
    app.tap(u"Vào"_s);
    app.dismissDialog(u"Bàn bị khóa"_s);
    answer(u"0000"_s, {Qt::Key_Return});
    app.dismissDialog(u"Sai mật khẩu!"_s);
    answer(u"1234"_s, {Qt::Key_Return, Qt::Key_Escape});
    EXPECT_TRUE(app.scene().inRoom() && !app.sees<AskPassView>());

    answer(u"1234"_s, {Qt::Key_Return, Qt::Key_Return});
    EXPECT_EQ(app.scene().board(), 5);
    // Four answers lead to two join requests, so not every answer reaches the server.
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"j"_s).size(), 2u);
}

} // namespace

} // namespace zelk
