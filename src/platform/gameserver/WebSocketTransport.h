#pragma once

#include "platform/gameserver/Link.h"

#include <QUrl>

class QWebSocketServer;

namespace zelk {

/// Dials WebSockets: with TLS and a verified certificate, except on loopback.
class WebSocketDialer : public Dialer {
public:
    /// Invalid when `host` is no host name or address, or `port` no port.
    static QUrl addressOf(const QString& host, int port);

    Ref<Link> dial(const QString& host, int port) override;
};

/// Accepts WebSockets on 127.0.0.1.
class WebSocketListener : public LinkListener {
public:
    /// With port 0 the system picks a free one.
    explicit WebSocketListener(int port = 0);
    ~WebSocketListener() override;

    /// 0 when the port could not be opened.
    int port() const;

private:
    std::unique_ptr<QWebSocketServer> server_;
};

} // namespace zelk
