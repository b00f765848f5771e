#pragma once

#include "components/ScrollPanes.h"
#include "components/TextFields.h"
#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "framework/ShellEvents.h"

namespace zelk {

/// A range of ten tables, with a dot that tells how busy they are. It is selected while the grid shows them.
class RowListRoomView : public BaseButton {
public:
    RowListRoomView(QSizeF size, int range);

    void showSeated(qint64 players);

    FitTextField* const caption = addNew<FitTextField>(TxtFormat::avoBold(17, Colors::CREAM));

private:
    Shape* dot_ = addNew<Shape>();
    QString rangeText_;
};

/// The list of a room's ranges of tables.
class RoomListRoomView : public Sprite {
public:
    /// With the index of the range that was selected.
    static constexpr EventType<CustomEvent> EVENT_ON_PRESS_ROW{"onPressRow"};

    RoomListRoomView(double width, double height, int numberBoard);

    int indexSelectRoom() const { return indexSelectRoom_; }
    /// Does nothing beyond the first and the last range.
    void select(int range);
    /// Null when there is no such range.
    RowListRoomView* row(int range) const;

private:
    Child<Bitmap> bg_{this, ImgResource::ROOM_BG_LIST_ROOM};
    Child<QZScrollPane> pane_{this};
    std::vector<RowListRoomView*> rows_;
    int indexSelectRoom_ = 0;
};

} // namespace zelk
