#pragma once

#include "platform/gameserver/SessionServer.h"
#include "platform/gameserver/WebSocketTransport.h"

class QHttpServer;

namespace zelk::sandbox {

class Sandbox;

/// Serves a sandbox on two free ports of 127.0.0.1, and makes them the sandbox's address. It needs Qt's event loop.
class Loopback {
public:
    /// Throws `std::runtime_error` when a port cannot be opened.
    explicit Loopback(Sandbox& sandbox);
    ~Loopback();

private:
    std::unique_ptr<QHttpServer> http_;
    WebSocketListener listener_;
    SessionServer sessions_;
};

} // namespace zelk::sandbox
