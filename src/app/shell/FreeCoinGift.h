#pragma once

#include "app/shell/ShellJob.h"

namespace zelk {

class IConnectionService;
class MyUserModel;
class SceneModel;
struct FreeCoinVO;
struct MyUserGameVOChangedSignal;
struct SceneChangedSignal;

/// Offers the free coins to a player who has next to none.
class FreeCoinGift : public ShellJob {
public:
    FreeCoinGift();

private:
    void refresh();
    void claim();
    void onClaimed(const FreeCoinVO& reply);

    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<IConnectionService> connection_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    Inject<MyUserGameVOChangedSignal> gameDataChangedSignal_;
};

} // namespace zelk
