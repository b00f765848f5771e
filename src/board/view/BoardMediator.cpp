/*
 * Turns the table's signals into views, and the owner's press on the start button into a request
 * to the server. onRegister() mediates the fixed children and subscribes before it lets the flow
 * join. From then on `playerViews` follows `board_->players` index by index, the deal signal
 * clears the old cards, and the start signal puts out the stock and, for a player, the hand and
 * the action bar. updateButtons() works out the buttons from the board afresh at each call.
 */
#include "board/view/BoardMediator.h"

#include "board/card/CardSprites.h"
#include "board/components/Seat.h"
#include "board/logic/BoardFlow.h"
#include "board/logic/BoardLogic.h"
#include "board/model/ViewPos.h"
#include "board/view/CardGivingView.h"
#include "board/view/HaZelkWaySelectView.h"
#include "board/view/MyCardsView.h"
#include "board/view/NocView.h"
#include "board/view/OnBoardActionsView.h"
#include "board/view/PlayerView.h"
#include "board/view/SumUpView.h"
#include "board/view/TimeCounterView.h"
#include "board/view/popups/CalcScoreHisSelectView.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "framework/QZExtCmd.h"
#include "platform/gameserver/ServerEvent.h"
#include "platform/injection/MediatorMap.h"
#include "room/model/SceneModel.h"
#include "room/services/IConnectionService.h"

