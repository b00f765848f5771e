#include "app/Main.h"
#include "board/model/BoardModel.h"
#include "board/view/BoardView.h"
#include "chat/ChatItem.h"
#include "components/Dialog.h"
#include "mqtt/MQTTClient.h"
#include "platform/http/Tcp.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/view/tournament/ThiDinhWaitingUsersMediator.h"
#include "room/view/tournament/ThiDinhWaitingUsersView.h"
#include "room/view/tournament/TourFinalsView.h"
#include "room/view/tournament/TourHelpView.h"
#include "room/view/tournament/TourView.h"
#include "sandbox/Broker.h"
#include "sandbox/ScriptedUser.h"
#include "sandbox/features/Friends.h"
#include "sandbox/features/Tournaments.h"
#include "support/Journey.h"

#include "support/RunUntil.h"
#include <deque>

namespace zelk {
namespace {

using sandbox::Tournaments;

qint64 serverNow() {
    return scheduler().epochMillis() / 1000;
}

/// The final, on a real broker for the candidates' chat.
struct Final : testing::Test, Journey, Scope {
    explicit Final(const sandbox::NewAccount& me = JourneyOptions().player)
        : Journey({.begin = JourneyOptions::Begin::AtLogin,
                   .player = me,
                   .sandbox = {.crowd = false, .lobbyPeriod = 0ms}}) {
        platform.services.tcp = connector;
        sandbox.feature<sandbox::Friends>().serve(broker);
        until([this] { return sandbox.feature<sandbox::Friends>().isListening(); });
        tournaments().schedule({.kind = 2,
                                .openTime = serverNow() - 5,
                                .closeTime = serverNow() + 3600,
                                .period = 600,
                                .duration = 120,
                                .finalStage = 3});
        signIn();
        until([this] { return sandbox.feature<sandbox::Friends>().appOf(player) != 0; });
        waitUntil([&] { return sees<TourView>(); });
    }
    ~Final() override { stop(); }

    Tournaments& tournaments() const { return sandbox.feature<Tournaments>(); }

    void until(const std::function<bool()>& holds) {
        if (!runUntil([&] {
                wait(0ms);
                return holds();
            }))
            throw DriverError(u"The broker did not bring it about. "_s + texts().join(u" | "_s));
    }

