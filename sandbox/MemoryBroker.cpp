/*
 * An MQTT broker inside the process, whose connections are objects instead of network sockets.
 * Bytes pass both ways through the scheduler, so neither side is called back from within its own
 * write. What a client writes is gathered by receive, cut into packets and given to handle;
 * publications go through route, which finds the subscribers, and send, which numbers them.
 * Sessions are kept by client identifier apart from the sockets, so that subscriptions and queued
 * messages can outlast a connection. Each way of ending a connection leads to drop.
 */
#include "sandbox/MemoryBroker.h"

#include "mqtt/MqttUtil.h"
#include "platform/events/Scheduler.h"
#include "sandbox/Broker.h"

namespace zelk::sandbox {
namespace {

using enum MQTTMessage::Type;

using namespace ConnectFlag;
using namespace ConnackCode;

/// A topic filter: "+" stands for one level, a final "#" for any number of them.
bool matches(const QString& filter, const QString& topic) {
    // Compares level by level: "a/+/c" matches "a/b/c", and "a/#" matches "a/b/c" and also "a"
    // itself, because the final "#" is tested before the topic runs out of levels.
    const QStringList wanted = filter.split(u'/');
    const QStringList levels = topic.split(u'/');
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == u"#" && i == wanted.size() - 1)
            return true;
        if (i >= levels.size() || (wanted[i] != u"+" && wanted[i] != levels[i]))
            return false;
    }
    return wanted.size() == levels.size();
}

QByteArray idOnly(quint16 id) {
    return MqttWriter().writeShort(id).bytes;
}

} // namespace

/// The client's end of a connection. The broker keeps the state of the other end in it.
class MemoryBroker::Socket : public TcpSocket {
public:
    explicit Socket(MemoryBroker& broker) : broker_(broker) {}

    bool isConnected() const override { return isOpen; }

    // The callback holds a reference, so the socket lives until the broker has read the bytes.
    void write(const QByteArray& bytes) override {
        if (isOpen)
            scheduler().after(&broker_, 0ms,
                              [this, self = Ref<Socket>(this), bytes] { broker_.receive(*this, bytes); });
    }

    // The drop is scheduled rather than made at once, so that bytes written earlier are still
    // read. Closing while dialling also cancels the pending answer of connect, and a second close
    // schedules nothing.
    void close() override {
        if (std::exchange(isOpen, false) || isDialling)
            scheduler().after(&broker_, 0ms, [this, self = Ref<Socket>(this)] { broker_.drop(*this, false); });
        isDialling = false;
        hasClosed = true;
    }

    bool isDialling = true;
    /// By the client, after which it hears nothing.
    bool hasClosed = false;
    /// As the client sees it.
    bool isOpen = false;
    /// As the broker sees it: it still reads what the client wrote before closing.
    bool isLinked = false;
    // Bytes that do not yet make up a whole packet.
    QByteArray received;
    /// Empty until the client has logged in.
    QString clientId;
    bool isClean = true;
    std::optional<Publication> will;
    bool willRetains = false;

private:
    MemoryBroker& broker_;
};

MemoryBroker::MemoryBroker() : password(freshPassword()) {}

MemoryBroker::~MemoryBroker() = default;

// Host and port are ignored. Whether the broker answers is settled at the time of the call: if
// not, the socket fails only once the timeout has passed.
Ref<TcpSocket> MemoryBroker::connect(const QString&, int, Millis timeout) {
    const Ref<Socket> socket = make<Socket>(*this);
    sockets_.push_back(socket);
    const bool answers = reachable_;
    scheduler().after(this, answers ? 0ms : timeout, [this, socket, answers] {
        if (!std::exchange(socket->isDialling, false))
            return;
        if (!answers) {
            std::erase(sockets_, socket);
            socket->failed.dispatch(TcpError::Io);
            return;
        }
        socket->isOpen = socket->isLinked = true;
        socket->connected.dispatch();
    });
    return socket;
}

void MemoryBroker::cut() {
    // Walks over a copy, because drop erases from the list.
    for (const Ref<Socket>& socket : std::vector(sockets_))
        if (socket->isLinked)
            drop(*socket, true);
}

std::set<QString> MemoryBroker::clients() const {
    std::set<QString> ids;
    for (const Ref<Socket>& socket : sockets_)
        if (socket->isLinked && !socket->clientId.isEmpty())
            ids.insert(socket->clientId);
    return ids;
}

