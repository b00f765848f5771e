/*
 * Numbers messages by counting them at both ends, so that none has to carry a number. A sent
 * message goes into a queue first and then over the link, if there is one; the count in the peer's
 * heartbeat or greeting takes it off again. `deadline_` serves either the silence limit or the
 * wait for a new link, never both. Every ending runs through `finish`.
 */
#include "platform/gameserver/Session.h"

#include "platform/events/Scheduler.h"

namespace zelk {

Session::~Session() {
    detach();
}

void Session::attach(Link* link, qint64 peerReceived) {
    if (hasEnded_) {
        link->close();
        return;
    }
    detach();
    link_ = link;
    if (!acknowledge(peerReceived)) {
        end(DisconnectReason::Unknown);
        return;
    }
    link->frameReceived.add(&linkScope_, [this](const QByteArray& bytes) { onFrame(bytes); });
    link->broken.add(&linkScope_, [this] { interrupt(); });
    link->violated.add(&linkScope_, [this] { finish(DisconnectReason::Unknown); });
    scheduler().every(&linkScope_, HEARTBEAT, [this] { link_->send(encodeFrame(Heartbeat{received_})); });
    watchForSilence();
    for (const QByteArray& frame : unacknowledged_)
        link->send(frame);
}

void Session::send(const Message& message) {
    if (hasEnded_)
        return;
    if (unacknowledged_.size() >= MAX_UNACKNOWLEDGED) {
        end(DisconnectReason::Unknown);
        return;
    }
    unacknowledged_.push_back(encodeFrame(message));
    if (link_)
        link_->send(unacknowledged_.back());
}

void Session::end(DisconnectReason reason) {
    if (link_)
        link_->send(encodeFrame(Goodbye{reason}));
    finish(reason);
}

void Session::onFrame(const QByteArray& bytes) {
    watchForSilence();
    const std::optional<Frame> decoded = decodeFrame(bytes);
    // An undecodable frame leaves this null, for which `std::get_if` gives null too, so it ends
    // the session in the last branch.
    const Frame* frame = decoded ? &*decoded : nullptr;
    if (const auto* message = std::get_if<Message>(frame)) {
        ++received_;
        messageReceived.dispatch(*message);
    } else if (const auto* goodbye = std::get_if<Goodbye>(frame)) {
        finish(goodbye->reason);
    } else if (const auto* beat = std::get_if<Heartbeat>(frame); !beat || !acknowledge(beat->received)) {
        end(DisconnectReason::Unknown);
    }
}

bool Session::acknowledge(qint64 peerReceived) {
    // With 5 acknowledged and 3 waiting, counts from 5 to 8 hold; 7 drops two messages and leaves
    // one.
    if (peerReceived < acknowledged_ || peerReceived > acknowledged_ + std::ssize(unacknowledged_))
        return false;
    for (; acknowledged_ < peerReceived; ++acknowledged_)
        unacknowledged_.pop_front();
    return true;
}

void Session::watchForSilence() {
    deadline_.cancel();
    deadline_ = scheduler().after(this, SILENCE_LIMIT, &Session::interrupt);
}

void Session::interrupt() {
    detach();
    // Comes after `detach`, which would cancel it.
    deadline_ = scheduler().after(this, RESUME_WINDOW, [this] { finish(DisconnectReason::Unknown); });
    interrupted.dispatch();
}

void Session::finish(DisconnectReason reason) {
    // Set before anything is dispatched, so that a second ending, even from a listener of `ended`,
    // does nothing.
    if (std::exchange(hasEnded_, true))
        return;
    detach();
    unacknowledged_.clear();
    ended.dispatch(reason);
}

void Session::detach() {
    deadline_.cancel();
    linkScope_.cancelAll();
    if (const Ref<Link> link = std::exchange(link_, nullptr))
        link->close();
}

} // namespace zelk
