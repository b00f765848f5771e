/*
 * Wraps a `QTcpSocket` whose signals arrive through the event loop. An attempt either connects,
 * which stops the time-out, or ends in `failed`. Errors, time-outs and disconnects meet in `end`,
 * which reports and closes; a call to `close` from outside reports nothing. `isConnected_` tells a
 * lost connection from one that never came about.
 */
#include "platform/http/Tcp.h"

#include "platform/events/Scheduler.h"
#include "platform/http/Sockets.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace zelk {
namespace {

class NetworkTcpSocket : public TcpSocket, public Scope {
public:
    NetworkTcpSocket(const QString& host, int port, Millis timeout) {
        Sockets::forward(socket_, &QTcpSocket::connected, Callback<>{this, &NetworkTcpSocket::onConnected});
        Sockets::forward(socket_, &QTcpSocket::readyRead, Callback<>{this, &NetworkTcpSocket::onData});
        Sockets::forward(socket_, &QTcpSocket::disconnected, Callback<>{this, [this] { end(std::nullopt); }});
        Sockets::forward(socket_, &QTcpSocket::errorOccurred,
                         Callback<QAbstractSocket::SocketError>{this, &NetworkTcpSocket::onError});

        const bool isPort = std::in_range<quint16>(port);
        // A port such as 70000 is never dialled; its time-out of 0 ms reports the failure from the
        // scheduler instead of from inside the constructor.
        timeout_ = scheduler().after(this, isPort ? timeout : 0ms, [this] { end(TcpError::Io); });
        if (Sockets::isLoopback(host))
            socket_->setProxy(QNetworkProxy::NoProxy);
        if (isPort)
            socket_->connectToHost(host, quint16(port));
    }

    ~NetworkTcpSocket() override { NetworkTcpSocket::close(); }

    bool isConnected() const override { return isConnected_; }

    void write(const QByteArray& bytes) override {
        if (isConnected_)
            socket_->write(bytes);
    }

    void close() override {
        cancelAll();
        isConnected_ = false;
        if (QTcpSocket* socket = std::exchange(socket_, nullptr)) {
            // Arranges the deletion before the calls below, which may disconnect at once.
            Sockets::abandon(socket);
            if (socket->state() == QAbstractSocket::ConnectedState) {
                socket->flush();
                socket->disconnectFromHost();
            } else {
                socket->abort();
            }
        }
    }

private:
    void onConnected() {
        timeout_.cancel();
        isConnected_ = true;
        // Sends small writes at once instead of gathering them.
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connected.dispatch();
    }

    void onData() {
        // An earlier call may have read the bytes that this signal was for.
        if (socket_->bytesAvailable() > 0)
            dataReceived.dispatch(socket_->readAll());
    }

    void onError(QAbstractSocket::SocketError error) {
        // The peer hanging up on a live connection is an ordinary end, not a failure.
        if (error == QAbstractSocket::RemoteHostClosedError && isConnected_)
            end(std::nullopt);
        else
            end(error == QAbstractSocket::SocketAccessError ? TcpError::Security : TcpError::Io);
    }

    void end(std::optional<TcpError> error) {
        const bool wasConnected = std::exchange(isConnected_, false);
        if (error)
            failed.dispatch(*error);
        // A listener of `failed` may have closed the socket itself, and then `closed` stays
        // silent.
        const bool closedByListener = !socket_;
        close();
        if (wasConnected && !closedByListener)
            closed.dispatch();
    }

    QTcpSocket* socket_ = new QTcpSocket;
    Connection timeout_;
    bool isConnected_ = false;
};

} // namespace

Ref<TcpSocket> NetworkTcpConnector::connect(const QString& host, int port, Millis timeout) {
    return make<NetworkTcpSocket>(host, port, timeout);
}

} // namespace zelk
