/*
 * Lays out the result of a game as a framed column with one fixed-height row per player and a
 * title picture above it. The constructor sizes the frame from the number of rows, stacks the row
 * views, and then picks the title from the local player's place. The scale comes last, because it
 * depends on the finished frame height.
 */
#include "board/view/SumUpView.h"

#include "framework/AppMsg.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"

#include <algorithm>

namespace zelk {

namespace {

constexpr int WIDTH = 658;
constexpr int MARGIN = 35;
/// How far the title's middle lies above the frame, and its top.
constexpr double TITLE_RAISE = 22;
// Counted twice by `fitCanvas`, above and below, so that the frame stays centred while the title
// still has room.
constexpr double TITLE_ROOM = 87;

/// In the order of `SumUpTitle`.
constexpr std::array TITLES{ImgResource::TITLE_NHAT,   ImgResource::TITLE_NHI, ImgResource::TITLE_BA,
                            ImgResource::TITLE_BET,    ImgResource::TITLE_MOM, ImgResource::TITLE_U,
                            ImgResource::TITLE_TONGKET};

} // namespace

// The texts go in before the loop, which centres each field by the height it has once filled.
SumUpUserView::SumUpUserView(const SumUpRow& row, bool isTour, bool isMine) {
    if (isMine)
        graphics().drawRoundRect({8, 6, 572, h - 11}, 20, rgba(0xE2B24A, 0.3));
    txtUser->setText(row.name);
    txtMark->setText(row.mark);
    txtDetail->setHtmlText(QZMsg::join(AppMsg::SUMUPSTR, row.normal, row.win, row.loss));
    txtBao->setText((row.changeCoin > 0 ? u"+"_s : QString()) + QZUtils::insertCommas(row.changeCoin));
    for (TextField* text : childrenOf<TextField>()) {
        ViewUtils::multiTxt(text);
        text->setY((h - text->height()) / 2);
    }
    imgCoin->setPicture(isTour ? Art{"table/coin_tour"} : ImgResource::Coin);
    imgCoin->setY((h - imgCoin->height()) / 2);
    setMouseChildren(false);
}

// The base is built before the members, so the row count is read before `resultRows` is moved
// from. Four rows give a frame of 4 * 75 + 2 * 35 = 370.
SumUpView::SumUpView(SumUpVO vo, std::vector<SumUpRow> resultRows, int myIdx, bool isTour)
    : SumUpZelk(WIDTH, static_cast<int>(resultRows.size()) * SumUpUserView::h + 2 * MARGIN),
      sumUpInfo(std::move(vo)),
      rows(std::move(resultRows)) {
    double y = MARGIN;
    for (const SumUpRow& row : rows) {
        // A spectator's index and that of a player who has left are both -1, so without the first
        // test a spectator would see those rows marked as their own.
        auto* line = addNew<SumUpUserView>(row, isTour, myIdx != -1 && row.playerIdx == myIdx);
        line->setPosition(MARGIN, y);
        // Compares addresses, which works because `row` is a reference into `rows`; the last row
        // gets no line under it.
        line->line->setVisible(&row != &rows.back());
        y += SumUpUserView::h;
    }
    setTitle(titleFor(rows, myIdx));
    addChild(imgTitle);
    addChild(btnClose);
    fitCanvas();
}

void SumUpView::setTitle(SumUpTitle title) {
    imgTitle->setPicture(TITLES.at(static_cast<std::size_t>(title)));
    // Reads the picture's size, so the picture must be set first.
    imgTitle->setPosition((WIDTH - imgTitle->width()) / 2, -TITLE_RAISE - imgTitle->height() / 2);
}

// Rows for players who have left can make it taller than the canvas.
void SumUpView::fitCanvas() {
    // Four rows need 370 + 2 * 87 = 544; the scale only ever shrinks the popup.
    const double height = bg->height() + 2 * TITLE_ROOM;
    setScale(std::min(1.0, Consts::GAME_HEIGHT / height));
    setPosition((Consts::GAME_WIDTH - WIDTH * scaleX()) / 2, (Consts::GAME_HEIGHT - bg->height() * scaleY()) / 2);
    drawOverlay();
}

} // namespace zelk
