/*
 * Plays through the lobby with a faked platform and reads back what the fakes recorded: sounds
 * played, pictures saved, links and tokens kept. The music tests flip the settings switch and move
 * between room and table, then compare how often the track started with whether it is playing now.
 * The screenshot tests tap the camera button under different device abilities and permissions. The
 * push test starts the app with a token on offer and searches the outgoing requests for it. The
 * fakes must be set up before the tap or start that uses them.
 */
#include "app/Main.h"
#include "app/shell/BackgroundMusic.h"
#include "app/shell/Screenshots.h"
#include "components/Buttons.h"
#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "framework/ShellEvents.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/signals/PlayerSignals.h"
#include "room/view/shell/GameSettingsView.h"
#include "room/view/shell/MenuView.h"
#include "support/Journey.h"

namespace zelk {
namespace {

/// As the sound service names it, without the leading "/".
const QString MUSIC = BackgroundMusic::MUSIC.front().mid(1);

// The two queries differ: starts() counts in the history of played sounds, so it does not fall
// when the music stops, while isPlaying() looks at what sounds now. A restart therefore shows as a
// higher count, which isPlaying() alone could not tell from music that went on.
struct Lobby {
    Journey app;

    /// How often the music has started, and whether it can be heard.
    int starts() const { return static_cast<int>(app.platform.audio.played().count(MUSIC)); }
    bool isPlaying() const { return app.platform.audio.playing().contains(MUSIC); }

    // Flips the switch rather than setting it, so the result depends on the state before the call.
    // It closes the settings again, which lets a test call it several times in a row, at a table
    // as well as in the lobby.
    void switchMusic() {
        app.tap(app.root()->btnMenu);
        app.settle();
        app.tap(app.root()->menu->btnConfig);
        app.tap(app.find<GameSettingsView>()->chkMusic);
        app.tap(app.find<GameSettingsView>()->btnClose);
    }
    void enterTable() { app.goToTable(1, 0, 3); }
    // Waits until the scene is back in the room, because the music is expected to return only
    // then.
    void leaveTable() {
        app.scene().leaveBoard();
        app.waitUntil([&] { return app.scene().inRoom(); });
    }
};

TEST(Music, IsOffAtFirstAndFollowsItsSwitchAndTheTables) {
    Lobby lobby;
    EXPECT_FALSE(lobby.app.get<MyUserModel>()->musicOn);
    EXPECT_EQ(lobby.starts(), 0);

    lobby.switchMusic();
    ASSERT_TRUE(lobby.isPlaying());
    const auto& options = lobby.app.platform.audio.playbacks.back()->options;
    EXPECT_EQ(options.loops, PlayOptions::FOREVER);
    EXPECT_EQ(options.volume, BackgroundMusic::VOLUME);
    EXPECT_TRUE(QZUtils::nhacNen());

    // Sitting down stops the track and leaving starts a new playback, so the count goes from 1 at
    // the switch to 2 here.
    lobby.enterTable();
    EXPECT_FALSE(lobby.isPlaying());
    lobby.leaveTable();
    EXPECT_TRUE(lobby.isPlaying());
    EXPECT_EQ(lobby.starts(), 2) << "from its start again";

    // Leaving the map for a room, or a second word that the player is away from tables, does not restart it.
    lobby.app.root()->dispatchEvent(GameEvent(GameEvent::MUSIC_CHANGE, GameEvent::SoundOutBoardState));
    EXPECT_EQ(lobby.starts(), 2);
    lobby.switchMusic();
    EXPECT_FALSE(lobby.isPlaying());
}

TEST(Music, AtATableItWaitsOnlyIfItWasOnWhenThePlayerSatDown) {
    Lobby lobby;
    lobby.switchMusic();
    // The state at sitting down decides. Here it was on, so off and on again at the table stays
    // silent. The next flip leaves it off, and only the flip in the lobby brings the sound back.
    lobby.enterTable();
    lobby.switchMusic();
    lobby.switchMusic();
    EXPECT_FALSE(lobby.isPlaying()) << "entered with the music on";
    lobby.switchMusic();
    lobby.leaveTable();
    lobby.switchMusic();
    EXPECT_TRUE(lobby.isPlaying()) << "switched off at the table and on in the lobby";

    // Now the music is switched off before sitting down, so the same flip to on is heard at the
    // table.
    lobby.switchMusic();
    lobby.enterTable();
    lobby.switchMusic();
    EXPECT_TRUE(lobby.isPlaying()) << "entered with the music off";
}

TEST(Music, TheBackgroundSilencesTheTableButNotTheMusic) {
    Lobby lobby;
    lobby.switchMusic();
    // Each pair is the sound flag and then the music flag as listeners receive them. The listener
    // is added after the switch, so the list holds just the two messages from leaving and
    // returning to the foreground.
    std::vector<std::pair<bool, bool>> told;
    Scope listener;
    lobby.app.get<SoundCtrlSignal>()->add(&listener, [&](bool sound, bool music) { told.emplace_back(sound, music); });
    lobby.app.platform.device.deactivated.dispatch();
    lobby.app.platform.device.activated.dispatch();
    EXPECT_EQ(told, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}));
    EXPECT_TRUE(lobby.isPlaying());
}

