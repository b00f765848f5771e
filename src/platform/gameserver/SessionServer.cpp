/*
 * Holds each accepted link as a caller until its first frame decides what becomes of it. An empty
 * token opens a session, a known one resumes its session, and anything else, or silence, gets a
 * goodbye. The token is the key in `sessions_`, and the entry goes when its session fires `ended`.
 */
#include "platform/gameserver/SessionServer.h"

#include "platform/events/Scheduler.h"
#include "platform/storage/Cipher.h"

namespace zelk {
namespace {

constexpr int TOKEN_BYTES = 16;

} // namespace

SessionServer::SessionServer(LinkListener& listener) {
    listener.linkAccepted.add(this, &SessionServer::onLink);
}

SessionServer::~SessionServer() = default;

void SessionServer::onLink(Link* link) {
    Caller& caller = callers_[link];
    caller.link = link;
    link->frameReceived.add(&caller.scope, [this, link](const QByteArray& bytes) { onGreeting(link, bytes); });
    scheduler().after(&caller.scope, Session::SILENCE_LIMIT, [this, link] { dismiss(link); });
}

void SessionServer::onGreeting(Link* link, const QByteArray& bytes) {
    const std::optional<Frame> frame = decodeFrame(bytes);
    const auto* hello = frame ? std::get_if<Hello>(&*frame) : nullptr;
    if (hello && hello->token.isEmpty()) {
        open(link);
    } else if (hello && sessions_.contains(hello->token)) {
        Session* session = sessions_[hello->token];
        callers_.erase(link);
        link->send(encodeFrame(Welcome{hello->token, session->receivedCount()}));
        session->attach(link, hello->received);
    } else {
        dismiss(link);
    }
}

void SessionServer::open(Link* link) {
    const QByteArray token = Cipher::randomBytes(TOKEN_BYTES);
    const auto session = make<Session>();
    sessions_[token] = session;
    session->ended.add(this, [this, token] { sessions_.erase(token); });
    // Goes out before `attach` hands the link to the session, so that the client's first frame is
    // its token.
    link->send(encodeFrame(Welcome{token}));
    session->attach(link, 0);
    // Only now, since the session holds a reference of its own.
    callers_.erase(link);
    sessionOpened.dispatch(session);
}

void SessionServer::dismiss(Link* link) {
    link->send(encodeFrame(Goodbye{}));
    link->close();
    callers_.erase(link);
}

} // namespace zelk
