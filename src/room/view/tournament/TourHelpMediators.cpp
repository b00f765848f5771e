/*
 * Wires the buttons of two popups: one explains the rules and hides on its close button, the other
 * sends the typed id to the server and hides at once, without waiting for the reply.
 */
#include "room/view/tournament/TourHelpMediators.h"

#include "framework/IQZModal.h"
#include "framework/QZExtCmd.h"
#include "framework/ViewUtils.h"
#include "room/model/LdrModel.h"
#include "room/model/vo/LobbyVO.h"
#include "room/services/IConnectionService.h"

namespace zelk {

void TourHelpMediator::onRegister() {
    view()->moveBy(0, 20);
    if (!ldr_->isCanLinkWeb()) {
        view()->btnDetail->setVisible(false);
        // The view placed btnClose as one of a pair, so alone it has to be centred again.
        view()->btnClose->setX((view()->bg->width() - view()->btnClose->width()) / 2);
    }
    addClickListener(view()->btnClose, [this] { modal_->hide(view()); });
}

void FindBoardMediator::onRegister() {
    addClickListener(view()->btnOk, &FindBoardMediator::find);
    addClickListener(view()->btnCancel, [this] { modal_->hide(view()); });
    view()->txtId->assignFocus();
}

void FindBoardMediator::find() {
    connection_->sendExtRequest(QZExtCmd::FindBoard, FindBoardVO(view()->txtId->text()));
    modal_->hide(view());
}

} // namespace zelk
