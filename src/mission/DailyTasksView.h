#pragma once

#include "framework/Child.h"
#include "framework/QZMediator.h"
#include "mission/FrameButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

#include <QJsonArray>
#include <QJsonObject>
#include <span>

namespace zelk {

class Dialog;
class IApi;

/// One reward tier: its reward in coins, and 0 not earned, 1 to claim, 2 claimed.
struct TierEntry {
    qint64 amount = 0;
    int state = 0;

    static TierEntry from(const QJsonValue& entry);
};

/// The fixed rows of tiers: thresholds, where their labels stand, the marker offset and the reward clips.
struct TierRow {
    std::span<const int> thresholds;
    std::span<const double> labelX;
    double markerOffset;
    /// The reward clips, "mission/nhiem_vu_" and this.
    std::span<const int> clips;
    /// 0 for the day, 1 for the week, 2 for the special chest.
    int giftType;

    /// How much of a bar of `FULL` the points fill.
    double fill(int points) const;

    static const TierRow DAY;
    static const TierRow WEEK;
};

/// A dark bar with a coloured one over it, of which a mask shows as much as is filled.
class TierProgressBar : public Sprite {
public:
    static constexpr double FULL = 500;

    explicit TierProgressBar(Art colour);
    void setFill(double length);
    double fill() const { return mask->width(); }

    Child<Bitmap> bg{this, Art{"mission/pro_bar_black"}};
    Child<Bitmap> bar{this};
    Child<Shape> mask{this};
};

class ProgressBarDayView : public TierProgressBar {
public:
    ProgressBarDayView() : TierProgressBar(Art{"mission/pro_bar_green"}) {}
};

class ProgressBarWeekView : public TierProgressBar {
public:
    ProgressBarWeekView() : TierProgressBar(Art{"mission/pro_bar_red"}) {}
};

/// One tier: its threshold, its claim button and its reward.
class DailyTaskItemView : public Sprite {
public:
    static constexpr double WIDTH = 80;

    DailyTaskItemView(const TierRow& row, int index, const TierEntry& entry);

    void showState(int state);
    /// The reward clip, over the button, for a moment.
    void celebrate();

    const TierRow& row;
    const QString id;
    const qint64 amount;
    const int type;

    Child<TextField> txtPoint{
        this, {.width = WIDTH, .height = 22, .css = "font=Tahoma;size=15;bold=true;color=0x472108;align=center"}};
    Child<FrameButton> btnOk{this};
    Child<Bitmap> bgCoin{this, Art{"mission/bg_coin"}, {.x = 5, .y = 100}};
    Child<TextField> txtCoin{
        this, {.y = 101, .width = WIDTH, .height = 22, .css = "font=Tahoma;size=15;bold=true;align=center"}};
    Child<Bitmap> animation{this, {.z = 1}};
};

class DailyTaskItemDayView : public DailyTaskItemView {
public:
    DailyTaskItemDayView(int index, const TierEntry& entry) : DailyTaskItemView(TierRow::DAY, index, entry) {}
};

class DailyTaskItemWeekView : public DailyTaskItemView {
public:
    DailyTaskItemWeekView(int index, const TierEntry& entry) : DailyTaskItemView(TierRow::WEEK, index, entry) {}
};

/// The daily tab: the points of the day and the week against their tiers, the special chest, and the tallies.
class DailyTasksView : public Sprite {
public:
    static constexpr double WIDTH = 595;

    /// Whether the status data has every tier; the panel needs them all.
    static bool isComplete(const QJsonValue& data);
    explicit DailyTasksView(const QJsonValue& data);

    int dayPoints = 0;
    int weekPoints = 0;
    std::vector<TierEntry> dayTiers;
    std::vector<TierEntry> weekTiers;
    TierEntry getRuongDb;
    int doneDay = 0;
    int doneWeek = 0;
    int doneSpecial = 0;

    Child<TextField> txtDay{this, {.x = 20, .y = 4, .width = 300, .height = 24, .css = "font=Tahoma;size=16"}};
    Child<TextField> txtDayReset{this,
                                 {.x = 375,
                                  .y = 4,
                                  .width = 200,
                                  .height = 24,
                                  .css = "font=Tahoma;size=14;italic=true;color=0x716C65;align=right",
                                  .text = u"Khởi tạo hàng ngày  "_s}};
    Child<ProgressBarDayView> progressBarDay{this, {.x = 75, .y = 54}};
    Child<Sprite> dayItems{this, {.y = 28}};
    Child<Shape> lines{this};
    Child<TextField> txtWeek{this, {.x = 20, .y = 160, .width = 300, .height = 24, .css = "font=Tahoma;size=16"}};
    Child<TextField> txtWeekReset{this,
                                  {.x = 375,
                                   .y = 160,
                                   .width = 200,
                                   .height = 24,
                                   .css = "font=Tahoma;size=14;italic=true;color=0x716C65;align=right",
                                   .text = u"Khởi tạo hàng tuần"_s}};
    Child<ProgressBarWeekView> progressBarWeek{this, {.x = 75, .y = 210}};
    Child<Sprite> weekItems{this, {.y = 184}};
    Child<Bitmap> bgNode1{this, Art{"mission/box"}, {.x = 10, .y = 316}};
    Child<TextField> txtNode1{this, {.x = 22, .y = 322, .width = 270, .height = 90, .css = "font=Tahoma;size=14"}};
    Child<Bitmap> bgNode5{this, Art{"mission/box"}, {.x = 300, .y = 316}};
    Child<TextField> txtNode5{this, {.x = 312, .y = 322, .width = 190, .height = 90, .css = "font=Tahoma;size=14"}};
    Child<FrameButton> btnRuong{this, make<FrameButton>(u"mission/btn_ruong_db"_s), {.x = 500, .y = 325}};
    Child<Bitmap> chestClip{this, {.z = 1}};
    Child<TextField> statistic{this,
                               {.y = 414, .width = WIDTH, .height = 24, .css = "font=Tahoma;size=14;align=center"}};

    std::vector<DailyTaskItemView*> items;
};

/// Claims the special chest.
class DailyTasksMediator : public QZSignalMediator<DailyTasksView> {
private:
    void onRegister() override;
    void claim();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
};

/// Claims one tier.
class DailyTaskItemMediator : public Mediator<DailyTaskItemView> {
private:
    void onRegister() override;
    void claim();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
};

class DailyTaskItemDayMediator : public DailyTaskItemMediator {};
class DailyTaskItemWeekMediator : public DailyTaskItemMediator {};

/// Shows a reward clip centred on a point of its parent, and takes it away after a moment.
void flashClip(Bitmap* clip, int reward, QPointF centre);

} // namespace zelk
