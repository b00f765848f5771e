#pragma once

#include "board/view/popups/PeoplePopups.h"
#include "board/view/popups/PlayerGrid.h"
#include "board/view/popups/TablePopupMediator.h"

namespace zelk {

class BoardModel;
class IConnectionService;
struct BoardStatusChangedSignal;
struct SceneChangedSignal;
struct WaitingUserVO;
struct WaitingUsersVO;

/// Subscribes to the lobby's idle players while open, and invites each of them at most once.
class InviteMediator : public TablePopupMediator<InviteView> {
public:
    static constexpr double DX = 244;
    static constexpr double DY = 65;

private:
    void onRegister() override;
    void onRemove() override;
    void subscribe();
    void onList(const WaitingUsersVO& list);
    void onNotice(const WaitingUserVO& user);
    void addUser(const WaitingUserVO& user);
    void invite(int uid);
    void layOut();

    Inject<BoardModel> board_;
    Inject<IConnectionService> connection_;
    Inject<BoardStatusChangedSignal> boardStatusChangedSignal_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    /// By user id, in the order in which they came.
    std::vector<std::pair<int, Ref<PlayerInfoView>>> userViews_;
    bool isSubscribed_ = false;
    PlayerGrid grid_{DX, DY};
};

} // namespace zelk
