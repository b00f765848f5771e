/*
 * Draws the final's tables as cards, three to a row, in a popup that is sized before its content
 * exists. heightFor() turns the number of tables into a height, and scaleFor() shrinks the popup
 * if that would not fit the canvas. The constructor then places the cards, or shows the notice
 * when there are none.
 */
#include "room/view/tournament/TourFinalsView.h"

#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZTheme.h"
#include "platform/display/Color.h"

#include <algorithm>

namespace zelk {

TourFinalView::TourFinalView(const TourFinalVO& board) : boardId(board.boardID) {
    frame->graphics().drawRoundRect({1, 1, WIDTH - 2, HEIGHT - 2}, 20, rgba(0x4A0C0A, 0.92),
                                    QPen(rgba(QZTheme::COLOR_BORDER), 2));
    for (qsizetype i = 0; i < board.names.size(); ++i) {
        auto* name = names->addNew<TextField>(
            TextFormat{.font = u"Avo"_s, .size = 13, .color = 0xFFF6DC, .align = TextAlign::Center}, board.names[i]);
        // Names are stacked 18 apart from 25 down, so the third stands at 61.
        name->setPosition(0, 25 + 18 * static_cast<double>(i));
        name->setWidth(WIDTH);
        name->setMouseEnabled(false);
    }
    txtSpectatorCount->setHtmlText(QZMsg::join(QZMsg::TourSpecsCount, board.spectatorCount));
    // Its box would reach over the list's close button.
    txtSpectatorCount->setMouseEnabled(false);
    btnLookup->setScale(0.7);
    // Centred across the card and around y 125: a button 30 high would start at 110.
    btnLookup->setPosition((WIDTH - btnLookup->width()) / 2, 125 - btnLookup->height() / 2);
}

namespace {

/// Left free above and below a list that is too long to stand at full size.
constexpr double MARGIN = 10;

// A null list counts as one without tables, so the constructor can call this before checking it.
int heightFor(const TourFinalListVO* list) {
    return static_cast<int>(TourFinalsView::ROW_HEIGHT) * TourFinalsView::rowsFor(list ? list->boards.size() : 0);
}

/// Two rows at full size would run off a canvas 620 high, so a longer list stands as large as fits.
double scaleFor(int height) {
    // The margins leave 600 of the 620. An outer height of 800 gives 0.75, which is used only if
    // it is below SCALE.
    return std::min(TourFinalsView::SCALE, (Consts::GAME_HEIGHT - 2 * MARGIN) / QZPopup::outerHeight(height));
}

} // namespace

// The base is initialised before the list member, so vo is still full when both sizes are worked
// out and is moved from only afterwards. The body has to use list.
TourFinalsView::TourFinalsView(std::shared_ptr<const TourFinalListVO> vo)
    : QZPopup(static_cast<int>(WIDTH), heightFor(vo.get()), scaleFor(heightFor(vo.get()))), list(std::move(vo)) {
    txtTitle->setText(u"DANH SÁCH THI ĐÌNH"_s);
    const std::vector<TourFinalVO> boards = list ? list->boards : std::vector<TourFinalVO>();
    txtNotice->setVisible(boards.empty());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const Ref<TourFinalView> card = make<TourFinalView>(boards[i]);
        const std::size_t column = i % 3;
        const std::size_t line = i / 3;
        // A single card is centred instead of standing in the left column.
        if (boards.size() == 1)
            card->setPosition((WIDTH - TourFinalView::WIDTH) / 2, 50);
        else
            card->setPosition(30 + static_cast<double>(column) * (TourFinalView::WIDTH + 10),
                              50 + static_cast<double>(line) * (TourFinalView::HEIGHT + 15));
        board->addChild(card);
        cards.push_back(card);
    }
    btnClose->setPosition((WIDTH - btnClose->width()) / 2, bot->y() + (bot->height() - btnClose->height()) / 2);
}

} // namespace zelk
