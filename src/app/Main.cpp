#include "app/Main.h"

#include "app/MainContext.h"
#include "framework/Consts.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace zelk {

Main::Main() {
    const auto start = [this] { context_ = startContext<MainContext>(this); };
    addEventListener(Event::ADDED_TO_STAGE, this, start, {.once = true});
}

Main::~Main() = default;

void Main::init() {
    stage()->setFocus(this);
    allowFullscreen();
    platform().device->setKeepAwake(true);
}

void Main::allowFullscreen() {
    if (platform().device->supportsImmersiveMode())
        platform().device->setFullScreen(true);
    doLayout();
}

void Main::doLayout() {
    Consts::fitCanvas(stage()->windowSize());
}

void Main::buildActionButtons() {
    btnRanking->setPosition(Consts::PaddingX, Consts::PaddingY);
    setPositionBtn();
}

void Main::setPositionBtn(double padding) {
    double right = Consts::GAME_WIDTH - 5;
    for (DisplayObject* button : std::initializer_list<DisplayObject*>{btnMenu, btnCam, btnNotice}) {
        if (button->isVisible()) {
            right -= padding + button->width();
            button->setPosition(right, 12);
        }
    }
    btnLeaveBoard->setPosition(btnNotice->position());
    btnLeaveRoom->setPosition(btnNotice->position());
}

void Main::dispose() {
    if (context_)
        context_->dispose();
    context_ = nullptr;
}

Injector* Main::injector() const {
    return context_->injector();
}

} // namespace zelk
