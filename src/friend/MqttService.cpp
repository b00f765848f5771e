/*
 * Links the signed-in player to friends through an MQTT broker: presence, friend commands and
 * chat. A connection leads to `friendListInit`, and its reply to `onFriendList`, which creates
 * `friendVO`, replays the messages held until then, subscribes to the player's own topics and
 * announces the player. After that `onTopicEvent` sorts what arrives, the handlers update
 * `friendVO` and the stored chat, and signals tell the rest of the program. `friendVO` is null
 * until a user's list has come, so code outside the message handlers tests it first.
 */
#include "friend/MqttService.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "friend/FriendData.h"
#include "mqtt/MqttUtil.h"
#include "platform/Platform.h"
#include "room/model/LdrModel.h"
#include "room/services/IApi.h"

namespace zelk {
namespace {

const QString OnlineMsg = u"online"_s;
const QString OfflineMsg = u"offline"_s;
const QString FriendMsg = u"friend"_s;
constexpr QChar ChatFriendTopicPrefix = u'c';

QString chatTopic(int uid) {
    // User 42 gets the topic c42; `onTopicEvent` turns it back by dropping the first character.
    return ChatFriendTopicPrefix + QString::number(uid);
}

} // namespace

MqttService::MqttService() {
    // The next user's login may name no broker at all.
    startupSignal_->add(this, [this] { switchUser(ldrModel_->userVO->uid.toInt()); });
}

void MqttService::switchUser(int uid) {
    if (uid == uid_)
        return;
    // The old connection is given up while `uid_` still names its user. Cancelling the requests
    // afterwards keeps a late reply from filling in the wrong player's friends.
    disconnect();
    uid_ = uid;
    friendListRequests_.cancelAll();
    mapSts_.clear();
    held_.clear();
    ldrModel_->friendVO.reset();
    numMissMsg_ = QZUtils::getNumMiss(myUid());
    friendNumMissMsgSignal_->dispatch();
}

void MqttService::connect(int clientId, const QString& host, int port, const QString& userName,
                          const QString& password) {
    switchUser(clientId);
    // For the same user a working connection is kept, even if the host or password given is
    // another.
    if (isServicing())
        return;
    disconnect();

    // The broker keeps the session, and with it the lines that come while I am away.
    mqtt_ = make<MQTTClient>(*platform().tcp,
                             MqttOptions{clientId, host, port, userName, password, /*will*/ true, /*clean*/ false});
    // The handlers are attached before `connect`, so that no event can precede them.
    mqtt_->addEventListener(MQTTEvent::CONNECT, this, &MqttService::onConnect);
    mqtt_->addEventListener(MQTTEvent::RECONNECT, this, &MqttService::onReconnect);
    mqtt_->topicEvent.add(this, &MqttService::onTopicEvent);
    mqtt_->connect();
}

void MqttService::disconnect() {
    if (!mqtt_)
        return;
    // The chat topic is not in this list: its subscription stays in the session, so that the
    // broker goes on queueing lines for the player.
    unsubscribe({OnlineMsg, OfflineMsg, myFriendTopic()});
    mqtt_->close(); // Without DISCONNECT, so that the will tells my friends.
    mqtt_ = nullptr;
    // With the flags down, the next connection subscribes afresh and holds messages until it has a
    // new list.
    followsPresence_ = hasFriendTopics_ = hasFriendList_ = false;
}

void MqttService::onConnect() {
    numRetry_ = 0;
    updateStatusChanel();
    friendListInit();
}

void MqttService::onReconnect() {
    updateStatusChanel();
    // The kept session still has the subscriptions, so an announcement is enough. Without them the
    // friend list never got through, and the start is made again.
    if (hasFriendTopics_)
        announce(); // The will of the connection before has said that I am offline.
    else
        friendListInit();
}

// This and the three senders below return false when there is no working connection, and callers
// rely on that to leave their own state unchanged.
bool MqttService::subscribe(const QList<MqttSubscription>& subscriptions) {
    if (!isServicing())
        return false;
    mqtt_->subscribe(subscriptions);
    return true;
}

bool MqttService::unsubscribe(const QStringList& topics) {
    if (!isServicing())
        return false;
    mqtt_->unsubscribe(topics);
    return true;
}

bool MqttService::publish(const QString& topic, const QString& message, int qos, bool retain) {
    if (!isServicing())
        return false;
    mqtt_->publish(topic, message, qos, retain);
    return true;
}

bool MqttService::publishData(const QString& topic, const QByteArray& data, int qos) {
    if (!isServicing())
        return false;
    mqtt_->publishData(topic, data, qos);
    return true;
}

void MqttService::addEventListener(const QString& topic, const Callback<MqttPublishEvent>& listener) {
    // Entries whose callback has become empty are swept out here, so the list does not keep
    // growing.
    std::erase_if(listeners_, [](const TopicListener& earlier) { return !earlier.callback; });
    listeners_.push_back({topic, listener});
}

bool MqttService::sendFriendChat(int toUid, const QString& line) {
    // `onChat` reads the same order, sender and then line. Quality of service 2 delivers a line
    // exactly once.
    return publishData(chatTopic(toUid), MqttWriter().writeInt(uid_).writeString(line).bytes, 2);
}

bool MqttService::sendCommand(Command command, int fUid) {
    MqttWriter payload;
    // The layout is command, my uid, the friend's uid and, for a request or an acceptance, my
    // name. It differs from what `onCommand` reads, so the two cannot share a parser.
    payload.writeByte(command).writeInt(uid_).writeInt(fUid);
    if (command == RequestFriend || command == AcceptFriend)
        payload.writeString(ldrModel_->userVO->name);
    return publishData(FriendMsg, payload.bytes, command == FriendLocation ? 0 : 1);
}

bool MqttService::requestFriend(int fUid) {
    if (!sendCommand(RequestFriend, fUid))
        return false;
    // The request is recorded after it has gone out, and just when a list exists to record it in.
    if (ldrModel_->friendVO) {
        ldrModel_->friendVO->sendReqFriend(fUid);
        friendDataUpdateSignal_->dispatch();
    }
    return true;
}

bool MqttService::rejectRequestFriend(int fUid) {
    if (!sendCommand(RejectedFriendRequest, fUid))
        return false;
    if (ldrModel_->friendVO) {
        ldrModel_->friendVO->sendRejectFriendRequest(fUid);
        friendDataUpdateSignal_->dispatch();
    }
    return true;
}

void MqttService::announce() {
    publishData(OnlineMsg, MqttWriter().writeInt(uid_).writeByte(Consts::APP_ID).bytes, 1);
}

void MqttService::setStatusChanel(bool isOn) {
    wantsPresence_ = isOn;
    updateStatusChanel();
}

void MqttService::updateStatusChanel() {
    // `wantsPresence_` is the wish and `followsPresence_` the fact. The fact changes when the call
    // succeeds, so a wish made offline is carried out by the next connect or reconnect.
    if (wantsPresence_ == followsPresence_)
        return;
    if (wantsPresence_ ? subscribe({{OnlineMsg, 1}, {OfflineMsg, 1}}) : unsubscribe({OnlineMsg, OfflineMsg}))
        followsPresence_ = wantsPresence_;
}

void MqttService::friendListInit() {
    if (!isServicing())
        return;
    api_->getFriendList({&friendListRequests_, [this](const ApiReply& reply) { onFriendList(reply); },
                         [this] { onFriendListFailed(); }});
}

void MqttService::onFriendListFailed() {
    // The test comes before the count goes up, so a limit of 3 would allow four retries, at counts
    // 0 to 3.
    if (numRetry_ > NUM_RETRY_FRIEND)
        return;
    ++numRetry_;
    mapSts_.clear();
    friendListInit();
}

void MqttService::onFriendList(const ApiReply& reply) {
    if (!reply.isOk())
        return;
    numRetry_ = 0;
    ldrModel_->friendVO = std::make_shared<FriendData>(reply.json, myUid());
    // Presence that arrived while the list was under way overrides what the list says.
    for (Friend& other : ldrModel_->friendVO->friends)
        other.app = mapSts_.value(other.uid, other.app);
    mapSts_.clear();

    // This must be set before the replay, or `onMessageForMe` would hold the same messages again.
    hasFriendList_ = true;
    // The member is emptied before the loop starts, so the handlers never touch the list being
    // walked.
    for (const MqttPublishEvent& event : std::exchange(held_, {}))
        onMessageForMe(event);
    ldrModel_->friendVO->sort();

    // The subscriptions are made once per connection, after the list is in place.
    if (!hasFriendTopics_ && subscribe({{myFriendTopic(), 1}, {chatTopic(uid_), 2}})) {
        hasFriendTopics_ = true;
        announce();
    }
    friendDataUpdateSignal_->dispatch();
}

void MqttService::onTopicEvent(const MqttPublishEvent& event) {
    const QString& topic = event.topic;
    if (event.tpe == MqttPublishEvent::SEND) {
        // Composing the topic again proves that it was a chat topic: c42 gives 42 and matches,
        // while "friend" gives 0 and does not match c0.
        if (const int toUid = topic.mid(1).toInt(); topic == chatTopic(toUid))
            onChatConfirmed(toUid, MqttReader(event.payLoad));
    } else if (topic == myFriendTopic() || topic == chatTopic(uid_)) {
        onMessageForMe(event);
    } else if (followsPresence_ && (topic == OnlineMsg || topic == OfflineMsg)) {
        onPresence(MqttReader(event.payLoad), topic == OnlineMsg);
    }

    for (const TopicListener& listener : std::vector(listeners_)) // A listener may add another.
        if (listener.topic == topic)
            listener.callback(event);
}

// The offline topic carries no app, so 0 is filled in. A payload too short is dropped before
// anything changes.
void MqttService::onPresence(MqttReader payload, bool hasApp) {
    const int uid = payload.readInt();
    const int app = hasApp ? payload.readByte() : 0;
    if (!payload.isOk())
        return;

    // An online message with uid 0 and app 0 stands for nobody; it asks the players to announce
    // themselves.
    const bool isRollCall = hasApp && uid == 0 && app == 0;
    if (isRollCall) {
        announce();
    } else if (!ldrModel_->friendVO) {
        // Without a list nobody can be looked up yet, so `onFriendList` picks the value up from
        // here.
        mapSts_[uid] = app;
    } else if (Friend* other = ldrModel_->friendVO->find(uid)) {
        other->app = app;
        ldrModel_->friendVO->sort();
        friendDataUpdateSignal_->dispatch();
    }
}

// The broker sends what it has queued straight after accepting me, when I cannot yet tell who is a friend.
void MqttService::onMessageForMe(const MqttPublishEvent& event) {
    if (!hasFriendList_)
        held_.push_back(event);
    else if (event.topic == myFriendTopic())
        onCommand(MqttReader(event.payLoad));
    else
        onChat(MqttReader(event.payLoad));
}

void MqttService::onCommand(MqttReader payload) {
    const int command = payload.readByte();
    const int uid = payload.readInt();
    // The order of these reads is the wire format: an acceptance carries location and name, a
    // location message carries mine and then the friend's.
    const int myLocation = command == FriendLocation ? payload.readInt() : 0;
    const int location = command == AcceptFriend || command == FriendLocation ? payload.readInt() : 0;
    const QString name = command == RequestFriend || command == AcceptFriend ? payload.readString() : QString();
    if (!payload.isOk())
        return;

    // Commands get this far after `hasFriendList_` is set, so `friendVO` exists.
    FriendData& data = *ldrModel_->friendVO;
    switch (command) {
    case RequestFriend: data.receiveFriendReq(uid, name); break;
    case AcceptFriend:
        data.receiveAcceptFriend(uid, location, name);
        data.sort();
        break;
    case RejectedFriendRequest: data.receiveRejectFriend(uid); break;
    case RemoveFriend:
        data.receiveRemoveFriend(uid);
        QZUtils::delHisChat(myUid(), uid);
        // The friend's unread lines leave the total as well: 5 missed, 2 of them from this friend,
        // leaves 3.
        setNumMissMsg(numMissMsg_ - QZUtils::delChat(myUid(), uid));
        break;
    case FriendLocation:
        data.myLocation = myLocation;
        data.receiveFriendLocation(uid, location);
        break;
    default: return;
    }
    friendDataUpdateSignal_->dispatch();
}

void MqttService::onChat(MqttReader payload) {
    const int sender = payload.readInt();
    const QString line = payload.readString();
    // Lines from anyone who is not a friend are dropped.
    if (!payload.isOk() || !ldrModel_->friendVO->find(sender))
        return;
    if (QZUtils::addChat(myUid(), sender, line))
        setNumMissMsg(numMissMsg_ + 1);
    friendChatReceive_->dispatch(sender, line);
}

void MqttService::onChatConfirmed(int toUid, MqttReader payload) {
    // The uid has to be read to reach the line behind it.
    payload.readInt(); // Myself.
    const QString line = payload.readString();
    QZUtils::addHisChat(myUid(), toUid, line);
    friendChatSent_->dispatch(toUid, line);
}

QStringList MqttService::readChat(int fUid) {
    const QStringList lines = QZUtils::getChat(myUid(), fUid);
    // The lines go into the history before `delChat` removes them from the unread store.
    for (const QString& line : lines)
        QZUtils::addHisChat(myUid(), fUid, line);
    setNumMissMsg(numMissMsg_ - QZUtils::delChat(myUid(), fUid));
    return lines;
}

void MqttService::setNumMissMsg(int count) {
    if (count == numMissMsg_)
        return;
    // The total is stored apart from the lines it counts, so a subtraction could go below zero; it
    // stops at 0.
    numMissMsg_ = std::max(count, 0);
    QZUtils::setNumMiss(myUid(), numMissMsg_);
    friendNumMissMsgSignal_->dispatch();
}

} // namespace zelk
