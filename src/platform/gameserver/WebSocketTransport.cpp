/*
 * Carries frames over `QWebSocket`, for dialled and accepted links alike. Outgoing frames pass
 * through `waiting_`, which `flush` empties once the socket is connected. Socket signals come back
 * through the event loop as callbacks bound to the link. When the connection fails, the link first
 * closes, which cancels those callbacks, and then reports either `broken` or `violated`.
 */
#include "platform/gameserver/WebSocketTransport.h"

#include "platform/events/Scheduler.h"
#include "platform/http/Sockets.h"

#include <QNetworkProxy>
#include <QWebSocket>
#include <QWebSocketServer>

namespace zelk {
namespace {

/// One binary WebSocket message a frame.
class WebSocketLink : public Link, public Scope {
public:
    explicit WebSocketLink(QWebSocket* socket) : socket_(socket) {
        // The listener's server is the parent of the sockets it accepts and would delete them with
        // itself; the link manages the socket instead.
        socket->setParent(nullptr);
        socket->setMaxAllowedIncomingFrameSize(MAX_FRAME_BYTES);
        // A message may come in several frames, so the frame limit alone would not bound it.
        socket->setMaxAllowedIncomingMessageSize(MAX_FRAME_BYTES);
        const Callback<> onGone{this, &WebSocketLink::onGone};
        Sockets::forward(socket, &QWebSocket::connected, Callback<>{this, &WebSocketLink::flush});
        Sockets::forward(
            socket, &QWebSocket::binaryMessageReceived,
            Callback<QByteArray>{this, [this](const QByteArray& frame) { frameReceived.dispatch(frame); }});
        Sockets::forward(socket, &QWebSocket::textMessageReceived, Callback<>{this, [this] { endWith(violated); }});
        Sockets::forward(socket, &QWebSocket::disconnected, onGone);
        Sockets::forward(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), onGone);
    }

    ~WebSocketLink() override { WebSocketLink::close(); }

    void send(const QByteArray& frame) override {
        waiting_.append(frame);
        flush();
    }

    void close() override {
        cancelAll();
        // Emptying `socket_` first lets a second call, such as the destructor's, pass without
        // effect.
        if (QWebSocket* socket = std::exchange(socket_, nullptr)) {
            Sockets::abandon(socket);
            socket->close();
        }
    }

private:
    void flush() {
        if (socket_ && socket_->state() == QAbstractSocket::ConnectedState)
            for (const QByteArray& frame : std::exchange(waiting_, {}))
                socket_->sendBinaryMessage(frame);
    }

    void onGone() {
        // A new link would only be sent the same frame again.
        endWith(socket_->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData ? violated : broken);
    }

    void endWith(Signal<>& report) {
        close();
        report.dispatch();
    }

    QWebSocket* socket_;
    QList<QByteArray> waiting_;
};

} // namespace

QUrl WebSocketDialer::addressOf(const QString& host, int port) {
    QUrl url;
    // Strict mode leaves the host empty when the text is not a valid one; the next line catches
    // that, and ports such as 0 and 70000.
    url.setHost(host, QUrl::StrictMode);
    if (url.host().isEmpty() || port <= 0 || !std::in_range<quint16>(port))
        return {};
    url.setScheme(Sockets::isLoopback(url.host()) ? u"ws"_s : u"wss"_s);
    url.setPort(port);
    return url;
}

Ref<Link> WebSocketDialer::dial(const QString& host, int port) {
    auto* socket = new QWebSocket;
    const auto link = make<WebSocketLink>(socket);
    if (Sockets::isLoopback(host))
        socket->setProxy(QNetworkProxy::NoProxy);
    // The link already listens by now, and its reports wait for the event loop, so the caller can
    // subscribe first.
    socket->open(addressOf(host, port));
    return link;
}

WebSocketListener::WebSocketListener(int port)
    : server_(std::make_unique<QWebSocketServer>(QString(), QWebSocketServer::NonSecureMode)) {
    QObject::connect(server_.get(), &QWebSocketServer::newConnection, server_.get(), [this] {
        // One signal may stand for several connections. Nothing here keeps the link, so a listener
        // must take a reference.
        while (QWebSocket* socket = server_->nextPendingConnection())
            linkAccepted.dispatch(make<WebSocketLink>(socket));
    });
    server_->setProxy(QNetworkProxy::NoProxy);
    server_->listen(QHostAddress::LocalHost, quint16(port));
}

WebSocketListener::~WebSocketListener() = default;

int WebSocketListener::port() const {
    return server_->serverPort();
}

} // namespace zelk
