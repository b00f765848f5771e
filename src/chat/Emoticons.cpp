/*
 * Fills a grid of emoticons on first showing and reports the shortcut of the one clicked. A single
 * highlight moves to whichever cell the pointer is over.
 */
#include "chat/Emoticons.h"

#include "chat/Emoticon.h"
#include "platform/input/InputEvents.h"

namespace zelk {
namespace {

/// Column by column.
constexpr int EMOTS_ORDER[Emoticons::ROW * Emoticons::COL] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
    21, 22, 23, 24, 25, 26, 27, 28, 29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,
    41, 42, 43, 44, 45, 46, 47, 48, 100, 101, 102, 103, 104, 105, 109, 110, 111, 112, 113, 114,
};

} // namespace

void Emoticons::setVisible(bool visible) {
    // Having children is the sign of being filled, so fill() runs once and later showings reuse
    // the grid.
    if (visible && numChildren() == 0)
        fill();
    Sprite::setVisible(visible);
}

void Emoticons::fill() {
    graphics().drawRoundRect({{}, SIZE}, 10, rgba(0xFBF5E6), stroke(1, 0xA8741E));
    // Added before the emoticons so that it lies beneath them.
    auto* highlight = addNew<Shape>();
    highlight->graphics().drawRoundRect({1, -1, 30, 28}, 8, rgba(0xE2B24A, 0.45));
    highlight->setPosition(PADDING_LEFT, PADDING_TOP);

    for (int place = 0; place < ROW * COL; ++place) {
        // Place 7 is column 1, row 1, so its cell starts at (37, 35).
        const int column = place / ROW;
        const QPointF cell(PADDING_LEFT + column * ROW_WIDTH, PADDING_TOP + place % ROW * ROW_HEIGHT);
        // The first row with this number holds the emoticon's first shortcut; without one, -1
        // makes an empty emoticon.
        const qsizetype index = EmoticonSet::embedded().fnames.indexOf(QString::number(EMOTS_ORDER[place]));
        auto* emoticon = addNew<Emoticon>(static_cast<int>(index));
        emoticon->setPosition(cell.x() + (ROW_WIDTH - emoticon->realWidth()) / 2, cell.y());
        emoticon->setButtonMode(true);
        emoticon->addEventListener(MouseEvent::MOUSE_OVER, this, [highlight, cell] { highlight->setPosition(cell); });
        emoticon->addEventListener(MouseEvent::CLICK, this, [this, emoticon] {
            setVisible(false);
            picked.dispatch(emoticon->shortcut());
        });
    }
}

} // namespace zelk
