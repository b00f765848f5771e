#pragma once

#include "platform/injection/Mediator.h"
#include "room/view/shell/BottomSelectionView.h"

namespace zelk {

class IQZModal;
class SceneModel;
struct ShowHideButtonMainSignal;
struct ZoneChangedSignal;

/// Works the stake toggle, the play-now button, the tutorial and the gift code.
class BottomSelectionMediator : public Mediator<BottomSelectionView> {
private:
    void onRegister() override;
    void showZone(int zone);
    void playNow();

    Inject<SceneModel> scene_;
    Inject<IQZModal> modal_;
    Inject<ZoneChangedSignal> zoneChangedSignal_;
    Inject<ShowHideButtonMainSignal> showHideButtonMainSignal_;
};

} // namespace zelk
