#pragma once

#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "mission/MissionSignals.h"

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;

/// "Nhiệm Vụ": the daily tab, and the fixed tab.
class MissionPopup : public PopupZelk {
public:
    MissionPopup();

    /// A new daily panel from the status data.
    void showDailyMission(const QJsonValue& data);
    /// A new list of the fixed missions.
    void showFixMission();

    Child<ToggleButton> btnDaily{this, make<ToggleButton>(Art{"mission/btn_nvhn"}), {.x = 20, .y = 32}};
    Child<ToggleButton> btnFix{this, make<ToggleButton>(Art{"mission/btn_nvcd"}), {.x = 190, .y = 32}};
    Child<Bitmap> bgMission{this, Art{"mission/bg_mission"}, {.x = 20, .y = 78}};
    Child<Sprite> dailyMission{this, {.x = 20, .y = 78}};
    Child<Sprite> fixMission{this, {.x = 20, .y = 78}};
    Child<TextField> txtRequest{this,
                                {.x = 20,
                                 .y = 270,
                                 .width = 595,
                                 .height = 30,
                                 .css = "font=Tahoma;size=20;bold=true;color=0xD1312D;align=center",
                                 .text = u"Tính năng sắp ra mắt."_s}};
};

class MissionMediator : public PopupMediator<MissionPopup> {
private:
    void onRegister() override;
    void showTab(bool daily);

    Inject<DataDailyMissionSignal> dataDailyMissionSignal_;
};

/// What the lobby's missions button does: fetches the status, and opens the popup with it.
class MissionOpener : public Actor {
public:
    void open();

private:
    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
    Inject<DataDailyMissionSignal> dataDailyMissionSignal_;
};

} // namespace zelk
