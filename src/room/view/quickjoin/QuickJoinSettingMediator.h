#pragma once

#include "components/PopupMediator.h"
#include "room/view/quickjoin/QuickJoinSettingView.h"

namespace zelk {

class Dialog;
class MyUserModel;
class SceneModel;

/// Offers the stakes that the player's coins allow in the zone, and sends the quick join with the chosen filters.
class QuickJoinSettingMediator : public PopupMediator<QuickJoinSettingView> {
private:
    void onRegister() override;
    void showStakes();
    /// The stake at the slider's index; none when the zone has no such stake.
    std::optional<int> stakeAt(const Slider* slider) const;
    void apply();

    Inject<MyUserModel> me_;
    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
    QList<int> stakes_;
};

} // namespace zelk
