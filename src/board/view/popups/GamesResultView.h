/*
 * Declares the score popup and the row it uses for one game. The popup keeps the record it was
 * built from, which its mediator reads later for the player's message and the standing. Children
 * declared without a y, and those without any position, get theirs in the constructor, from the
 * parts above them.
 */
#pragma once

#include "board/model/vo/GamesResultVO.h"
#include "components/PopupZelk.h"
#include "components/ScrollPanes.h"

namespace zelk {

/// One game of the series: its number, each player's points and the button to watch it again.
class GameResultView : public Sprite {
public:
    // The smallest int, so that real scores, negative ones included, do not collide with it.
    static constexpr int NO_SCORE = std::numeric_limits<int>::min();
    static constexpr double CellWidth = 105;

    GameResultView(int gameNo, const IntList& data, QString logId);

    /// "-" for a game without the player.
    static QString pointText(int point);
    // Zero counts as not negative and takes the second colour.
    static Rgb pointColor(int point) { return point < 0 ? 0xFE0000 : 0x005AAA; }

    Child<TextField> txtGameNo{
        this,
        {.x = 15, .y = 5, .width = 85, .height = 24, .css = "font=Avo;size=15;bold=true;color=0x472108;align=center"}};
    Child<BtnZelkSmall> btnReplay{this, {.x = 535, .y = -2, .label = u"Xem"_s}};
    // In the order of the data given to the constructor; the fields themselves are children of the
    // row.
    std::vector<TextField*> points;
    // Read by GameResultMediator when btnReplay is clicked.
    const QString logId;
};

/// "Bảng Tính Điểm": a table's games so far, or a tournament table's result.
class GamesResultView : public PopupZelk {
public:
    // Start of the first player's column, right where the caption column ends (15 + 85). Column i
    // starts at 100 + 110 * i, so four columns end at 540, where txtReplay begins.
    static constexpr double X = 100;
    static constexpr double CELL_WIDTH = 110;

    explicit GamesResultView(std::shared_ptr<const GamesResultVO> vo);

    // Null when the message had no usable record, so readers have to check it first.
    const std::shared_ptr<const GamesResultVO> resultVo;

    Child<TextField> msg{this,
                         {.width = 610, .height = 25, .css = "font=Avo;size=15;bold=true;color=0xF7D358;align=center"}};
    Child<Bitmap> bgName{this, Art{"tablepopups/result_band"}};
    Child<TextField> thiSinh{
        this,
        {.x = 15, .width = 85, .css = "font=Avo;size=15;bold=true;color=0x472108;align=center", .text = u"Tên"_s}};
    Child<TextField> txtReplay{
        this,
        {.x = 540, .width = 85, .css = "font=Avo;size=15;bold=true;color=0x472108;align=center", .text = u"Xem lại"_s}};
    Child<Bitmap> bgScore{this, Art{"tablepopups/result_rows"}};
    Child<CustomScrollZelkNew> sp{this};
    Child<Bitmap> line{this, Art{"tablepopups/result_line"}};
    Child<TextField> mark{this,
                          {.x = 15,
                           .width = 85,
                           .height = 25,
                           .css = "font=Tahoma;size=15;bold=true;color=0x472108;align=center",
                           .text = u"Tổng Điểm"_s}};
    // Plain pointers in game order; the rows are children of the sprite that is the source of sp.
    // Empty when there was no data.
    std::vector<GameResultView*> rows;

private:
    void build();
    void addDivider(double x);
};

} // namespace zelk
