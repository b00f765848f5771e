/*
 * Walks a player between the entrance, a room and a table, and checks what the server's answers,
 * errors and unasked messages do to that walk. The fixture owns one Journey, and place() reads
 * zone, room and board back from the scene model. Requests reach a sandbox server whose wiretap
 * lists or drops them by a short key, while push delivers a message to the app directly. Answers
 * need a wait to arrive, so a check placed before it still sees the old state.
 */
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "room/components/LoadingProgress.h"
#include "room/model/BoardInfosModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/services/IConnectionService.h"
#include "room/services/MultiLoginPreventor.h"
#include "room/signals/ReceiveChatMsgSignal.h"
#include "sandbox/ScriptedUser.h"
#include "support/Journey.h"

namespace zelk {
namespace {

using Place = std::array<int, 3>;
// A -1 stands for a level not entered: {1, 2, -1} is room 2 of zone 1 without a table, and three
// of them are the entrance.
constexpr Place ENTRANCE{-1, -1, -1};

struct Join : testing::Test, Scope {
    Join() { app.sandbox.options.bots.perTable = 0; }

    Place place() const { return {app.scene().zone(), app.scene().room(), app.scene().board()}; }

    Journey app;
};

TEST_F(Join, FromTheEntranceToARoomToATableAndBack) {
    std::vector<Place> previous;
    // The signal hands over the place being left, so each move adds its starting point, and the
    // final place has to be checked on its own.
    app.get<SceneChangedSignal>()->add(this, [&](const NormalJoinVO& from) {
        previous.push_back({from.zone, from.room, from.board});
    });

    app.scene().joinRoom(1, 2);
    EXPECT_TRUE(app.sees<LoadingProgress>());
    EXPECT_EQ(place(), ENTRANCE) << "only the server's word moves the player";
    app.wait(10ms);
    EXPECT_FALSE(app.sees<LoadingProgress>());
    app.goToTable(1, 2, 12);
    EXPECT_EQ(app.get<IConnectionService>()->lastJoinedRoom()->name, u"1_2_12"_s);
    app.goToRoom(1, 2);
    app.scene().goEntrance();
    app.wait(10ms);

    EXPECT_EQ(place(), ENTRANCE);
    EXPECT_EQ(previous, (std::vector<Place>{ENTRANCE, {1, 2, -1}, {1, 2, 12}, {1, 2, -1}}));
}

TEST_F(Join, ASecondRequestOnlyCancelsTheFirst) {
    app.goToRoom(1, 0);
    app.sandbox.game.wiretap.dropNextRequest(u"j"_s);
    app.scene().joinBoard(1);
    app.wait(6s);
    EXPECT_TRUE(app.scene().isJoining() && !app.sees<LoadingProgress>());

    // The dropped request has left a join pending, though its progress view is gone. This call
    // only gives that join up; the next one finds nothing pending and brings the player to table
    // 3.
    app.scene().joinBoard(2);
    app.scene().joinBoard(3);
    app.wait(10ms);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"j"_s).size(), 2U);
    EXPECT_EQ(place(), (Place{1, 0, 3}));
}

TEST_F(Join, AskedBetweenConnectAndLoginItIsSentOnceAfterTheLogin) {
    // Slow answers open a gap between connected and logged in. The ASSERT on mySelf() proves that
    // the join below is asked inside that gap.
    app.sandbox.network.setDelay(100ms);
    app.get<IConnectionService>()->disconnect();
    app.get<CheckConnToJoinSignal>()->dispatch();
    app.waitUntil([&] { return app.get<IConnectionService>()->isConnected(); });
    ASSERT_EQ(app.get<IConnectionService>()->mySelf(), nullptr);

    app.scene().quickJoin(QuickJoinVO(1));
    app.wait(2s);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"q"_s).size(), 1U);
    EXPECT_TRUE(app.scene().inBoard());
}

