/*
 * Feeds the player bar from signals about identity, coins, level and score, and opens the payment
 * popup that fits. It also runs a loop that settles the pay mode: checkPayState may decide it
 * locally, otherwise pollLater waits and asks the back end, and onPayState stores the answer and
 * returns to checkPayState. The loop rests as soon as the mode is known.
 */
#include "room/view/shell/MyUserMediator.h"

#include "board/signals/LobbySignals.h"
#include "framework/IQZModal.h"
#include "framework/QZExtEvent.h"
#include "framework/QZUtils.h"
#include "platform/events/Scheduler.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/ViewedUser.h"
#include "room/services/IApi.h"
#include "room/signals/AccountSignals.h"
#include "room/view/payment/PayMethodViews.h"
#include "room/view/payment/WalletPayViews.h"

namespace zelk {
namespace {

constexpr Millis POLL_PAUSE = 300s;
/// After the shell has taken the game data.
constexpr int AFTER_SHELL = -11;

} // namespace

void MyUserMediator::onRegister() {
    for (DisplayObject* opener : std::initializer_list<DisplayObject*>{view()->ldrPicture, view()->txtName})
        addClickListener(opener, [this] { viewedUser_->open(me_->uid, me_->ip); });
    addContextListener(QZExtEvent::InitGame, &MyUserMediator::checkPayState, {.priority = AFTER_SHELL});
    identityChangedSignal_->add(this, &MyUserMediator::showIdentity);
    gameDataChangedSignal_->add(this, &MyUserMediator::showGameData);
    scoreChangeSignal_->add(this, &MyUserMediator::showScore);
    // A score belongs to the table that told it.
    sceneChangedSignal_->add(this, [this] { view()->setScore(std::nullopt); });
    kmSignal_->add(this, [this] { view()->setRecharge(ldrModel_->isCardPayOpen()); });
    // The next account hears of its own promotion, if there is one.
    logoutSuccessSignal_->add(this, [this] { view()->setRecharge(false); });
    addClickListener(view()->btnAddCoin, &MyUserMediator::onAddCoin);
    addClickListener(view()->btnAddCoinKM, &MyUserMediator::onAddCoin);
}

void MyUserMediator::onAddCoin() {
    // Stays empty on iOS while card payment is closed, and then nothing opens. With card payment
    // open, iOS gets the card popup and other platforms the one with all methods; with it closed,
    // other platforms get the wallet popup. The cast gives both arms of the conditional one common
    // type.
    Ref<DisplayObject> popup;
    if (ldrModel_->isCardPayOpen())
        popup = QZUtils::isIOS() ? Ref<DisplayObject>(make<PayCardView>()) : make<AllPayMethodView>();
    else if (!QZUtils::isIOS())
        popup = make<WalletPayOldView>();
    if (popup)
        modal_->show(popup, mediatorMap());
}

void MyUserMediator::showIdentity(const UserContainerVO& user) {
    view()->setUserName(user.name);
    const int uid = user.uid.toInt();
    // An id of -1 stands for no known user: the name is still shown, but the picture is left as it
    // was.
    if (uid == -1)
        return;
    // The same user may have a new picture, so it is loaded again rather than skipped.
    if (view()->ldrPicture->uid() == uid)
        view()->ldrPicture->reload();
    else
        view()->ldrPicture->setUser(uid);
}

void MyUserMediator::showGameData() {
    view()->setCoins(me_->gVO.coin);
    view()->level->setLevel(me_->gVO.level());
}

// The score appears only in score mode and only if the player is among those scored; otherwise the
// view gets an empty value. The test of scores must come before it is dereferenced.
void MyUserMediator::showScore(const std::optional<ScoreVO>& scores, bool isScoreMode) {
    const int uid = me_->uid.toInt();
    const bool hasScore = isScoreMode && scores && scores->uids.contains(uid);
    view()->setScore(hasScore ? std::optional(scores->scoreOf(uid)) : std::nullopt);
}

void MyUserMediator::checkPayState() {
    // The comparison is strict: with a minPlay of 5, five plays leave the mode unknown and the
    // sixth enables payment.
    if (ldrModel_->isPayEnableUnKnown() && ldrModel_->totalPlay > ldrModel_->minPlay)
        ldrModel_->payEnable = PayMode::Enabled;
    pollLater();
}

// Does nothing once the mode is known, which is what ends the loop. Each call schedules one
// request after five minutes, and a failed request calls this again for another round.
void MyUserMediator::pollLater() {
    if (!ldrModel_->isPayEnableUnKnown())
        return;
    scheduler().after(this, POLL_PAUSE, [this] {
        api_->getPayEnable({this, &MyUserMediator::onPayState, &MyUserMediator::pollLater});
    });
}

void MyUserMediator::onPayState(const ApiReply& reply) {
    if (!reply.isOk())
        return;
    // Without a state in the reply the current mode is kept.
    ldrModel_->payEnable = static_cast<PayMode>(Json::toInt(reply[u"state"], static_cast<int>(ldrModel_->payEnable)));
    ldrModel_->minPlay = Json::toInt(reply[u"minPlay"]);
    // Runs last, because it compares against the new minPlay and polls on if the mode is still
    // unknown.
    checkPayState();
}

} // namespace zelk
