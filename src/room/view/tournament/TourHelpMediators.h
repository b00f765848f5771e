#pragma once

#include "framework/QZMediator.h"
#include "room/view/tournament/TourHelpView.h"

namespace zelk {

class IConnectionService;
class IQZModal;
class LdrModel;

class TourHelpMediator : public QZSignalMediator<TourHelpView> {
private:
    void onRegister() override;

    Inject<IQZModal> modal_;
    Inject<LdrModel> ldr_;
};

/// Sends "f" with the id typed; the reply says where that player sits.
class FindBoardMediator : public QZSignalMediator<FindBoardView> {
private:
    void onRegister() override;
    void find();

    Inject<IQZModal> modal_;
    Inject<IConnectionService> connection_;
};

} // namespace zelk
