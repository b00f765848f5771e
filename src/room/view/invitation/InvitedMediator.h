#pragma once

#include "components/PopupMediator.h"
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

} // namespace zelk
