#include "app/MainMediator.h"

#include "app/Main.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "framework/ViewUtils.h"
#include "platform/display/Stage.h"
#include "room/signals/AccountSignals.h"

namespace zelk {

void MainMediator::preRegister() {
    view()->init();
    QZSignalMediator::preRegister();
}

void MainMediator::onRegister() {
    view()->stage()->setCanvasSize({Consts::GAME_WIDTH, Consts::GAME_HEIGHT});
    setBackground(ImgResource::ZONE);

    modal_->addTopView(view()->btnMenu);
    modal_->addTopView(view()->btnCam);

    for (DisplayObject* child :
         ViewUtils::Many{view()->txtTime, view()->btnLeaveBoard, view()->btnLeaveRoom, view()->btnFreeCoin})
        child->setVisible(false);
    view()->buildActionButtons();
    injector()->get<CheckUserDetailSaveSignal>()->dispatch();
}

void MainMediator::setBackground(Art picture) {
    view()->bg->setPicture(picture);
    ViewUtils::coverCanvas(view()->bg);
}

} // namespace zelk
