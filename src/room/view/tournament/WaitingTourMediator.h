#pragma once

#include "components/PopupMediator.h"
#include "room/view/tournament/WaitingTourView.h"

namespace zelk {

class IConnectionService;
class SceneModel;
struct CancelJoinTourSignal;

/// Counts the seconds of waiting, up to five minutes. Leaving it gives up the place.
class WaitingTourMediator : public PopupMediator<WaitingTourView> {
public:
    /// "Thời gian đợi [1:01] giây" after 61 seconds.
    static QString elapsedText(int seconds);

private:
    void onRegister() override;
    void onClose() override { onCancel(); }
    /// Gives up the place.
    void onCancel();
    void updateView();

    Inject<IConnectionService> connection_;
    Inject<SceneModel> scene_;
    Inject<CancelJoinTourSignal> cancelJoinTour_;
    Connection timer_;
    int ticks_ = 0;
};

} // namespace zelk
