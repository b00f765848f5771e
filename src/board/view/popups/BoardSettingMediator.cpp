/*
 * Fills the settings popup from the table's state, keeps it current while it is open, and sends
 * the owner's changes. `updateEnables` decides which controls may be used, and `updateValues`
 * loads what they show; table signals call each of them again when needed. On confirmation
 * `genBoardSettingVO` compares each enabled control with the table and collects only the
 * differences, which `apply` sends if there are any. The stake slider holds a position in the
 * zone's list of stakes, not an amount, so its value goes through that list before it is shown or
 * sent.
 */
#include "board/view/popups/BoardSettingMediator.h"

#include "board/model/BoardModel.h"
#include "board/model/vo/BoardSettingVO.h"
#include "board/signals/TableSignals.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZExtCmd.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "framework/TipUtil.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/services/IConnectionService.h"
#include "room/signals/SceneSignals.h"

namespace zelk {
namespace {

// The limits of the time slider; `genBoardSettingVO` clamps the chosen time once more to those in
// `Consts`.
constexpr int MIN_SECONDS = 8;
constexpr int MAX_SECONDS = 20;
constexpr StaticText CANT_SET = u"Không thể cài đặt bàn khi đang chơi hoặc bạn không phải chủ bàn.";
constexpr StaticText CANT_CHANGE_STAKE_LEVEL = u"Bạn chưa đủ cấp độ để được đổi cược";
constexpr StaticText CANT_CHANGE_STAKE_COIN = u"Bạn không đủ Bảo để đổi cược";

int secondsOf(Millis time) {
    // Rounds towards zero, so 12,900 ms shows as 12 seconds.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time).count());
}

} // namespace

qint64 BoardSettingMediator::stakeCap(qint64 coins, qint64 maxByLevel) {
    // The division drops the remainder. If `COIN_STAKE` were 20, then 1,050 coins and a level
    // limit of 100 would give min(52, 100) = 52.
    return std::min(coins / Consts::COIN_STAKE, maxByLevel);
}

void BoardSettingMediator::onRegister() {
    // Comes before `updateValues`, which reads whether the password switch is enabled to decide if
    // the field can be edited.
    updateEnables();
    updateValues();
    addClickListener(view()->btnOk, &BoardSettingMediator::apply);
    view()->addEventListener(KeyboardEvent::KEY_DOWN, this, &BoardSettingMediator::onKey);
    view()->sldTienCuoc->addEventListener(Slider::THUMB_DRAG, this,
                                          [this] { showStakeAt(static_cast<int>(view()->sldTienCuoc->value())); });
    // A click also refreshes the stake text, because `explainStake` ends by showing the stake at
    // the slider.
    view()->sldTienCuoc->addEventListener(MouseEvent::CLICK, this, &BoardSettingMediator::explainStake);
    const auto showTimeAtThumb = [this] { showTime(static_cast<int>(view()->sldThoiGian->value())); };
    view()->sldThoiGian->addEventListener(Slider::THUMB_DRAG, this, showTimeAtThumb);
    view()->sldThoiGian->addEventListener(MouseEvent::CLICK, this, showTimeAtThumb);
    view()->swPassWorkType->addEventListener(Event::CHANGE, this,
                                             [this] { view()->txtPass->setEditable(!view()->txtPass->isEditable()); });
    // A change of configuration reloads the values, and a change of status only the enabled state.
    // A reload overwrites choices that the owner has not yet confirmed.
    addToSignal(syncBoardConfigSignal_, [this] { updateValues(); });
    addToSignal(boardStatusChangedSignal_, [this] { updateEnables(); });
    addToSignal(sceneChangedSignal_, [this] { close(); });
}

void BoardSettingMediator::onKey(const KeyboardEvent& event) {
    if (event.key != Qt::Key_Return && event.key != Qt::Key_Enter)
        return;
    // Enter on the focused close button must close the popup, not apply the settings.
    if (event.target() == view()->btnClose.get())
        close();
    else
        apply();
}

qint64 BoardSettingMediator::coins() const {
    return me_->gVO.coin;
}

bool BoardSettingMediator::canChangeSetting() const {
    return !board_->isPlaying() && board_->status != BoardStatus::CHIA_BAI && board_->isBoardOwner();
}

bool BoardSettingMediator::isKittyFull() const {
    // While the kitty holds something, neither the stake nor the kitty switch can be changed.
    return board_->isNuoiGa && board_->gaNuoi() > 0;
}

bool BoardSettingMediator::canChangeStake() const {
    const qint64 base = scene_->zp().stake;
    // Both comparisons are strict: at equality the zone's base stake is the only one within reach,
    // so there is nothing to choose.
    return !isKittyFull() && base < board_->currMaxStake() && coins() > Consts::COIN_STAKE * base;
}

void BoardSettingMediator::updateEnables() {
    BoardSettingView* v = view();
    const bool may = canChangeSetting();
    v->sldTienCuoc->setEnabled(may && canChangeStake());
    v->sldThoiGian->setEnabled(may);
    v->cbTaiZelk->setEnabled(may);
    v->swChuyenQuan->setEnabled(may);
    v->swNuoiGa->setEnabled(may && scene_->zp().canNuoiGa && !isKittyFull());
    v->swPassWorkType->setEnabled(may && scene_->zp().canLockBoard);
    v->cbGameMode->setEnabled(may);
    // The field opens only while the switch is on, so a table without a lock shows it closed.
    v->txtPass->setEditable(may && v->swPassWorkType->isSelected());
}

void BoardSettingMediator::updateValues() {
    BoardSettingView* v = view();
    const int zone = scene_->zone();
    // Rounded before the index is looked up, so that the slider's end matches a stake the zone
    // offers.
    maxStake_ = Consts::roundStake(stakeCap(coins(), board_->currMaxStake()));
    // With stakes of 10, 20 and 50 and a highest stake of 50, the slider runs from 0 to 2. The
    // range is set before the value, which has to lie within it.
    v->sldTienCuoc->setRange(0, Consts::stakeIndex(zone, maxStake_));
    v->sldTienCuoc->setSnapInterval(1);
    v->sldTienCuoc->setValue(Consts::stakeIndex(zone, board_->stake()));
    v->sldThoiGian->setRange(MIN_SECONDS, MAX_SECONDS);
    v->sldThoiGian->setSnapInterval(1);
    v->sldThoiGian->setValue(secondsOf(board_->playTime()));
    // A tournament has no stakes to choose from: its tables play for points at the stake that it sets.
    if (Consts::stakes(zone).isEmpty())
        v->txtConstDvBao->setText(QZUtils::coin2Txt(board_->stake()) + u" "_s + board_->currency());
    else
        showStakeAt(static_cast<int>(v->sldTienCuoc->value()));
    showTime(secondsOf(board_->playTime()));

    v->swNuoiGa->setSelected(board_->isNuoiGa);
    v->swPassWorkType->setSelected(board_->isLocked());
    // The asterisks only show that a password exists; `genBoardSettingVO` takes a text made up of
    // them as untouched.
    v->txtPass->setText(board_->isLocked() ? u"****"_s : QString());
    v->txtPass->setEditable(v->swPassWorkType->isEnabled() && board_->isLocked());
    v->cbTaiZelk->setSelectedIndex(board_->taiGuiKind());
    v->swChuyenQuan->setSelected(board_->isChuyenQuan());
    v->cbGameMode->setSelectedIndex(board_->gameMode());
}

int BoardSettingMediator::stakeAtSlider() const {
    const QList<int> stakes = Consts::stakes(scene_->zone());
    // `value` falls back to the table's own stake when the index is out of range, as it is for a
    // zone with an empty list.
    return stakes.value(static_cast<int>(view()->sldTienCuoc->value()), board_->stake());
}

void BoardSettingMediator::showStakeAt(int index) {
    const QList<int> stakes = Consts::stakes(scene_->zone());
    view()->txtConstDvBao->setText(QZUtils::coin2Txt(stakes.value(index, board_->stake())) + u" Bảo"_s);
}

void BoardSettingMediator::showTime(int seconds) {
    view()->txtConsTimeUnit->setText(QString::number(seconds) + u" Giây"_s);
}

// Picks the first reason that applies: the kitty, then the zone, the player's level and the
// player's coins, and after those the tips for a stake that can be changed. With a base stake of
// 100, a zone maximum of 100 blames the zone; a zone maximum of 1,000 with a table limit of 100
// blames the level.
void BoardSettingMediator::explainStake() {
    const ZoneSpecs zone = scene_->zp();
    QString tip;
    if (isKittyFull())
        tip = u"Không được đổi cược khi đang nuôi gà (và gà nuôi > 0)"_s;
    else if (!canChangeStake())
        tip = zone.stake >= zone.maxStake            ? QZMsg::join(QZMsg::CANTCHANGESTAKEZONE, zone.name)
              : zone.stake >= board_->currMaxStake() ? QString(CANT_CHANGE_STAKE_LEVEL)
                                                     : QString(CANT_CHANGE_STAKE_COIN);
    else if (Consts::COIN_STAKE * board_->currMaxStake() >= coins())
        tip = u"Cược nhiều nhất bằng 1/20 số Bảo của bạn"_s;
    else
        tip = QZMsg::join(QZMsg::TIPCHANGESTAKE, QZUtils::insertCommas(zone.stake),
                          QZUtils::insertCommas(board_->currMaxStake() ? board_->currMaxStake() : zone.maxStake));
    TipUtil::showTip(view()->sldTienCuoc, tip);
    showStakeAt(static_cast<int>(view()->sldTienCuoc->value()));
}

BoardSettingVO BoardSettingMediator::genBoardSettingVO() {
    // Coins or status may have changed since the last signal, and the checks below trust the
    // enabled state of each control.
    updateEnables();
    const BoardSettingView* v = view();
    BoardSettingVO vo;
    if (v->sldTienCuoc->isEnabled()) {
        // The stake is clamped even when the slider was not touched, since the coins may have changed meanwhile.
        const int stake = scene_->zp().allowedStake(stakeAtSlider(), me_->gVO.level(), coins());
        // A field is filled only when it differs from the table, so `isChanged` can tell whether
        // there is anything to send.
        if (stake != board_->stake())
            vo.stake = stake;
    }
    if (v->sldThoiGian->isEnabled()) {
        // The slider counts seconds and the table milliseconds: 15 becomes 15,000 before the
        // clamp.
        const Millis time = std::clamp(Millis(static_cast<int>(v->sldThoiGian->value()) * 1000), Consts::MIN_PLAY_TIME,
                                       Consts::MAX_PLAY_TIME);
        if (time != board_->playTime())
            vo.playTime = time;
    }
    if (v->cbTaiZelk->isEnabled() && v->cbTaiZelk->selectedIndex() != board_->taiGuiKind())
        vo.taiZelkKind = v->cbTaiZelk->selectedIndex();
    if (v->swChuyenQuan->isEnabled() && v->swChuyenQuan->isSelected() != board_->isChuyenQuan())
        vo.isChuyenQuan = v->swChuyenQuan->isSelected();
    if (v->cbGameMode->isEnabled() && v->cbGameMode->selectedIndex() != board_->gameMode())
        vo.gameMode = v->cbGameMode->selectedIndex();
    // Switching the kitty on needs no more than an enabled control, but switching it off also
    // needs `gaNuoi` to be 0.
    if (v->swNuoiGa->isEnabled() && v->swNuoiGa->isSelected() != board_->isNuoiGa &&
        (v->swNuoiGa->isSelected() || board_->gaNuoi() == 0))
        vo.isNuoiGa = v->swNuoiGa->isSelected();
    if (v->swPassWorkType->isEnabled()) {
        const QString typed = v->txtPass->text();
        // One character other than an asterisk makes the text a new password: "****" sends
        // nothing, while "ab*" is sent as typed. A password of asterisks alone therefore can't be
        // set.
        const bool isNewPassword = v->swPassWorkType->isSelected() && !typed.isEmpty() &&
                                   std::ranges::any_of(typed, [](QChar c) { return c != u'*'; });
        // Unlocking is tested first and applies only to a table that is locked now, whatever the
        // field holds.
        if (board_->isLocked() && !v->swPassWorkType->isSelected())
            vo.password = QString();
        else if (isNewPassword)
            vo.password = typed;
    }
    return vo;
}

void BoardSettingMediator::apply() {
    // Checked again because a game may have started while the popup was open. A refusal leaves the
    // popup open, so the choices are not lost.
    if (!canChangeSetting())
        return dialog_->show(QString(CANT_SET));
    // With nothing changed no request goes out, but the popup still closes.
    if (const BoardSettingVO vo = genBoardSettingVO(); vo.isChanged())
        connection_->sendExtRequest(QZExtCmd::Setting, vo);
    close();
}

} // namespace zelk
