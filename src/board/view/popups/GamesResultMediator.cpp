/*
 * Opens the score popup for a server event and handles what follows from a tournament result. When
 * a tournament table ends with winners, the popup is prepared but hidden, then shown once the
 * player is outside table and room or a delay has run out. The player's own message, the sound and
 * the tournament standing are worked out at registration, before anything is shown. A separate
 * mediator opens the replay of a single game.
 */
#include "board/view/popups/GamesResultMediator.h"

#include "framework/Consts.h"
#include "framework/QZExtEvent.h"
#include "framework/QZMsg.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/events/Scheduler.h"
#include "platform/sound/Audio.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/signals/SceneSignals.h"

#include <QUrl>

namespace zelk {
namespace {

QString soundPath(const QString& name) {
    return u"%1/sound/%2.mp3"_s.arg(QString(Consts::BASE_URL), name);
}

} // namespace

void GamesResultCmd::execute(const QZExtEvent& event) {
    // A score message that came without a record is shown as one without totals.
    auto vo = std::dynamic_pointer_cast<const GamesResultVO>(event.vo);
    // The cast also gives null for a record of another type; the view then shows its no-data text.
    modal_->show(make<GamesResultView>(std::move(vo)), mediatorMap());
}

// False as well for a missing record, so callers that got true may dereference resultVo.
bool GamesResultMediator::hasWinners() const {
    const GamesResultVO* vo = view()->resultVo.get();
    return vo && vo->isEndOfTour() && !vo->isNoOneWin();
}

void GamesResultMediator::onRegister() {
    // Scrolls to the latest game. Without data the view returns early from build() and the pane
    // has no source.
    if (view()->sp->source())
        view()->sp->setVerticalScrollPosition(view()->sp->maxVerticalScrollPosition());
    const GamesResultVO* vo = view()->resultVo.get();
    // Composed before updateTourProgress() writes to the tour model, since the text is read from
    // that model too.
    if (hasWinners())
        composePersonalMessage();
    // The standing is updated even when nobody won, though the popup is then shown without delay.
    if (vo && vo->isEndOfTour())
        updateTourProgress();
    if (!hasWinners())
        return;

    view()->setVisible(false);
    sceneChangedSignal_->add(this, &GamesResultMediator::onSceneChanged, -10);
    // While the player is at a table or in a room, show() waits for the timer or for a scene
    // change that leaves both, whichever comes first.
    if (!scene_->inBoard() && !scene_->inRoom())
        show();
    else
        delayedShow_ = scheduler().after(this, Timeout::SHOW_ROUND_SUMUP, &GamesResultMediator::show);
}

void GamesResultMediator::onRemove() {
    // Neither the timer nor a running sound load should outlive the mediator.
    delayedShow_.cancel();
    if (loading_)
        loading_->close();
}

void GamesResultMediator::composePersonalMessage() {
    const GamesResultVO& vo = *view()->resultVo;
    const int uid = ldr_->userVO->uid.toInt();
    // Someone who was not at this table keeps the general text that the view has set.
    if (!vo.allUids.contains(uid))
        return;
    const QString name = u"<b><font color='#C00000'>%1</font></b>"_s.arg(QZMsg::escape(ldr_->userVO->name));
    const QString passed = u"Chúc mừng "_s + name + u" đã đỗ "_s;
    const bool isWinner = vo.winUids.contains(uid);
    const bool isEnd = tour_->isEndOfRound(vo.tourInfo);
    QString text;
    if (!tour_->isThiDinh()) {
        if (isWinner && isEnd) {
            text = passed + vo.tourWinTrophy(uid);
            sound_ = u"tour_win"_s;
        } else if (isWinner) {
            // The round is counted from 0, so round 0 reads "Kỳ 1". No sound is chosen here, and
            // show() stays silent.
            text = passed + (tour_->isThiHuong() ? u"Thi Hương "_s : u"Thi Hội "_s) + u" - Kỳ "_s +
                   QString::number(tour_->round() + 1);
        } else {
            text = u"Bạn đã trượt."_s;
            sound_ = u"tour_lose"_s;
        }
    } else if (vo.isThiDinhVongLoai()) {
        text = u"Bạn đã hoàn thành kỳ thi. Kết quả sẽ được cập nhật sau khi thi Đình kết thúc."_s;
    } else if (const qsizetype place = vo.winUids.indexOf(uid); place == 0 || place == 1 || isEnd) {
        text = passed + vo.tourWinTrophy(uid);
        sound_ = u"tour_win"_s;
    } else {
        text = u"Bạn được chọn vào danh sách dự bị vòng "_s + vo.dinhNextTourName();
        sound_ = u"tour_lose"_s;
    }
    view()->msg->setHtmlText(text);
}

void GamesResultMediator::updateTourProgress() {
    const GamesResultVO& vo = *view()->resultVo;
    const int uid = ldr_->userVO->uid.toInt();
    TourVO& standing = tour_->tourVO;
    const bool played = vo.allUids.contains(uid);
    // A winner with lastRound 1 goes to 2, or to 0 if the round ends here. A player who lost goes
    // to 0, and someone who did not play keeps the old value.
    if (vo.winUids.contains(uid))
        standing.lastRound = tour_->isEndOfRound(vo.tourInfo) ? 0 : standing.lastRound + 1;
    else if (played)
        standing.lastRound = 0;
    standing.playing = false;
    if ((vo.isDinhFinal() && played) || tour_->isThiDinh())
        standing.joinable = false;
    // Dispatched last, so listeners find all three fields updated.
    tour_->dispatch();
}

void GamesResultMediator::onSceneChanged() {
    if (!scene_->inBoard() && !scene_->inRoom())
        show();
}

void GamesResultMediator::show() {
    view()->setVisible(true);
    delayedShow_.cancel();
    // show() can run again on later scene changes; hasSounded_ lets the sound load just once.
    if (sound_.isEmpty() || std::exchange(hasSounded_, true))
        return;
    loading_ = platform().audio->load(soundPath(sound_));
    loading_->loaded.add(this, [this] {
        // Checked when loading is done, so a setting changed in the meantime counts.
        if (me_->soundOn)
            loading_->play();
    });
    loading_->failed.add(this, [this] { loading_->close(); });
}

void GameResultMediator::onRegister() {
    addClickListener(view()->btnReplay, [this] {
        if (!ldr_->isCanLinkWeb())
            return;
        // Encoded because the id becomes a query value: "a&b" is sent as "a%26b".
        const QString logId = QString::fromLatin1(QUrl::toPercentEncoding(view()->logId));
        platform().device->openLink(Consts::HomePage + u"replay?l="_s + logId);
    });
}

} // namespace zelk
