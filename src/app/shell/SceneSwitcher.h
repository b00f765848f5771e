/*
 * Declares the job that follows the scene, login and logout signals; the injected models supply
 * the place and the coins that it decides by.
 */
#pragma once

#include "app/shell/ShellJob.h"

namespace zelk {

class MyUserModel;
class RoomView;
class SceneModel;
struct LoginSuccessSignal;
struct LogoutSuccessSignal;
struct SceneChangedSignal;
struct SoundCtrlSignal;
struct ZoneChangedSignal;

/// Shows the entrance, a room or a table, whichever the player is in.
class SceneSwitcher : public ShellJob {
public:
    SceneSwitcher();

private:
    void showScene();
    void showEntrance();
    void showFirstZone();
    void showRoom();
    void removeRoom();
    void showTable();
    void removeTable();
    void setBackground(Art picture);

    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    Inject<ZoneChangedSignal> zoneChangedSignal_;
    Inject<SoundCtrlSignal> soundCtrlSignal_;
    Inject<LoginSuccessSignal> loginSuccessSignal_;
    Inject<LogoutSuccessSignal> logoutSuccessSignal_;
    // Null while no room is shown. showRoom() tests it to avoid building a second view, and
    // removeRoom() clears it.
    Ref<RoomView> roomView_;
    bool isTableShown_ = false;
};

} // namespace zelk
