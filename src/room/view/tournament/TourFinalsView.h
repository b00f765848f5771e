#pragma once

#include "components/QZPopup.h"
#include "room/model/vo/TourFinalListVO.h"
#include "room/view/tournament/QZButton.h"

namespace zelk {

/// One table of the final: its players, how many watch, and the button to watch it.
class TourFinalView : public Sprite {
public:
    static constexpr double WIDTH = 140;
    static constexpr double HEIGHT = 138;

    explicit TourFinalView(const TourFinalVO& board);

    const int boardId;
    Child<Shape> frame{this, {.z = -1}};
    Child<Sprite> names{this};
    Child<TextField> txtTitle{this,
                              {.y = 4,
                               .width = WIDTH,
                               .css = "font=Avo;size=14;bold=true;color=0xFFE9A3;align=center",
                               .text = u"Thi Đình"_s}};
    Child<TextField> txtSpectatorCount{
        this, {.y = 95, .width = WIDTH, .css = "font=Avo;size=12;color=0xE8D9B8;align=center"}};
    Child<QZButton> btnLookup{this, {.label = u"Chầu rìa"_s}};
};

/// "DANH SÁCH THI ĐÌNH": the final's running tables, three a row.
class TourFinalsView : public QZPopup {
public:
    static constexpr double WIDTH = 500;
    static constexpr double ROW_HEIGHT = 190;
    /// As large as the table finder, where the canvas is high enough for it.
    static constexpr double SCALE = 1.5;

    /// Rows for `n` tables: at least one.
    static int rowsFor(std::size_t n) { return n == 0 ? 1 : 1 + static_cast<int>((n - 1) / 3); }

    explicit TourFinalsView(std::shared_ptr<const TourFinalListVO> list);

    const std::shared_ptr<const TourFinalListVO> list;
    Child<TextField> txtNotice{this,
                               {.y = 100,
                                .width = WIDTH,
                                .css = "font=Avo;size=18;bold=true;color=0x472108;align=center",
                                .text = u"Hiện tại không có phòng nào đang thi"_s}};
    Child<QZButton> btnClose{this, {.label = u"Đóng"_s}};
    /// Holds the cards.
    Child<Sprite> board{this, {.z = 1}};
    std::vector<TourFinalView*> cards;
};

} // namespace zelk
