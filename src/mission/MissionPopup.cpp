/*
 * Fetches the mission status, opens the popup and switches between its two tabs. MissionOpener
 * asks for the data first and shows the popup only when the reply is complete; the data then
 * reaches the popup by signal, through its mediator.
 */
#include "mission/MissionPopup.h"

#include "components/Dialog.h"
#include "mission/DailyTasksView.h"
#include "mission/FixMissionView.h"
#include "room/components/LoadingProgress.h"
#include "room/services/IApi.h"

namespace zelk {

MissionPopup::MissionPopup() : PopupZelk(635, 550, u"Nhiệm Vụ"_s, true, true, false) {}

void MissionPopup::showDailyMission(const QJsonValue& data) {
    dailyMission->removeChildren();
    dailyMission->addNew<DailyTasksView>(data);
}

void MissionPopup::showFixMission() {
    fixMission->removeChildren();
    fixMission->addNew<FixMissionView>();
    // showTab works out this notice only when a tab is clicked, so it has to be hidden here once
    // the list exists.
    txtRequest->setVisible(false);
}

void MissionMediator::onRegister() {
    addClickListener(view()->btnDaily, [this] { showTab(true); });
    addClickListener(view()->btnFix, [this] { showTab(false); });
    // A click sent from code selects the daily tab at the start, by the same path as the player's
    // own.
    view()->btnDaily->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    dataDailyMissionSignal_->add(this, [this](const QJsonValue& data) { view()->showDailyMission(data); });
}

void MissionMediator::showTab(bool daily) {
    view()->btnDaily->setSelected(daily);
    view()->btnFix->setSelected(!daily);
    view()->dailyMission->setVisible(daily);
    view()->fixMission->setVisible(!daily);
    view()->txtRequest->setVisible(!daily && view()->fixMission->numChildren() == 0);
}

void MissionOpener::open() {
    loading_->show();
    const auto onReply = [this](const ApiReply& reply) {
        loading_->hide();
        if (!reply.isOk() || !DailyTasksView::isComplete(reply[u"data"]))
            return dialog_->show(u"Có lỗi xảy ra, vui lòng thử lại sau."_s);
        // The popup must be shown before the dispatch, because its mediator starts listening only
        // when it registers.
        modal_->show(make<MissionPopup>(), mediatorMap());
        dataDailyMissionSignal_->dispatch(reply[u"data"]);
    };
    api_->getDailyTask({this, onReply, [this] {
                            loading_->hide();
                            dialog_->show(u"Có lỗi xảy ra, vui lòng thử lại sau."_s);
                        }});
}

} // namespace zelk
