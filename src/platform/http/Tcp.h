#pragma once

#include "platform/Literals.h"
#include "platform/events/Ref.h"
#include "platform/events/Signal.h"

#include <QByteArray>

namespace zelk {

enum class TcpError {
    /// Refused, unreachable, timed out or broken.
    Io,
    /// The system does not allow the connection.
    Security,
};

/// A stream of bytes to a server. Its signals never fire from inside a call to it, and dropping it closes it.
class TcpSocket : public RefCounted {
public:
    virtual bool isConnected() const = 0;
    /// Does nothing unless connected.
    virtual void write(const QByteArray& bytes) = 0;
    /// Closes after what was written has gone out. No signal fires afterwards.
    virtual void close() = 0;

    Signal<> connected;
    Signal<QByteArray> dataReceived;
    /// The peer or the network ended an established connection.
    Signal<> closed;
    /// `closed` follows only when the connection had been established.
    Signal<TcpError> failed;
};

class TcpConnector {
public:
    virtual ~TcpConnector() = default;

    /// Starts connecting. The socket reports `connected`, or `failed` after `timeout` at the latest.
    virtual Ref<TcpSocket> connect(const QString& host, int port, Millis timeout) = 0;
};

/// TCP over the real network.
class NetworkTcpConnector : public TcpConnector {
public:
    Ref<TcpSocket> connect(const QString& host, int port, Millis timeout) override;
};

} // namespace zelk
