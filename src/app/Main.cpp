#include "app/Main.h"

#include "app/MainContext.h"
#include "framework/Consts.h"
#include "framework/ViewUtils.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace zelk {
namespace {

constexpr double BUTTONS_TOP = 12;
/// The menu drops from the bottom of its button, shifted this far to the right.
constexpr double MENU_SHIFT = 20;

} // namespace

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
    btnRanking->setPosition(Consts::PaddingX + 6, Consts::PaddingY + 94); // Under the player bar.
    setPositionBtn();
    ViewUtils::marBottom(menu, btnMenu, 0);
    menu->moveBy(MENU_SHIFT, 0);
}

void Main::setPositionBtn(double padding) {
    double right = Consts::GAME_WIDTH - 5;
    for (DisplayObject* button : std::initializer_list<DisplayObject*>{btnMenu, btnCam, btnNotice}) {
        if (button->isVisible()) {
            right -= padding + button->width();
            button->setPosition(right, BUTTONS_TOP);
        }
    }
    // A leave button takes the place of the notice button, which shows only at the entrance.
    btnLeaveBoard->setPosition(btnNotice->isVisible() ? right : right - padding - btnLeaveBoard->width(), BUTTONS_TOP);
    btnLeaveRoom->setPosition(btnLeaveBoard->position());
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
