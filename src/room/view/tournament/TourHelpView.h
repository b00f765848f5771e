#pragma once

#include "components/NativeText.h"
#include "components/QZPopup.h"
#include "room/view/tournament/QZButton.h"

namespace zelk {

/// The rules of the level: when it runs, who may enter, how it goes, its fee and its prizes.
class TourHelpView : public QZPopup {
public:
    explicit TourHelpView(int zone);

    Child<TextField> content{this, {.x = 20, .y = 40, .width = 560}};
    Child<TextField> txtExplain{this, {.x = 25, .width = 550}};
    Child<QZButton> btnDetail{this, {.label = u"Chi tiết"_s}};
    Child<QZButton> btnClose{this, {.label = u"Đóng"_s}};
};

/// A moderator finds the tournament table where a player sits.
class FindBoardView : public QZPopup {
public:
    FindBoardView();

    Child<TextField> lblInfo{this,
                             {.x = 25,
                              .y = 44,
                              .width = 260,
                              .css = "font=Avo;size=12;color=0x472108;align=center",
                              .text = u"Nhập User ID để tìm phòng thi của người chơi"_s}};
    Child<TextField> lblUserId{
        this,
        {.x = 30, .y = 80, .width = 70, .css = "font=Avo;size=13;bold=true;color=0x472108", .text = u"User ID:"_s}};
    Child<NativeText> txtId{this, {.x = 100, .y = 72, .width = 180, .height = 30, .css = "size=15"}};
    Child<QZButton> btnOk{this, {.label = u"Tìm"_s}};
    Child<QZButton> btnCancel{this, {.label = u"Hủy"_s}};
};

} // namespace zelk
