/*
 * Shows one table as a button: its number on the left panel, and seats, stake and marks on the
 * felt. The constructor does the fixed layout and then draws a table without data; show() fills in
 * the data and centres again what varies in width, and update() adds a fade-in. Seats and stake
 * are placed from the width of bg, so that must be set first.
 */
#include "room/view/room/BoardThumbView.h"

#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"
#include "platform/tween/Tween.h"
#include "room/model/BoardInfosModel.h"

namespace zelk {
namespace {

/// The red panel at the left; the felt takes the rest.
constexpr double NUMBER_WIDTH = 100;
constexpr double SEAT_PITCH = 42;
/// In a higher cell the thumbnail grows as a whole, but no more than leaves the felt wide enough for the seats.
constexpr double MAX_SCALE = 1.12;

} // namespace

McUser::McUser() {
    for (const QString& state : {u"inactive"_s, u"active"_s, u"playing"_s})
        addFrame(make<Bitmap>(Picture::named(u"lobby/mc_user_"_s + state)), state);
}

BoardThumbView::BoardThumbView(double width, double height, int boardNo) {
    setButtonMode(true);
    setMouseChildren(false);
    setScale(std::min(height / bg->height(), MAX_SCALE));
    bg->setScale9Grid(QRectF(NUMBER_WIDTH, 20, 236, 56));
    // Dividing by the scale cancels it out: a width of 560 at scale 1.12 gives 500, drawn as 560.
    bg->setWidth(width / scaleX());

    double x = feltCentre() - 2 * SEAT_PITCH;
    for (McUser* seat : seats) {
        seat->setPosition(x + (SEAT_PITCH - seat->width()) / 2, 14);
        x += SEAT_PITCH;
    }
    // Both marks take the same corner; show() hides the kitty mark on a locked table so that they
    // don't overlap.
    for (Bitmap* mark : {lockMark.get(), kittyMark.get()}) {
        ViewUtils::padRight(mark, bg, 10);
        ViewUtils::padBottom(mark, bg, 9);
    }
    show(boardNo, nullptr);
}

void BoardThumbView::update(int boardNo, const BoardInfoVO* info) {
    show(boardNo, info);
    setAlpha(0);
    Tween::to(this, this, 300ms, {.alpha = 1});
}

void BoardThumbView::show(int boardNo, const BoardInfoVO* info) {
    boardNo_ = boardNo;
    txtNumber->setText(QString::number(boardNo + 1));
    txtNumber->setX((NUMBER_WIDTH - txtNumber->width()) / 2 + 2);
    ViewUtils::alignCenterVer(txtNumber, bg);

    const BoardInfoVO table = info ? *info : BoardInfoVO();
    const QString taken = table.isPlaying ? u"playing"_s : u"active"_s;
    // With a sitCount of 2, seats 0 and 1 get the taken frame and the rest are inactive.
    for (int seat = 0; seat < std::ssize(seats); ++seat)
        seats[seat]->gotoAndStop(seat < table.sitCount ? taken : u"inactive"_s);
    lockMark->setVisible(table.isLocked);
    kittyMark->setVisible(table.gaStatus && !table.isLocked);

    txtStake->setText(info ? QZUtils::coin2Txt(table.stake) : QString());
    coin->setVisible(info != nullptr);
    // The stake text must be set by now, as coin and text are centred as a pair: widths of 20 and
    // 60 put the coin 40 left of the centre.
    coin->setX(feltCentre() - (coin->width() + txtStake->width()) / 2);
    ViewUtils::marRight(txtStake, coin, 2);
    ViewUtils::alignCenterVer(txtStake, coin);
}

double BoardThumbView::feltCentre() const {
    return (NUMBER_WIDTH + bg->width()) / 2 - 6;
}

} // namespace zelk
