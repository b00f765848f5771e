/*
 * Handles the button with which a player adds the lifted cards to a meld already on the table.
 * Signals switch the button on or off according to whose turn it is and what the player has laid
 * down. A click finds the meld through the first card of the row, checks that it takes the lifted
 * cards, and sends the play.
 */
#include "board/view/ZelkMediator.h"

#include "framework/AppMsg.h"

namespace zelk {

namespace {

constexpr int MIN_MELD_SIZE = 3;

// Each value is followed by a comma, the last one too: 5 and 9 give "5,9,".
QString listed(const rules::Cards& cards) {
    QString text;
    for (const rules::QZCard card : cards)
        text += u"%1,"_s.arg(card.v);
    return text;
}

} // namespace

void ZelkMediator::onRegister() {
    // A view without a player gets no listeners at all.
    if (!view()->p)
        return;
    on<EnableGuiSignal>(&ZelkMediator::onEnableGui);
    on<StopPlaySignal>([this] { onEnableGui(false); });
    addClickListener(view(), &ZelkMediator::onGui);
}

void ZelkMediator::onEnableGui(bool enable) {
    if (view()->numCards() < MIN_MELD_SIZE)
        return;
    // Switched off before the checks, so that each return below leaves it off.
    view()->btnGui->setEnabled(false);
    const QZPlayer* me = board_->myPlayer();
    if (!me || board_->myIdx != board_->activePlayerIdx)
        return;
    // Another player's meld is open only to someone with no `eatCards` and at least one meld down,
    // at a table whose `taiGuiKind` is above 0; one's own meld needs none of this.
    const bool maySendToOthers = me->eatCards.empty() && !me->zelks.empty() && board_->taiGuiKind() > 0;
    if (maySendToOthers || view()->p == me)
        view()->btnGui->offer(enable);
}

void ZelkMediator::onGui() {
    if (!view()->btnGui->isVisible() || !view()->btnGui->isEnabled())
        return;
    const QZPlayer& owner = *view()->p;
    const int targetValue = view()->getFirstCard()->value();
    const rules::Zelk* meld = rules::findZelkByCardValue(owner.zelks, targetValue);
    if (!meld)
        notify(describeMissingMeld(targetValue));
    if (!meld || !meld->canGuiAll(play_->liftedCard)) {
        notify(QString(AppMsg::CANTGUI));
        return;
    }

    // The entry holds the owner's index, the value that identifies the meld, then the lifted
    // cards: owner 2, target 17 and lifted card 20 give {2, 17, 20}.
    std::vector<int> entry{owner.getPlayerIdx(), targetValue};
    std::ranges::copy(rules::toValues(play_->liftedCard), std::back_inserter(entry));
    // Ends the offer on the listening rows before the play goes out.
    signal<EnableGuiSignal>()->dispatch(false);
    playLogic_->sendPlay(playLogic_->layDown({.sends = {entry}}));
}

QString ZelkMediator::describeMissingMeld(int targetValue) const {
    QString text = u"Có lỗi xảy ra xin vui lòng chụp ảnh và liên hệ với Mod: %1 "_s.arg(targetValue);
    text += listed(play_->liftedCard) + view()->p->name() + u',';
    for (const rules::Zelk& meld : view()->p->zelks)
        text += listed(meld.cards);
    return text;
}

} // namespace zelk
