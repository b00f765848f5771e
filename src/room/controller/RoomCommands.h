#pragma once

#include "platform/injection/Command.h"

// These keep the lobby's list of tables up to date.
namespace zelk {

class BoardInfosModel;
class LoadingProgress;
class SceneModel;
class ServerEvent;

/// The tables of a lobby room have arrived.
class RoomGroupSubscribedCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<BoardInfosModel> boardInfos_;
    Inject<LoadingProgress> loadingProgress_;
};

/// A table's variables or its lock have changed.
class RoomVarsUpdatedCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<BoardInfosModel> boardInfos_;
};

/// A table was opened, or someone came or went.
class UserCountChangedCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<BoardInfosModel> boardInfos_;
    Inject<SceneModel> scene_;
};

/// The last user has left a table.
class RoomRemovedCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<BoardInfosModel> boardInfos_;
    Inject<SceneModel> scene_;
};

} // namespace zelk
