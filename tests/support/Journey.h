#pragma once

#include "sandbox/Sandbox.h"
#include "support/App.h"

namespace zelk {

class SceneModel;

struct JourneyOptions {
    enum class Begin { NotStarted, AtLogin, SignedIn };

    QSize window{960, 620};
    /// Before `SignedIn` there is time to script the sandbox and the platform; go on with `start` and `signIn`.
    Begin begin = Begin::SignedIn;
    sandbox::NewAccount player{.name = u"Minh Anh"_s, .password = u"hoa sen 75"_s, .coins = 5'000'000};
    /// A still lobby, unless a test asks for a lively one.
    sandbox::Options sandbox{.crowd = false, .lobbyPeriod = 0ms};
};

/// The real client and a sandbox in one process, on one stepped clock, with an account to play as.
class Journey : public App {
public:
    explicit Journey(const JourneyOptions& options = {});
    ~Journey();

    /// Types the name and the password into the login form, and waits for the game data.
    void signIn();
    void waitForLoginForm();
    void waitUntilOnline();

    /// These go through the scene model, for journeys that are about something else than the way there.
    void goToRoom(int zone, int room);
    void goToTable(int zone, int room, int table);
    SceneModel& scene() const;

    /// Has the game server send the player an extension response, and lets it arrive.
    void push(const QString& command, const DataObject& params = {});

    sandbox::Sandbox sandbox;
    sandbox::Account& player;
    const QString password;

private:
    void waitForJoin();
};

} // namespace zelk
