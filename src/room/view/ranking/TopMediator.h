#pragma once

#include "components/PopupMediator.h"
#include "room/view/ranking/TopView.h"

namespace zelk {

class LdrModel;
class ViewedUser;

/// Leafs through the tabs, and opens the information of the player whose row is tapped. The rows' avatars follow
/// blocking and unblocking by themselves.
class TopMediator : public PopupMediator<TopView> {
private:
    void onRegister() override;
    void showTab(int index);
    void onRowTap(const MouseEvent& tap);

    Inject<LdrModel> ldrModel_;
    Inject<ViewedUser> viewedUser_;
};

} // namespace zelk
