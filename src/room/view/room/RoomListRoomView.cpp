/*
 * Builds a scrolling list with one row per block of tables and tracks which row is selected. A
 * click on a row goes through select, which moves the highlight, stores the index and only then
 * dispatches the event, so a listener already reads the new index. The dots are not drawn here at
 * first: they appear once showSeated is called on a row from outside.
 */
#include "room/view/room/RoomListRoomView.h"

#include "room/model/BoardInfosModel.h"

namespace zelk {
namespace {

constexpr int BLOCK = BoardInfosModel::BLOCK;
constexpr int VISIBLE_ROWS = 8;
constexpr QPointF INSET{8, 19};

Skin rowSkin(Art picture) {
    return {.up = picture, .grid = QRectF(12, 12, 160, 26)};
}

// The limits are inclusive: 10 players still give the disabled colour, 11 to 20 green, 21 to 30
// yellow, and 31 or more red.
Rgb colorOfCrowd(qint64 players) {
    if (players <= 10)
        return Colors::DISABLED;
    if (players <= 20)
        return Colors::GREEN;
    return players <= 30 ? Colors::YELLOW : Colors::RED;
}

} // namespace

// Tables are numbered from 1 in the label, the first number padded to two digits. With ten tables
// to a block, range 0 reads 01 - 10 and range 2 reads 21 - 30.
RowListRoomView::RowListRoomView(QSizeF size, int range)
    : BaseButton(rowSkin({"lobby/room_row"})),
      rangeText_(u"Bàn %1 - %2"_s.arg(range * BLOCK + 1, 2, 10, QChar(u'0')).arg((range + 1) * BLOCK)) {
    setSelectedSkin(rowSkin({"lobby/room_row_selected"}));
    setSize(size.width(), size.height());
    caption->setText(rangeText_ + u" (0)"_s);
    caption->setPosition(14, (size.height() - caption->height()) / 2);
    dot_->setPosition(size.width() - 24, size.height() / 2);
}

// Drops the count that the constructor put after the range. The old dot is cleared first, or
// circles would pile up with each call.
void RowListRoomView::showSeated(qint64 players) {
    caption->setText(rangeText_);
    dot_->graphics().clear();
    dot_->graphics().drawCircle({}, 7, rgba(colorOfCrowd(players)), stroke(1.5, Colors::CREAM));
}

RoomListRoomView::RoomListRoomView(double width, double height, int numberBoard) {
    bg_->setScale9Grid(QRectF(24, 24, 152, 392));
    bg_->setSize(width, height);
    pane_->setContentPadding(0);
    pane_->setPosition(INSET);
    pane_->setSize(width - 2 * INSET.x(), height - 2 * INSET.y());
    pane_->setHorizontalScrollPolicy(ScrollPolicy::Off);

    const double pitch = pane_->height() / VISIBLE_ROWS;
    const auto list = make<Sprite>();
    // A last block that is only partly filled still gets a row: 25 tables in blocks of ten make
    // ranges 0, 1 and 2, since 2 * 10 < 25.
    for (int range = 0; range * BLOCK < numberBoard; ++range) {
        auto* added = list->addNew<RowListRoomView>(QSizeF(pane_->width(), pitch - 4), range);
        added->setY(range * pitch);
        added->setSelected(range == indexSelectRoom_);
        added->addEventListener(MouseEvent::CLICK, this, [this, range] { select(range); });
        rows_.push_back(added);
    }
    pane_->setSource(list);
}

// The check keeps indexSelectRoom_ a valid index once there are rows, and also covers an empty
// list, where the old row could not be dereferenced. Choosing the selected range again leaves it
// selected but still dispatches the event.
void RoomListRoomView::select(int range) {
    if (!row(range))
        return;
    row(indexSelectRoom_)->setSelected(false);
    indexSelectRoom_ = range;
    row(range)->setSelected(true);
    dispatchEvent(CustomEvent(EVENT_ON_PRESS_ROW, range));
}

RowListRoomView* RoomListRoomView::row(int range) const {
    return range >= 0 && range < std::ssize(rows_) ? rows_[range] : nullptr;
}

} // namespace zelk
