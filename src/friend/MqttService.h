/*
 * Declares the link between the friend panels and an MQTT client. The panels call the public
 * methods to send chat lines and friend commands, and accept, remove and location requests differ
 * just in the Command value they hand to sendCommand. News reaches the panels through the injected
 * signals rather than through return values, so a panel connects to a signal before it asks for
 * something. The private state separates what belongs to the user from what belongs to the present
 * client and from what waits for the friend list.
 */
#pragma once

#include "friend/FriendSignals.h"
#include "platform/injection/Injector.h"
#include "room/services/IMqttService.h"
#include "room/signals/SessionSignals.h"

namespace zelk {

class IApi;
class LdrModel;
class MqttReader;

/// Keeps the friend data and the stored chat up to date from the broker's topics; see docs/messaging.md.
class MqttService : public IMqttService, public Scope {
public:
    static constexpr int NUM_RETRY_FRIEND = 3;

    MqttService();

    void connect(int clientId, const QString& host, int port, const QString& userName,
                 const QString& password) override;
    void disconnect() override;

    bool subscribe(const QList<MqttSubscription>& subscriptions) override;
    bool unsubscribe(const QStringList& topics) override;
    bool publish(const QString& topic, const QString& message, int qos, bool retain) override;
    void addEventListener(const QString& topic, const Callback<MqttPublishEvent>& listener) override;

    // The line must already carry the sender's name: the chat panel passes "An:hello" for a user
    // called An, and finds its own lines again by that prefix.
    bool sendFriendChat(int toUid, const QString& line) override;
    bool requestFriend(int fUid) override;
    bool acceptFriend(int fUid) override { return sendCommand(AcceptFriend, fUid); }
    bool rejectRequestFriend(int fUid) override;
    bool removeFriend(int fUid) override { return sendCommand(RemoveFriend, fUid); }
    bool getFriendLocation(int fUid) override { return sendCommand(FriendLocation, fUid); }

    void friendListInit() override;
    void setStatusChanel(bool isOn) override;

    int numMissMsg() const override { return numMissMsg_; }
    // The chat panel renders the whole result when it opens and again on each line from that
    // friend, so a line returned twice would be shown twice.
    QStringList readChat(int fUid) override;

private:
    // The values follow the order of the names, from RequestFriend = 0 to FriendLocation = 4, so
    // inserting or moving a name renumbers those after it.
    enum Command { RequestFriend, AcceptFriend, RejectedFriendRequest, RemoveFriend, FriendLocation };

    struct TopicListener {
        QString topic;
        Callback<MqttPublishEvent> callback;
    };

    // Tests mqtt_ first because there is no client until one has been assigned.
    bool isServicing() const { return mqtt_ && mqtt_->isServicing(); }
    QString myUid() const { return QString::number(uid_); }
    // For uid_ 42 this gives "f42".
    QString myFriendTopic() const { return u'f' + myUid(); }

    void switchUser(int uid);
    bool publishData(const QString& topic, const QByteArray& data, int qos);
    bool sendCommand(Command command, int fUid);
    void announce();
    void updateStatusChanel();
    void setNumMissMsg(int count);

    void onConnect();
    void onReconnect();
    void onFriendList(const ApiReply& reply);
    void onFriendListFailed();
    void onTopicEvent(const MqttPublishEvent& event);
    void onPresence(MqttReader payload, bool hasApp);
    void onMessageForMe(const MqttPublishEvent& event);
    void onCommand(MqttReader payload);
    void onChat(MqttReader payload);
    void onChatConfirmed(int toUid, MqttReader payload);

    Inject<LdrModel> ldrModel_;
    Inject<IApi> api_;
    Inject<StartupSignal> startupSignal_;
    Inject<FriendDataUpdateSignal> friendDataUpdateSignal_;
    Inject<FriendNumMissMsgSignal> friendNumMissMsgSignal_;
    Inject<FriendChatReceive> friendChatReceive_;
    Inject<FriendChatSent> friendChatSent_;

    Ref<MQTTClient> mqtt_;
    std::vector<TopicListener> listeners_;
    int uid_ = 0;
    int numMissMsg_ = 0;
    int numRetry_ = 0;
    bool wantsPresence_ = false;

    // Of the present client.
    bool followsPresence_ = false;
    bool hasFriendTopics_ = false;
    bool hasFriendList_ = false;

    // What has come before the friend list: app ids by uid, and the messages on my own topics.
    QHash<int, int> mapSts_;
    // Kept as a list, so messages stay in order of arrival, while mapSts_ holds one app id for
    // each uid and a later one replaces it.
    std::vector<MqttPublishEvent> held_;
    Scope friendListRequests_;
};

} // namespace zelk
