/*
 * Builds a paper scroll between two rollers, and a second frame that is stretched to the canvas.
 * The scroll is stacked downwards, with the paper placed from the upper roller and the lower
 * roller from the paper, and is centred last, when its bounds are final. rollerHeight serves both
 * the constructor and outerHeight, so the two agree on the size.
 */
#include "components/QZPopup.h"

#include "components/Colors.h"
#include "components/TxtFormat.h"
#include "framework/Consts.h"
#include "framework/ImgResource.h"
#include "framework/MovableUtil.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

/// The paper slips this far under the upper roller, and the lower roller this far over the paper.
constexpr double UNDER_TOP = 7;
constexpr double UNDER_BOTTOM = 15;

/// The rollers grow a little with the paper.
double rollerHeight(int h) {
    // Paper 300 high or less gets rollers of 36, and 600 gives 41.
    return std::max(QZPopup::TITLE_HEIGHT, QZPopup::TITLE_HEIGHT + 5 * (h - 300) / 300.0);
}

} // namespace

QZPopup::QZPopup(int w, int h, double scale) {
    setScale(scale);
    const QRectF rollerGrid(50, 15, 289, 15);
    const QRectF bar(-PADDING, 0, w + 2 * PADDING, rollerHeight(h));
    const Ref<Bitmap> roller = Const::GetBitmap(POPUP_TOP, rollerGrid);
    roller->setSize(bar.width(), bar.height());
    header->addChild(roller);
    header->setX(bar.x());
    MovableUtil::makeMovable(header);

    txtTitle->setTextFormat(TxtFormat::avoBold(18, Colors::CREAM, TextAlign::Center));
    txtTitle->setPosition(bar.x(), (bar.height() - txtTitle->height()) / 2 + TextField::GUTTER);
    txtTitle->setWidth(bar.width());
    txtTitle->setMouseEnabled(false);

    bg->setScale9Grid(QRectF(50, 26, 330, 260));
    bg->setSize(w, h);
    bg->setY(bar.height() - UNDER_TOP);
    bot->setScale9Grid(rollerGrid);
    bot->setSize(bar.width(), bar.height());
    bot->setPosition(bar.x(), bg->y() + h - UNDER_BOTTOM);
    setPosition(QPointF(Consts::GAME_WIDTH, Consts::GAME_HEIGHT) / 2 - bounds().center());
}

double QZPopup::outerHeight(int h) {
    // For 300 this is 72 + 300 - 22 = 350, which is where the lower roller ends in the
    // constructor: 29 + 300 - 15 + 36.
    return 2 * rollerHeight(h) + h - UNDER_TOP - UNDER_BOTTOM;
}

QZPopupNew::QZPopupNew()
    : btnClose(this, make<ButtonDown>(ImgResource::btn_exit, ImgResource::btn_exit_dis), {.z = 100}) {
    // In the frame's unscaled units, as the scale set next stretches the button too.
    btnClose->setPosition(bg->width() - btnClose->width() - 15, 20);
    setScale(Consts::GAME_WIDTH / bg->width(), Consts::GAME_HEIGHT / bg->height());
}

} // namespace zelk
