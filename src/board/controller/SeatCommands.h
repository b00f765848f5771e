#pragma once

#include "board/logic/BoardLogic.h"
#include "platform/gameserver/ServerEvent.h"
#include "platform/injection/Command.h"

// Users come, go, sit down and get up. During a game the list stays, and a player who leaves is only marked.
namespace zelk {

class Dialog;

class UserEnteredBoardCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<BoardModel> board_;
    Inject<BoardLogic> boardLogic_;
};

class UserExitedBoardCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<BoardModel> board_;
    Inject<BoardLogic> boardLogic_;
    Inject<BoardStatusChangedSignal> boardStatusChangedSignal_;
};

class SpectatorToPlayerCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<BoardModel> board_;
    Inject<BoardLogic> boardLogic_;
};

/// The server takes a seat away only for lack of coins.
class PlayerToSpectatorCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
