/*
 * Declares the waiting popup of the final and the row it shows for each candidate. The popup has
 * the headings and an empty scroll pane; the mediator creates the rows, stacks them in a sprite
 * and hands that to the pane. Both classes take isMod when they are built, and it has to be the
 * same for both, or the rows would not suit the buttons.
 */
#pragma once

#include "components/CheckBoxes.h"
#include "components/QZPopup.h"
#include "components/ScrollPanes.h"
#include "room/view/tournament/QZButton.h"

namespace zelk {

/// One candidate of the final: his number (or, for a moderator, a box to pick him), his name and his coins.
class ThiDinhWaitingUserView : public Sprite {
public:
    // The distance from one row to the next: the mediator puts the third row at y 60.
    static constexpr double HEIGHT = 30;

    ThiDinhWaitingUserView(int id, const QString& name, qint64 coin, bool isMod);

    // The user's id, under which the mediator also keeps the row.
    const int id;
    // Left empty by the constructor, since the number depends on the rows above and changes as
    // candidates come and go.
    Child<TextField> stt{this, {.y = 5, .width = 40, .css = "font=Avo;size=14;bold=true;color=0x472108;align=center"}};
    // Shares the first column with stt; only one of the two is visible.
    Child<BasicCheckBox> cb{this, {.x = 10, .y = 4}};
    Child<TextField> txtName{this,
                             {.x = 40, .y = 5, .width = 140, .css = "font=Avo;size=14;color=0x472108;align=center"}};
    Child<TextField> txtCoin{this,
                             {.x = 180, .y = 5, .width = 100, .css = "font=Avo;size=14;color=0xA8741E;align=center"}};
};

/// "PHÒNG BÁO DANH THI ĐÌNH": the candidates of the final until the seating, with their chat.
class ThiDinhWaitingUsersView : public QZPopup {
public:
    static constexpr double WIDTH = 623;
    static constexpr double HEIGHT = 437;

    explicit ThiDinhWaitingUsersView(bool isMod = false);

    // Fixed for the popup's life, as the layout and the click handlers are chosen from it once.
    const bool isMod;
    Child<TextField> status{this,
                            {.x = 15,
                             .y = 40,
                             .width = WIDTH - 30,
                             .height = 44,
                             .css = "font=Avo;size=14;bold=true;color=0x472108;align=center"}};
    // The headings stand at the pane's x of 15 plus the row's own columns: 0, 40 and 180 give 15,
    // 55 and 195. Move a column in both classes together.
    Child<TextField> stt{this,
                         {.x = 15,
                          .y = 86,
                          .width = 40,
                          .css = "font=Avo;size=14;bold=true;color=0xA01A10;align=center",
                          .text = u"STT"_s}};
    Child<TextField> uname{this,
                           {.x = 55,
                            .y = 86,
                            .width = 140,
                            .css = "font=Avo;size=14;bold=true;color=0xA01A10;align=center",
                            .text = u"Tên"_s}};
    Child<TextField> unit{this,
                          {.x = 195,
                           .y = 86,
                           .width = 100,
                           .css = "font=Avo;size=14;bold=true;color=0xA01A10;align=center",
                           .text = u"Bảo"_s}};
    // As wide as the three columns of a row: 40 + 140 + 100 = 280.
    Child<CustomScrollPane> sp{this, {.x = 15, .y = 108, .width = 280, .height = 335}};
    Child<QZButton> btnClose{this, {.label = u"Thoát"_s}};
    Child<QZButton> btnXep{this, {.label = u"Xếp bàn"_s}};
    Child<QZButton> btnSelectAll{this, {.label = u"Bỏ chọn"_s}};
};

} // namespace zelk
