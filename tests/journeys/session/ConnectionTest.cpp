/*
 * Breaks, refuses and restores the link to the game server in different ways, and checks which
 * message the player gets and where he ends up. A short cut is resumed, a loss needs a reload, and
 * some endings leave him offline. Most of it runs on a sandbox network with a stepped clock, so
 * the waits move simulated time, while the last test uses real sockets and a real storage folder.
 */
#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "platform/DesktopPlatform.h"
#include "platform/gameserver/Link.h"
#include "platform/gameserver/ServerEvent.h"
#include "platform/http/Json.h"
#include "platform/injection/Context.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/services/Connections.h"
#include "room/services/IConnectionService.h"
#include "room/view/account/LoginView.h"
#include "sandbox/Loopback.h"
#include "sandbox/ScriptedUser.h"
#include "support/Journey.h"
#include "support/RunUntil.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace zelk {
namespace {

bool isOnline(const Journey& app) {
    return app.get<IConnectionService>()->isConnected();
}

TEST(Connection, ACutLinkResumesWithWhatWasMissed) {
    Journey app;
    app.goToRoom(1, 0);
    // Made unreachable before the cut, so that the client can't reconnect at once and the
    // interruption lasts long enough to be shown.
    app.sandbox.network.setReachable(false);
    app.sandbox.network.cut();
    // Changed while the link is down, so the client can learn of it only by resuming. The sum
    // doesn't fit in 32 bits either.
    app.sandbox.accounts.setCoins(app.player, 7'000'000'000);
    app.wait(1s);
    app.expectDialog(u"tạm thời gián đoạn"_s);

    app.sandbox.network.setReachable(true);
    app.waitUntil([&] { return !app.sees<Dialog>(); });
    app.wait(10ms);
    EXPECT_FALSE(app.sees<LoadingProgress>());
    EXPECT_TRUE(app.scene().inRoom());
    EXPECT_EQ(app.get<MyUserModel>()->gVO.coin, 7'000'000'000);
}

TEST(Connection, AfterALossTheReloadSignsInAgainAtTheEntranceEvenWithAJoinPending) {
    Journey app;
    app.goToRoom(1, 0);
    // The join request is swallowed, so the join is still waiting for its answer when the
    // connection is lost.
    app.sandbox.game.wiretap.dropNextRequest(u"j"_s);
    app.scene().joinBoard(1);
    app.wait(10ms);
    app.sandbox.game.disconnect(app.player, DisconnectReason::Unknown);
    app.wait(10ms);
    app.expectDialog(u"Mất kết nối đến máy chủ!"_s);

    app.tap(u"Tải lại"_s);
    app.waitUntilOnline();
    EXPECT_TRUE(app.scene().inEntrance());
    // One login from the start and one from the reload.
    EXPECT_EQ(app.sandbox.web.requests(u"login"_s).size(), 2U);
}

TEST(Connection, AnIdlePlayerAtATableIsBroughtBackToItsRoom) {
    Journey app;
    app.goToTable(1, 2, 5);
    app.sandbox.game.disconnect(app.player, DisconnectReason::Idle);
    app.wait(10ms);
    app.dismissDialog(u"Vào bàn mà không chơi"_s);
    app.waitUntilOnline();
    // He returns to room 2, where the table was, but not to the table itself.
    EXPECT_TRUE(app.scene().inRoom() && app.scene().room() == 2);
}

TEST(Connection, AnotherLoginOrAGameElsewhereEndsTheSession) {
    Journey app;
    app.push(u"pa"_s);
    EXPECT_FALSE(isOnline(app));
    app.dismissDialog(u"Bạn phải kết thúc ván bài"_s);

    app.goToRoom(1, 0);
    // A second client signs in with the same account. It is a named object so that it stays alive
    // until the checks are done.
    const sandbox::ScriptedUser twin(app.sandbox, app.player);
    app.wait(10ms);
    app.dismissDialog(u"đăng nhập từ một nơi khác"_s);
    EXPECT_FALSE(isOnline(app));
}

TEST(Connection, ARefusedServerLoginOffersTheStore) {
    Journey app;
    // The existing connection has to go first, so that the signal below leads to a fresh login,
    // which is the one to be refused.
    app.get<IConnectionService>()->disconnect();
    app.sandbox.game.refuseNextLogin(u"too old"_s);
    app.get<CheckConnToJoinSignal>()->dispatch();
    app.wait(100ms);
    app.tap(app.expectDialog(u"Brontel đã cập nhật phiên bản mới"_s)->btnCancel);
    EXPECT_FALSE(isOnline(app));
    EXPECT_EQ(app.platform.device.openedLinks, QStringList{app.settings.androidAppUrl});
}

TEST(Connection, AServerNamedWithoutAPortIsReachedOnTheSecurePort) {
    // Notes every address and passes the call on to the real dialer, so connecting works as
    // before.
    struct RecordingDialer : Dialer {
        explicit RecordingDialer(std::shared_ptr<Dialer> network) : network(std::move(network)) {}
        Ref<Link> dial(const QString& host, int port) override {
            dialled.emplace_back(host, port);
            return network->dial(host, port);
        }
        std::shared_ptr<Dialer> network;
        std::vector<std::pair<QString, int>> dialled;
    };
    Journey app;
    const auto dialer = std::make_shared<RecordingDialer>(app.platform.services.gameServer);
    app.platform.services.gameServer = dialer;
    LdrModel& ldr = *app.get<LdrModel>();
    // Port 0 means that none was named and becomes 443, while 9933 is used as given.
    for (const auto& [host, port] : {std::pair{u"one.test"_s, 0}, {u"two.test"_s, 9933}}) {
        ldr.HOST = host;
        ldr.PORT = port;
        app.get<Connections>()->ensureGameServer();
    }
    EXPECT_EQ(dialer->dialled, (std::vector<std::pair<QString, int>>{{u"one.test"_s, 443}, {u"two.test"_s, 9933}}));
}

TEST(Connection, ADisconnectInsideAServerEventIsTheLastNewsOfThatLink) {
    Journey app;
    app.goToRoom(1, 0);
    Scope scope;
    std::vector<std::string> heard;
    Context& bus = *app.get<Context>();
    for (const ServerEvent::Type type : {ServerEvent::ROOM_JOIN, ServerEvent::USER_EXIT_ROOM,
                                         ServerEvent::CONNECTION_LOST, ServerEvent::ROOM_VARIABLES_UPDATE})
        bus.addEventListener(type, &scope, [&](const ServerEvent& event) { heard.push_back(event.type()); });
    // Registered after the recording listener, so that one has already noted the join when this
    // one disconnects in the middle of the event.
    bus.addEventListener(ServerEvent::ROOM_JOIN, &scope, [&](const ServerEvent& event) {
        app.get<IConnectionService>()->disconnect();
        // The event's room has to remain readable after the disconnect.
        heard.push_back(event.room->name.toStdString());
    });

    app.scene().joinBoard(3); // The server tells of the table joined, then of the room left.
    app.wait(1s);
    // Two entries, one from each listener for the same join. Neither the exit from the old room
    // nor the loss of the connection may follow.
    EXPECT_EQ(heard, (std::vector<std::string>{"roomJoin", "1_0_3"}));
    EXPECT_FALSE(isOnline(app));
}

TEST(Connection, WorksOverRealSocketsAndNoFileHoldsThePassword) {
    Journey app({.begin = JourneyOptions::Begin::NotStarted});
    const QTemporaryDir home;
    // The keychain is turned off and storage goes to the temporary folder, which is declared first
    // and so outlives the platform that writes to it.
    const auto desktop = makeDesktopPlatform({.storageFolder = home.path(), .useKeychain = false});
    const sandbox::Loopback loopback(app.sandbox);
    app.settings = Settings::parse(Json::write(app.sandbox.clientSettings()));
    // Real sockets need a running event loop and the client needs its stepped clock, so both
    // advance here until the condition holds. The timer lives only as long as the call.
    const auto comesAbout = [&](const std::function<bool()>& holds) {
        QTimer pace; // Lets the stepped clock follow the real one.
        QObject::connect(&pace, &QTimer::timeout, [&] { app.wait(10ms); });
        pace.start(10ms);
        return runUntil(holds);
    };

    app.start();
    ASSERT_TRUE(comesAbout([&] { return app.sees<LoginFormView>(); }));
    app.waitForLoginForm();
    app.type(app.find<LoginFormView>()->txtUsername, app.player.name);
    app.type(app.find<LoginFormView>()->txtPass, app.password);
    app.press(Qt::Key_Return);
    ASSERT_TRUE(comesAbout([&] { return app.get<IConnectionService>()->mySelf() != nullptr; }));
    app.scene().quickJoin(QuickJoinVO(1));
    ASSERT_TRUE(comesAbout([&] { return app.scene().inBoard(); }));
    EXPECT_EQ(QZUtils::pass(), app.password);
    // Stopped before the scan, so that whatever is written on the way out is read too.
    app.stop();

    int files = 0;
    for (QDirIterator entry(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();) {
        QFile file(entry.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Base64 is looked for as well, since encoding the password would not hide it.
        EXPECT_FALSE(content.contains(app.password.toUtf8()) || content.contains(app.password.toUtf8().toBase64()));
        ++files;
    }
    // Without any file the loop would check nothing and the test would pass emptily.
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace zelk
