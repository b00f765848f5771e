/*
 * Turns the requests in each play and the running clock into button states, and turns clicks,
 * drops and time-outs back into moves. A request passes through onRequestPlay(), which either
 * answers by itself or offers buttons. A move then passes its checks and leaves through send(),
 * confess() or goOut(), which switch the buttons off before handing it to playLogic_. The card
 * being tried travels in play_->playLiftedCard, which has to be filled before discard() runs.
 */
#include "board/view/OnBoardActionsMediator.h"

#include "board/view/HaGuiView.h"
#include "framework/AppMsg.h"
#include "platform/events/Scheduler.h"

namespace zelk {

using rules::MessageVO;

void OnBoardActionsMediator::onRegister() {
    me_ = board_->myPlayer();
    wireButtons();
    // disableAll() takes btnU with it, so btnU has to be enabled after this call, not before.
    view()->disableAll();
    view()->btnU->setEnabled(true);
    // While a game is being resumed the bar stays hidden, until ResumeCompletedSignal shows it.
    view()->setVisible(!board_->resuming);

    on<RequestPlaySignal>(&OnBoardActionsMediator::onRequestPlay);
    on<CallPlayCardSignal>([this] {
        // A second card may be dropped before the first one's echo has come.
        if (view()->btnDanh->isEnabled())
            discard();
    });
    on<RequireEatCardSignal>([this] {
        if (view()->btnEat->isEnabled())
            eat();
    });
    on<ShowMyClockSignal>(&OnBoardActionsMediator::onShowMyClock);
    on<RemoveClockSignal>([this] {
        // The scheduled time-out goes together with the shown clock here; StopClockSignal below
        // stops the shown clock alone.
        timeOuts_.cancelAll();
        view()->myClock->stopClock();
    });
    on<StopClockSignal>([this] { view()->myClock->stopClock(); });
    on<DrawCardSignal>([this] { view()->btnDraw->setVisible(board_->nocNumbers > 0); });
    on<StopPlaySignal>([this](const std::optional<PlayVO>& play) {
        // Another player's move leaves btnU as it was, while my own move, or a signal without a
        // play, turns it off too.
        if (play && play->uIdx != board_->myIdx)
            view()->disablePlayButtons();
        else
            view()->disableAll();
    });
    on<SumUpSignal>([this] {
        view()->disableAll();
        view()->btnDraw->setVisible(false);
    });
    once<ResumeCompletedSignal>([this] {
        view()->btnU->setEnabled(true);
        view()->setVisible(true);
    });
    leaveOn<StopGameSignal>();
}

void OnBoardActionsMediator::wireButtons() {
    addClickListener(view()->btnDraw, [this] { send(PlayVO(PlayVO::ACT_DRAW, board_->myIdx)); });
    addClickListener(view()->btnEat, &OnBoardActionsMediator::eat);
    addClickListener(view()->btnDanh, [this] {
        // discard() reads playLiftedCard, not liftedCard, so a click copies the lifted cards
        // first. The handler of CallPlayCardSignal copies nothing and relies on the field being
        // filled already.
        play_->playLiftedCard = play_->liftedCard;
        discard();
    });
    addClickListener(view()->btnHa, &OnBoardActionsMediator::layDown);
    addClickListener(view()->btnU, &OnBoardActionsMediator::goOut);
    addClickListener(view()->btnArrange, [this] { signal<ArrangeCardSignal>()->dispatch(); });
    view()->btnArrange->offer(board_->zoneSpec.autoSortCard);
    view()->btnHa->setScene(board_->zoneSpec.autoSortCard ? QString() : u"1"_s);
}

void OnBoardActionsMediator::onRequestPlay(const PlayVO& play) {
    const bool isMine = play.nextUIdx == board_->myIdx;
    // Nothing is offered when another player is next, or when the request is for no act or for
    // ACT_U. An ACT_U meant for me is answered without a click, except while resuming.
    if (!isMine || play.nextActType == PlayVO::ACT_NONE || play.nextActType == PlayVO::ACT_U) {
        if (isMine && play.nextActType == PlayVO::ACT_U && !board_->resuming)
            answerGoingOutCheck();
        signal<EnableGuiSignal>()->dispatch(false);
        view()->disablePlayButtons();
        return;
    }

    me_->updateTroiCards();
    // When my own lay-down is followed by another request to lay down, the confession and the help
    // are skipped and only the buttons are offered again.
    const bool followsMyLayDown = play.uIdx == board_->myIdx && play.actType == PlayVO::ACT_HA_GUI;
    if (play.nextActType == PlayVO::ACT_HA_GUI && !followsMyLayDown) {
        // This returns before offer(), so the buttons that confess() turned off stay off.
        if (me_->isBao)
            return confess(PlayVO());
        helpToLayDown();
    }
    offer(play.nextActType);
}

void OnBoardActionsMediator::offer(int actType) {
    view()->btnU->setEnabled(true);
    // Any other act type changes nothing but btnU.
    if (actType != PlayVO::ACT_DRAW && actType != PlayVO::ACT_DANH && actType != PlayVO::ACT_HA_GUI)
        return;
    view()->btnDraw->setEnabled(actType == PlayVO::ACT_DRAW);
    view()->offerEatOrDiscard(actType == PlayVO::ACT_DRAW);
    if (actType == PlayVO::ACT_HA_GUI) {
        view()->btnHa->setEnabled(true);
        play_->liftedMulti = true;
        if (!me_->zelks.empty())
            signal<EnableGuiSignal>()->dispatch(true);
    } else if (actType == PlayVO::ACT_DRAW) {
        // The last player's lay-down has just enabled the meld rows, which take nothing before I have drawn.
        signal<EnableGuiSignal>()->dispatch(false);
    }
}

void OnBoardActionsMediator::helpToLayDown() {
    if (!board_->zoneSpec.autoHaGui) {
        if (!board_->resuming)
            notify(QString(AppMsg::HAGUI));
        return;
    }
    // An empty plan gives only a message; otherwise the plan is shown in a HaGuiView.
    const rules::Plan plan = playLogic_->autoHaGui();
    if (plan.empty())
        notify(QString(AppMsg::NOTFOUNDHAGUI));
    else
        showView(make<HaGuiView>(plan, *me_), u"HaGuiView"_s, ViewSlot::LAY_DOWN, true);
}

void OnBoardActionsMediator::answerGoingOutCheck() {
    const PlayVO play = playLogic_->getUInfo();
    if (play.uType == EndReason::U_LAO)
        confess(play);
    else
        playLogic_->sendU(play);
}

void OnBoardActionsMediator::onShowMyClock(Millis time) {
    // Rounding down makes the time-out fire early rather than late: 9,700 ms become 9,000 ms for
    // both the shown clock and the scheduled call.
    const Millis wholeSeconds = std::chrono::floor<std::chrono::seconds>(time);
    view()->myClock->startClock(wholeSeconds);
    scheduler().after(&timeOuts_, wholeSeconds, [this] { onTimeOut(); });
}

void OnBoardActionsMediator::onTimeOut() {
    const std::optional<PlayVO>& act = play_->curAct;
    if (!act)
        return;
    // curAct is read when the time runs out, not when the clock starts, so the decision follows
    // the latest play.
    const int asked = act->nextActType;
    const bool isMyTurn = board_->activePlayerIdx == board_->myIdx;
    if (asked == PlayVO::ACT_DRAW && !isMyTurn) {
        view()->btnU->setEnabled(false);
    } else if (asked == PlayVO::ACT_DANH && isMyTurn && !me_->cardHolders.empty() && view()->btnDanh->isEnabled()) {
        // Exactly one card is stored, which is what discard() demands. The test of btnDanh above
        // keeps this from running after a move has been sent, since send() turns that button off.
        play_->playLiftedCard = {chooseAutoDiscard()};
        discard();
        // discard() may return without sending, so the buttons are turned off here in any case.
        view()->disableAll();
    }
}

rules::QZCard OnBoardActionsMediator::chooseAutoDiscard() const {
    const rules::Cards& lifted = play_->liftedCard;
    // A single lifted card is taken if the zone lets illegal plays through or the card is legal.
    // With none or two lifted, or one illegal card in a checking zone, autoDanh() chooses.
    const bool takesLifted =
        lifted.size() == 1 && (board_->zoneSpec.canIllegalPlay || !me_->isIllegalPlay(lifted.front()));
    return takesLifted ? lifted.front() : me_->autoDanh();
}

void OnBoardActionsMediator::eat() {
    const std::optional<rules::QZCard> top = board_->prvMyPlayer()->getTopRightHandCard();
    const std::optional<PlayVO>& act = play_->curAct;
    // The order matters: top is tested before it is dereferenced, and isRefused() comes last
    // because it may show a message. If an earlier test fails, the call ends silently.
    if (act && act->hasCard() && top && !isRefused(me_->isIllegalEat(*top)))
        send(PlayVO(PlayVO::ACT_EAT, board_->myIdx));
}

void OnBoardActionsMediator::discard() {
    if (play_->playLiftedCard.size() != 1)
        return refuse(MessageVO::SELECT_CARD_INVALID);
    const rules::QZCard card = play_->playLiftedCard.front();
    if (isRefused(me_->isIllegalPlay(card)))
        return;

    PlayVO play(PlayVO::ACT_DANH, board_->myIdx);
    play.card = card.v;
    // Without the lay-down flag or eaten cards, the card goes alone. Otherwise autoHaDanh() has to
    // find melds that go with it, and if it finds none the move becomes a confession that still
    // carries the card.
    if (!play_->liftedMulti || me_->eatCards.empty())
        send(play);
    else if (const std::optional<PlayVO> withMelds = playLogic_->autoHaDanh(card))
        send(*withMelds);
    else
        confess(play);
}

void OnBoardActionsMediator::layDown() {
    // The lifted cards are copied as in the discard click, but here at least two are needed. If
    // tryAutoHa() returns nothing, nothing is sent from here.
    play_->playLiftedCard = play_->liftedCard;
    if (play_->playLiftedCard.size() < 2)
        refuse(MessageVO::SELECT_ZELK_INVALID);
    else if (const std::optional<PlayVO> play = playLogic_->tryAutoHa(play_->playLiftedCard))
        send(*play);
}

void OnBoardActionsMediator::goOut() {
    const PlayVO play = playLogic_->getUInfo();
    if (play.uType == EndReason::U_LAO)
        return refuse(MessageVO::U_LAO);
    // This path bypasses send(), so it has to turn the buttons off itself.
    view()->disableAll();
    playLogic_->sendU(play);
}

bool OnBoardActionsMediator::isRefused(rules::Refusal refusal) const {
    // Where canIllegalPlay is set, an illegal move passes without a message; PlayerMediator offers
    // the accusation button in just those zones.
    if (!refusal || board_->zoneSpec.canIllegalPlay)
        return false;
    refuse(*refusal);
    return true;
}

void OnBoardActionsMediator::refuse(MessageVO::Code code) const {
    notify(QString::fromUtf8(MessageVO::ERRS[code]));
}

void OnBoardActionsMediator::send(const PlayVO& play) {
    // Turning the buttons off first keeps a second click or drop from sending another move before
    // the next request.
    view()->disableAll();
    playLogic_->sendPlay(play);
}

void OnBoardActionsMediator::confess(PlayVO play) {
    play.actType = PlayVO::ACT_BAT_BAO;
    // Accuser and accused are both me, which tells a confession from an accusation made at another
    // seat. The play is a copy, so its other fields, such as the card set by discard(), are kept.
    play.uIdx = play.biBaoUidx = board_->myIdx;
    view()->disableAll();
    signal<EnableGuiSignal>()->dispatch(false);
    playLogic_->sendBatBao(play);
}

} // namespace zelk
