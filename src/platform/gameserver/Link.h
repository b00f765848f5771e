#pragma once

#include "platform/events/Ref.h"
#include "platform/events/Signal.h"

#include <QByteArray>
#include <QString>

namespace zelk {

/// One connection that carries whole frames in order until it breaks. Its signals never fire from inside a call to it.
class Link : public RefCounted {
public:
    /// No frame may be longer.
    static constexpr int MAX_FRAME_BYTES = 256 * 1024;

    /// Frames wait while the link is still being opened.
    virtual void send(const QByteArray& frame) = 0;
    /// Closes after what was sent has gone out. No signal fires afterwards.
    virtual void close() = 0;

    Signal<QByteArray> frameReceived;
    /// The peer or the network closed the link, or it could not be opened.
    Signal<> broken;
    /// The transport itself refused what the peer sent. The link is closed.
    Signal<> violated;
};

/// Opens links to a game server.
class Dialer {
public:
    virtual ~Dialer() = default;
    virtual Ref<Link> dial(const QString& host, int port) = 0;
};

/// Where the links of clients arrive at a server. A link that nobody keeps is closed.
class LinkListener {
public:
    virtual ~LinkListener() = default;

    Signal<Ref<Link>> linkAccepted;
};

} // namespace zelk
