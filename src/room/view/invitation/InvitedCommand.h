#pragma once

#include "platform/injection/Command.h"
#include "room/model/vo/InviteVO.h"

namespace zelk {

class IQZModal;
class MyUserModel;
class SceneModel;

/// "i": shows an invitation, unless invitations are off, a join is pending, the player sits at a table, or it names
/// a place that the zone table does not have.
class InvitedCommand : public Command {
public:
    void execute(const InvitedVO& vo);

private:
    Inject<MyUserModel> me_;
    Inject<SceneModel> scene_;
    Inject<IQZModal> modal_;
};

} // namespace zelk
