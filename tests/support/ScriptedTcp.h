/*
 * Lets a test play the server: `connect` returns a closed socket and keeps it in `sockets`, where
 * the test accepts it, feeds it bytes, reads what was written, or hangs up.
 */
#pragma once

#include "platform/http/Tcp.h"

namespace zelk {

/// Hands out sockets whose other end is the test.
class ScriptedTcp : public TcpConnector {
public:
    struct Socket : TcpSocket {
        bool isConnected() const override { return isOpen; }

        // Bytes written before `accept` or after closing are dropped.
        void write(const QByteArray& bytes) override {
            if (isOpen)
                written += bytes;
        }

        // Closing from the client's side does not dispatch `closed`; only `hangUp` does.
        void close() override {
            isOpen = false;
            wasClosed = true;
        }

        // A socket closed while still connecting stays closed.
        void accept() {
            isOpen = !wasClosed;
            if (isOpen)
                connected.dispatch();
        }

        void receive(const QByteArray& bytes) {
            if (isOpen)
                dataReceived.dispatch(bytes);
        }

        // Clears the flag before dispatching, so listeners see a closed socket and a second call
        // is silent.
        void hangUp() {
            if (std::exchange(isOpen, false))
                closed.dispatch();
        }

        QString host;
        int port = 0;
        QByteArray written;
        bool isOpen = false;
        bool wasClosed = false;
    };

    Ref<TcpSocket> connect(const QString& host, int port, Millis) override {
        Socket* socket = sockets.emplace_back(make<Socket>());
        socket->host = host;
        socket->port = port;
        return socket;
    }

    std::vector<Ref<Socket>> sockets;
};

} // namespace zelk
