#pragma once

#include "platform/gameserver/Session.h"

#include <map>

namespace zelk {

/// The server's side of the greeting: turns the links that arrive into new sessions, or hands them to the sessions
/// that they resume. It keeps each session until that has ended.
class SessionServer : public Scope {
public:
    explicit SessionServer(LinkListener& listener);
    ~SessionServer();

    Signal<Ref<Session>> sessionOpened;

private:
    struct Caller {
        Ref<Link> link;
        Scope scope;
    };

    void onLink(Link* link);
    void onGreeting(Link* link, const QByteArray& bytes);
    void open(Link* link);
    void dismiss(Link* link);

    std::map<const Link*, Caller> callers_;
    std::map<QByteArray, Ref<Session>> sessions_;
};

} // namespace zelk
