#pragma once

#include "platform/injection/Command.h"

namespace zelk {

class IQZModal;
class MyUserModel;
class SceneModel;

/// "e": the player has no game to resume, so the quick-join filter opens for the zone that the pending join was
/// going to, if the player may enter it. The pending join ends either way.
class NotResumeCommand : public Command {
public:
    void execute();

private:
    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<IQZModal> modal_;
};

} // namespace zelk
