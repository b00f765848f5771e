#pragma once

#include "app/shell/ShellJob.h"

namespace zelk {

class Dialog;
class LdrModel;
class MyUserModel;
class UserCountsModel;
struct InitGameVO;
struct ZoneChangedSignal;

/// Takes the player's game data and the rooms' counts into the models.
class GameDataReceiver : public ShellJob {
public:
    GameDataReceiver();

private:
    void onGameData(const InitGameVO& data);

    Inject<MyUserModel> me_;
    Inject<LdrModel> ldrModel_;
    Inject<UserCountsModel> userCounts_;
    Inject<Dialog> dialog_;
    Inject<ZoneChangedSignal> zoneChangedSignal_;
};

} // namespace zelk
