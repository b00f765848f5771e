#pragma once

#include "framework/QZMediator.h"

namespace zelk {

class IQZModal;
class Main;

/// Drives the shell: builds it, and keeps its background and buttons in step with the scene.
class MainMediator : public QZSignalMediator<Main> {
private:
    void preRegister() override;
    void onRegister() override;

    void setBackground(Art picture);

    Inject<IQZModal> modal_;
};

} // namespace zelk
