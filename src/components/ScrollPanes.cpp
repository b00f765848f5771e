/*
 * Dresses the vertical bar of a scroll pane, with filters on a plain bar or with pictures. The
 * base constructor sets size, bar width and filters first; each derived constructor then replaces
 * what differs.
 */
#include "components/ScrollPanes.h"

#include "components/Colors.h"
#include "components/ImgList.h"

namespace zelk {

namespace {

// The thumb's colour differs between panes, so its shadow is passed in while the rest of the bevel
// is shared.
Filters thumbBevel(Rgb shadow) {
    return {BevelFilter{.angle = 90,
                        .highlightColor = 0x7C90A4,
                        .highlightAlpha = 0.17,
                        .shadowColor = shadow,
                        .shadowAlpha = 0.2,
                        .blurX = 3,
                        .blurY = 3}};
}

constexpr DropShadowFilter TRACK_EDGE{.distance = 1,
                                      .angle = 90,
                                      .color = 0xB6D3EE,
                                      .alpha = 0.28,
                                      .blurX = 1,
                                      .blurY = 1,
                                      .strength = 0.5,
                                      .quality = 3};

} // namespace

CustomScrollPane::CustomScrollPane() {
    setSize(505, 285);
    setWidthThumb(9);
    setContentPadding(3);
    verticalScrollBar->thumb->setFilters(thumbBevel(0x1B2023));
    verticalScrollBar->track->setFilters({TRACK_EDGE});
}

// Drops the filters that the base constructor put on, so that they do not alter the pictures, and
// ends with update once both skins are in place.
void CustomScrollPane::skinBar(Skin thumb, Skin track) {
    verticalScrollBar->thumb->setSkin(std::move(thumb));
    verticalScrollBar->thumb->setFilters({});
    verticalScrollBar->track->setSkin(std::move(track));
    verticalScrollBar->track->setFilters({});
    update();
}

QZScrollPane::QZScrollPane() {
    skinBar({.up = Art{"kit/thumb_bg"}, .grid = QRectF(0, 7, 6, 155)},
            {.up = Art{"kit/track_bg"}, .grid = QRectF(0, 16, 6, 455)});
}

CustomScrollPane_vorn3::CustomScrollPane_vorn3() {
    skinBar({ImgList::concuon_1, ImgList::concuon_hover_1, ImgList::concuon_hover_1, {}, QRectF(3, 6, 2, 8)},
            {.up = ImgList::thanhcuon_1, .grid = QRectF(2, 6, 2, 39)});
    // Overrides the 9 that the base constructor chose.
    setWidthThumb(8);
}

CustomScrollZelkNew::CustomScrollZelkNew() {
    verticalScrollBar->setColors(0xECB823, Colors::BLACK);
    // Replaces the whole filter list, so the grey bar's bevel does not add to this one.
    verticalScrollBar->thumb->setFilters(thumbBevel(0xA85D3B));
}

} // namespace zelk
