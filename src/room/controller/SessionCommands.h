#pragma once

#include "platform/injection/Command.h"

// How a session comes up after the web login, and how it is started anew.
namespace zelk {

class Connections;
class Dialog;
class IApi;
class IConnectionService;
class LdrModel;
class LoadingProgress;
class MultiLoginPreventor;
class MyUserModel;
class SceneModel;
class ServerEvent;
struct ApiReply;
struct ApplyJoinSignal;
struct LoginSignal;

/// Gives the player model the identity of a fresh login.
class StartupCommand : public Command {
public:
    void execute();

private:
    Inject<MyUserModel> me_;
    Inject<LdrModel> ldrModel_;
    Inject<MultiLoginPreventor> multiLoginPreventor_;
};

/// The first step of every join: connects what is not connected. Going to the entrance needs no connection.
class CheckConnToJoinCommand : public Command {
public:
    void execute();

private:
    Inject<SceneModel> scene_;
    Inject<Connections> connections_;
    Inject<IConnectionService> connection_;
    Inject<ApplyJoinSignal> applyJoinSignal_;
};

/// Logs in to the game server once it is connected. A failed connection is not reported.
class ConnectionCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<IConnectionService> connection_;
    Inject<MyUserModel> me_;
    Inject<LdrModel> ldrModel_;
};

/// Sends the join that has waited for the server login.
class LoggedinCommand : public Command {
public:
    void execute();

private:
    Inject<SceneModel> scene_;
    Inject<ApplyJoinSignal> applyJoinSignal_;
};

/// "Tải lại": drops both connections and signs in again with the remembered credentials.
class ReconnectCommand : public Command {
public:
    void execute();

private:
    void onReply(const ApiReply& reply);

    Inject<SceneModel> scene_;
    Inject<Connections> connections_;
    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loadingProgress_;
    Inject<LoginSignal> loginSignal_;
};

} // namespace zelk
