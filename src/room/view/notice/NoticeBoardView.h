#pragma once

#include "components/Buttons.h"
#include "components/PopupZelk.h"

namespace zelk {

/// A text notice of the web site.
struct TextNotice {
    QString title;
    QString content;
};

/// A notice's tab on the board: its title on a paper tab.
class BtnThongBaoTab : public ToggleButton {
public:
    explicit BtnThongBaoTab(const QString& title);

    Child<TextField> txtTitle{
        this,
        {.x = 10, .y = 8, .width = 180, .height = 62, .css = "font=Avo;size=15;bold=true;color=0x472108;align=center"}};
};

/// "Thông Báo Từ Korvel": the notices' titles down the left, the chosen one's text and picture at the right.
class NoticeBoardView : public PopupZelk {
public:
    static constexpr QSizeF PANEL{375, 310};

    explicit NoticeBoardView(std::vector<TextNotice> notices);

    const std::vector<TextNotice> notices;

    Child<Bitmap> panel{this, Art{"notice/board_panel"}, {.x = 232, .y = 50}};
    Child<TextField> txtContent{
        this, {.x = 242, .y = 60, .width = 355, .height = 290, .css = "font=Avo;size=15;color=0xFFFFFF"}};
    Child<Bitmap> ldrImage{this, {.x = 242, .y = 60}};
    std::vector<BtnThongBaoTab*> tabs;
};

/// One text notice, under its own title.
class NoticeDetailView : public PopupZelk {
public:
    NoticeDetailView(const QString& title, const QString& content);

    Child<TextField> txtContent{
        this, {.x = 20, .y = 50, .width = 416, .height = 405, .css = "font=Avo;size=15;color=0x472108"}};
};

} // namespace zelk
