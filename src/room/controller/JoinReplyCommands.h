#pragma once

#include "platform/injection/Command.h"

// What the server's extension answers to joins and searches.
namespace zelk {

class Dialog;
class SceneModel;
struct BoardIDVO;

/// "q": no table passed the filters.
class QuickJoinErrorCommand : public Command {
public:
    void execute();

private:
    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
};

/// "m": the player has a game to finish elsewhere, and is offered the way back.
class NeedResumeCommand : public Command {
public:
    void execute(const BoardIDVO& vo);

private:
    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
};

/// "d": the others have voted the player off the table.
class KickedCmd : public Command {
public:
    void execute(const BoardIDVO& vo);

private:
    Inject<Dialog> dialog_;
};

/// "f": where the player that a moderator searched for sits.
class FindBoardCmd : public Command {
public:
    void execute(const BoardIDVO& vo);

private:
    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
