/*
 * Joins the client to a sandbox of servers and takes its player from the login form to a room or
 * table. The steps build on each other: signing in waits for the form, and a table is joined only
 * once its room has been.
 */
#include "support/Journey.h"

#include "platform/http/Json.h"
#include "room/model/SceneModel.h"
#include "room/services/IConnectionService.h"
#include "room/view/account/LoginView.h"

namespace zelk {

Journey::Journey(const JourneyOptions& options)
    : App({.window = options.window, .start = false}),
      sandbox(options.sandbox),
      player(sandbox.accounts.add(options.player)),
      password(options.player.password) {
    // The services and settings must be in place before `start`, which builds the client from
    // them.
    sandbox.plugInto(platform.services);
    settings = Settings::parse(Json::write(sandbox.clientSettings()));
    if (options.begin == JourneyOptions::Begin::NotStarted)
        return;
    start();
    if (options.begin == JourneyOptions::Begin::SignedIn)
        signIn();
    else
        waitForLoginForm();
}

Journey::~Journey() {
    // The sandbox is destroyed before the base class, which holds the client, so the client is
    // stopped while its servers still exist.
    stop();
}

void Journey::waitForLoginForm() {
    // `sees` comes first because `find` throws when there is no form. The form may show while its
    // button is still covered, hence `reach`.
    waitUntil([this] { return sees<LoginFormView>() && reach(find<LoginFormView>()->btnLogin); });
    settle();
}

void Journey::signIn() {
    waitForLoginForm();
    const auto* form = find<LoginFormView>();
    type(form->txtUsername, player.name);
    type(form->txtPass, password);
    tap(form->btnLogin);
    waitUntilOnline();
}

void Journey::waitUntilOnline() {
    waitUntil([this] { return get<IConnectionService>()->mySelf() != nullptr; });
    wait(100ms);
}

SceneModel& Journey::scene() const {
    return *get<SceneModel>();
}

void Journey::goToRoom(int zone, int room) {
    scene().joinRoom(zone, room);
    waitForJoin();
}

void Journey::goToTable(int zone, int room, int table) {
    goToRoom(zone, room);
    scene().joinBoard(table);
    waitForJoin();
}

void Journey::waitForJoin() {
    waitUntil([this] { return !scene().isJoining(); });
    wait(0ms);
}

void Journey::push(const QString& command, const DataObject& params) {
    sandbox.game.push(player, command, params);
    wait(0ms);
}

} // namespace zelk
