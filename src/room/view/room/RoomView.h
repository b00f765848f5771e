#pragma once

#include "components/ComboBoxes.h"
#include "room/view/room/BoardThumbView.h"
#include "room/view/room/RoomListRoomView.h"

namespace zelk {

/// The thumbnails of one range of tables, left to right and then top to bottom.
class RoomListBoardView : public Sprite {
public:
    static constexpr int COL_NUM = 2;
    static constexpr int ROW_NUM = 5;

    RoomListBoardView(double width, double height, int numberBoard);

    /// Shows a table in its cell. The cell of a table that the room does not have stays empty.
    void update(int boardNo, const BoardInfoVO* info);
    BoardThumbView* thumb(int boardNo) const { return thumbs_.at(boardNo % thumbs_.size()); }

private:
    std::array<BoardThumbView*, COL_NUM * ROW_NUM> thumbs_{};
    int numberBoard_;
};

/// The screen of a room: its ranges of tables, the tables of one range, and a box that leads to the other rooms.
class RoomView : public Sprite {
public:
    RoomView();

    /// How many tables the room has.
    const int numberBoard;
    Child<RoomListRoomView> roomListRoomView;
    Child<RoomListBoardView> roomListBoardView;
    Child<SimpleButton> btnSearchRoom{this, Art{"lobby/btn_search_room"}};
    Child<RoomComboBox> cbbRoom{this, {.y = 16}};
};

} // namespace zelk
