#pragma once

#include "platform/events/Callback.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>

/// What the services over real sockets share. For their source files only.
namespace zelk::Sockets {

inline bool isLoopback(const QString& host) {
    return host.compare(u"localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

/// Hands a socket's signal to `callback` from the event loop, so never from inside a call to the socket.
template <class Socket, class QtSignal, class... Args>
void forward(Socket* socket, QtSignal signal, Callback<Args...> callback) {
    QObject::connect(socket, signal, socket, std::move(callback), Qt::QueuedConnection);
}

/// Leaves a closing socket to itself until its last bytes have gone out, or will not go out any more.
template <class Socket>
void abandon(Socket* socket) {
    constexpr std::chrono::seconds LINGER{5};
    socket->setParent(QCoreApplication::instance());
    QObject::connect(socket, &Socket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(LINGER, socket, &QObject::deleteLater);
}

} // namespace zelk::Sockets
