/*
 * Binds one seat's view to its player: it fills the avatar once, then follows signals and server
 * events. Many of these concern the whole table, so the handlers compare a uid or a player index
 * with this seat before they act. Eating takes two steps: the seat's discard is made draggable,
 * and dragging it only dispatches RequireEatCardSignal, which OnBoardActionsMediator checks and
 * sends. An accusation goes from here straight to playLogic_.
 */
#include "board/view/PlayerMediator.h"

#include "board/card/CardSprites.h"
#include "board/model/CacheModel.h"
#include "board/signals/LobbySignals.h"
#include "components/Colors.h"
#include "framework/AppMsg.h"
#include "framework/QZExtEvent.h"
#include "framework/QZMsg.h"
#include "framework/QZTheme.h"
#include "framework/QZUtils.h"
#include "framework/TipUtil.h"
#include "platform/gameserver/ServerEvent.h"
#include "room/model/DisplayName.h"
#include "room/model/ViewedUser.h"
#include "room/services/IReportService.h"
#include "room/signals/ReceiveChatMsgSignal.h"

namespace zelk {

namespace {

// Two wrong accusations still leave the right to accuse; at three it is gone.
constexpr int MAX_WRONG_ACCUSATIONS = 3;
// With a stake of 500, accusing takes 1,500 coins, and exactly 1,500 is enough. The product is
// computed as qint64, so a high stake does not overflow an int.
constexpr int STAKES_TO_ACCUSE = 3;

} // namespace

void PlayerMediator::onRegister() {
    followAvatar();
    followTurns();
    on<ReceiveChatMsgSignal>(&PlayerMediator::onChat);
    on<SumUpSignal>(&PlayerMediator::onSumUp);
}

void PlayerMediator::followAvatar() {
    SeatAvatarView* avatar = view()->avatar;
    avatar->updateData(player().name(), player().coin());
    avatar->updateStatus(player().dis());
    // The present state is shown by hand first, because ScoreChangeSignal reports only later
    // changes.
    showScore(board_->getScoreVO(), board_->isScoreHisMode());
    loadPicture();

    for (DisplayObject* opener : std::initializer_list<DisplayObject*>{avatar->ldrPicture, avatar->status})
        addClickListener(opener, [this] { viewedUser_->open(player().uid(), player().ip()); });
    addContextListener(ServerEvent::USER_VARIABLES_UPDATE, [this, avatar](const ServerEvent& event) {
        // The server user's name is compared with the uid, so it serves as an id here; the name to
        // show comes from displayName().
        if (event.user && event.user->name == player().uid())
            avatar->updateData(displayName(*event.user), coinOf(*event.user));
    });
    on<PlayerStatusChangedSignal>([this, avatar] { avatar->updateStatus(player().dis()); });
    on<ScoreChangeSignal>(&PlayerMediator::showScore);
    on<AvatarChangeSignal>([this](int uid, int date) {
        // A changed picture has to bypass the cache, or the old one would be shown again; passing
        // true also replaces the cached copy.
        if (uid == player().uid().toInt())
            loadPicture(date, true);
    });
}

void PlayerMediator::followTurns() {
    // A seat starts its clock only for its own index, while RemoveClockSignal and StopClockSignal
    // stop the clock at whichever seat hears them.
    on<ShowClockSignal>([this](const ClockVO& clock) {
        if (clock.uIdx == playerIdx())
            view()->avatar->clock->startClock(clock.timeLeft);
    });
    on<RemoveClockSignal>([this] {
        view()->avatar->clock->stopClock();
        view()->rightHandZone->clearCanEatCard();
    });
    on<StopClockSignal>([this] { view()->avatar->clock->stopClock(); });
    // The placeholder marks where my own card will land, so it stays hidden at the other seats
    // even when canDrop is true.
    on<CanDropToPlayCardSignal>([this](bool canDrop) { view()->playCardHolder->setVisible(canDrop && isMine()); });

    on<CanDragToEatSignal>(&PlayerMediator::onCanDragToEat);
    // Before a play moves any card, or an eaten one would keep its frame and could be dragged out of its meld.
    for (const QZExtEvent::Code code : {QZExtEvent::Play, QZExtEvent::U})
        addContextListener(code, [this] { view()->rightHandZone->clearCanEatCard(); }, {.priority = 1});

    on<RequestPlaySignal>(&PlayerMediator::updateBtnBatBao);
    addClickListener(view()->btnBatBao, &PlayerMediator::onBatBao);
    view()->btnBatBao->addEventListener(MouseEvent::ROLL_OVER, this,
                                        [this] { TipUtil::showTip(view()->btnBatBao, AppMsg::BATBAOOVER); });
}

void PlayerMediator::loadPicture(qint64 date, bool updateCache) {
    // A cached picture ends the call without a request, unless updateCache asks for a fresh one.
    if (const QImage cached = cache_->cacheAva(player().uid()); !updateCache && !cached.isNull()) {
        view()->avatar->ldrPicture->show(cached);
        return;
    }
    const auto onLoaded = [this, updateCache](const QImage& picture) {
        // A failed load gives a null image; the shown picture and the cache are then left as they
        // are.
        if (picture.isNull())
            return;
        view()->avatar->ldrPicture->show(picture);
        cache_->cacheAvatar(player().uid(), picture, updateCache);
    };
    loading_.cancelAll();
    QZUtils::loadAvatar(reportService_->getAvatarUrl(player().uid().toInt(), u"m"_s, date), {&loading_, onLoaded});
}

void PlayerMediator::showScore(const std::optional<ScoreVO>& scores, bool isScoreHisMode) {
    // Without scores, or outside the score mode, the view gets 0 and false, and scores is not
    // dereferenced.
    const bool isShown = isScoreHisMode && scores;
    view()->avatar->updateScore(isShown ? scores->scoreOf(player().uid().toInt()) : 0, isShown);
}

void PlayerMediator::onChat(const QString& line, const ChatSender& sender) {
    // Lines of another kind, such as the results that SumUpMediator dispatches as SUM_UP, raise no
    // bubble.
    if (sender.kind != ChatSender::OTHER || sender.uid != player().uid())
        return;
    const Rgb color = QZUtils::isMod(sender.uid) ? QZTheme::COLOR_MOD_TEXT : Colors::BLACK;
    // The line starts with the sender's name and one separating character, and both are cut off:
    // for a name of 2 characters the text starts at index 3.
    view()->bubbleChat->showMsg(player().seat, line.mid(sender.name.size() + 1), color);
}

void PlayerMediator::onCanDragToEat(bool canEat, int feederIdx, const std::optional<rules::QZCard>& card) {
    if (feederIdx != playerIdx())
        return;
    // Permission without a card counts as no permission, and clears the frame as well.
    if (canEat && card) {
        const auto eat = [this] { signal<RequireEatCardSignal>()->dispatch(); };
        view()->rightHandZone->onCanDragToEatSignal(sprites_->of(card->v), {this, eat});
    } else {
        view()->rightHandZone->clearCanEatCard();
    }
}

void PlayerMediator::onSumUp(const SumUpVO& summary) {
    // An index of -1 or one beyond the list shows nothing. std::ssize keeps the comparison signed,
    // and my own seat is skipped.
    if (const int index = playerIdx(); !isMine() && index >= 0 && index < std::ssize(summary.cardHolders))
        view()->showRemainingHand(summary.cardHolders[index]);
}

void PlayerMediator::updateBtnBatBao(const PlayVO& play) {
    // Accusing makes sense only to a player, at another seat, in a zone that lets illegal plays
    // through.
    if (!board_->isPlayer() || !board_->zoneSpec.canIllegalPlay || isMine())
        return;
    const bool isOver = play.nextActType == PlayVO::ACT_NONE || play.nextActType == PlayVO::ACT_U;
    // Eating raises suspicion, and so does a discard by a player who has eaten before. If seat 1
    // eats and seat 2 then draws, neither branch below applies at seat 1, so its button stays
    // offered.
    const bool isSuspect = play.uIdx == playerIdx() && (play.actType == PlayVO::ACT_EAT ||
                                                        (play.actType == PlayVO::ACT_DANH && player().numEatCards > 0));
    if (isSuspect && !isOver)
        view()->btnBatBao->offer(true);
    else if (isOver || board_->isVongHa())
        view()->btnBatBao->offer(false);
}

void PlayerMediator::onBatBao() {
    // The button goes away even if the accusation is turned down below; the next suspect play at
    // this seat offers it again.
    view()->btnBatBao->setVisible(false);
    const QZPlayer* me = board_->myPlayer();
    // myPlayer() may be null, and both checks below read from it.
    if (!me)
        return;
    if (me->numBatBaoSai >= MAX_WRONG_ACCUSATIONS) {
        notify(QString(AppMsg::BATBAOMORETHAN3TIMES));
    } else if (me->coin() < qint64{STAKES_TO_ACCUSE} * board_->stake()) {
        notify(QZMsg::join(AppMsg::BATBAOLESSTHAN3CUOC, board_->currency()));
    } else {
        PlayVO accusation(PlayVO::ACT_BAT_BAO, board_->myIdx);
        accusation.biBaoUidx = playerIdx();
        playLogic_->sendBatBao(accusation);
    }
}

} // namespace zelk
