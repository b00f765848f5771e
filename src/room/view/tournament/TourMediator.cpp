/*
 * Drives the tournament panel from the tournament data and the server's clock. Each change of the
 * data resets the button, decides whether to ask the player now, later or not at all, and redraws;
 * while the tournament is open a one-second timer repeats the redraw. Answers and clicks end in
 * join(), which dispatches the zone, or in a request for the final's tables or a player's table.
 * The opening sound loads on its own, and the flags playNow_ and soundPending_ decide when it may
 * play.
 */
#include "room/view/tournament/TourMediator.h"

#include "components/Dialog.h"
#include "framework/IQZModal.h"
#include "framework/QZExtCmd.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/events/Scheduler.h"
#include "platform/sound/Audio.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/model/vo/UserGameVO.h"
#include "room/services/IConnectionService.h"
#include "room/signals/SceneSignals.h"
#include "room/view/tournament/TourClock.h"
#include "room/view/tournament/TourHelpView.h"
#include "room/view/tournament/TourSignals.h"

#include <QDateTime>

namespace zelk {
namespace {

constexpr StaticText JOIN = u"Tham gia";
constexpr StaticText WATCH = u"Chầu rìa";
constexpr std::array<int, 3> TROPHIES{1, 3, 7};
constexpr std::array<StaticText, 3> OPENING_SOUNDS{u"mo_huong", u"mo_hoi", u"mo_dinh"};

QDateTime localTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
}

/// "7:05", in the device's time.
QString getDateStr(qint64 seconds) {
    const QTime time = localTime(seconds).time();
    return u"%1:%2"_s.arg(time.hour()).arg(time.minute(), 2, 10, QChar(u'0'));
}

QString highlighted(const QString& text) {
    return u"<font color='#A01A10'>%1</font>"_s.arg(text);
}

} // namespace

void TourMediator::onRegister() {
    view()->onJoinReply = {this, &TourMediator::onTourJoinReply};
    addClickListener(view()->btnJoin, &TourMediator::onBtnJoinClick);
    addClickListener(view()->btnHelp, [this] { modal_->show(make<TourHelpView>(tourModel_->zone()), mediatorMap()); });
    addToSignal(tourVOChanged_, [this] { onTourVOChanged(); });
    sceneChanged_->add(this, &TourMediator::onSceneChanged, -10);
    // Called once by hand so that the panel fits the present scene without waiting for a change.
    onSceneChanged();
}

void TourMediator::onRemove() {
    // Both schedules call back into methods that use the view, so they must end with the panel.
    timer_.cancel();
    delayedPrompt_.cancel();
    closeSound();
}

qint64 TourMediator::now() const {
    return ldr_->serverTime();
}

qint64 TourMediator::phase() const {
    return TourClock::phase(tour(), now());
}

const TourVO& TourMediator::tour() const {
    return tourModel_->tourVO;
}

bool TourMediator::isFinalLevel() const {
    return tourModel_->isThiDinh();
}

void TourMediator::onTourVOChanged() {
    TourView* v = view();
    v->btnJoin->setLabel(QString(JOIN));
    v->btnJoin->setEnabled(false);
    // A question scheduled from the previous data must not appear after the new data has arrived.
    delayedPrompt_.cancel();
    if (tour().joinable) {
        if (tour().playing) {
            v->btnJoin->setEnabled(true);
            // Has to run before the question, because it fills txtLocation, whose text the
            // question quotes.
            updateView();
            askJoinTour(QZMsg::join(QZMsg::TourPlaying, v->txtLocation->text()));
        } else if (const qint64 delay = qint64(tour().firstArrangeDelay) - tour().duration; delay > 0) {
            // The question waits until the first seating is due: a firstArrangeDelay of 300 with a
            // duration of 120 asks after 180 seconds. At zero or less it is asked at once, if
            // closing time has not come.
            delayedPrompt_ = scheduler().after(this, std::chrono::seconds(delay), &TourMediator::onTourOpen);
        } else if (now() < tour().closeTime) {
            v->btnJoin->setEnabled(true);
            onTourOpen();
        }
    }
    updateView();
    if (tour().openTime <= now() && now() <= tour().closeTime)
        loadSound();
}

