#pragma once

#include "platform/injection/Command.h"

// These keep the player model up to date.
namespace zelk {

class Dialog;
class MyUserModel;
class ServerEvent;
struct RefreshCoinVO;

/// Takes the player's coins, experience and address from the user variables.
class UserVarsUpdatedCommand : public Command {
public:
    void execute(const ServerEvent& event);

private:
    Inject<MyUserModel> me_;
};

/// "c": new merit points, perhaps with a message.
class RefreshCoinCmd : public Command {
public:
    void execute(const RefreshCoinVO& vo);

private:
    Inject<MyUserModel> me_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
