#pragma once

#include "app/shell/ShellJob.h"

namespace zelk {

class IMqttService;
class IQZModal;
class LdrModel;
class SceneModel;

/// Shows the shell's buttons that suit the scene and the pay mode, and opens and closes the menu.
class TopButtons : public ShellJob {
public:
    TopButtons();

private:
    void onSceneChanged();
    void onGameData();
    void onLogout();
    void showForTutorial(bool show);
    void showMenuAndCamera(bool show);
    bool areNoticesOffered() const;

    void toggleMenu();
    void onStageTap(const MouseEvent& tap);

    Inject<SceneModel> scene_;
    Inject<LdrModel> ldrModel_;
    Inject<IQZModal> modal_;
    Inject<IMqttService> mqtt_;
};

} // namespace zelk