    sandbox::Broker broker;
    std::shared_ptr<NetworkTcpConnector> connector = std::make_shared<NetworkTcpConnector>();
};

TEST_F(Final, TheRegistrationRoomListsTheCandidatesAndTheirChat) {
    dismissDialog(u"Đã đến giờ Thi Đình."_s);
    ThiDinhWaitingUsersView* room = find<ThiDinhWaitingUsersView>();
    waitUntil([&] { return findAll<ThiDinhWaitingUserView>(room).size() == 1; });
    EXPECT_TRUE(sees(u"Hiện đang có 1 thí sinh trong phòng báo danh."_s));
    EXPECT_TRUE(platform.audio.playing().contains(u"sound/tour_wait.mp3"_s));

    sandbox::ScriptedUser lan(sandbox, {.name = u"Lan"_s, .coins = 900'000});
    lan.request(u"t"_s, {{u"z"_s, Byte(6)}});
    wait(0ms);
    ASSERT_EQ(findAll<ThiDinhWaitingUserView>(room).size(), 2u);
    EXPECT_EQ(findAll<ThiDinhWaitingUserView>(room).back()->stt->text(), u"2"_s);

    // A line goes to the broker, which gives it back to everyone in the room, its sender too.
    McChat* chat = findAll<McChat>(room).front();
    type(chat->txtInput, u"chúc mọi người may mắn"_s);
    press(Qt::Key_Return);
    until([&] { return static_cast<bool>(sees(u"chúc mọi người may mắn"_s)); });
    shot(u"ThiDinhWaitingUsersView"_s);

    lan.request(u"v"_s);
    wait(0ms);
    EXPECT_EQ(findAll<ThiDinhWaitingUserView>(room).size(), 1u);
    tap(room->btnClose);
    EXPECT_FALSE(sees<ThiDinhWaitingUsersView>());
    EXPECT_FALSE(platform.audio.playing().contains(u"sound/tour_wait.mp3"_s));
    EXPECT_TRUE(tournaments().waiting().empty());

    // The final's rules have no explanation of the terms, and more room for themselves.
    tap(find<TourView>()->btnHelp);
    const TourHelpView* help = find<TourHelpView>();
    EXPECT_EQ(help->txtTitle->text(), u"QUY CHẾ THI ĐÌNH"_s);
    EXPECT_FALSE(help->txtExplain->isShowing());
    EXPECT_LE(help->content->textHeight(), help->content->height());
    shot(u"TourHelpView-final"_s);
}

TEST(FinalChat, ALineTooSoonOrTooLongIsDropped) {
    const auto may = &ThiDinhWaitingUsersMediator::maySend;
    EXPECT_FALSE(may(30, 900ms));
    EXPECT_TRUE(may(30, 1500ms));
    EXPECT_FALSE(may(157, 1h));
    EXPECT_TRUE(may(156, 1h));
    EXPECT_FALSE(may(1, 799ms));
    EXPECT_FALSE(may(101, 2999ms));
    EXPECT_TRUE(may(100, 2999ms));
}

/// A journey at the final, whose window has just opened.
struct WatchingTheFinal : testing::Test {
    WatchingTheFinal() : app({.begin = JourneyOptions::Begin::AtLogin}) {
        tournaments().standing(app.player).hasPlace = false;
        tournaments().schedule({.kind = 2,
                                .openTime = serverNow() - 5,
                                .closeTime = serverNow() + 3600,
                                .period = 600,
                                .duration = 60,
                                .finalStage = 5});
        app.signIn();
        app.waitUntil([&] { return app.sees<TourView>(); });
    }

    Tournaments& tournaments() const { return app.sandbox.feature<Tournaments>(); }

    Journey app;
    std::deque<sandbox::ScriptedUser> candidates;
};

TEST_F(WatchingTheFinal, AnyoneMayWatchATableOfTheFinal) {
    EXPECT_TRUE(app.sees(u"Bạn không có suất Thi Đình"_s) || app.sees(u"Bạn không có suất trận chung kết"_s));
    for (const QString& name : {u"Lan"_s, u"Hùng"_s, u"Mai"_s, u"Tú"_s}) {
        candidates.emplace_back(app.sandbox, sandbox::NewAccount{.name = name, .coins = 900'000});
        candidates.back().request(u"t"_s, {{u"z"_s, Byte(6)}});
    }
    app.wait(60s);
    TourView* panel = app.find<TourView>();
    EXPECT_EQ(panel->btnJoin->label(), u"Chầu rìa"_s);
    app.tap(panel->btnJoin);
    TourFinalsView* finals = app.find<TourFinalsView>();
    ASSERT_EQ(finals->cards.size(), 1u);
    EXPECT_TRUE(app.sees(u"Lan"_s) && app.sees(u"Tú"_s));
    app.shot(u"TourFinalsView"_s);

    app.tap(finals->cards.front()->btnLookup);
    app.waitUntil([&] { return app.sees<BoardView>(); });
    EXPECT_FALSE(app.sees<TourFinalsView>());
    const BoardView* table = app.find<BoardView>();
    EXPECT_EQ(table->injector()->get<BoardModel>()->sitCount(), 4);
    EXPECT_FALSE(table->injector()->get<BoardModel>()->isPlayer());
}

TEST(FinalsList, StandsAsLargeAsTheTableFinderWhereverThatFits) {
    Journey app;
    const QRectF canvas(0, 0, app.stage().stageWidth(), app.stage().stageHeight());
    for (const int tables : {1, 4}) {
        DataArray players;
        IntList ids;
        for (int id = 0; id < tables; ++id) {
            players.add(QStringList{u"Lan"_s, u"Hùng"_s, u"Mai"_s, u"Tú"_s});
            ids.append(id);
        }
        app.push(u"z"_s, {{u"b"_s, players}, {u"c"_s, IntList(tables, 2)}, {u"n"_s, ids}});
        TourFinalsView* finals = app.find<TourFinalsView>();
        app.shot(u"TourFinalsView-%1"_s.arg(tables));
        EXPECT_EQ(finals->scaleX(), finals->scaleY());
        // Two rows at full size would be taller than the canvas.
        EXPECT_EQ(finals->scaleX() == TourFinalsView::SCALE, tables == 1) << tables;
        EXPECT_TRUE(canvas.contains(finals->boundsIn(nullptr))) << tables;
        app.tap(finals->btnClose);
    }
}

TEST(TableFinder, AModeratorFindsThePlayerAtHisTournamentTable) {
    Journey app(
        {.begin = JourneyOptions::Begin::AtLogin,
         .player = {.name = u"Điều Hành"_s, .password = u"mod 2468"_s, .coins = 5'000'000, .isModerator = true}});
    Tournaments& tournaments = app.sandbox.feature<Tournaments>();
    tournaments.schedule({.openTime = serverNow() - 5, .closeTime = serverNow() + 3600, .period = 300, .duration = 60});
    sandbox::ScriptedUser lan(app.sandbox, {.name = u"Lan"_s, .coins = 900'000});
    lan.request(u"t"_s, {{u"z"_s, Byte(4)}});
    tournaments.seatNow();
    app.signIn();
    app.waitUntil([&] { return app.sees<TourView>(); });
    if (app.sees<Dialog>())
        app.tap(u"Để sau"_s);

    app.tap(app.find<TourView>()->btnJoin);
    FindBoardView* finder = app.find<FindBoardView>();
    app.type(finder->txtId, QString::number(lan.account.uid));
    app.shot(u"FindBoardView"_s);
    app.tap(finder->btnOk);
    app.waitUntil([&] { return app.sees<Dialog>(); });
    app.dismissDialog(u"Người chơi đang ở"_s);
    app.waitUntil([&] { return app.sees<BoardView>(); });
    EXPECT_EQ(app.scene().zone(), 4);
}

} // namespace
} // namespace zelk
