/*
 * Dials the server, greets it with Hello and hands the answered link to the base session, then
 * dials again whenever `interrupted` fires. The listeners and timers of an attempt belong to
 * attemptScope_, so one cancelAll ends them together. While token_ is empty a failed dial ends the
 * session; once it is set, the failure leads to another try.
 */
#include "platform/gameserver/ClientSession.h"

#include "platform/events/Scheduler.h"

namespace zelk {

ClientSession::ClientSession(Dialer& dialer, QString host, int port)
    : dialer_(dialer), host_(std::move(host)), port_(port) {
    interrupted.add(this, &ClientSession::dial);
    ended.add(this, &ClientSession::stopDialling);
    dial();
}

ClientSession::~ClientSession() {
    stopDialling();
}

void ClientSession::dial() {
    attempt_ = dialer_.dial(host_, port_);
    attempt_->frameReceived.add(&attemptScope_, [this](const QByteArray& bytes) { onAnswer(bytes); });
    attempt_->broken.add(&attemptScope_, [this] { onDialFailed(); });
    attempt_->violated.add(&attemptScope_, [this] { end(DisconnectReason::Unknown); });
    scheduler().after(&attemptScope_, DIAL_TIMEOUT, [this] { onDialFailed(); });
    attempt_->send(encodeFrame(Hello{token_, receivedCount()}));
}

void ClientSession::onAnswer(const QByteArray& bytes) {
    const std::optional<Frame> frame = decodeFrame(bytes);
    const auto* welcome = frame ? std::get_if<Welcome>(&*frame) : nullptr;
    const bool resuming = wasOpened();
    if (!welcome || welcome->token.isEmpty() || (resuming && welcome->token != token_)) {
        end(DisconnectReason::Unknown);
        return;
    }
    // The attempt's own listeners go before attach takes the link, or later frames would still
    // reach onAnswer.
    attemptScope_.cancelAll();
    attach(std::exchange(attempt_, nullptr), welcome->received);
    if (hasEnded())
        return;
    token_ = welcome->token;
    (resuming ? resumed : opened).dispatch();
}

void ClientSession::onDialFailed() {
    // This clears attemptScope_, so the redial timer has to be set after it.
    stopDialling();
    if (wasOpened())
        scheduler().after(&attemptScope_, REDIAL_PAUSE, [this] { dial(); });
    else
        end(DisconnectReason::Unknown);
}

void ClientSession::stopDialling() {
    attemptScope_.cancelAll();
    if (const Ref<Link> link = std::exchange(attempt_, nullptr))
        link->close();
}

} // namespace zelk
