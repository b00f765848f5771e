#include "app/MainMediator.h"

#include "app/wiring/Wiring.h"
#include "framework/Consts.h"
#include "platform/display/Stage.h"

namespace zelk {

void MainMediator::preRegister() {
    view()->init();
    view()->stage()->setCanvasSize({Consts::GAME_WIDTH, Consts::GAME_HEIGHT});
    // The splash is what the player sees first: it is shown before the rest of the shell is built.
    view()->splash.layOutAhead();
    view()->stage()->frameDue.dispatch();
    QZMediator::preRegister();
}

void MainMediator::onRegister() {
    view()->txtTime->setVisible(false);
    view()->myView->setScale(1.2);
    wiring::startShellJobs(jobs_.emplace(injector()));
    view()->buildActionButtons();
}

} // namespace zelk
