#pragma once

#include "board/model/BoardModel.h"
#include "board/model/vo/SeatingVO.h"
#include "board/signals/LobbySignals.h"
#include "board/signals/TableSignals.h"
#include "platform/gameserver/ServerEvent.h"
#include "platform/injection/Command.h"

// What a table sees to beside the game: pings, kick votes and changed settings.
namespace zelk {

class Dialog;
class IConnectionService;
struct ShowTimeOutMsgSignal;

class PingPongCommand : public Command {
public:
    void execute();

private:
    Inject<IConnectionService> connection_;
};

/// "k": asks for my vote. The command waits for the answer, but no longer than the table is open.
class KickCommand : public Command {
public:
    void execute(const KickVO& vote);

private:
    bool mayVote() const;
    void onAnswer(bool agrees);

    Inject<BoardModel> board_;
    Inject<Dialog> dialog_;
    Inject<IConnectionService> connection_;
    KickVO vote_;
};

/// The settings, the scores, the kitty or the game's number have changed.
class BoardVarsUpdatedCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    /// True when the kitty was switched on or off.
    bool updateKitty();

    Inject<BoardModel> board_;
    Inject<IConnectionService> connection_;
    Inject<ScoreChangeSignal> scoreChangeSignal_;
    Inject<KittyChangedSignal> kittyChangedSignal_;
    Inject<SyncBoardConfigSignal> syncBoardConfigSignal_;
    Inject<GameNoChangedSignal> gameNoChangedSignal_;
    Inject<ShowTimeOutMsgSignal> showTimeOutMsgSignal_;
};

} // namespace zelk
