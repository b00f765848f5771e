#include "app/MainMediator.h"

#include "app/Main.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "framework/ViewUtils.h"
#include "platform/display/Stage.h"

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
}

/// It covers the canvas and stays a drawing, so it is sharp however large the window becomes.
void MainMediator::setBackground(Art picture) {
    Bitmap* bg = view()->bg;
    bg->setPicture(picture);
    const QSizeF size =
        bg->picture().size().scaled(Consts::GAME_WIDTH, Consts::GAME_HEIGHT, Qt::KeepAspectRatioByExpanding);
    bg->setSize(size.width(), size.height());
    ViewUtils::alignCenter(bg);
}

} // namespace zelk
