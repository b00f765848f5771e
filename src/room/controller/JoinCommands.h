#pragma once

#include "platform/injection/Command.h"

// The second half of the join pipeline: the request, and the server's answer.
namespace zelk {

class Dialog;
class IConnectionService;
class SceneModel;
class ServerEvent;
struct NormalJoinVO;

/// Sends the request of the pending join.
class ApplyJoinCommand : public Command {
public:
    void execute();

private:
    void goTo(const NormalJoinVO& place);

    Inject<SceneModel> scene_;
    Inject<IConnectionService> connection_;
};

/// Completes the pending join with the room or table that the server has put the player in.
class RoomJoinedCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<SceneModel> scene_;
    Inject<IConnectionService> connection_;
};

/// Follows the player out of a room: on to the pending place, or else back to the entrance.
class UserExitedRoomCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<SceneModel> scene_;
    Inject<IConnectionService> connection_;
};

/// Tells why the server refused a room.
class JoinErrorCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
