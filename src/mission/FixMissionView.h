/*
 * Declares the tab of fixed missions, its cells, and the mediators that load the data and open the
 * update form. FixMissionView only draws what addItem is given; FixMissionMediator decides whether
 * that comes from MyUserModel or the API. Each cell keeps the id, text and reward it was built
 * with, and its mediator passes them on when the button is clicked.
 */
#pragma once

#include "components/Buttons.h"
#include "components/CheckBoxes.h"
#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "mission/FixMissions.h"
#include "mission/MissionSignals.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;
class MyUserModel;

/// One fixed mission, open or done.
class FixMissionItem : public Sprite {
public:
    static constexpr double WIDTH = 290;
    // Rows are set 147 apart, which leaves 2 below each cell; the separating line runs at 146,
    // inside that gap.
    static constexpr double HEIGHT = 145;

    FixMissionItem(int id, int status, const QString& text, QString xCoin);

    const int id;
    // The whole text as passed in, whereas txtName may show it shortened or with another prefix.
    const QString nameNv;
    const QString xCoin;

    Child<Bitmap> img{this, {.x = 12, .y = 22}};
    Child<TextField> lbName{
        this, {.x = 78, .y = 14, .width = 200, .height = 22, .css = "font=Tahoma;size=14;color=0x716C65"}};
    Child<TextField> txtName{
        this, {.x = 78, .y = 14, .width = 204, .height = 44, .css = "font=Tahoma;size=16;bold=true;color=0x472108"}};
    Child<TextField> txtPrize{
        this, {.x = 78, .y = 62, .width = 204, .height = 22, .css = "font=Tahoma;size=15;color=0xA8741E"}};
    Child<SimpleButton> btnCapNhat{this, Art{"mission/btn_update"}, {.x = 78, .y = 92}};
};

/// The fixed tab: the missions in two columns.
class FixMissionView : public Sprite {
public:
    FixMissionView();

    /// The cells afresh, from the fixed-mission data.
    void addItem(const QJsonObject& data);
    void showNotice(bool shown);

    // Points to the children of cells in the order of FixMission::all(); each addItem call
    // replaces them, so a pointer should not be kept across it.
    std::vector<FixMissionItem*> items;

    Child<Sprite> cells{this};
    Child<Shape> lines{this};
    Child<TextField> txtNotice{this,
                               {.y = 180,
                                .width = 595,
                                .height = 26,
                                .css = "font=Tahoma;size=17;color=0xD1312D;align=center",
                                .text = u"Đã có lỗi xảy ra, vui lòng thử lại."_s}};
    Child<BtnZelkMedium> btnTry{this, {.x = 232, .y = 220, .label = u"Thử lại"_s}};
};

class FixMissionMediator : public QZSignalMediator<FixMissionView> {
private:
    void onRegister() override;
    void show(int reload);

    Inject<IApi> api_;
    Inject<MyUserModel> me_;
    Inject<LoadingProgress> loading_;
    Inject<UpdateInfoSuccessedSignal> updateInfoSuccessedSignal_;
};

class FixMissionItemMediator : public Mediator<FixMissionItem> {
private:
    void onRegister() override;

    Inject<IQZModal> modal_;
};

} // namespace zelk
