#pragma once

#include "platform/gameserver/Session.h"

namespace zelk {

/// The end of a session that dials: once at the start, and again and again after each interruption.
class ClientSession : public Session {
public:
    static constexpr Millis DIAL_TIMEOUT = 5s;
    static constexpr Millis REDIAL_PAUSE = 1s;

    /// Starts dialling. When the first attempt fails, the session ends without ever having opened.
    ClientSession(Dialer& dialer, QString host, int port);
    ~ClientSession() override;

    bool wasOpened() const { return !token_.isEmpty(); }

    Signal<> opened;
    Signal<> resumed;

private:
    void dial();
    void onAnswer(const QByteArray& bytes);
    void onDialFailed();
    void stopDialling();

    Dialer& dialer_;
    QString host_;
    int port_;
    QByteArray token_;
    Ref<Link> attempt_;
    Scope attemptScope_;
};

} // namespace zelk
