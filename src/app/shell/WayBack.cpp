#include "app/shell/WayBack.h"

#include "components/Dialog.h"
#include "framework/QZMsg.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "room/model/SceneModel.h"
#include "room/services/Connections.h"

namespace zelk {

WayBack::WayBack() {
    root()->btnLeaveBoard->addEventListener(MouseEvent::CLICK, this, &WayBack::leave);
    root()->btnLeaveRoom->addEventListener(MouseEvent::CLICK, this, &WayBack::leave);
    root()->stage()->addEventListener(KeyboardEvent::KEY_DOWN, this, &WayBack::onKey);
}

void WayBack::onKey(KeyboardEvent& event) {
    if (event.key != Qt::Key_Back)
        return;
    event.preventDefault();
    // After a logout the scene is still the last one, and leaving it would connect again behind the login screen.
    if (scene_->inEntrance() || root()->loginView->isVisible())
        dialog_->confirm(QZMsg::ExitConfirm, {this, &WayBack::quit});
    else if (scene_->inBoard())
        dialog_->confirm(QZMsg::LeaveConfirm, {this, [this] { scene_->leaveBoard(); }});
    else
        leave();
}

void WayBack::leave() {
    if (scene_->inRoom())
        scene_->goEntrance();
    else
        scene_->leaveBoard();
}

void WayBack::quit() {
    connections_->disconnect();
    platform().device->quit();
}

} // namespace zelk
