/*
 * Drives the lobby from splash to table and back: screens, menu, settings, logout, free coins,
 * toasts, the player's bar and avatars. The tests tap as a player would, or push server messages
 * and dispatch signals where no control exists, then read the views and the models behind them.
 * Time is moved on by wait(), so polling, fading and late replies can be placed exactly. Dialogs
 * are accepted with dismissDialog(); to refuse one, a test fetches it with expectDialog() and taps
 * Cancel.
 */
#include "app/Main.h"
#include "app/shell/ToastStack.h"
#include "board/signals/LobbySignals.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/ViewedUser.h"
#include "room/services/IConnectionService.h"
#include "room/signals/ShellSignals.h"
#include "room/view/room/RoomView.h"
#include "room/view/shell/GameSettingsView.h"
#include "support/Journey.h"

namespace zelk {
namespace {

MenuView* openMenu(Journey& app) {
    app.tap(app.root()->btnMenu);
    app.settle();
    return app.find<MenuView>();
}

TEST(Lobby, EveryScreenFitsEveryShapeOfWindow) {
    for (const QSize window : {QSize(960, 620), QSize(1920, 1080), QSize(1024, 768)}) {
        Journey app({.window = window, .begin = JourneyOptions::Begin::NotStarted, .sandbox = {.lobbyPeriod = 0ms}});
        const auto shot = [&](const QString& screen) {
            app.settle();
            app.shot(u"%1-%2x%3"_s.arg(screen).arg(window.width()).arg(window.height()));
        };
        // Holds the version reply back so that the splash is still on screen when its picture is
        // taken.
        app.sandbox.web.delay(u"version"_s, 2s);
        app.start();
        shot(u"SplashView"_s);
        app.signIn();
        for (DisplayObject* side :
             {app.root()->zoneSelection->btnSmallBet.get(), app.root()->zoneSelection->btnBigBet.get()}) {
            app.tap(side);
            // The name is read after the tap, so the pictures of the two sides are named after the
            // map now showing.
            shot(u"ZonesView-%1"_s.arg(Consts::zoneShow()));
            for (ZoneItemSelectView* landmark : app.findAll<ZoneItemSelectView>())
                EXPECT_TRUE(app.reach(landmark)) << landmark->name().toStdString();
        }
        app.goToRoom(1, 2);
        shot(u"RoomView"_s);
        // The list's type is spelled out because the controls have different classes and no common
        // type could be deduced.
        for (DisplayObject* control : std::initializer_list<DisplayObject*>{
                 app.root()->btnLeaveRoom, app.root()->myView->btnAddCoin, app.find<RoomView>()->cbbRoom})
            EXPECT_TRUE(app.reach(control));
    }
}

TEST(Lobby, PaintsNoFrameWhileNothingMoves) {
    Journey app;
    const auto expectStill = [&] {
        app.wait(10s);
        // Paints whatever was asked for earlier, so that only a request made from here on counts.
        // The scope ends with this call; a listener left behind would report the frames that the
        // move to the room rightly needs.
        app.stage().render();
        Scope scope;
        app.stage().frameWanted.add(&scope, [] { ADD_FAILURE() << "a frame was asked for"; });
        app.wait(10s);
    };
    expectStill();
    app.goToRoom(1, 0);
    expectStill();
}

TEST(Lobby, TheBackKeyLeadsOutOneLevelAtATime) {
    Journey app;
    app.goToTable(1, 2, 3);
    EXPECT_FALSE(app.sees<RoomView>() || app.sees<ZonesView>());
    app.back();
    app.tap(app.expectDialog(u"Bạn có muốn rời bàn không?"_s)->btnCancel);
    // A second passes to show that the refused dialog does not lead out of the table later on
    // either.
    app.wait(1s);
    EXPECT_TRUE(app.scene().inBoard());

    app.back();
    app.tap(u"Có"_s);
    app.waitUntil([&] { return app.sees<RoomView>(); });
    app.wait(1s);
    EXPECT_EQ(app.scene().room(), 2);
    EXPECT_EQ(app.find<BoardThumbView>()->txtStake->text(), u"1000"_s);

    app.back();
    app.waitUntil([&] { return app.sees<ZonesView>(); });
    // On the map there is no level left to leave, so the key asks about quitting; accepting it
    // ends the connection as well.
    app.back();
    app.dismissDialog(u"Bạn có muốn thoát không?"_s);
    EXPECT_TRUE(app.platform.device.hasQuit);
    EXPECT_FALSE(app.get<IConnectionService>()->isConnected());
}

TEST(Lobby, TheMenuOffersWhatSuitsTheSceneAndThePayMode) {
    Journey app;
    MenuView* menu = openMenu(app);
    menu->setNotify(5);
    app.shot(u"MenuView"_s);
    EXPECT_EQ(menu->y(), app.root()->btnMenu->y() + app.root()->btnMenu->height()) << "it hangs from the button";
    using Items = std::vector<SimpleButton*>;
    // Compares which buttons are shown and also their order.
    EXPECT_EQ(app.findAll<SimpleButton>(menu),
              (Items{menu->btnFriend, menu->btnConfig, menu->btnSupport, menu->btnLogout}));
    app.tap(app.root()->zoneSelection->btnSmallBet);
    EXPECT_FALSE(menu->isVisible());

    app.get<LdrModel>()->payEnable = PayMode::Hidden;
    app.goToTable(1, 0, 0);
    // The menu is the same view as before, so the first pointer still holds. At a table it has the
    // table's settings and the kick button in place of support.
    EXPECT_EQ(app.findAll<SimpleButton>(openMenu(app)),
              (Items{menu->btnFriend, menu->btnConfig, menu->btnSetting, menu->btnKick, menu->btnLogout}));
    // The rows close up: logout starts exactly where the button above it ends, without a gap for
    // hidden entries.
    EXPECT_EQ(menu->btnLogout->y(), menu->btnKick->bounds().bottom());
    EXPECT_EQ(app.root()->btnLeaveBoard->bounds().right(), app.root()->btnCam->x() - 5);
}

TEST(Lobby, SettingsTakeEffectAtOnce) {
    Journey app;
    app.tap(openMenu(app)->btnConfig);
    app.shot(u"GameSettingsView"_s);
    app.tap(u"Âm thanh"_s);
    app.tap(u"Cho phép mời chơi"_s);
    // Both must be off: the stored setting and the switch that the sound code reads.
    EXPECT_FALSE(app.get<MyUserModel>()->soundOn || QZUtils::nhacAction());
    EXPECT_FALSE(app.get<MyUserModel>()->invitableOn);

    app.tap(openMenu(app)->btnSupport);
    EXPECT_FALSE(app.sees<GameSettingsView>());
    app.shot(u"SupportInfoView"_s);
    // The popup is opened afresh and has to take the box from the stored setting.
    app.tap(openMenu(app)->btnConfig);
    EXPECT_FALSE(app.find<GameSettingsView>()->chkSound->isSelected());
}

TEST(Lobby, ALogoutInARoomComesBackToTheMapThatSuitsTheCoins) {
    Journey app;
    app.goToRoom(1, 0);
    app.tap(openMenu(app)->btnLogout);
    app.dismissDialog(u"Bạn có muốn đăng xuất"_s);
    EXPECT_FALSE(app.sees<RoomView>());
    // At the login screen the back key asks about quitting too. Refusing it leaves the app ready
    // to sign in again.
    app.back();
    app.tap(app.expectDialog(u"Bạn có muốn thoát không?"_s)->btnCancel);

    app.signIn();
    app.settle();
    // The room was in zone 1, so landing on zone 2 shows that the map was chosen anew and not
    // remembered.
    EXPECT_EQ(app.find<ZoneView>()->zone, 2);
    EXPECT_TRUE(app.reach(app.root()->zoneSelection->btnQuickJoin));
}

TEST(Lobby, FreeCoinsAreOfferedOnlyToAPoorPlayerAwayFromATable) {
    // One coin below the 20.000 that the player must have at the end.
    Journey app({.player = {.name = u"Nguyễn Thị Hoàng Phương Anh"_s, .password = u"hoa sen"_s, .coins = 19'999}});
    Gift* gift = app.root()->btnFreeCoin;
    // With 0 in the message the gift is shown but cannot be taken; with 3 it can.
    app.push(u"fc"_s, {{u"g"_s, 0}});
    EXPECT_TRUE(gift->isVisible() && !gift->isEnabled());

    app.push(u"fc"_s, {{u"g"_s, 3}});
    app.goToRoom(1, 0);
    app.settle();
    app.shot(u"RoomView-gift"_s);
    app.tap(gift);
    app.wait(1s);
    EXPECT_GE(app.player.coins(), 20'000);
    EXPECT_TRUE(app.sees(QZUtils::insertCommas(app.player.coins())));
    EXPECT_FALSE(gift->isVisible());
}

TEST(Lobby, ToastsStackToThreeAndFadeAway) {
    Journey app;
    const auto toast = [&](std::initializer_list<std::optional<QString>> texts) {
        for (const auto& text : texts)
            app.get<ShowTimeOutMsgSignal>()->dispatch(text);
        QStringList shown;
        for (const Toast* each : app.findAll<Toast>())
            shown << each->msg->text();
        return shown.join(u' ');
    };
    // A text equal to the newest toast is not added, so the second a is dropped, but the last a is
    // kept since b came in between.
    EXPECT_EQ(toast({u"a"_s, u"a"_s, u"b"_s, u"a"_s}), u"a b a"_s);
    EXPECT_EQ(toast({u"c"_s}), u"b a c"_s);
    // Three toasts are up, so the oldest makes room first; only then is the repeated c left out,
    // and two remain.
    EXPECT_EQ(toast({u"c"_s}), u"a c"_s);
    app.wait(2s);
    EXPECT_EQ(toast({u"d"_s}), u"a c d"_s);
    // The first toasts are now over six seconds old and gone, while d, at 4.1 seconds, still
    // shows.
    app.wait(4100ms);
    EXPECT_EQ(toast({}), u"d"_s);
    // An absent text clears the toasts that are left.
    EXPECT_EQ(toast({std::nullopt}), u""_s);
}

TEST(PlayerBar, FollowsTheLevelAndTheScoreWithoutAnAvatar) {
    Journey app({.begin = JourneyOptions::Begin::AtLogin});
    // Set before signing in, so that the bar never gets a picture and has to work without one.
    app.sandbox.web.fail(u"/game/avatar"_s);
    app.signIn();
    const MyUserView* bar = app.root()->myView;
    app.tap(bar->ldrPicture);
    EXPECT_TRUE(app.get<ViewedUser>()->isViewingUser(app.get<MyUserModel>()->uid));

    auto* me = app.get<MyUserModel>();
    me->updateGameData(1'234'567, 50'000);
    EXPECT_GT(me->gVO.level(), 1);
    EXPECT_EQ(bar->level->lvTxt->text(), QString::number(me->gVO.level()));
    EXPECT_EQ(bar->txtCoin->text(), u"1.234.567"_s);

    // The lists pair up by position: 4 belongs to player 1 and -7 to this player. In the second
    // change the player is not listed, so the bar hides the score.
    app.get<ScoreChangeSignal>()->dispatch(ScoreVO{{4, -7}, {1, me->uid.toInt()}}, true);
    EXPECT_TRUE(app.sees(u"-7"_s));
    app.get<ScoreChangeSignal>()->dispatch(ScoreVO{{4}, {-5}}, true);
    EXPECT_FALSE(bar->score->isVisible());
}

TEST(PlayerBar, AnUndecidedPayModeIsPolledUntilItIsDecided) {
    const QString route = u"payable-new"_s;
    Journey app({.sandbox = {.crowd = false, .lobbyPeriod = 0ms, .payMode = 3}});
    // A failed reply and an answer of 3 must both leave the polling running, or the later change
    // to 4 would go unnoticed.
    app.sandbox.web.fail(route);
    app.wait(301s);
    app.sandbox.web.restore(route);
    app.wait(300s);
    app.sandbox.options.payMode = 4;
    app.wait(1000s);
    EXPECT_EQ(app.get<LdrModel>()->payEnable, PayMode::CardOnly);
    // The 1000 seconds after the change leave room for several more polls, so the count of three
    // shows that they stop once the mode is decided.
    EXPECT_EQ(app.sandbox.web.requests(route).size(), 3u);
}

TEST(Avatar, FollowsItsPlayersChangesAndDropsALateReply) {
    const QString route = u"/game/avatar"_s;
    Journey app;
    const int uid = app.get<MyUserModel>()->uid.toInt();
    auto* avatar = app.root()->addNew<AvatarView>();
    const Picture nobody = avatar->picture();
    app.sandbox.web.hold(route);
    avatar->setUser(uid);
    app.wait(100ms);
    // The user is taken away while the picture is still on its way; the late reply must not be
    // painted over the empty avatar.
    avatar->setUser(std::nullopt);
    app.sandbox.web.releaseOne(route);
    app.wait(100ms);
    EXPECT_EQ(avatar->picture(), nobody);

    app.sandbox.web.restore(route);
    avatar->setUser(uid);
    app.wait(100ms);
    const Picture first = avatar->picture();
    EXPECT_NE(first, nobody);
    // The change concerns another player, so this avatar has to ignore it. The same change for its
    // own uid, below, must replace the picture.
    app.get<AvatarChangeSignal>()->dispatch(uid + 1, 77);
    app.wait(100ms);
    EXPECT_EQ(avatar->picture(), first);
    app.get<AvatarChangeSignal>()->dispatch(uid, 77);
    app.wait(100ms);
    EXPECT_NE(avatar->picture(), first);
}

} // namespace

} // namespace zelk