// A piece may hold part of a packet or several. The loop stops when the rest is incomplete, and
// also when handling a packet has dropped the socket.
void MemoryBroker::receive(Socket& socket, const QByteArray& bytes) {
    socket.received += bytes;
    while (socket.isLinked) {
        auto taken = MQTTMessage::takeFrom(socket.received);
        if (auto* packet = std::get_if<MQTTMessage>(&taken))
            handle(socket, *packet);
        else if (std::get<MQTTMessage::Problem>(taken) == MQTTMessage::Problem::LengthTooLong)
            drop(socket, true);
        else
            return;
    }
}

// CONNECT must come first and only once; a client that breaks either rule is dropped.
void MemoryBroker::handle(Socket& socket, const MQTTMessage& packet) {
    if (packet.type == CONNECT)
        return socket.clientId.isEmpty() ? logIn(socket, packet.body) : drop(socket, true);
    if (socket.clientId.isEmpty())
        return drop(socket, true);

    MqttReader reader(packet.body);
    switch (packet.type) {
    case PUBLISH: return onPublish(socket, packet);
    case PUBREC: return write(socket, {PUBREL, idOnly(reader.readShort()), 1});
    // No state is looked up here, since onPublish has already routed the message.
    case PUBREL: return write(socket, {PUBCOMP, idOnly(reader.readShort())});
    case SUBSCRIBE: return subscribe(socket, packet.body);
    case UNSUBSCRIBE: return unsubscribe(socket, packet.body);
    case PINGREQ: return write(socket, {PINGRESP});
    // The will is cleared first, or drop would publish it: a client that says goodbye leaves none.
    case DISCONNECT: socket.will.reset(); return drop(socket, false);
    default: return; // The acknowledgements of what it sent need no answer.
    }
}

void MemoryBroker::logIn(Socket& socket, const QByteArray& body) {
    MqttReader reader(body);
    const QString protocol = reader.readString();
    const int level = reader.readByte();
    const int flags = reader.readByte();
    reader.readShort(); // The keep-alive: the link itself tells when a client has gone.
    const QString clientId = reader.readString();
    std::optional<Publication> will;
    if (flags & HAS_WILL) {
        const QString topic = reader.readString();
        // Bits 3 and 4 hold the will's QoS: flags of 0x16 give 0x16 >> 3 = 2, and 2 & 3 = 2.
        will = Publication{topic, reader.readBytes(), flags >> 3 & 3};
    }
    const QString user = flags & HAS_USER_NAME ? reader.readString() : QString();
    const QString secret = flags & HAS_PASSWORD ? reader.readString() : QString();

    const auto refuse = [&](int code) {
        write(socket, {CONNACK, MqttWriter().writeByte(0).writeByte(code).bytes});
        // Dropping at once would mark the socket closed before the CONNACK arrives, and the client
        // would not learn why it was refused.
        scheduler().after(this, 0ms, [this, self = Ref<Socket>(&socket)] { drop(*self, true); });
    };
    if (!reader.isOk() || protocol != u"MQIsdp" || level != 3 || clientId.isEmpty())
        return refuse(BAD_PROTOCOL);
    if (user != userName || secret != password)
        return refuse(NOT_AUTHORIZED);

    // A second connection with the same identifier takes the session over.
    if (Socket* earlier = socketOf(clientId))
        drop(*earlier, true);
    socket.clientId = clientId;
    socket.isClean = (flags & CLEAN_SESSION) != 0;
    socket.will = std::move(will);
    socket.willRetains = (flags & WILL_RETAIN) != 0;
    // Forgets the subscriptions and queue of earlier connections; the lookup below then starts an
    // empty session.
    if (socket.isClean)
        sessions_.erase(clientId);
    write(socket, {CONNACK, MqttWriter().writeByte(0).writeByte(ACCEPTED).bytes});
    // The queue is emptied as it is taken, and its messages follow the CONNACK.
    for (const Publication& publication : std::exchange(sessions_[clientId].queued, {}))
        send(socket, publication);
}

void MemoryBroker::subscribe(Socket& socket, const QByteArray& body) {
    MqttReader reader(body);
    const quint16 id = reader.readShort();
    MqttWriter granted;
    granted.writeShort(id);
    std::vector<QString> filters;
    while (reader.isOk() && !reader.rest().isEmpty()) {
        const QString filter = reader.readString();
        // A request beyond the valid range is brought into it, and the SUBACK reports the level
        // granted.
        const int qos = std::clamp(reader.readByte(), 0, 2);
        if (!reader.isOk())
            break;
        sessions_[socket.clientId].subscriptions[filter] = qos;
        granted.writeByte(qos);
        filters.push_back(filter);
    }
    write(socket, {SUBACK, granted.bytes});
    // Retained messages follow the SUBACK, once for each matching filter: with "a/+" and "a/#" in
    // one request, a message retained on "a/b" is sent twice.
    for (const QString& filter : filters)
        for (const auto& [topic, publication] : retained_)
            if (matches(filter, topic))
                send(socket, {topic, publication.payload,
                              std::min(publication.qos, sessions_[socket.clientId].subscriptions[filter])});
}

