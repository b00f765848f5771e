/*
 * Draws one row of the friend list and handles taps on it. The view holds the app id, the unread
 * count and the focus flag, and its setters redraw what depends on them. The mediator starts the
 * count from the stored chat, raises it on each line from this friend while the chat is closed,
 * and opens the chat or asks about removal. Focus is set from outside, by the friend list's
 * mediator.
 */
#include "friend/view/FriendItemView.h"

#include "components/Dialog.h"
#include "framework/ImgResource.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "friend/view/FriendChatView.h"
#include "platform/injection/MediatorMap.h"
#include "room/model/LdrModel.h"
#include "room/services/IMqttService.h"

namespace zelk {

FriendItemView::FriendItemView(const Friend& player) : uid(player.uid), uname(player.name), app_(player.app) {
    noticeCounter->addNew<Bitmap>(ImgResource::FriendItemNoticeCounterBg);
    txtNumMiss_ = noticeCounter->addNew<TextField>(
        TextFormat{.size = 18, .color = Colors::WHITE, .bold = true, .align = TextAlign::Center});
    txtNumMiss_->setY(9);
    txtNumMiss_->setSize(44, 26);
    btnRemove->setVisible(false);
    setButtonMode(true);
    // A new row takes the NAME colour if the friend is online. The ONLINE colour comes in when
    // setApp() sees a change.
    drawPresence(FriendColors::NAME);
    drawState();
}

void FriendItemView::setApp(int app) {
    // exchange() stores the new id and returns the old one. Going from 0 to 3 redraws, while a
    // second 3 does nothing, so the list can call this for each row on every rebuild.
    if (std::exchange(app_, app) != app)
        drawPresence(FriendColors::ONLINE);
}

void FriendItemView::setFocus(bool isFocus) {
    isFocus_ = isFocus;
    // Clears the count on losing focus as well as on gaining it, as the lines were read while the
    // panel was open. It also redraws the background for the new isFocus_, so that must be set
    // first.
    setNumMissMsg(0);
}

void FriendItemView::setNumMissMsg(int count) {
    numMissMsg_ = std::min(count, QZUtils::MaxLineChatOfflineStore);
    drawState();
}

void FriendItemView::drawPresence(Rgb onlineColor) {
    const bool isOnline = app_ > 0;
    status->setText(isOnline ? u"Online"_s + QZMsg::getAppName(app_) : u"Offline"_s);
    status->setTextColor(isOnline ? Colors::WHITE : FriendColors::OFFLINE);
    txtName->setTextColor(isOnline ? onlineColor : FriendColors::OFFLINE);
}

void FriendItemView::drawState() {
    const bool hasUnread = numMissMsg_ > 0;
    txtNumMiss_->setText(QString::number(numMissMsg_));
    noticeCounter->setVisible(hasUnread);
    // The focus picture takes precedence over the unread one.
    if (isFocus_)
        bg->setPicture(ImgResource::FriendItemBgChatting);
    else
        bg->setPicture(hasUnread ? ImgResource::FriendItemBgNotice : ImgResource::FriendItemBg);
}

void FriendItemMediator::onRegister() {
    view()->setNumMissMsg(static_cast<int>(QZUtils::getChat(ldrModel_->userVO->uid, view()->uid).size()));
    friendChatReceive_->add(this, [this](int sender, const QString&) {
        // While the chat is open, its panel shows the line itself, so nothing is counted.
        if (sender == view()->uid && !view()->isFocus())
            view()->setNumMissMsg(view()->numMissMsg() + 1);
    });
    friendRemoveMode_->add(this, [this](bool isOn) { view()->btnRemove->setVisible(isOn); });
    addViewListener(MouseEvent::CLICK, &FriendItemMediator::onTap);
}

void FriendItemMediator::onTap(const MouseEvent& event) {
    // The listener covers the whole row, so the event's target tells a tap on the button from one
    // elsewhere. In remove mode a tap beside the button does nothing, and a focused row does not
    // open a second chat.
    if (view()->btnRemove->contains(event.targetObject()))
        askToRemove();
    else if (!view()->btnRemove->isVisible() && !view()->isFocus())
        modal_->show(make<FriendChatView>(view()->uid, view()->uname), mediatorMap(), MODELESS);
}

void FriendItemMediator::askToRemove() {
    const auto onAnswer = [this](bool agreed) {
        if (agreed)
            mqttService_->removeFriend(view()->uid);
    };
    // The name is a player's own text set into markup, so it is escaped; otherwise its special
    // characters could be taken as formatting.
    dialog_->show(u"Bạn có muốn xoá %1 khỏi danh sách bạn bè không ?"_s.arg(escapeMarkup(view()->uname)),
                  Dialog::DEFAULT_TITLE, {u"Đồng Ý"_s, u"Đóng"_s}, {this, onAnswer});
}

} // namespace zelk
