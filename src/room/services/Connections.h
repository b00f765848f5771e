#pragma once

#include "platform/injection/Actor.h"

namespace zelk {

class IConnectionService;
class IMqttService;
class LdrModel;

/// The game server and the message broker together, as the login parameters name them.
class Connections : public Actor {
public:
    /// Whether the game server that the login named is connected, or else starts to connect it.
    bool ensureGameServer();
    /// Connects the broker, if the login named one.
    void ensureBroker();
    /// Drops both, silently.
    void disconnect();

private:
    Inject<IConnectionService> connection_;
    Inject<IMqttService> mqttService_;
    Inject<LdrModel> ldrModel_;
};

} // namespace zelk
