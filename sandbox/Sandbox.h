#pragma once

#include "platform/Random.h"
#include "platform/gameserver/MemoryNetwork.h"
#include "platform/gameserver/SessionServer.h"
#include "sandbox/Feature.h"
#include "sandbox/Options.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/state/Accounts.h"
#include "sandbox/state/Zones.h"
#include "sandbox/table/Tables.h"
#include "sandbox/web/ParameterCipher.h"
#include "sandbox/web/WebBackEnd.h"

#include <stdexcept>

namespace zelk {
struct Platform;
}

namespace zelk::sandbox {

/// The web back end and the game server, on the time of `scheduler()`. A client in the same process reaches them
/// through `web` and `network`; a `Loopback` puts them on real sockets as well.
class Sandbox {
public:
    /// Where clients are told to find the servers.
    struct Address {
        QString host = u"127.0.0.1"_s;
        int webPort = 8080;
        int gamePort = 8443;
    };

    explicit Sandbox(Options options = {});
    ~Sandbox();

    /// Gives a client in this process the in-memory routes to the servers. The sandbox must outlast that client.
    void plugInto(Platform& platform);
    /// The content of the settings file of a client that is to use this sandbox.
    QJsonObject clientSettings() const;
    /// Ends in "/".
    QString siteLink() const;

    template <std::derived_from<Feature> F>
    void add() {
        features_.push_back(std::make_unique<F>(*this));
    }

    template <std::derived_from<Feature> F>
    F& feature() const {
        for (const auto& feature : features_)
            if (auto* found = dynamic_cast<F*>(feature.get()))
                return *found;
        throw std::logic_error("the sandbox has no such feature yet");
    }

    Options options;
    Address address;
    Random random;
    ParameterCipher cipher;
    Zones zones = defaultZones();
    Accounts accounts;
    WebBackEnd web;
    GameServer game;
    Tables tables;
    MemoryNetwork network;

private:
    SessionServer sessions_;
    std::vector<std::unique_ptr<Feature>> features_;
};

} // namespace zelk::sandbox