TEST_F(Join, TheRoomsTablesFollowTheServer) {
    app.goToRoom(1, 0);
    const BoardInfosModel& tables = *app.get<BoardInfosModel>();
    sandbox::ScriptedUser lan(app.sandbox, {.name = u"Lan"_s, .coins = 50'000'000});
    lan.join({1, 0, 17});
    app.sandbox.tables.at({1, 0, 17}).configure({.stake = 20'000, .kitty = true, .password = u"x"_s});
    app.wait(10ms);
    const BoardInfoVO& info = *tables.getInfo(17);
    EXPECT_TRUE(info.isLocked && info.gaStatus && !info.isPlaying);
    EXPECT_EQ(info.stake, 20'000);
    EXPECT_EQ(tables.getInfoRoom(1), 1);
    EXPECT_EQ(tables.getInfo(Consts::maxBoardZone), nullptr);

    app.scene().joinBoard(17, u"y"_s);
    app.wait(10ms);
    app.dismissDialog(u"Sai mật khẩu!"_s);
    EXPECT_EQ(place(), (Place{1, 0, -1}));
}

TEST_F(Join, EachServerErrorIsToldAndMostEndTheJoin) {
    struct Case {
        Byte reason;
        QString text;
        bool endsJoin;
    };
    const Case cases[] = {
        {0, u"lớn hơn 20 lần mức cược"_s, true}, {2, u"cùng IP"_s, true},
        {4, u"Tổng kết ván có lỗi"_s, false},    {5, u"sau 2.5 phút"_s, true},
        {6, u"Khoa thi đã đóng"_s, true},        {9, u"Bàn không tồn tại"_s, true},
        {11, u"Không thể mời"_s, false},         {13, u"Bạn bị trượt"_s, true},
    };
    // Reason 5 tells this period in minutes: 151 / 60 is 2.516, shown as 2.5.
    app.get<TourModel>()->tourVO.period = 151;
    app.get<TourModel>()->tourVO.lastRound = 2;
    for (const auto& [reason, text, endsJoin] : cases) {
        // Reasons 4 and 11 leave the join pending, so each round clears it first. Dropping the new
        // request then keeps the server's own answer from ending the join before the pushed reason
        // is judged.
        app.scene().cancelJoin();
        app.sandbox.game.wiretap.dropNextRequest(u"q"_s);
        app.scene().quickJoin(QuickJoinVO(1));
        app.push(u"x"_s, {{u"e"_s, reason}});
        app.dismissDialog(text);
        EXPECT_EQ(app.scene().isJoining(), !endsJoin) << text.toStdString();
    }
    EXPECT_EQ(app.get<TourModel>()->round(), 0);
}

TEST_F(Join, AnUnfinishedGameIsOfferedAndAKickIsRemembered) {
    app.push(u"m"_s, {{u"b"_s, u"1_0_7"_s}});
    // Tables are numbered from 0 in messages but from 1 on screen, so table 7 is offered as "Bàn
    // 8".
    app.dismissDialog(u"Bàn 8"_s);
    app.wait(10ms);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"j"_s).back(),
              (DataObject{{u"v"_s, ByteList{1, 0, 7}}, {u"i"_s, true}}));

    app.push(u"d"_s, {{u"b"_s, u"1_0_7"_s}});
    app.dismissDialog(u"Bạn bị đá khỏi bàn!"_s);
    app.wait(119s);
    EXPECT_TRUE(MultiLoginPreventor::isJustKickedFromBoard({1, 0, 7}));
    EXPECT_FALSE(MultiLoginPreventor::isJustKickedFromBoard({1, 0, 8}));
    // The kick is remembered for 120 s and for that table alone: at 119 s it still holds, one
    // second later it is gone.
    app.wait(1s);
    EXPECT_FALSE(MultiLoginPreventor::isJustKickedFromBoard({1, 0, 7}));
}

TEST_F(Join, MalformedMessagesChangeNothingButStillTellWhatTheyMust) {
    const qint64 coins = app.get<MyUserModel>()->gVO.coin;
    // Missing or unusable fields in these five messages must neither open a dialog nor touch the
    // coins, the zones or maxBoardZone.
    app.push(u"x"_s);
    app.push(u"x"_s, {{u"e"_s, Byte(8)}});
    app.push(u"i"_s, {{u"v"_s, DataArray{Byte(1)}}});
    app.push(u"m"_s, {{u"b"_s, u"9_9_9"_s}});
    app.push(u"ig"_s, {{u"c"_s, qint64(1)}, {u"e"_s, 1}, {u"mb"_s, 5}, {u"zCfig"_s, DataArray{7}}});
    EXPECT_FALSE(app.sees<Dialog>());
    EXPECT_EQ(app.get<MyUserModel>()->gVO.coin, coins);
    EXPECT_EQ(Consts::ZONES.size(), 7);
    EXPECT_NE(Consts::maxBoardZone, 5);

    app.push(u"d"_s);
    app.dismissDialog(u"Bạn bị đá khỏi bàn!"_s);
    app.push(u"f"_s, {{u"b"_s, u"1_x"_s}});
    app.dismissDialog(u"không tham gia thi cử"_s);

    app.push(u"c"_s, {{u"v"_s, 600}});
    // This message carries a text but no "v"; the VIP level that the 600 before it gave must
    // survive.
    app.push(u"c"_s, {{u"m"_s, u"Nạp thành công"_s}});
    app.dismissDialog(u"Nạp thành công"_s);
    EXPECT_EQ(app.get<MyUserModel>()->gVO.vip().id, 2);
}

TEST_F(Join, ChatNamesItsRealSenderAndIsThrottled) {
    QStringList lines;
    app.get<ReceiveChatMsgSignal>()->add(this, [&](const QString& text, const ChatSender& sender) {
        lines << u"%1 %2"_s.arg(sender.kind).arg(text.left(16));
    });
    IConnectionService& connection = *app.get<IConnectionService>();
    app.wait(5s);
    connection.sendChatMsg(u"nowhere"_s);
    app.goToTable(1, 0, 3);

    sandbox::ScriptedUser impostor(app.sandbox, {.name = u"SYSTEM"_s, .coins = 50'000'000});
    impostor.join({1, 0, 3});
    // The name before the colon is the sender's own claim; the listener must get the account's
    // real name in its place.
    impostor.say(u"Minh Anh:tôi thua"_s);
    app.wait(0ms);
    // Sends fall at 0, 799, 999, 1000 and 10000 ms. The first passes, the next two come less than
    // 1000 ms after it, and the fourth passes, so refused tries do not restart the interval. The
    // last has waited 9 s, yet its 157 characters leave no line.
    for (const auto& [pause, length] : {std::pair{0ms, 1}, {799ms, 2}, {200ms, 26}, {1ms, 3}, {9s, 157}}) {
        app.wait(pause);
        connection.sendChatMsg(QString(length, u'a'));
    }
    app.wait(10ms);
    EXPECT_EQ(lines,
              (QStringList{u"2 SYSTEM vào bàn"_s, u"1 SYSTEM:tôi thua"_s, u"0 Minh Anh:a"_s, u"0 Minh Anh:aaa"_s}));
}

} // namespace
} // namespace zelk
