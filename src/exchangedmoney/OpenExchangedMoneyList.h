#pragma once

#include "platform/events/Signal.h"
#include "platform/injection/Command.h"

namespace zelk {

class Dialog;
class IApi;
class IQZModal;
class LoadingProgress;
class MyUserModel;

/// Asks for the newest page of the player's coin history, and shows the history with it.
struct OpenExchangedMoneyListSignal : Signal<> {};

class OpenExchangedMoneyListCommand : public Command {
public:
    void execute();

private:
    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
    Inject<MyUserModel> me_;
};

} // namespace zelk
