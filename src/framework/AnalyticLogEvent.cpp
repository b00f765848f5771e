/*
 * Turns the client's milestones into two signals. Each kind of sign-in starts a session, which
 * resets the state that limits how often some events are logged.
 */
#include "framework/AnalyticLogEvent.h"

#include <utility>

namespace zelk::AnalyticLogEvent {

Signal<QString> eventLogged;
Signal<QString, QString> userPropertySet;

namespace {

int numberPlayComplete = 0;
bool fSelectPlay = false;

// The state is reset before the signals go out, and the user's kind is set before the event that
// it describes.
void startSession(const QString& userKind, const QString& event) {
    numberPlayComplete = 0;
    fSelectPlay = false;
    userPropertySet.dispatch(u"up_user"_s, userKind);
    eventLogged.dispatch(event);
}

} // namespace

void onLoginSuccess() {
    startSession(u"user_old"_s, u"on_login_success"_s);
}

void onLoginFbSuccess() {
    startSession(u"user_fb"_s, u"on_login_fb_success"_s);
}

void onRegisterSuccess() {
    startSession(u"user_new"_s, u"on_register_success"_s);
}

// Leaves the count and the flag alone; the next sign-in resets them.
void onLogoutSuccess() {
    eventLogged.dispatch(u"on_logout_success"_s);
}

void onPlay() {
    if (!std::exchange(fSelectPlay, true))
        eventLogged.dispatch(u"on_play"_s);
}

void onSearchBoard() {
    eventLogged.dispatch(u"on_search_board"_s);
}

void onComplete() {
    eventLogged.dispatch(u"on_complete"_s);
    ++numberPlayComplete;
    // The first and fifth games log a second event, on_complete_1 or on_complete_5.
    if (numberPlayComplete == 1 || numberPlayComplete == 5)
        eventLogged.dispatch(u"on_complete_%1"_s.arg(numberPlayComplete));
}

} // namespace zelk::AnalyticLogEvent
