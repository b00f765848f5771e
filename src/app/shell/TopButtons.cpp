/*
 * Decides which buttons and menus of the shell can be seen. Scene changes, game data, logout and
 * the tutorial each set visibility from the scene and the pay and review settings, then have the
 * row laid out again. Clicks on the menu button and on the stage open and close the menu.
 */
#include "app/shell/TopButtons.h"

#include "framework/IQZModal.h"
#include "framework/QZExtEvent.h"
#include "platform/display/Stage.h"
#include "room/model/LdrModel.h"
#include "room/model/SceneModel.h"
#include "room/services/IMqttService.h"
#include "room/signals/AccountSignals.h"
#include "room/signals/ShellSignals.h"

namespace zelk {

TopButtons::TopButtons() {
    modal_->addTopView(root()->btnMenu);
    modal_->addTopView(root()->menu);
    modal_->addTopView(root()->btnCam);
    onSceneChanged();
    // Hidden again, since onSceneChanged() may just have shown it at the entrance, before any
    // login.
    root()->btnNotice->setVisible(false);
    root()->menu->setVisible(false);
    showMenuAndCamera(false); // As top views they would float over the splash and the login screen.

    injector()->get<SceneChangedSignal>()->add(this, &TopButtons::onSceneChanged);
    injector()->get<LogoutSuccessSignal>()->add(this, &TopButtons::onLogout);
    injector()->get<ShowMenuViewSignal>()->add(this, &TopButtons::showForTutorial);
    injector()->get<ExchangedMoneyListVisibleChangedSignal>()->add(this, &TopButtons::showMenuAndCamera);
    injector()->get<FriendNumMissMsgSignal>()->add(this, [this] { root()->btnMenu->setNotify(mqtt_->numMissMsg()); });
    // After `GameDataReceiver` has decided whether a store's review hides anything.
    addContextListener(QZExtEvent::InitGame, &TopButtons::onGameData, {.priority = -1});
    root()->btnMenu->addEventListener(MouseEvent::CLICK, this, &TopButtons::toggleMenu);
    root()->stage()->addEventListener(MouseEvent::CLICK, this, &TopButtons::onStageTap);
}

void TopButtons::onSceneChanged() {
    root()->btnRanking->setVisible(scene_->inEntrance() && ldrModel_->isShowOrHideForReview());
    root()->btnNotice->setVisible(scene_->inEntrance() && areNoticesOffered());
    root()->btnLeaveRoom->setVisible(scene_->inRoom());
    root()->btnLeaveBoard->setVisible(scene_->inBoard());
    // Comes after the visibilities, so the layout works with the buttons as they now are.
    // FreeCoinGift listens at a lower priority and places its own button afterwards.
    root()->setPositionBtn();
}

void TopButtons::onGameData() {
    showMenuAndCamera(true);
    root()->zoneSelection->btnQuaTang->setVisible(ldrModel_->isShowOrHideForReview());
    // The review setting may have changed with this data, so the buttons that depend on it are
    // worked out again.
    onSceneChanged();
}

void TopButtons::onLogout() {
    root()->btnRanking->setVisible(false);
    root()->btnNotice->setVisible(false);
    showMenuAndCamera(false);
}

// The tutorial hides the zone selection, the player's panel, the menu button and the camera with
// false, and brings them back with true; the zone selection returns only at the entrance.
void TopButtons::showForTutorial(bool show) {
    root()->zoneSelection->setVisible(show && scene_->inEntrance());
    root()->myView->setVisible(show);
    root()->btnNotice->setVisible(scene_->inEntrance() && (ldrModel_->isEnablePay() || ldrModel_->isEnableCardOnly()));
    showMenuAndCamera(show);
}

// Also a direct listener of the exchange list's signal, whose flag becomes the visibility of both
// buttons.
void TopButtons::showMenuAndCamera(bool show) {
    root()->btnMenu->setVisible(show);
    root()->btnCam->setVisible(show);
    root()->setPositionBtn();
}

bool TopButtons::areNoticesOffered() const {
    return ldrModel_->isEnablePay() && ldrModel_->isShowOrHideForReview();
}

void TopButtons::toggleMenu() {
    MenuView* menu = root()->menu;
    if (menu->isVisible())
        return menu->hide();
    // The items are refreshed at each opening, because the player may have sat down or left a
    // table since the last one.
    menu->updateItems(scene_->inBoard(), !ldrModel_->isEnablePay());
    menu->show();
}

void TopButtons::onStageTap(const MouseEvent& tap) {
    // A click on the menu button reaches the stage as well; without this exception the menu would
    // be hidden by the very click that opened it. Clicks that the zone map holds leave the menu
    // alone too.
    if (!root()->zonesView->holds(tap.targetObject()) && !root()->btnMenu->contains(tap.targetObject()))
        root()->menu->setVisible(false);
}

} // namespace zelk
