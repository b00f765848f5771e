#pragma once

#include "board/model/vo/SeatingVO.h"
#include "board/view/popups/PeoplePopups.h"
#include "board/view/popups/PlayerGrid.h"
#include "board/view/popups/TablePopupMediator.h"

namespace zelk {

class BoardModel;
class IConnectionService;
class KeyboardEvent;
class QZExtEvent;
class ServerEvent;
class User;
struct SceneChangedSignal;

/// Lists everyone at the table, and asks the others to vote out the one whom the player taps.
class KickMediator : public TablePopupMediator<KickView> {
public:
    static constexpr double DX = 244;
    static constexpr double DY = 65;

private:
    void onRegister() override;
    void refresh();
    void onUserList(const QZExtEvent& event);
    void onUserEnter(const ServerEvent& event);
    void onUserExit(const ServerEvent& event);

    void addUser(const User& user);
    bool hasKickRight(const User& user) const;
    bool canKick(const User& user) const;
    /// Whether I have the right.
    bool mayKick() const;
    void updateEnabled();
    void kick(const User* user);
    void layOut();

    Inject<BoardModel> board_;
    Inject<IConnectionService> connection_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    std::optional<IntList> prevPlayers_;
    std::optional<UserListInBoardVO> vo_;
    std::map<const User*, Ref<PlayerInfoView>> userViews_;
    PlayerGrid grid_{DX, DY};
};

} // namespace zelk
