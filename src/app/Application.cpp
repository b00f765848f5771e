/*
 * Puts the client's root view on a stage and, at the end, disposes of it before taking it off.
 */
#include "app/Application.h"

#include "app/Main.h"
#include "framework/Consts.h"
#include "framework/QZTheme.h"
#include "platform/display/Stage.h"
#include "platform/events/EventTurn.h"

namespace zelk {

Application::Application(Stage& stage, const Settings& settings) {
    // Comes before addChild, which starts the context.
    Consts::init(settings);
    QZTheme::defineFonts();
    root_ = make<Main>();
    stage.addChild(root_);
}

Application::~Application() {
    const EventTurn turn;
    root_->dispose();
    root_->removeFromParent();
}

} // namespace zelk
