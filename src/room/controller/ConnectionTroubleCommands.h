#pragma once

#include "platform/injection/Command.h"

// What the player is told, and offered, when the session breaks or is ended.
namespace zelk {

class Connections;
class Dialog;
class IConnectionService;
class LdrModel;
class LoadingProgress;
class MyUserModel;
class ReloadOffer;
class SceneModel;
class ServerEvent;
struct CancelJoinTourSignal;
struct PlayingInAnotherAppVO;
struct ReconnectSignal;

/// The connection is gone for good.
class ConnectionLostCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    void onIdle();

    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
    Inject<ReloadOffer> reloadOffer_;
    Inject<LoadingProgress> loadingProgress_;
    Inject<CancelJoinTourSignal> cancelJoinTourSignal_;
};

/// The link has broken and is being restored, or it is back.
class SFSOnReconnectCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<Dialog> dialog_;
    Inject<ReloadOffer> reloadOffer_;
    Inject<LoadingProgress> loadingProgress_;
    Inject<CancelJoinTourSignal> cancelJoinTourSignal_;
};

/// The server has refused the login or a subscription, most likely because this client is too old.
class SFSErrorCommand : public Command {
public:
    void execute();

private:
    void onAnswer(bool reload);

    Inject<IConnectionService> connection_;
    Inject<Dialog> dialog_;
    Inject<LdrModel> ldrModel_;
    Inject<ReconnectSignal> reconnectSignal_;
};

/// A word from a moderator or the administrator.
class SFSModMsgCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<Dialog> dialog_;
};

/// "al": the account has signed in somewhere else.
class AnotherLoginCommand : public Command {
public:
    void execute();

private:
    Inject<Dialog> dialog_;
    Inject<Connections> connections_;
};

/// "pa": the player must first finish a game in another of our apps.
class PlayingAnotherAppCommand : public Command {
public:
    void execute(const PlayingInAnotherAppVO& vo);

private:
    Inject<Dialog> dialog_;
    Inject<Connections> connections_;
};

} // namespace zelk
