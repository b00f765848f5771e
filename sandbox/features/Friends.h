#pragma once

#include "mqtt/MQTTClient.h"
#include "sandbox/Feature.h"
#include "sandbox/web/WebBackEnd.h"

#include <set>

namespace zelk::sandbox {

class Broker;
class MemoryBroker;

/// Friendships and requests: the friend list and the search on the web, and the component behind the broker that
/// answers the friend commands. Bots accept every request.
class Friends : public Feature {
public:
    explicit Friends(Sandbox& sandbox);

    /// Connects the component, and names the broker in every login reply from now on. Until then messaging is off.
    /// It needs Qt's event loop.
    void serve(const Broker& broker);
    /// The same on a broker inside the process, which needs no event loop.
    void serve(MemoryBroker& broker);
    /// The component hears the commands.
    bool isListening() const { return isListening_; }

    // These tell whom it concerns, as the commands do.
    void request(const Account& from, const Account& to);
    void refuse(const Account& refuser, const Account& asker);
    void befriend(const Account& one, const Account& other);
    void part(const Account& one, const Account& other);

    bool areFriends(const Account& one, const Account& other) const;
    bool hasAsked(const Account& from, const Account& to) const;
    /// The app that the player has announced; 0 when offline.
    int appOf(const Account& account) const;

    /// A few bots as friends, one of them offline, and a request from another.
    void giveCompany(const Account& account);

private:
    using Pair = std::pair<int, int>;

    HttpResponse list(const WebRequest& request);
    HttpResponse find(const WebRequest& request);
    void serve(TcpConnector& connector, MqttOptions options);
    void onMessage(const MqttPublishEvent& event);
    void onCommand(int command, const Account& sender, const Account& other);
    void tell(const Account& account, const QByteArray& payload);
    int locationOf(const Account& account) const;

    NetworkTcpConnector connector_;
    Ref<MQTTClient> client_;
    bool isListening_ = false;
    /// Each friendship in both orders.
    std::set<Pair> friendships_;
    /// From whom to whom, oldest first.
    QList<Pair> requests_;
    QHash<int, int> apps_;
};

} // namespace zelk::sandbox
