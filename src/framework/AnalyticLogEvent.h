#pragma once

#include "platform/Literals.h"
#include "platform/events/Signal.h"

/// The milestones of a session, for an analytics service to listen to. The client itself sends them nowhere.
namespace zelk::AnalyticLogEvent {

/// With the event's name.
extern Signal<QString> eventLogged;
/// With the property's name and value.
extern Signal<QString, QString> userPropertySet;

// These three start a new session.
void onLoginSuccess();
void onLoginFbSuccess();
void onRegisterSuccess();

void onLogoutSuccess();
/// A room or quick play was chosen; logged once a session.
void onPlay();
void onSearchBoard();
/// A game has ended.
void onComplete();

} // namespace zelk::AnalyticLogEvent
