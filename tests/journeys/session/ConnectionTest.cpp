#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "platform/DesktopPlatform.h"
#include "platform/http/Json.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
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
    app.sandbox.network.setReachable(false);
    app.sandbox.network.cut();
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
    app.sandbox.game.wiretap.dropNextRequest(u"j"_s);
    app.scene().joinBoard(1);
    app.wait(10ms);
    app.sandbox.game.disconnect(app.player, DisconnectReason::Unknown);
    app.wait(10ms);
    app.expectDialog(u"Mất kết nối đến máy chủ!"_s);

    app.tap(u"Tải lại"_s);
    app.waitUntilOnline();
    EXPECT_TRUE(app.scene().inEntrance());
    EXPECT_EQ(app.sandbox.web.requests(u"login"_s).size(), 2U);
}

TEST(Connection, AnIdlePlayerAtATableIsBroughtBackToItsRoom) {
    Journey app;
    app.goToTable(1, 2, 5);
    app.sandbox.game.disconnect(app.player, DisconnectReason::Idle);
    app.wait(10ms);
    app.dismissDialog(u"Vào bàn mà không chơi"_s);
    app.waitUntilOnline();
    EXPECT_TRUE(app.scene().inRoom() && app.scene().room() == 2);
}

TEST(Connection, AnotherLoginOrAGameElsewhereEndsTheSession) {
    Journey app;
    app.push(u"pa"_s);
    EXPECT_FALSE(isOnline(app));
    app.dismissDialog(u"Bạn phải kết thúc ván bài"_s);

    app.goToRoom(1, 0);
    const sandbox::ScriptedUser twin(app.sandbox, app.player);
    app.wait(10ms);
    app.dismissDialog(u"đăng nhập từ một nơi khác"_s);
    EXPECT_FALSE(isOnline(app));
}

TEST(Connection, ARefusedServerLoginOffersTheStore) {
    Journey app;
    app.get<IConnectionService>()->disconnect();
    app.sandbox.game.refuseNextLogin(u"too old"_s);
    app.get<CheckConnToJoinSignal>()->dispatch();
    app.wait(100ms);
    app.tap(app.expectDialog(u"Brontel đã cập nhật phiên bản mới"_s)->btnCancel);
    EXPECT_FALSE(isOnline(app));
    EXPECT_EQ(app.platform.device.openedLinks, QStringList{app.settings.androidAppUrl});
}

TEST(Connection, WorksOverRealSocketsAndNoFileHoldsThePassword) {
    Journey app({.begin = JourneyOptions::Begin::NotStarted});
    const QTemporaryDir home;
    const auto desktop = makeDesktopPlatform({.storageFolder = home.path(), .useKeychain = false});
    const sandbox::Loopback loopback(app.sandbox);
    app.settings = Settings::parse(Json::write(app.sandbox.clientSettings()));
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
    app.stop();

    int files = 0;
    for (QDirIterator entry(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();) {
        QFile file(entry.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_FALSE(content.contains(app.password.toUtf8()) || content.contains(app.password.toUtf8().toBase64()));
        ++files;
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace zelk
