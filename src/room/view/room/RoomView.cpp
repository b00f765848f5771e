/*
 * Lays out the room screen: the list of ranges at the left with the search button below it, the
 * grid of thumbnails at the right, and the room box in the top row. The grid has a fixed set of
 * cells that are reused for every range, so showing other tables means updating cells, not
 * creating them.
 */
#include "room/view/room/RoomView.h"

#include "framework/Consts.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

/// Above lie the player bar and the shell's buttons, which this screen must not cover.
constexpr double TOP = 96;
constexpr double MARGIN = 10;
constexpr double GAP = 6;
constexpr double LIST_WIDTH = 200;
constexpr double GRID_LEFT = LIST_WIDTH + 2 * MARGIN;
// Taken off the list's height, so that the search button fits below it.
constexpr double SEARCH_BAND = 58;
/// What the top row's buttons take at the right.
constexpr double BUTTONS_WIDTH = 240;

double contentHeight() {
    return Consts::GAME_HEIGHT - TOP - MARGIN;
}

} // namespace

RoomListBoardView::RoomListBoardView(double width, double height, int numberBoard) : numberBoard_(numberBoard) {
    // One extra gap is added before dividing because n cells have only n - 1 gaps between them. A
    // width of 406 with two columns and a gap of 6 gives a pitch of 206 and cells 200 wide, the
    // last ending exactly at 406.
    const QSizeF pitch((width + GAP) / COL_NUM, (height + GAP) / ROW_NUM);
    for (int cell = 0; cell < std::ssize(thumbs_); ++cell) {
        const int row = cell / COL_NUM;
        auto* added = addNew<BoardThumbView>(pitch.width() - GAP, pitch.height() - GAP, cell);
        // Rows are spread by the thumbnail's real height, not by the pitch: row 0 starts at 0 and
        // the last row ends at the full height.
        added->setPosition(cell % COL_NUM * pitch.width(), row * (height - added->height()) / (ROW_NUM - 1));
        added->setVisible(cell < numberBoard);
        thumbs_[cell] = added;
    }
}

// In a room of 25 tables, numbers 25 to 29 hide their cells, and a later range shows them again.
void RoomListBoardView::update(int boardNo, const BoardInfoVO* info) {
    thumb(boardNo)->setVisible(boardNo < numberBoard_);
    thumb(boardNo)->update(boardNo, info);
}

// The list and the grid are built from numberBoard, so it must stay declared before them.
RoomView::RoomView()
    : numberBoard(Consts::maxBoardZone),
      roomListRoomView(this, make<RoomListRoomView>(LIST_WIDTH, contentHeight() - SEARCH_BAND, numberBoard),
                       {.x = MARGIN, .y = TOP}),
      roomListBoardView(this,
                        make<RoomListBoardView>(Consts::GAME_WIDTH - GRID_LEFT - MARGIN, contentHeight(), numberBoard),
                        {.x = GRID_LEFT, .y = TOP}) {
    graphics().drawRect({0, TOP, Consts::GAME_WIDTH, Consts::GAME_HEIGHT - TOP}, Qt::transparent); // Takes the swipes.
    ViewUtils::alignCenterHor(btnSearchRoom, roomListRoomView);
    ViewUtils::padBottom(btnSearchRoom, nullptr, MARGIN);

    // The box is centred in what the menu and the buttons leave free, and narrowed if needed to
    // keep two margins on each side. Its width must be settled before x is computed from it.
    const double freeWidth = Consts::GAME_WIDTH - BUTTONS_WIDTH - Consts::menuView.width();
    cbbRoom->setRowCount(10);
    cbbRoom->setWidth(std::min(cbbRoom->width(), freeWidth - 4 * MARGIN));
    cbbRoom->setX(Consts::menuView.width() + (freeWidth - cbbRoom->width()) / 2);
}

} // namespace zelk
