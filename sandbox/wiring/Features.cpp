// One line a feature in each list: this file merges by union.
#include "sandbox/Sandbox.h"
#include "sandbox/features/Avatars.h"
#include "sandbox/features/Bots.h"
#include "sandbox/features/ClientUpkeep.h"
#include "sandbox/features/CoinLogs.h"
#include "sandbox/features/Crowd.h"
#include "sandbox/features/FreeCoins.h"
#include "sandbox/features/Friends.h"
#include "sandbox/features/GameData.h"
#include "sandbox/features/IdlePlayers.h"
#include "sandbox/features/Invitations.h"
#include "sandbox/features/Joining.h"
#include "sandbox/features/Loans.h"
#include "sandbox/features/Lobby.h"
#include "sandbox/features/Missions.h"
#include "sandbox/features/Notices.h"
#include "sandbox/features/Payments.h"
#include "sandbox/features/Playing.h"
#include "sandbox/features/Profiles.h"
#include "sandbox/features/Rankings.h"
#include "sandbox/features/ScoreKeeping.h"
#include "sandbox/features/SignIn.h"
#include "sandbox/features/TableCustoms.h"
#include "sandbox/features/Tournaments.h"
#include "sandbox/features/Transfers.h"

namespace zelk::sandbox {

// A feature's constructor may use the features above it, and features hear each signal in this order.
void addFeatures(Sandbox& sandbox) {
    // First in the list, so its constructor can rely on no other feature, while all those below
    // may use it. Put a new feature beneath everything its constructor needs.
    sandbox.add<SignIn>();
    sandbox.add<ClientUpkeep>();
    sandbox.add<Profiles>();
    sandbox.add<Avatars>();
    sandbox.add<GameData>();
    sandbox.add<FreeCoins>();
    sandbox.add<Lobby>();
    sandbox.add<Bots>();
    sandbox.add<Crowd>();
    sandbox.add<Invitations>();
    // Where routes registered by two features fit the same request, WebBackEnd lets the one
    // registered first answer, so moving a line can also change which handler runs.
    sandbox.add<Joining>();
    sandbox.add<Playing>();
    sandbox.add<Friends>();
    sandbox.add<TableCustoms>();
    sandbox.add<IdlePlayers>();
    // For a signal such as Tables::gameEnded, a listener here runs before any listener in the
    // features below, which therefore see the changes it has made.
    sandbox.add<ScoreKeeping>();
    sandbox.add<Tournaments>();
    sandbox.add<Loans>();
    sandbox.add<Missions>();
    sandbox.add<Payments>();
    sandbox.add<Transfers>();
    sandbox.add<CoinLogs>();
    sandbox.add<Rankings>();
    // Last, so its constructor may use every other feature.
    sandbox.add<Notices>();
}

} // namespace zelk::sandbox