TEST(Screenshots, TheCameraRollGetsTheCanvasAndThePlayerIsTold) {
    Journey app;
    app.platform.device.hasPhotoLibrary = true;
    app.tap(app.root()->btnCam);
    app.wait(0ms); // The permission's answer.
    ASSERT_EQ(app.platform.device.photoLibrary.size(), 1);
    EXPECT_EQ(app.platform.device.photoLibrary.front().size(), QSize(960, 620));
    app.dismissDialog(u"Ảnh chụp màn hình đã được lưu vào phần \"Máy Ảnh\""_s);
    // After the picture the buttons must be fully opaque again and the clock hidden, whatever was
    // changed for the shot.
    EXPECT_EQ(app.root()->btnCam->alpha(), 1);
    EXPECT_EQ(app.root()->btnMenu->alpha(), 1);
    EXPECT_FALSE(app.root()->txtTime->isVisible());
}

TEST(Screenshots, AFailedSaveSaysNothingAndAFileIsOfferedWithoutACameraRoll) {
    Journey app;
    app.platform.device.hasPhotoLibrary = true;
    app.platform.device.photoLibraryFails = true;
    app.tap(app.root()->btnCam);
    app.wait(0ms);
    EXPECT_FALSE(app.sees<Dialog>());
    // A failed save has to bring the buttons back too, although no dialog appears.
    EXPECT_EQ(app.root()->btnNotice->alpha(), 1);

    // Without a photo library the same button takes the other path and hands over a named file.
    app.platform.device.hasPhotoLibrary = false;
    app.tap(app.root()->btnCam);
    app.wait(0ms);
    ASSERT_EQ(app.platform.device.savedFiles.size(), 1);
    const QString name = app.platform.device.savedFiles.front().name;
    EXPECT_TRUE(name.startsWith(u"Brontel"_s) && name.endsWith(u".jpg"_s)) << name.toStdString();
    EXPECT_FALSE(app.sees<Dialog>());
    // The stamp counts from the epoch in a zone seven hours ahead of UTC and pads no number with
    // zeros, so zero reads as seven in the morning.
    EXPECT_EQ(Screenshots::stamp(0, 0ms), u"1970.1.1.7.0.0"_s);
    // The seconds are the last one of 2025 in UTC. Adding 1500 ms passes midnight by half a
    // second, which is dropped, and the seven hours give 7.0.0 on 1 January 2026.
    EXPECT_EQ(Screenshots::stamp(1'767'225'599, 1500ms), u"2026.1.1.7.0.0"_s);
}

TEST(Screenshots, ARefusedPermissionTakesNone) {
    Journey app;
    app.platform.device.hasPhotoLibrary = true;
    app.platform.device.grantsPermissions = false;
    app.tap(app.root()->btnCam);
    app.wait(0ms);
    EXPECT_TRUE(app.platform.device.photoLibrary.isEmpty());
    EXPECT_FALSE(app.sees<Dialog>());
}

TEST(Screenshots, OneBeforeLoginHasNoServerClockAndStillWorks) {
    App app; // The bare shell shows the camera at once.
    app.tap(app.root()->btnCam);
    app.wait(0ms);
    ASSERT_EQ(app.platform.device.savedFiles.size(), 1);
    // With no server time the stamp counts from zero. The compared prefix ends after the hour, so
    // the time that has passed since the start does not matter.
    EXPECT_TRUE(app.platform.device.savedFiles.front().name.startsWith(u"Brontel1970.1.1.7."_s));
}

TEST(Push, TheTokenIsKeptAndNeverSent) {
    // The app is held back so that the push service already offers its token when start() runs.
    App app({.start = false});
    app.platform.push.offered = true;
    app.platform.push.ios = true;
    app.start();
    app.wait(0ms);
    EXPECT_EQ(app.platform.push.serviceKind, u"apns"_s);
    EXPECT_EQ(QZUtils::getLocalStorage(u"fcmToken"_s), u"push-token"_s);
    for (const HttpRequest& sent : app.platform.http.requests())
        EXPECT_FALSE(sent.url.toString().contains(u"push-token"_s) || sent.body.contains("push-token"));
}

} // namespace
} // namespace zelk
