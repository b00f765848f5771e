#pragma once

#include "board/model/vo/SeatingVO.h"
#include "board/view/popups/PlayerGrid.h"
#include "board/view/popups/TablePopupMediator.h"
#include "board/view/popups/XinChoiView.h"

namespace zelk {

class BoardModel;
class IConnectionService;
class QZExtEvent;
class ServerEvent;
class User;
struct SceneChangedSignal;

/// Lists the spectators who asked to play, and lets one in at a tap.
class XinChoiMediator : public TablePopupMediator<XinChoiView> {
public:
    static constexpr double DX = 250;
    static constexpr double DY = 73;

private:
    void onRegister() override;
    void onUserList(const QZExtEvent& event);
    void onRequest(const ReqOrAcceptPlayVO& request);
    void onAccepted(const ReqOrAcceptPlayVO& accepted);
    void onUserExit(const ServerEvent& event);

    void addRow(const User& user);
    void accept(PlayerInfoView* row);
    void layOut();

    Inject<BoardModel> board_;
    Inject<IConnectionService> connection_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    std::optional<UserListInBoardVO> vo_;
    /// By uid, in the order in which they came.
    std::vector<std::pair<int, Ref<PlayerInfoView>>> userViews_;
    PlayerGrid grid_{DX, DY};
};

} // namespace zelk
