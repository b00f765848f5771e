/*
 * Drives the bar where spectators ask to play and players see how many are waiting. Seat signals
 * and server events lead to one button check, which derives the buttons from the board model and
 * the stored request lists. The lists are fetched on demand: a check that finds the local user a
 * player without lists queries the server, and the reply is stored and runs the check again. Later
 * requests, acceptances and exits are applied to that stored copy.
 */
#include "board/view/popups/TinhDiemMediator.h"

#include "board/signals/LobbySignals.h"
#include "board/view/popups/XinChoiView.h"
#include "framework/IQZModal.h"
#include "framework/QZExtCmd.h"
#include "framework/QZExtEvent.h"
#include "platform/gameserver/ServerEvent.h"
#include "platform/injection/MediatorMap.h"
#include "room/model/DisplayName.h"
#include "room/services/IConnectionService.h"
#include "room/signals/ReceiveChatMsgSignal.h"

namespace zelk {

void TinhDiemMediator::onRegister() {
    view()->setVisible(false);
    view()->setPosition(10, Consts::GAME_HEIGHT - 40);

    addClickListener(view()->btnView, [this] {
        if (board_->zoneSpec.isScoreHis)
            connection_->sendExtRequest(QZExtCmd::GamesResult);
    });
    addClickListener(view()->btnReqPlay, [this] {
        // Disabled at once, so that repeated taps don't repeat the request; the next
        // checkReqPlayBtnSts enables it again if fewer than MAX_PLAYERS are seated.
        view()->btnReqPlay->setEnabled(false);
        connection_->sendExtRequest(QZExtCmd::RequestPlay);
    });
    addClickListener(view()->btnAccept,
                     [this] { injector()->get<IQZModal>()->show(make<XinChoiView>(), mediatorMap()); });

    on<SyncBoardConfigSignal>(&TinhDiemMediator::checkShow);
    on<GameNoChangedSignal>([this] { view()->txtNumber->setText(u"VÁN : "_s + QString::number(board_->gameNo())); });
    on<PlayerJoinedSignal>([this] { checkReqPlayBtnSts(); });
    on<PlayerLeavedSignal>([this] { checkReqPlayBtnSts(); });
    addContextListener(QZExtEvent::UserInBoard, &TinhDiemMediator::onUserList);
    addContextListener(QZExtEvent::RequestPlay, &TinhDiemMediator::onRequest);
    addContextListener(QZExtEvent::AcceptPlay, &TinhDiemMediator::onAccepted);
    addContextListener(ServerEvent::USER_EXIT_ROOM, &TinhDiemMediator::onUserExit, {.priority = -10});
    checkShow();
}

void TinhDiemMediator::checkShow() {
    const bool shows = board_->isReqPlayMode();
    // Has to precede the button check below, which reads the view's visibility to decide on the
    // query.
    view()->setVisible(shows);
    const bool keepsScores = shows && board_->isScoreHisMode();
    view()->txtNumber->setVisible(keepsScores);
    view()->btnView->setVisible(keepsScores);
    if (keepsScores)
        view()->txtNumber->setText(u"VÁN : "_s + QString::number(board_->gameNo()));
    // Dropping the lists when the mode ends makes a bar that shows again query the server instead
    // of counting old requests.
    if (shows)
        checkReqPlayBtnSts();
    else
        vo_.reset();
}

void TinhDiemMediator::checkReqPlayBtnSts() {
    TinhDiemView* v = view();
    v->btnReqPlay->setVisible(!board_->isPlayer());
    v->btnReqPlay->setEnabled(board_->sitCount() < BoardModel::MAX_PLAYERS);
    v->btnAccept->setVisible(board_->isPlayer());
    v->btnAccept->setEnabled(board_->isPlayer());
    // When the query goes out, the badge is left alone; onUserList comes back here with vo_ set
    // and takes the other branch.
    if (v->isVisible() && !vo_ && board_->isPlayer())
        connection_->sendExtRequest(QZExtCmd::UserInBoard);
    else
        updateNumReqUser();
}

void TinhDiemMediator::updateNumReqUser() {
    TinhDiemView* v = view();
    // Three requests and a visible accept button give a badge of 3 and an enabled button. No
    // lists, or an empty one, give nullopt, which hides the badge and disables the button.
    const qsizetype requests = vo_ ? vo_->reqUserList.size() : 0;
    const bool shows = requests > 0 && v->btnAccept->isVisible();
    v->setRequests(shows ? std::optional<int>(static_cast<int>(requests)) : std::nullopt);
    v->btnAccept->setEnabled(shows);
}

void TinhDiemMediator::onUserList(const QZExtEvent& event) {
    // A reply without lists must still count as one, or the bar would ask again at every turn of the button check.
    const auto* lists = dynamic_cast<const UserListInBoardVO*>(event.vo.get());
    vo_ = lists ? *lists : UserListInBoardVO();
    checkReqPlayBtnSts();
}

void TinhDiemMediator::onRequest(const ReqOrAcceptPlayVO& request) {
    // Until the lists have come, a request is neither recorded nor announced in the chat.
    if (!vo_)
        return;
    vo_->addReqUser(request.uid);
    checkReqPlayBtnSts();
    // The room finds users by name, and the name is the uid in decimal. A user who isn't found
    // gets no chat line.
    if (const User* user = board_->game ? board_->game->userByName(QString::number(request.uid)) : nullptr)
        signal<ReceiveChatMsgSignal>()->dispatch(displayName(*user) + u" xin chơi"_s, {ChatSender::SYSTEM});
}

void TinhDiemMediator::onAccepted(const ReqOrAcceptPlayVO& accepted) {
    if (!vo_)
        return;
    vo_->addAcceptUser(accepted.uid);
    checkReqPlayBtnSts();
}

void TinhDiemMediator::onUserExit(const ServerEvent& event) {
    if (event.room != board_->game)
        return;
    if (vo_ && event.user)
        vo_->removeUser(*event.user);
    // Runs even without lists, because the number of seated players may have changed.
    checkReqPlayBtnSts();
}

} // namespace zelk
