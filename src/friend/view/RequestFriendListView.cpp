/*
 * Fills the panel of pending requests from the shared friend data and sends each row's answer to
 * the broker; a row leaves only when that data is shown again without its player.
 */
#include "friend/view/RequestFriendListView.h"

#include "room/model/LdrModel.h"
#include "room/model/ViewedUser.h"
#include "room/services/IMqttService.h"

namespace zelk {

RequestFriendItemView::RequestFriendItemView(const NamedPlayer& player) : uid(player.uid), uname(player.name) {
    bg->setScale9Grid(QRectF(10, 10, 247, 29));
    bg->setHeight(114);
    avatar->setButtonMode(true);
}

void RequestFriendItemMediator::onRegister() {
    // The row stays until the acceptance comes back from the broker.
    addClickListener(view()->btnAccept, [this] {
        // When the call returns false the button stays enabled, so the player can tap again.
        if (mqttService_->acceptFriend(view()->uid))
            view()->btnAccept->setEnabled(false);
    });
    addClickListener(view()->btnReject, [this] { mqttService_->rejectRequestFriend(view()->uid); });
    addClickListener(view()->avatar, [this] { viewedUser_->open(QString::number(view()->uid)); });
}

void RequestFriendListMediator::onRegister() {
    rebuild();
    takeFocus(FriendItemStatusSignal::RequestFriendPopup);
    friendDataUpdateSignal_->add(this, &RequestFriendListMediator::rebuild);
}

void RequestFriendListMediator::rebuild() {
    // Without friend data the rows stay as they are.
    if (ldrModel_->friendVO)
        view()->rows->show(ldrModel_->friendVO->requests);
}

} // namespace zelk