void TourMediator::updateView() {
    TourView* v = view();
    v->txtTitle->setText(tourModel_->name());
    const QDate day = localTime(tour().openTime).date();
    v->txtDate->setText(u"Ngày %1/%2/%3"_s.arg(day.day()).arg(day.month()).arg(day.year()));

    QString html;
    const qint64 at = phase();
    if (tour().openTime > now()) {
        html = u"Thời gian mở thi: <br>Từ "_s + highlighted(getDateStr(tour().openTime)) + u" đến "_s +
               highlighted(getDateStr(tour().closeTime));
        v->btnJoin->setEnabled(false);
    } else if (now() < tour().closeTime) {
        // Each redraw while open starts the timer anew; timerRestart cancels the old one first, so
        // two never run together.
        timerRestart();
        // Up to duration players can take part, and after it they wait for the next period. With
        // duration 120 and period 600, phase 50 shows 70 seconds left to join and phase 200 shows
        // 400 seconds until the next turn.
        if (at > tour().duration) {
            if (tour().playing)
                v->btnJoin->setLabel(QString(JOIN));
            else if (isFinalLevel())
                v->btnJoin->setLabel(QString(WATCH));
            v->btnJoin->setEnabled(isFinalLevel());
            html = isFinalLevel() ? u"Đã hết thời gian xếp bàn"_s
                                  : u"Còn "_s + highlighted(QZUtils::getSecondStr(tour().period - at)) +
                                        u"<br> sẽ mở lượt thi tiếp theo"_s;
        } else {
            v->btnJoin->setEnabled(tour().joinable);
            if (tour().joinable)
                v->btnJoin->setLabel(QString(JOIN));
            html =
                u"Còn "_s + highlighted(QZUtils::getSecondStr(tour().duration - at)) + u"<br> để đóng tham gia thi"_s;
        }
    } else if (isFinalLevel() && now() < qint64(tour().closeTime) + FINAL_WATCH_TIME) {
        // For 10,800 seconds, three hours, after closing the final can still be opened; a player
        // without a place gets the label for watching.
        if (!tour().joinable)
            v->btnJoin->setLabel(QString(WATCH));
        v->btnJoin->setEnabled(true);
    }
    v->showInfo(html + u"<br>"_s + statusLine());

    // Outside the final the line names the round to come: lastRound 2 gives "Kỳ 3".
    const QString round =
        isFinalLevel() ? u" "_s + tour().thiDinhName() : u" - Kỳ "_s + QString::number(tour().lastRound + 1);
    v->txtLocation->setText(tourModel_->name() + round);
    // Comes after the branches above because it overrides them: someone already playing can go
    // back in at any phase.
    if (tour().playing)
        v->btnJoin->setEnabled(true);
    updateLogo();
}

void TourMediator::updateLogo() {
    // The view remembers which zone's emblem it shows, so the redraw each second does not set the
    // picture again.
    if (tour().zone == view()->zone)
        return;
    view()->showLogo(tour().zone - Consts::NORMAL_ZONES_COUNT);
    view()->zone = tour().zone;
}

QString TourMediator::statusLine() const {
    if (isFinalLevel()) {
        const QString stage = tour().tourLevel != -1 ? tour().thiDinhName() : u"Thi Đình"_s;
        if (!tour().joinable)
            return u"Bạn không có suất "_s + stage;
        return (tour().playing ? u"Bạn đang dự "_s : u"Bạn có suất "_s) + stage;
    }
    if (!tour().joinable)
        return u"Bạn chưa đủ điều kiện tham gia"_s;
    if (tour().lastRound == 0 && !tour().playing)
        return u"Bạn chưa tham gia"_s;
    // With lastRound 2 a player who is not at a table has passed round 2, while one who is playing
    // is in round 3.
    if (!tour().playing)
        return u"Bạn đã đỗ kỳ "_s + QString::number(tour().lastRound);
    return u"Bạn đang chơi ở kỳ "_s + QString::number(tour().lastRound + 1);
}

void TourMediator::timerRestart() {
    timer_.cancel();
    timer_ = scheduler().every(this, 1s, &TourMediator::onTimeChange);
}

void TourMediator::onTimeChange() {
    // Cancelled before the redraw, which starts the timer again only before closing time; the last
    // tick thus draws the closed state and stops.
    if (now() >= tour().closeTime)
        timer_.cancel();
    updateView();
}

void TourMediator::onTourOpen() {
    timerRestart();
    const int kind = tourModel_->zone() - Consts::NORMAL_ZONES_COUNT;
    QString text;
    // Someone with a round behind them reads about going on; the trophy and the fee are named only
    // to a newcomer.
    if (tourModel_->round() > 0) {
        text = isFinalLevel()
                   ? QString(QZMsg::TourDinhPlayed)
                   : QZMsg::join(QZMsg::TourPlayed, tourModel_->name(), tourModel_->round(), tourModel_->round() + 1);
    } else {
        text = QZMsg::join(QZMsg::TourOpen, tourModel_->name(),
                           UserGameVO::trophyName(TROPHIES.at(std::clamp(kind, 0, 2))));
        if (tour().tourFee > 0)
            text += u"\nLệ phí tham gia là "_s + QZUtils::insertCommas(tour().tourFee) + u" Bảo"_s;
        if (!isFinalLevel())
            text += u"\nLệ phí sẽ bị trừ khi bạn được xếp bàn."_s;
    }
    askJoinTour(text);
}

