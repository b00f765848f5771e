/*
 * Speaks the client side of MQTT 3.1 over one TCP link at a time and turns what arrives into
 * events. Once the socket is open the client introduces itself, and a CONNACK with code 0 starts
 * the keep-alive timer. Incoming bytes are cut into packets, which are then sorted by type.
 * Whatever belongs to one connection, such as received bytes, unfinished messages and the ping
 * count, lives in link_ and goes with it; the message id and the reconnect count outlive it.
 */
#include "mqtt/MQTTClient.h"

#include "mqtt/MqttUtil.h"
#include "platform/events/EventTurn.h"
#include "platform/events/Scheduler.h"

namespace zelk {
namespace {

using enum MQTTMessage::Type;

constexpr Millis CONNECT_TIMEOUT = 5s;
constexpr int PROTOCOL_LEVEL = 3;

using namespace ConnectFlag;

/// By CONNACK code, from 1.
constexpr QStringView REFUSALS[] = {
    u"Connection Refused: unacceptable protocol version",
    u"Connection Refused: identifier rejected",
    u"Connection Refused: server unavailable",
    u"Connection Refused: bad user name or password",
    u"Connection Refused: not authorized",
};

} // namespace

void MQTTClient::connect() {
    // A link that is still connecting counts too, so a second call does nothing until the first
    // link is dropped.
    if (link_)
        return;
    link_ = std::make_shared<Link>();
    link_->socket = connector_.connect(options_.host, options_.port, CONNECT_TIMEOUT);

    Link* link = link_.get();
    link->socket->connected.add(link, [this] { writeConnect(); });
    link->socket->dataReceived.add(link, [this](const QByteArray& bytes) { onData(bytes); });
    link->socket->closed.add(link, [this] { onLost(); });
    link->socket->failed.add(link, [this](TcpError error) {
        dispatchEvent(MQTTEvent(MQTTEvent::ERROR, error == TcpError::Io ? u"MQTT IO Error"_s : u"Security error"_s));
    });
}

void MQTTClient::close(bool isForceClose) {
    const EventTurn turn;
    // The flag is set before the event goes out, so a listener that calls close again returns
    // here.
    if (!link_ || std::exchange(link_->isClosing, true))
        return;
    if (isForceClose)
        write({DISCONNECT});
    dispatchEvent(MQTTEvent(numTryReconnect_ == 0 ? MQTTEvent::CLOSE : MQTTEvent::RECLOSE));
    dropLink();
}

void MQTTClient::dropLink() {
    link_->cancelAll();
    link_->socket->close();
    // The link is handed over for later release, not freed here, because onLost runs inside a
    // listener registered on this very link.
    EventTurn::releaseLater(std::exchange(link_, nullptr));
}

void MQTTClient::onLost() {
    // Dropped before the event, so that a listener may call connect at once; with link_ still set,
    // connect would return early.
    dropLink();
    dispatchEvent(MQTTEvent(MQTTEvent::CLOSE));
}

void MQTTClient::subscribe(const QList<MqttSubscription>& subscriptions) {
    MqttWriter body;
    body.writeShort(nextId());
    for (const auto& [topic, qos] : subscriptions)
        body.writeString(topic).writeByte(qos);
    // The last value is the QoS: MQTT 3.1 requires 1 in the header of SUBSCRIBE and UNSUBSCRIBE,
    // as it does for PUBREL.
    write({SUBSCRIBE, body.bytes, 1});
}

void MQTTClient::unsubscribe(const QStringList& topics) {
    MqttWriter body;
    body.writeShort(nextId());
    for (const QString& topic : topics)
        body.writeString(topic);
    write({UNSUBSCRIBE, body.bytes, 1});
}

void MQTTClient::publish(const QString& topic, const QString& message, int qos, bool retain) {
    publishData(topic, MqttWriter().writeString(message).bytes, qos, retain);
}

void MQTTClient::publishData(const QString& topic, const QByteArray& data, int qos, bool retain) {
    if (!isEstablished())
        return;
    // The SEND event tells that a message has gone out: at once for QoS 0, on PUBACK for QoS 1 and
    // on PUBREC for QoS 2. Until then it waits in a store under its id.
    const MqttPublishEvent finished{MqttPublishEvent::SEND, topic, data};
    MqttWriter header;
    header.writeString(topic);
    if (qos > 0) {
        const quint16 id = nextId();
        header.writeShort(id);
        (qos == 1 ? link_->storeSendMsgQos1 : link_->storeSendMsgQos2).storeMsg(id, finished);
    }
    write({PUBLISH, header.bytes + data, qos, retain});
    if (qos == 0)
        deliver(finished);
}

void MQTTClient::write(const MQTTMessage& packet) {
    if (isEstablished())
        link_->socket->write(packet.toBytes());
}

void MQTTClient::acknowledge(MQTTMessage::Type type, quint16 id) {
    write({type, MqttWriter().writeShort(id).bytes, type == PUBREL ? 1 : 0});
}

quint16 MQTTClient::nextId() {
    // Runs from 1 to 65535 and back to 1, since MQTT does not allow 0 as a message id: 65535 %
    // 65535 + 1 = 1.
    msgid_ = static_cast<quint16>(msgid_ % 0xFFFF + 1);
    return msgid_;
}

void MQTTClient::writeConnect() {
    int flags = options_.cleanSession ? CLEAN_SESSION : 0;
    // MQTT fixes the order of the payload: client id, will topic, will message, user name,
    // password. Each flag must match a field that is really written, or the broker reads the rest
    // wrongly.
    MqttWriter payload;
    payload.writeString(QString::number(options_.clientid));
    if (options_.will) {
        flags |= HAS_WILL | WILL_AT_QOS_2;
        // The will message is binary: a length of 4, then the client id as an integer.
        payload.writeString(u"offline"_s).writeShort(4).writeInt(options_.clientid);
    }
    if (!options_.username.isEmpty()) {
        flags |= HAS_USER_NAME;
        payload.writeString(options_.username);
        if (!options_.password.isEmpty()) {
            flags |= HAS_PASSWORD;
            payload.writeString(options_.password);
        }
    }

    MqttWriter header;
    header.writeString(u"MQIsdp"_s).writeByte(PROTOCOL_LEVEL).writeByte(flags).writeShort(KEEPALIVE.count());
    write({CONNECT, header.bytes + payload.bytes});
}

void MQTTClient::onData(const QByteArray& bytes) {
    // This copy keeps the buffer alive if a listener drops the link during the loop.
    const std::shared_ptr<Link> link = link_;
    link->received += bytes;
    while (link == link_) { // A listener may close the client.
        const auto taken = MQTTMessage::takeFrom(link->received);
        if (const auto* packet = std::get_if<MQTTMessage>(&taken))
            handle(*packet);
        else if (std::get<MQTTMessage::Problem>(taken) == MQTTMessage::Problem::LengthTooLong)
            onLost();
        else
            return;
    }
}

void MQTTClient::handle(const MQTTMessage& packet) {
    if (packet.type == CONNACK)
        onConnack(packet.body);
    else if (packet.type == PUBLISH)
        onPublish(packet);
    else if (packet.type == PINGRESP && packet.body.isEmpty())
        link_->numPingNotRecieptResponse = 0;
    else if (packet.body.size() == 2)
        onAcknowledgement(packet.type, MqttReader(packet.body).readShort());
}

void MQTTClient::onConnack(const QByteArray& body) {
    // The return code is the second byte. A repeated CONNACK is ignored, or it would start a
    // second keep-alive timer.
    if (body.size() < 2 || link_->isServicing)
        return;
    const auto code = static_cast<quint8>(body[1]);
    if (code == 0) {
        link_->isServicing = true;
        scheduler().every(link_.get(), KEEPALIVE / 2, [this] { keepAlive(); });
        // A count above 0 means that keepAlive opened this link. It is cleared on success, so the
        // next loss starts with the full number of tries.
        if (std::exchange(numTryReconnect_, 0) == 0)
            dispatchEvent(MQTTEvent(MQTTEvent::CONNECT, u"Socket connected"_s));
        else
            dispatchEvent(MQTTEvent(MQTTEvent::RECONNECT, u"Socket reconnected"_s));
    } else if (code <= std::size(REFUSALS)) {
        dispatchEvent(MQTTEvent(MQTTEvent::ERROR, REFUSALS[code - 1].toString()));
    }
}

void MQTTClient::onPublish(const MQTTMessage& packet) {
    MqttReader reader(packet.body);
    const QString topic = reader.readString();
    const quint16 id = packet.qos > 0 ? reader.readShort() : 0;
    if (!reader.isOk() || packet.qos > 2)
        return;

    const MqttPublishEvent event{MqttPublishEvent::RECEIVE, topic, reader.rest()};
    // A QoS 2 message is only stored and answered here; listeners get it when the broker's PUBREL
    // arrives.
    if (packet.qos == 2) {
        acknowledge(PUBREC, id);
        link_->storeReceiveMsgQos2.storeMsg(id, event);
        return;
    }
    if (packet.qos == 1)
        acknowledge(PUBACK, id);
    deliver(event);
}

void MQTTClient::onAcknowledgement(MQTTMessage::Type type, quint16 id) {
    if (type == PUBACK) {
        deliver(link_->storeSendMsgQos1.completeMsg(id));
    } else if (type == PUBREC) {
        acknowledge(PUBREL, id);
        deliver(link_->storeSendMsgQos2.completeMsg(id));
    } else if (type == PUBREL) {
        acknowledge(PUBCOMP, id);
        deliver(link_->storeReceiveMsgQos2.completeMsg(id));
    }
}

void MQTTClient::deliver(std::optional<MqttPublishEvent> event) {
    // Empty when a store had no message for the acknowledged id, in which case nobody is told.
    if (!event)
        return;
    // Payloads under these topics are strings with a length in front, as publish writes them. One
    // that cannot be read is dropped.
    if (event->topic.startsWith(u"Msg")) {
        MqttReader reader(event->payLoad);
        event->message = reader.readString();
        if (!reader.isOk())
            return;
    }
    topicEvent.dispatch(*event);
}

void MQTTClient::keepAlive() {
    // Counts pings without a reply; PINGRESP sets the count back to 0. With a maximum of 2, three
    // pings go out at counts 0, 1 and 2, and the next tick reconnects.
    if (link_->numPingNotRecieptResponse <= MAX_NUM_MISS_PING) {
        ++link_->numPingNotRecieptResponse;
        write({PINGREQ});
    } else if (++numTryReconnect_ < NUM_TRY_RECONNECT) {
        // The try is counted before close, which therefore reports RECLOSE instead of CLOSE. The
        // old link must be gone before connect will open a new one.
        close();
        connect();
    }
}

} // namespace zelk
