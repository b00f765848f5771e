#pragma once

#include "board/model/vo/SeatingVO.h"
#include "board/view/TableMediator.h"
#include "board/view/popups/TinhDiemView.h"

namespace zelk {

class IConnectionService;
class QZExtEvent;
class ServerEvent;

/// Keeps the table's lists of requests while the bar shows, and the buttons that they call for.
class TinhDiemMediator : public TableMediator<TinhDiemView> {
private:
    void onRegister() override;
    void checkShow();
    void checkReqPlayBtnSts();
    void updateNumReqUser();

    void onUserList(const QZExtEvent& event);
    void onRequest(const ReqOrAcceptPlayVO& request);
    void onAccepted(const ReqOrAcceptPlayVO& accepted);
    void onUserExit(const ServerEvent& event);

    Inject<IConnectionService> connection_;
    std::optional<UserListInBoardVO> vo_;
};

} // namespace zelk