void MemoryBroker::unsubscribe(Socket& socket, const QByteArray& body) {
    MqttReader reader(body);
    const quint16 id = reader.readShort();
    while (reader.isOk() && !reader.rest().isEmpty())
        sessions_[socket.clientId].subscriptions.erase(reader.readString());
    write(socket, {UNSUBACK, idOnly(id)});
}

void MemoryBroker::onPublish(Socket& socket, const MQTTMessage& packet) {
    MqttReader reader(packet.body);
    const QString topic = reader.readString();
    // Only packets above QoS 0 carry an identifier.
    const quint16 id = packet.qos > 0 ? reader.readShort() : 0;
    if (!reader.isOk() || packet.qos > 2 || topic.contains(u'+') || topic.contains(u'#'))
        return drop(socket, true);
    if (packet.qos == 1)
        write(socket, {PUBACK, idOnly(id)});
    else if (packet.qos == 2)
        write(socket, {PUBREC, idOnly(id)});
    route({topic, reader.rest(), packet.qos}, packet.retain);
}

// An empty retained payload clears what was kept for the topic, yet is still delivered to current
// subscribers.
void MemoryBroker::route(const Publication& publication, bool retain) {
    if (retain && publication.payload.isEmpty())
        retained_.erase(publication.topic);
    else if (retain)
        retained_[publication.topic] = publication;

    for (auto& [clientId, session] : sessions_) {
        // A client gets one copy at the best level its matching filters allow. For a publication
        // at QoS 1, filters granted 0 and 2 give max(0, 1) = 1. A value of -1 means that no filter
        // matched.
        int qos = -1;
        for (const auto& [filter, granted] : session.subscriptions)
            if (matches(filter, publication.topic))
                qos = std::max(qos, std::min(granted, publication.qos));
        if (qos < 0)
            continue;
        // A client that is away has its copy queued, unless the level is 0, in which case the copy
        // is lost.
        const Publication copy{publication.topic, publication.payload, qos};
        if (Socket* socket = socketOf(clientId))
            send(*socket, copy);
        else if (qos > 0)
            session.queued.push_back(copy);
    }
}

void MemoryBroker::send(Socket& socket, const Publication& publication) {
    MqttWriter header;
    header.writeString(publication.topic);
    if (publication.qos > 0) {
        Session& session = sessions_[socket.clientId];
        // Runs from 1 to 65535 and back to 1, skipping 0, which MQTT does not allow as an
        // identifier: 65535 % 65535 + 1 = 1.
        session.lastId = static_cast<quint16>(session.lastId % 0xFFFF + 1);
        header.writeShort(session.lastId);
    }
    write(socket, {PUBLISH, header.bytes + publication.payload, publication.qos});
}

void MemoryBroker::write(Socket& socket, const MQTTMessage& packet) {
    if (!socket.isLinked)
        return;
    // Checked again on delivery, so bytes still under way when the client closes are discarded.
    scheduler().after(this, 0ms, [self = Ref<Socket>(&socket), bytes = packet.toBytes()] {
        if (self->isOpen)
            self->dataReceived.dispatch(bytes);
    });
}

void MemoryBroker::drop(Socket& socket, bool tellsTheClient) {
    // Keeps the socket alive after the list lets go of it. A socket no longer in the list has been
    // dropped already, so a repeated call does nothing.
    const Ref<Socket> self(&socket);
    if (std::ranges::find(sockets_, self) == sockets_.end())
        return;
    std::erase(sockets_, self);
    socket.isLinked = false;
    // The socket counts as closed from now on, but the client hears of it later, and not at all if
    // it closes the socket itself in between.
    if (tellsTheClient && std::exchange(socket.isOpen, false))
        scheduler().after(this, 0ms, [self] {
            if (!self->hasClosed)
                self->closed.dispatch();
        });
    if (socket.clientId.isEmpty())
        return;
    // Before the will is routed, so a clean session does not receive its own.
    if (socket.isClean)
        sessions_.erase(socket.clientId);
    if (const std::optional<Publication> will = std::exchange(socket.will, std::nullopt))
        route(*will, socket.willRetains);
}

// At most one socket can match, since logIn drops the earlier holder of an identifier.
MemoryBroker::Socket* MemoryBroker::socketOf(const QString& clientId) const {
    for (const Ref<Socket>& socket : sockets_)
        if (socket->isLinked && socket->clientId == clientId)
            return socket.get();
    return nullptr;
}

} // namespace zelk::sandbox