namespace zelk {

namespace {

constexpr StaticText DEAL_VIEW = u"CardGivingView";
constexpr StaticText STOCK_VIEW = u"NocView";
constexpr StaticText ACTIONS_VIEW = u"OnBoardActionsView";
constexpr StaticText NEW_PLAYER_QUESTION =
    u"Bàn chơi có người mới vào.\nĐiểm sẽ được tính lại từ đầu.\nBạn có muốn bắt đầu ván mới không?";

} // namespace

void BoardMediator::onRegister() {
    // The children hear of the stage only after the root has, which is too late for the first seats.
    mediatorMap()->createMediator(view()->managerView);
    mediatorMap()->createMediator(view()->boardInfos);
    mediatorMap()->createMediator(view()->tinhDiemView);
    mediatorMap()->createMediator(view()->btnChat);

    addClickListener(view()->btnStart, &BoardMediator::onStartPressed);
    addClickListener(view()->btnInvite, [this] { signal<ShowSubMenuSignal>()->dispatch(u"invite"_s); });
    followSeats();
    followGame();
    // The handlers above are in place first, so that signals sent while joining reach them.
    flow_->onBoardJoined();
    updateButtons();
}

void BoardMediator::onRemove() {
    // The dialog may be showing something else, so it is hidden only for this table's question,
    // recognised by its text. An answer to that question would call back into this mediator.
    if (dialog_->isShowing() && dialog_->txtMsg->text() == QString(NEW_PLAYER_QUESTION))
        dialog_->hide();
    notify(std::nullopt);
    view()->dispose();
}

void BoardMediator::followSeats() {
    on<PlayerJoinedSignal>(&BoardMediator::onPlayerJoined);
    on<PlayerLeavedSignal>(&BoardMediator::onPlayerLeavedWhenNotPlaying);
    on<SeatChangedSignal>([this](int index) { view()->playerViews.at(index)->updatePos(); });
    addContextListener(ServerEvent::ROOM_VARIABLES_UPDATE, &BoardMediator::onRoomVariablesUpdate);
}

void BoardMediator::followGame() {
    on<AddTimeCounterSignal>([this](const ShowTimeCounterVO& counter) {
        // Inserted at the index of `managerView`, the countdown lands just beneath it and so
        // behind the seats and cards.
        view()->addChildAt(make<TimeCounterView>(counter), view()->getChildIndex(view()->managerView));
    });
    on<BoardStatusChangedSignal>(&BoardMediator::updateButtons);
    on<CardsDealtSignal>(&BoardMediator::onCardsDealt);
    on<GameStartingSignal>(&BoardMediator::onStartGame);
    on<SelectHaWaySignal>([this](const rules::Ways& ways) {
        showView(make<HaZelkWaySelectView>(ways), u"HaZelkWaySelectView"_s, ViewSlot::LAY_DOWN, true);
    });
    on<ShowSumUpSignal>([this](const SumUpVO& summary) {
        showView(make<SumUpView>(summary, makeSumUpRows(summary, *board_), board_->myIdx, scene_->inTour()),
                 u"SumUpView"_s, ViewSlot::SUM_UP);
    });
}

void BoardMediator::onPlayerJoined(int index) {
    const Ref<PlayerView> seat = make<PlayerView>(board_->players.at(index), sprites_, scene_->inTour());
    view()->playerViews.push_back(seat);
    showView(seat, u"PlayerView%1"_s.arg(index));
    updateButtons();
}

void BoardMediator::onPlayerLeavedWhenNotPlaying(int index) {
    // Removed by pointer, as a view keeps the name it joined under while its index moves: once
    // seat 1 is gone, PlayerView2 stands at index 1. The erase comes second because the vector
    // holds the reference being passed.
    signal<RemoveViewSignal>()->dispatch(view()->playerViews.at(index), {});
    view()->playerViews.erase(view()->playerViews.begin() + index);
    updateButtons();
    removeViews({DEAL_VIEW, MyCardsView::NAME});
}

// A coin is refreshed only on seats that are marked dis() and whose uid equals the name of a kept
// user.
void BoardMediator::onRoomVariablesUpdate(const ServerEvent& event) {
    if (event.room != board_->game)
        return;
    if (event.changedVars.contains(Consts::VAR_SITCOUNT))
        updateButtons();
    if (!event.changedVars.contains(Consts::VAR_NAME_DIS))
        return;
    // A player who has left the room no longer has variables of their own there.
    for (const User* kept : boardLogic_->keptPlayers())
        for (PlayerView* seat : view()->playerViews)
            if (seat->p->dis() && seat->p->uid() == kept->name)
                seat->avatar->updateCoin(coinOf(*kept));
}

void BoardMediator::updateButtons() {
    const int seated = board_->sitCount();
    const bool isWaiting = board_->status == BoardStatus::WAITING && !board_->isPlaying();
    view()->btnStart->setVisible(isWaiting && board_->isBoardOwner() && seated >= Consts::MIN_PLAYER_TO_START_GAME);
    view()->btnInvite->setVisible(isWaiting && seated < BoardModel::MAX_PLAYERS);
    view()->btnInvite->setPosition(ViewPos::BTN_POS(seated < 3 ? Seat::RIGHT : Seat::LEFT));
}

// Starts at once when there are no scores to carry on, or when nobody is new or missing. A
// newcomer is checked before a missing player. Say 5, 8 and 9 have scores and played the last
// game: with 5 and 8 seated the owner chooses how to score, while 5, 8 and 12 bring the new-player
// question, though 9 is missing too.
void BoardMediator::onStartPressed() {
    if (!board_->isBoardOwner() || board_->status != BoardStatus::WAITING)
        return;
    const std::optional<ScoreVO> scores = board_->getScoreVO();
    const bool hasScores = board_->isScoreHisMode() && board_->gameNo() > 0 && scores && !scores->uids.isEmpty();
    if (!hasScores)
        return requestStart();
    if (!hasNewUser(*scores))
        return hasLostPlayer() ? askHowToScore() : requestStart();

    const auto onAnswer = [this](bool deals) {
        if (deals)
            requestStart();
        else
            updateButtons();
    };
    dialog_->show(NEW_PLAYER_QUESTION, Dialog::DEFAULT_TITLE, {u"Chia bài"_s, u"Đóng"_s}, {this, onAnswer});
}

bool BoardMediator::hasNewUser(const ScoreVO& scores) const {
    return std::ranges::any_of(board_->players,
                               [&](const QZPlayer* player) { return !scores.uids.contains(player->uid().toInt()); });
}

bool BoardMediator::hasLostPlayer() const {
    // With no record of a previous game the list is empty and nobody counts as missing.
    return std::ranges::any_of(board_->getPrevPlayers().value_or(IntList()), [&](int uid) {
        return std::ranges::none_of(board_->players,
                                    [&](const QZPlayer* player) { return player->uid().toInt() == uid; });
    });
}

void BoardMediator::askHowToScore() {
    const auto onAnswer = [this](bool dealt) {
        if (!dealt)
            return updateButtons();
        // No request leaves from here: this handler only hides the button and the countdown, as
        // requestStart() does after sending its own.
        view()->btnStart->setVisible(false);
        signal<HideTimeCounterSignal>()->dispatch();
    };
    modal_->show(make<CalcScoreHisSelectView>(onAnswer), mediatorMap());
}

void BoardMediator::requestStart() {
    connection_->sendExtRequest(QZExtCmd::Start);
    // Hidden without waiting for an answer, so a second press cannot repeat the request unless
    // updateButtons() has shown the button again.
    view()->btnStart->setVisible(false);
    signal<HideTimeCounterSignal>()->dispatch();
}

void BoardMediator::onCardsDealt() {
    removeViews({DEAL_VIEW, MyCardsView::NAME});
    sprites_->clear();
    // A resumed game has no deal to animate; onStartGame() then finds no hand and makes one.
    if (!board_->resuming)
        showView(make<CardGivingView>(), DEAL_VIEW);
}

void BoardMediator::onStartGame() {
    removeViews({DEAL_VIEW, STOCK_VIEW, ACTIONS_VIEW});
    const Ref<NocView> stock = make<NocView>();
    showView(stock, STOCK_VIEW);
    if (!board_->isPlayer())
        return;

    view()->playerViews.at(board_->myIdx)->avatar->setVisible(false);
    // The deal has shown the hand, unless I have missed the deal or the start has cut it short.
    if (const std::vector<MyCardsView*> hands = view()->managerView->childrenOf<MyCardsView>(); hands.empty()) {
        showView(make<MyCardsView>(), MyCardsView::NAME);
    } else {
        // The hand from the deal was shown before the stock. Swapping the two gives the order of
        // the other branch, where the hand is shown second.
        view()->managerView->swapChildren(hands.front(), stock);
        signal<SpreadCardsAnimationSignal>()->dispatch();
    }
    showView(make<OnBoardActionsView>(), ACTIONS_VIEW);
}

void BoardMediator::removeViews(const QStringList& names) {
    for (const QString& name : names)
        signal<RemoveViewSignal>()->dispatch(nullptr, name);
}

} // namespace zelk
