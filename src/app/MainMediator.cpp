#include "app/MainMediator.h"

#include "app/wiring/Wiring.h"
#include "framework/Consts.h"
#include "platform/display/Stage.h"

namespace zelk {

void MainMediator::preRegister() {
    view()->init();
    QZMediator::preRegister();
}

void MainMediator::onRegister() {
    view()->stage()->setCanvasSize({Consts::GAME_WIDTH, Consts::GAME_HEIGHT});
    view()->txtTime->setVisible(false);
    view()->myView->setScale(1.2);
    wiring::startShellJobs(jobs_.emplace(injector()));
    view()->buildActionButtons();
}

} // namespace zelk
