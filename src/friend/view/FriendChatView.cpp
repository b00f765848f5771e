/*
 * Runs the private chat with one friend. On opening, the mediator draws the friend's presence,
 * fills the chat with the history and the lines from readChat(), and then connects the signals
 * that bring later lines and presence changes. A typed line passes the limiter and goes to the
 * MQTT service, and it appears in the panel when the sent signal reports it. Room variables decide
 * whether the input is open, because two players at the same running game may not chat privately.
 */
#include "friend/view/FriendChatView.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZExtCmd.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "friend/FriendData.h"
#include "platform/gameserver/ServerEvent.h"
#include "room/model/LdrModel.h"
#include "room/model/SceneModel.h"
#include "room/model/ViewedUser.h"
#include "room/model/vo/InviteVO.h"
#include "room/services/IConnectionService.h"
#include "room/services/IMqttService.h"

namespace zelk {

FriendChatView::FriendChatView(int uid, const QString& name) : FriendPanel(SIDE_X, 470), uid(uid), uname(name) {
    auto* picture = avatar->addNew<AvatarView>(QSizeF(65, 65), 10);
    // Centres the 65-pixel picture in the 71-pixel frame: 3 + 65 + 3 = 71.
    picture->setPosition(3, 3);
    picture->setUser(uid);
    avatar->addNew<Bitmap>(ImgResource::FRAME_AVATAR)->setSize(71, 71);
    avatar->setButtonMode(true);
    txtTitle->setVisible(false);
    txtPosition->setWordWrap(true);
    // Puts the dot 15 pixels after the name: with x 96 and a text 100 wide, it stands at 211.
    // Measuring once is enough because uname is const.
    dot->setX(txtName->x() + txtName->textWidth() + 15);
    mcChat->assignFocus();
}

void FriendChatView::drawPresence(const std::optional<QString>& place) {
    txtPosition->setText(place.value_or(u"Offline"_s));
    txtPosition->setTextColor(place ? Colors::WHITE : FriendColors::OFFLINE);
    txtName->setTextColor(place ? FriendColors::ONLINE : FriendColors::OFFLINE);
    dot->setPicture(place ? ImgResource::FriendOnlineDot : ImgResource::FriendOfflineDot);
}

void FriendChatMediator::onRegister() {
    const int uid = view()->uid;
    drawPresence();
    // The history goes in ahead of the lines from readChat(), and swapping the two calls would
    // change their order on screen.
    render(QZUtils::getHisChat(ldrModel_->userVO->uid, uid));
    render(mqttService_->readChat(uid));
    takeFocus(uid);

    view()->mcChat->sendMsgFunc = {this, &FriendChatMediator::send};
    // Later changes arrive through onRoomVariables(), so a game already running has to be checked
    // here. iPlayAt() goes first because it rules out a null room before *room is used.
    if (const Room* room = connection_->lastJoinedRoom(); iPlayAt(room) && friendIsInGameAt(*room))
        view()->mcChat->enableInput(false);

    // The line in the signal is ignored and readChat() supplies the text. Signals from other
    // senders are skipped, since this one signal serves all friends.
    friendChatReceive_->add(this, [this, uid](int sender, const QString&) {
        if (sender == uid)
            render(mqttService_->readChat(uid));
    });
    friendChatSent_->add(this, [this, uid](int recipient, const QString& line) {
        if (recipient == uid)
            render({line});
    });
    friendDataUpdateSignal_->add(this, &FriendChatMediator::drawPresence);
    addContextListener(ServerEvent::ROOM_VARIABLES_UPDATE, &FriendChatMediator::onRoomVariables);
    addClickListener(view()->btnInvite, &FriendChatMediator::invite);
    addClickListener(view()->avatar, [this, uid] { viewedUser_->open(QString::number(uid)); });

    // Asked for after the listeners are connected, so that an update that follows is drawn.
    mqttService_->getFriendLocation(uid);
}

// Looked up on each call instead of being stored, as the friend data may change while the panel is
// open. It is also null while there is no friend data.
const Friend* FriendChatMediator::partner() const {
    return ldrModel_->friendVO ? ldrModel_->friendVO->find(view()->uid) : nullptr;
}

QString FriendChatMediator::myPrefix() const {
    return ldrModel_->userVO->name + u':';
}

void FriendChatMediator::render(const QStringList& lines) {
    // The side depends on the text alone: for a user named An, "An:hi" goes right and "Binh:hi"
    // goes left. send() must therefore add the same prefix.
    for (const QString& line : lines)
        view()->mcChat->renderMessageItem({line, line.startsWith(myPrefix()) ? ChatLine::Right : ChatLine::Left});
}

void FriendChatMediator::drawPresence() {
    if (const Friend* other = partner(); other && other->isOnline())
        view()->drawPresence(QZMsg::getLocationName(other->location));
    else
        view()->drawPresence(std::nullopt);
}

void FriendChatMediator::send(const QString& text) {
    // A line that the limiter refuses is neither sent nor shown.
    if (limiter_.admit(text))
        mqttService_->sendFriendChat(view()->uid, myPrefix() + text);
}

void FriendChatMediator::invite() {
    if (const Friend* other = partner(); !scene_->inBoard() || !other || other->app != Consts::APP_ID) {
        dialog_->show(QZMsg::CantInviteWhenNotInBoard);
        return;
    }
    connection_->sendExtRequest(QZExtCmd::Invite, InviteVO({view()->uid}, true));
    // Nothing in this class enables the button again, so one panel sends at most one invitation.
    view()->btnInvite->setEnabled(false);
}

void FriendChatMediator::onRoomVariables(const ServerEvent& event) {
    if (iPlayAt(event.room) && event.changedVars.contains(QString(Consts::VAR_SITCOUNT)))
        view()->mcChat->enableInput(!friendIsInGameAt(*event.room));
}

bool FriendChatMediator::iPlayAt(const Room* room) const {
    const User* me = connection_->mySelf();
    return room && room->isGame && me && me->isJoinedInRoom(room) && me->isPlayer();
}

bool FriendChatMediator::friendIsInGameAt(const Room& room) const {
    const User* other = room.userByName(QString::number(view()->uid));
    // A missing seat count is read as -1, which means no game here. With a count of 4, the friend
    // must also be in the room as a player, not as a spectator.
    return room.variables.get<int>(Consts::VAR_SITCOUNT).value_or(-1) != -1 && other && other->isPlayer();
}

} // namespace zelk
