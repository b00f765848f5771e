#pragma once

#include "mqtt/MQTTClient.h"
#include "platform/events/Callback.h"
#include "platform/events/Signal.h"

namespace zelk {

/// `IMqttService::numMissMsg` has changed.
struct FriendNumMissMsgSignal : Signal<> {};

/// The link to the message broker, which carries presence, friend requests, private chat and the chat of a
/// tournament's waiting room. What returns a truth value returns false, and sends nothing, without the link.
class IMqttService {
public:
    virtual ~IMqttService() = default;

    /// Does nothing while it already serves this client id.
    virtual void connect(int clientId, const QString& host, int port, const QString& userName,
                         const QString& password) = 0;
    virtual void disconnect() = 0;

    virtual bool subscribe(const QList<MqttSubscription>& subscriptions) = 0;
    virtual bool unsubscribe(const QStringList& topics) = 0;
    /// The text as one string, which listeners find in `message` if the topic begins with "Msg".
    virtual bool publish(const QString& topic, const QString& message, int qos = 0, bool retain = false) = 0;
    /// Hears the topic's messages and the end of my publishes on it, on every connection, until its owner ends.
    virtual void addEventListener(const QString& topic, const Callback<MqttPublishEvent>& listener) = 0;

    // From the signed-in player to another.
    /// The line enters the history when the broker has it.
    virtual bool sendFriendChat(int toUid, const QString& line) = 0;
    /// Also notes the request in the friend data.
    virtual bool requestFriend(int fUid) = 0;
    virtual bool acceptFriend(int fUid) = 0;
    /// Also drops the request from the friend data.
    virtual bool rejectRequestFriend(int fUid) = 0;
    virtual bool removeFriend(int fUid) = 0;
    virtual bool getFriendLocation(int fUid) = 0;

    /// Fetches the friend list, if the link is there.
    virtual void friendListInit() = 0;
    /// Whether the friends' presence is followed, now and on later connections.
    virtual void setStatusChanel(bool isOn) = 0;

    /// The unread private lines of all friends.
    virtual int numMissMsg() const = 0;
    /// Moves a friend's unread lines into the history, and returns them.
    virtual QStringList readChat(int fUid) = 0;
};

} // namespace zelk
