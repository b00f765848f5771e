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
    root()->btnLeaveBoard->addEventListener(MouseEvent::CLICK, this, &WayBack::leaveBoard);
    root()->btnLeaveRoom->addEventListener(MouseEvent::CLICK, this, &WayBack::leaveRoom);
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
        dialog_->confirm(QZMsg::LeaveConfirm, {this, &WayBack::leaveBoard});
    else
        leaveRoom();
}

void WayBack::leaveBoard() {
    if (scene_->inBoard()) // The player may have lost the seat while the question was open.
        scene_->leaveBoard();
}

void WayBack::leaveRoom() {
    scene_->goEntrance();
}

void WayBack::quit() {
    connections_->disconnect();
    platform().device->quit();
}

} // namespace zelk