void TourMediator::askJoinTour(const QString& text) {
    // In a room or at a table the question is left out, but the sound below still goes ahead.
    if (!scene_->inRoom() && !scene_->inBoard())
        dialog_->show(text, Dialog::DEFAULT_TITLE, {QString(JOIN), u"Để sau"_s}, answerToCurrentPanel());
    // Set before loading so that a sound which arrives later plays from its loaded signal; one
    // already loaded is played by the direct call below.
    playNow_ = true;
    loadSound();
    playSound();
}

// A new announcement may replace the panel while the question is open: the answer goes to the panel of the moment.
Callback<bool> TourMediator::answerToCurrentPanel() {
    // The lambda holds the context view and not this mediator; if no TourView is among its
    // children, the answer is dropped.
    return {eventDispatcher(), [root = contextView()](bool yes) {
                for (const Ref<DisplayObject>& child : root->children())
                    if (auto* panel = dynamic_cast<TourView*>(child.get()); panel && panel->onJoinReply)
                        panel->onJoinReply(yes);
            }};
}

void TourMediator::onTourJoinReply(bool yes) {
    // The dialog may stay open past the end of the seating, so the button's present state decides
    // whether a yes still counts.
    if (yes && view()->btnJoin->isEnabled())
        join();
}

void TourMediator::join() {
    tourJoin_->dispatch(TourJoinVO(tourModel_->zone()));
}

void TourMediator::onBtnJoinClick() {
    const bool isMod = QZUtils::isMod(ldr_->userVO->uid);
    if (isFinalLevel()) {
        // The list of tables is for moderators, for players without a place, and for those who
        // have one but were not playing when the seating ended: with duration 120, phase 119 still
        // joins and phase 120 opens the list.
        if (isMod || !tour().joinable || (!tour().playing && phase() >= tour().duration))
            return getTourFinals();
        return join();
    }
    if (isMod)
        return findBoardByUid();
    if (tour().playing || tourModel_->round() > 0)
        return join();
    // Only a first entry gets this far; its fee must be confirmed, and the answer returns through
    // onTourJoinReply.
    if (!me_->checkJoinZone(tourModel_->zone()))
        return;
    dialog_->show(QZMsg::join(QZMsg::TourFeeConfirm, tourModel_->name(), QZUtils::insertCommas(tour().tourFee)),
                  Dialog::DEFAULT_TITLE, {QString(JOIN), u"Bỏ qua"_s}, {this, &TourMediator::onTourJoinReply});
}

void TourMediator::getTourFinals() {
    connection_->sendExtRequest(QZExtCmd::GetTourFinals);
}

void TourMediator::findBoardByUid() {
    modal_->show(make<FindBoardView>(), mediatorMap());
}

void TourMediator::onSceneChanged() {
    view()->switchView(scene_->inBoard());
    // Hidden in a room and at ordinary tables; at a tournament table it stays, cut down by
    // switchView to the round's name.
    view()->setVisible(!scene_->inRoom() && (!scene_->inBoard() || scene_->inTour()));
}

void TourMediator::loadSound() {
    // closeSound leaves sound_ set, so a failed or closed sound is not loaded a second time.
    if (sound_)
        return;
    const int kind = std::clamp(tourModel_->zone() - Consts::NORMAL_ZONES_COUNT, 0, 2);
    sound_ =
        platform().audio->load(u"%1/sound/%2.mp3"_s.arg(QString(Consts::BASE_URL), QString(OPENING_SOUNDS.at(kind))));
    sound_->loaded.add(this, &TourMediator::playSound);
    sound_->failed.add(this, &TourMediator::closeSound);
}

void TourMediator::closeSound() {
    if (sound_)
        sound_->close();
}

void TourMediator::playSound() {
    // The exchange stands last so that the single turn is spent only once the sound is wanted and
    // loaded. It is spent even when soundOn is false, so switching sound on later does not play it
    // late.
    if (!playNow_ || !sound_ || !sound_->isLoaded() || !std::exchange(soundPending_, false))
        return;
    if (me_->soundOn)
        sound_->play();
}

} // namespace zelk
