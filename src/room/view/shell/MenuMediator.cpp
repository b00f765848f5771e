/*
 * Wires the menu's items to popups, submenu signals and logout, and keeps the offered items and
 * the unread counter current. Most items go through addItem, which clears the screen before
 * opening anything; logout has its own path because it asks first.
 */
#include "room/view/shell/MenuMediator.h"

#include "components/Dialog.h"
#include "framework/QZMsg.h"
#include "friend/view/FriendListView.h"
#include "room/model/LdrModel.h"
#include "room/model/SceneModel.h"
#include "room/services/IMqttService.h"
#include "room/signals/AccountSignals.h"
#include "room/signals/ShellSignals.h"
#include "room/view/shell/GameSettingsView.h"
#include "room/view/shell/SupportInfoView.h"

namespace zelk {

void MenuMediator::onRegister() {
    addItem(view()->btnFriend, [this] { modal_->show(make<FriendListView>(), mediatorMap(), MODELESS); });
    addItem(view()->btnConfig, [this] { modal_->show(make<GameSettingsView>(), mediatorMap()); });
    addItem(view()->btnSetting, [this] { showSubMenuSignal_->dispatch(u"setting"_s); });
    addItem(view()->btnKick, [this] { showSubMenuSignal_->dispatch(u"kick"_s); });
    addItem(view()->btnSupport, [this] { modal_->show(make<SupportInfoView>(), mediatorMap()); });
    addClickListener(view()->btnLogout, &MenuMediator::askToLogOut);
    sceneChangedSignal_->add(this, &MenuMediator::updateItems);
    // The signal reports later changes only, so the first state is set by hand, as with showUnread
    // below.
    updateItems();

    const auto showUnread = [this] { view()->setNotify(mqttService_->numMissMsg()); };
    friendNumMissMsgSignal_->add(this, showUnread);
    showUnread();
}

// Closing comes before opening, or hideAll would also close the popup that was just opened.
void MenuMediator::addItem(DisplayObject* item, std::function<void()> open) {
    addClickListener(item, [this, open = std::move(open)] {
        view()->hide();
        modal_->hideAll();
        open();
    });
}

void MenuMediator::updateItems() {
    // Payment being off is what counts as a store review here, and it removes the support item.
    view()->updateItems(scene_->inBoard(), !ldrModel_->isEnablePay());
}

void MenuMediator::askToLogOut() {
    // Hides the menu at once, without the folding animation of hide. Logout is dispatched only
    // from the confirmation.
    view()->setVisible(false);
    dialog_->confirm(QZMsg::LogoutConfirm, {this, [this] { logoutSignal_->dispatch(); }});
}

} // namespace zelk
