#pragma once

#include "mqtt/MQTTMessage.h"
#include "mqtt/MessagePublishStore.h"
#include "platform/Literals.h"
#include "platform/events/EventDispatcher.h"
#include "platform/http/Tcp.h"

#include <QList>
#include <QStringList>

namespace zelk {

struct MqttOptions {
    /// In decimal, the client identifier; as four bytes, the will's payload.
    int clientid = 0;
    QString host;
    int port = 1883;
    QString username;
    QString password;
    /// Has the broker publish on "offline" when the connection ends without a DISCONNECT.
    bool will = true;
    bool cleanSession = true;
};

struct MqttSubscription {
    QString topic;
    int qos = 0;
};

/// A connection to a broker in MQTT 3.1. It reconnects when its pings go unanswered, but not when the broker closes.
/// It dispatches `MQTTEvent`s; a listener may close it, or drop it.
class MQTTClient : public RefCounted, public EventDispatcher {
public:
    static constexpr std::chrono::seconds KEEPALIVE = 60s;
    static constexpr int MAX_NUM_MISS_PING = 8;
    static constexpr int NUM_TRY_RECONNECT = 3;

    MQTTClient(TcpConnector& connector, MqttOptions options) : connector_(connector), options_(std::move(options)) {}

    int clientid() const { return options_.clientid; }
    /// The broker has accepted the connection, which has not ended since.
    bool isServicing() const { return link_ && link_->isServicing; }

    void connect();
    /// The event goes out first, so that its listeners may still write. Only a forced close sends DISCONNECT.
    void close(bool isForceClose = false);

    // These write nothing without an established connection.
    void subscribe(const QList<MqttSubscription>& subscriptions);
    void unsubscribe(const QStringList& topics);
    /// The text as one string.
    void publish(const QString& topic, const QString& message, int qos = 0, bool retain = false);
    /// Finishes at once with QoS 0, at PUBACK with 1, and at PUBREC with 2.
    void publishData(const QString& topic, const QByteArray& data, int qos = 0, bool retain = false);

    Signal<MqttPublishEvent> topicEvent;

private:
    /// All that ends with one connection.
    struct Link : Scope {
        Ref<TcpSocket> socket;
        QByteArray received;
        MessagePublishStore storeSendMsgQos1;
        MessagePublishStore storeSendMsgQos2;
        MessagePublishStore storeReceiveMsgQos2;
        int numPingNotRecieptResponse = 0;
        bool isServicing = false;
        bool isClosing = false;
    };

    bool isEstablished() const { return link_ && link_->socket->isConnected(); }
    void write(const MQTTMessage& packet);
    void acknowledge(MQTTMessage::Type type, quint16 id);
    quint16 nextId();
    void writeConnect();
    void dropLink();
    void onLost();
    void onData(const QByteArray& bytes);
    void handle(const MQTTMessage& packet);
    void onConnack(const QByteArray& body);
    void onPublish(const MQTTMessage& packet);
    void onAcknowledgement(MQTTMessage::Type type, quint16 id);
    void deliver(std::optional<MqttPublishEvent> event);
    void keepAlive();

    TcpConnector& connector_;
    MqttOptions options_;
    std::shared_ptr<Link> link_;
    quint16 msgid_ = 1;
    int numTryReconnect_ = 0;
};

} // namespace zelk
