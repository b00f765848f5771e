#pragma once

#include "components/PopupMediator.h"
#include "platform/injection/Command.h"
#include "room/view/invitation/InvitedView.h"

namespace zelk {

class MyUserModel;
class SceneModel;

/// Takes the player to the inviting table on "Vào bàn"; a ticked box turns invitations off, whichever button closes.
class InvitedMediator : public PopupMediator<InvitedView> {
private:
    void onRegister() override;
    void onClose() override { answer(false); }
    void answer(bool accepted);

    Inject<MyUserModel> me_;
    Inject<SceneModel> scene_;
};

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
