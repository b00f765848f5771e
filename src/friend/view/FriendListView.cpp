/*
 * Shows the friend list and coordinates the panels opened from it. rebuild() redraws everything
 * from the shared friend data, once on opening and then on each update signal. focusId_ records
 * which panel is open, as a friend's uid or a popup code, and onFocus() moves the highlight to
 * match. Presence is followed from onRegister() to onRemove(), so those two calls must stay
 * paired.
 */
#include "friend/view/FriendListView.h"

#include "friend/view/AddFriendView.h"
#include "friend/view/RequestFriendListView.h"
#include "room/model/LdrModel.h"
#include "room/services/IMqttService.h"

namespace zelk {

RequestNumView::RequestNumView() {
    setButtonMode(true);
    drawFocus(false);
}

void RequestNumView::drawFocus(bool isFocus) {
    bg->setPicture(isFocus ? ImgResource::FriendItemBgChatting : ImgResource::FriendItemBg);
}

FriendListView::FriendListView() : FriendPanel(0, NARROW, u"Danh Sách Bạn Bè"_s) {
    // Sets the buttons on either side of the middle with a gap of 16. For a panel 300 wide and a
    // button of 100, the left one runs from 42 to 142 and the right one starts at 158.
    btnAdd->setX(NARROW / 2 - btnAdd->width() - 8);
    btnRemove->setX(NARROW / 2 + 8);
    // Stays disabled until rebuild() has friend data to work with.
    btnAdd->setEnabled(false);
    btnRemove->setEnabled(false);
}

void FriendListMediator::onRegister() {
    rebuild();
    friendDataUpdateSignal_->add(this, &FriendListMediator::rebuild);
    statusSignal_->add(this, &FriendListMediator::onFocus);

    addClickListener(view()->reqView, [this] {
        if (focusId_ != FriendItemStatusSignal::RequestFriendPopup)
            modal_->show(make<RequestFriendListView>(), mediatorMap(), MODELESS);
    });
    addClickListener(view()->btnAdd, [this] {
        if (focusId_ != FriendItemStatusSignal::AddFriendPopup)
            modal_->show(make<AddFriendView>(), mediatorMap(), MODELESS);
    });
    addClickListener(view()->btnRemove, [this] {
        isRemoveMode_ = !isRemoveMode_;
        friendRemoveMode_->dispatch(isRemoveMode_);
    });

    // These calls come after the signals are connected, so that updates they lead to reach
    // rebuild().
    mqttService_->setStatusChanel(true);
    mqttService_->friendListInit();
}

void FriendListMediator::onRemove() {
    mqttService_->setStatusChanel(false);
}

void FriendListMediator::onClose() {
    statusSignal_->dispatch(FriendItemStatusSignal::CloseAllPopup);
    close();
}

void FriendListMediator::rebuild() {
    // Holds its own reference, so the data outlives this method even if the model gets a new
    // object during the dispatch below.
    const std::shared_ptr<FriendData> data = ldrModel_->friendVO;
    if (!data)
        return;

    showRequestCount(data->requests.size());
    // Leaves 55 pixels at the top for the request row when there are requests.
    view()->rows->show(data->friends, data->requests.isEmpty() ? 0 : 55);
    for (const Friend& other : data->friends)
        view()->rows->rowOf(other.uid)->setApp(other.app);
    // Values above 0 are friend uids. If the friend whose chat is open has left the list, that
    // panel is told to close.
    if (focusId_ > 0 && !data->find(focusId_))
        statusSignal_->dispatch(FriendItemStatusSignal::ChildenPopupClose);

    view()->btnAdd->setEnabled(true);
    view()->btnRemove->setEnabled(true);
}

void FriendListMediator::showRequestCount(qsizetype count) {
    RequestNumView* row = view()->reqView;
    // Must be read before the row is added below: the first 2 requests give "Có 2 người", and a
    // later 3 gives "Đang có 3 người".
    const QString line = row->parent() ? u"Đang có %1 người yêu cầu kết bạn."_s : u"Có %1 người yêu cầu kết bạn."_s;
    row->txtNumber->setText(line.arg(count));
    if (count > 0)
        view()->rows->content->addChild(row);
    else
        row->removeFromParent();
}

void FriendListMediator::onFocus(int code) {
    // Releases the old row before focusId_ changes, or it could no longer be found. rowOf() gives
    // null for a code without a row, such as a popup's.
    if (FriendItemView* row = view()->rows->rowOf(focusId_))
        row->setFocus(false);
    focusId_ = code;
    if (FriendItemView* row = view()->rows->rowOf(focusId_))
        row->setFocus(true);
    view()->reqView->drawFocus(code == FriendItemStatusSignal::RequestFriendPopup);
}

} // namespace zelk
