#pragma once

#include "framework/QZMediator.h"
#include "room/view/tournament/TourFinalsView.h"

namespace zelk {

class IQZModal;
class SceneModel;

class TourFinalsMediator : public QZSignalMediator<TourFinalsView> {
private:
    void onRegister() override;

    Inject<IQZModal> modal_;
};

/// "Chầu rìa" watches that table of the final.
class TourFinalMediator : public QZSignalMediator<TourFinalView> {
private:
    void onRegister() override;

    Inject<IQZModal> modal_;
    Inject<SceneModel> scene_;
};

} // namespace zelk
