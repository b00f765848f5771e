#pragma once

#include "platform/gameserver/Frame.h"
#include "platform/gameserver/Link.h"

#include <deque>

namespace zelk {

/// Either end of a conversation that outlives its links. It keeps each message until the peer has acknowledged it, so
/// that over a new link the peer gets every message once and in order.
class Session : public Scope, public RefCounted {
public:
    static constexpr Millis HEARTBEAT = 2s;
    /// A link that carries nothing for this long counts as broken.
    static constexpr Millis SILENCE_LIMIT = 8s;
    /// How long a session waits for a new link.
    static constexpr Millis RESUME_WINDOW = 30s;
    static constexpr size_t MAX_UNACKNOWLEDGED = 10'000;

    ~Session() override;

    /// Goes on over `link`, whose greeting said that the peer has `peerReceived` messages, and sends the rest again.
    /// A count that cannot be true ends the session.
    void attach(Link* link, qint64 peerReceived);
    /// Without a link the message waits for the next one.
    void send(const Message& message);
    /// Says goodbye; `ended` fires before it returns.
    void end(DisconnectReason reason);

    bool hasEnded() const { return hasEnded_; }
    qint64 receivedCount() const { return received_; }

    Signal<Message> messageReceived;
    /// The link broke. Unless another is attached within `RESUME_WINDOW`, the session ends.
    Signal<> interrupted;
    Signal<DisconnectReason> ended;

private:
    void onFrame(const QByteArray& bytes);
    bool acknowledge(qint64 peerReceived);
    void watchForSilence();
    void interrupt();
    void finish(DisconnectReason reason);
    void detach();

    Ref<Link> link_;
    Scope linkScope_;
    /// Ends the wait for the next frame, or for the next link.
    Connection deadline_;
    std::deque<QByteArray> unacknowledged_;
    qint64 acknowledged_ = 0;
    qint64 received_ = 0;
    bool hasEnded_ = false;
};

} // namespace zelk
