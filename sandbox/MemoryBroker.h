#pragma once

#include "mqtt/MQTTClient.h"
#include "platform/events/Scope.h"
#include "platform/http/Tcp.h"

#include <map>
#include <set>

namespace zelk::sandbox {

/// A message broker inside the process, on the scheduler's time, for tests that step the clock, where Mosquitto's
/// sockets would not keep pace. It speaks as much of MQTT 3.1 as messaging uses: a login with a password, sessions
/// kept while their client is away, wills, topics with wildcards, retained messages and the three qualities of
/// service. Whatever address is dialled, the connection arrives here.
class MemoryBroker : public TcpConnector, public Scope {
public:
    MemoryBroker();
    ~MemoryBroker() override;

    Ref<TcpSocket> connect(const QString& host, int port, Millis timeout) override;
    MqttOptions optionsFor(int clientId) const { return {clientId, host, port, userName, password}; }

    /// Breaks the open connections, as a network fault would: both ends are told, and the wills go out.
    void cut();
    /// While false, connecting fails.
    void setReachable(bool reachable) { reachable_ = reachable; }
    /// The clients that are connected and logged in, by identifier.
    std::set<QString> clients() const;

    const QString host = u"127.0.0.1"_s;
    const int port = 1883;
    const QString userName = u"zelk"_s;
    const QString password;

private:
    class Socket;

    struct Publication {
        QString topic;
        QByteArray payload;
        int qos = 0;
    };

    /// What the broker keeps of a client between its connections, unless it asks for a clean session.
    struct Session {
        std::map<QString, int> subscriptions;
        std::vector<Publication> queued;
        quint16 lastId = 0;
    };

    void receive(Socket& socket, const QByteArray& bytes);
    void handle(Socket& socket, const MQTTMessage& packet);
    void logIn(Socket& socket, const QByteArray& body);
    void subscribe(Socket& socket, const QByteArray& body);
    void unsubscribe(Socket& socket, const QByteArray& body);
    void onPublish(Socket& socket, const MQTTMessage& packet);
    void route(const Publication& publication, bool retain);
    void send(Socket& socket, const Publication& publication);
    void write(Socket& socket, const MQTTMessage& packet);
    /// Forgets the connection. A will goes out unless the client said goodbye first.
    void drop(Socket& socket, bool tellsTheClient);
    Socket* socketOf(const QString& clientId) const;

    std::vector<Ref<Socket>> sockets_;
    std::map<QString, Session> sessions_;
    std::map<QString, Publication> retained_;
    bool reachable_ = true;
};

} // namespace zelk::sandbox
