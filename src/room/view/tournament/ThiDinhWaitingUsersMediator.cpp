/*
 * Keeps the waiting room of the final in step with the server until it closes. List events add,
 * replace and drop rows in userViews_, and resetY() then renumbers them and refreshes the status
 * line. A one-second timer updates the countdown and closes the popup when the time is over. The
 * chat runs apart from this, over a broker topic that onRegister() subscribes to and onRemove()
 * leaves. Only the close button also withdraws from the tournament; the other ways out just call
 * close().
 */
#include "room/view/tournament/ThiDinhWaitingUsersMediator.h"

#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "framework/QZExtCmd.h"
#include "framework/QZExtEvent.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "mqtt/MqttEvents.h"
#include "platform/Platform.h"
#include "platform/events/Scheduler.h"
#include "platform/sound/Audio.h"
#include "room/model/DisplayName.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/model/vo/WaitingUsersVO.h"
#include "room/services/IConnectionService.h"
#include "room/services/IMqttService.h"
#include "room/signals/SceneSignals.h"
#include "room/view/tournament/TourClock.h"

namespace zelk {
namespace {

/// "ta": the candidates whom a moderator seats.
struct TourArrangeVO : ISFSObjVO {
    std::optional<DataObject> toSFSObject() const override { return DataObject{{u"u"_s, uids}}; }
    IntList uids;
};

constexpr int WAIT_SOUND_LOOPS = 100;

} // namespace

// Longer lines need a longer wait: up to 25 characters after 0.8 s, 50 after 1 s, 100 after 2 s
// and MAX_LINE after 3 s. At 1500 ms a line of 50 passes and one of 51 is refused.
bool ThiDinhWaitingUsersMediator::maySend(qsizetype length, Millis elapsed) {
    if (length > MAX_LINE || elapsed < 800ms)
        return false;
    return !(elapsed < 1000ms && length > 25) && !(elapsed < 2000ms && length > 50) &&
           !(elapsed < 3000ms && length > 100);
}

void ThiDinhWaitingUsersMediator::onRegister() {
    addContextListener(QZExtEvent::TourDinhUserJoinList, &ThiDinhWaitingUsersMediator::onView);
    addClickListener(view()->btnClose, &ThiDinhWaitingUsersMediator::onClose);
    // The arrange and select-all buttons get handlers only for a moderator; for others the view
    // hides them.
    if (view()->isMod) {
        addClickListener(view()->btnXep, &ThiDinhWaitingUsersMediator::arrange);
        addClickListener(view()->btnSelectAll, &ThiDinhWaitingUsersMediator::toggleSelectAll);
    }
    // A second limit beside the server's clock: starting from 5, the popup closes by the fifth
    // tick even if getRemainTime() still reports time left.
    ticksLeft_ = static_cast<int>(std::max<qint64>(getRemainTime(), 1));
    timer_ = scheduler().every(this, 1s, &ThiDinhWaitingUsersMediator::onTimer);

    mcChat_ =
        make<McChat>(QRectF(0, 0, 280, 310), QRectF(0, 314, 280, 30),
                     McChat::Options{.inputTxtSize = 13, .btnSendMode = McChat::SendButton::Small, .emoScale = 1});
    mcChat_->setContentBackGroundColor(0x3A1F10, 0.85);
    mcChat_->setPosition(315, 110);
    view()->addChild(mcChat_);
    mcChat_->sendMsgFunc = {this, &ThiDinhWaitingUsersMediator::sendChatMsg};
    mcChat_->assignFocus();
    mqtt_->subscribe({{QString(TOPIC), 2}});
    mqtt_->addEventListener(QString(TOPIC), {this, &ThiDinhWaitingUsersMediator::onMessage});

    sound_ = platform().audio->load(u"%1/sound/tour_wait.mp3"_s.arg(QString(Consts::BASE_URL)));
    // The sound setting is read when loading ends, not when the popup opens, so channel_ stays
    // null if the sound is off or never loads.
    sound_->loaded.add(this, [this] {
        if (me_->soundOn)
            channel_ = sound_->play({.loops = WAIT_SOUND_LOOPS});
    });
    sound_->failed.add(this, [this] { sound_->close(); });

    addToSignal(cancelJoinTour_, [this] { close(); });
    // Reached when the join is cancelled elsewhere, so nothing more is sent to the server from
    // here.
    sceneChanged_->add(
        this,
        [this] {
            // Other scene changes leave the popup open; only arriving at a table ends the wait.
            if (scene_->inBoard())
                close();
        },
        -10);
    view()->status->setText(statusText());
}

void ThiDinhWaitingUsersMediator::onRemove() {
    // The chat holds a callback into this mediator, which is cleared before the chat is taken off
    // the view.
    if (mcChat_) {
        mcChat_->sendMsgFunc = {};
        mcChat_->removeFromParent();
    }
    mqtt_->unsubscribe({QString(TOPIC)});
    if (channel_)
        channel_->stop();
    sound_->close();
}

// Counts within the current period. With a period of 600 and a duration of 60, 620 s after the
// opening is 20 s into the second period, which leaves 40; from 60 s into a period the result is
// 0.
qint64 ThiDinhWaitingUsersMediator::getRemainTime() const {
    return TourClock::remainTime(tour_->tourVO, ldr_->serverTime());
}

QString ThiDinhWaitingUsersMediator::statusText() const {
    return QZMsg::join(QZMsg::TourDinhWaiting, numUser_, QZUtils::getSecondStr(getRemainTime()));
}

void ThiDinhWaitingUsersMediator::onTimer() {
    const qint64 now = ldr_->serverTime();
    const TourVO& tour = tour_->tourVO;
    // Outside the tournament's opening hours the popup closes even if the present period would
    // still leave time.
    if (tour.openTime < now && now < tour.closeTime && getRemainTime() > 0)
        view()->status->setText(statusText());
    else
        return close();
    if (--ticksLeft_ <= 0)
        close();
}

// Merges a change into the rows: users named in neither list stay as they are. A user who is
// already listed gets a fresh row, with the box set from isSelectAllMode_. Leavers are handled
// last, so an id in both lists ends up removed.
void ThiDinhWaitingUsersMediator::onView(const WaitingUsersVO& list) {
    for (const WaitingUserVO& user : list.users) {
        if (const auto old = userViews_.find(user.id); old != userViews_.end())
            old->second->removeFromParent();
        const Ref<ThiDinhWaitingUserView> row =
            make<ThiDinhWaitingUserView>(user.id, user.name, user.coin, view()->isMod);
        row->cb->setSelected(isSelectAllMode_);
        userViews_[user.id] = row;
        list_->addChild(row);
    }
    for (const int id : list.leaveUids)
        if (const auto row = userViews_.find(id); row != userViews_.end()) {
            row->second->removeFromParent();
            userViews_.erase(row);
        }
    resetY();
}

// The map is ordered by id, so ids 12, 7 and 30 are shown as 7, 12, 30 with numbers 1, 2, 3 at y
// 0, 30 and 60. Has to run after each change of userViews_, since numUser_ is taken from here.
void ThiDinhWaitingUsersMediator::resetY() {
    int number = 0;
    for (const auto& [id, row] : userViews_) {
        row->stt->setText(QString::number(++number));
        row->setY((number - 1) * ThiDinhWaitingUserView::HEIGHT);
    }
    view()->sp->setSource(list_);
    view()->sp->update();
    numUser_ = number;
    view()->status->setText(statusText());
}

void ThiDinhWaitingUsersMediator::onMessage(const MqttPublishEvent& event) {
    if (event.tpe == MqttPublishEvent::SEND || event.message.isEmpty())
        return;
    // Splits at the first colon, as sendChatMsg() writes name, colon and line. "An:hi" gives the
    // sender "An"; with no colon, or one at the very start, the sender is empty. The message
    // itself is passed on whole.
    const qsizetype colon = event.message.indexOf(u':');
    mcChat_->renderMessageItem({.message = event.message,
                                .kind = ChatLine::Left,
                                .senderName = colon > 0 ? event.message.left(colon) : QString()});
}

void ThiDinhWaitingUsersMediator::sendChatMsg(const QString& line) {
    const Millis now = scheduler().now();
    // The first line has no predecessor, so it counts as an endless wait and only its length can
    // stop it.
    const Millis elapsed = timeLastSentChatMsg_ ? now - *timeLastSentChatMsg_ : Millis::max();
    if (!maySend(line.size(), elapsed))
        return;
    // Set only for a line that goes out, so a refused try does not prolong the wait.
    timeLastSentChatMsg_ = now;
    const User* me = connection_->mySelf();
    mqtt_->publish(QString(TOPIC), (me ? displayName(*me) : QString()) + u':' + line, 2);
}

// Leaving by choice: the server is told and the pending join is dropped before the popup goes.
void ThiDinhWaitingUsersMediator::onClose() {
    connection_->sendExtRequest(QZExtCmd::LeaveTour);
    scene_->cancelJoin();
    close();
}

// Stops the timer first, so no further tick reaches a hidden popup.
void ThiDinhWaitingUsersMediator::close() {
    timer_.cancel();
    modal_->hide(view());
}

void ThiDinhWaitingUsersMediator::toggleSelectAll() {
    // The mode is kept as well as applied, because onView() gives it to rows that arrive later.
    isSelectAllMode_ = !isSelectAllMode_;
    view()->btnSelectAll->setLabel(isSelectAllMode_ ? u"Bỏ chọn"_s : u"Chọn tất"_s);
    for (const auto& [id, row] : userViews_)
        row->cb->setSelected(isSelectAllMode_);
}

void ThiDinhWaitingUsersMediator::arrange() {
    TourArrangeVO vo;
    // Reads the boxes at the click, so single ticks made after a select-all count; the ids go out
    // in ascending order.
    for (const auto& [id, row] : userViews_)
        if (row->cb->isSelected())
            vo.uids << id;
    connection_->sendExtRequest(QZExtCmd::TourArrangeBoard, vo);
}

} // namespace zelk
