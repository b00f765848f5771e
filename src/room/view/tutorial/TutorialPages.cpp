/*
 * Lays out the five tutorial pages once, in their constructors, from the canvas size and the sizes
 * of the pictures and words. The base constructor picks the guide and arrow art and fits the
 * bubble to its words; each page then sets what it shows, aims the arrow with pointAt and stands
 * the guide with placeGuide. Positions are worked out from widths and heights, so a picture or
 * text has to be set before anything is placed by its size. Fading in is separate and waits for a
 * call to animation.
 */
#include "room/view/tutorial/TutorialPages.h"

#include "components/TxtFormat.h"
#include "framework/Consts.h"
#include "framework/ImgResource.h"
#include "framework/ViewUtils.h"
#include "platform/tween/Tween.h"

namespace zelk {
namespace {

using Facing = TutorialPage::Facing;
using Arrow = TutorialPage::Arrow;

constexpr Art GUIDE{"tutorial/guide"};
constexpr Art GUIDE_RIGHT{"tutorial/guide_right"};
// Indexed by the value of Arrow, so the order has to stay None, Down, Left, Up. The first entry
// only fills the slot for None, for which the constructor sets no picture.
constexpr std::array<Art, 4> ARROWS{Art{""}, Art{"tutorial/arrow_down"}, Art{"tutorial/arrow_left"},
                                    Art{"tutorial/arrow_up"}};
/// The bubble's cell that stretches; the tail lies in a corner under it.
constexpr QRectF BUBBLE_GRID{44, 30, 132, 66};
/// Around the words, and the tail's height below them.
constexpr QMarginsF BUBBLE_PADDING{26, 18, 26, 44};
/// How far the bubble reaches over the guide, and how far below the top of the guide's head it ends.
constexpr double BUBBLE_OVERLAP = 62;
constexpr double BUBBLE_DROP = 60;
// Neither fade is given a delay: the bubble and its words lag behind the guide because theirs
// takes 2000 ms against 1200 ms.
constexpr Millis FIGURE_FADE = 1200ms;
constexpr Millis BUBBLE_FADE = 2000ms;
/// The zone whose page shows the small stakes.
constexpr int SMALL_STAKES_ZONE = 1;

double canvasWidth() {
    return Consts::GAME_WIDTH;
}

double canvasHeight() {
    return Consts::GAME_HEIGHT;
}

} // namespace

TutorialPage::TutorialPage(const QString& words, Facing facing, Arrow arrowKind, bool isBubbleMirrored)
    : facing_(facing), arrowKind_(arrowKind) {
    figure->setPicture(facing == Facing::Right ? GUIDE_RIGHT : GUIDE);
    arrow->setVisible(arrowKind != Arrow::None);
    if (arrowKind != Arrow::None)
        arrow->setPicture(ARROWS.at(static_cast<std::size_t>(arrowKind)));
    arrow->setMouseEnabled(false);

    txtBubble->setDefaultTextFormat(TxtFormat::TXT_TUTORIAL);
    txtBubble->setAutoSize(AutoSize::Center);
    txtBubble->setText(words);
    txtBubble->setMouseEnabled(false);
    // A mirrored bubble has its tail on the left.
    bubble->setPicture(isBubbleMirrored ? ImgResource::BUBBLE_TUTORIAL_MIRRORED : ImgResource::BUBBLE_TUTORIAL);
    bubble->setScale9Grid(BUBBLE_GRID);
    // The words must be set by now, since the bubble is measured from them: words of 100 by 60
    // give a bubble of 100 + 26 + 26 = 152 by 60 + 18 + 44 = 122.
    bubble->setWidth(txtBubble->width() + BUBBLE_PADDING.left() + BUBBLE_PADDING.right());
    bubble->setHeight(txtBubble->height() + BUBBLE_PADDING.top() + BUBBLE_PADDING.bottom());
    bubble->setMouseEnabled(false);
}

// Turns the feet into the figure's top left corner, then hangs the bubble on the figure. With feet
// at (500, 600) and a figure of 200 by 300, the figure lies at (400, 300) and the bubble ends at y
// = 360. A bubble of 152 by 122 then goes to (310, 238) if the guide faces left, or to x = 538 if
// it faces right, and the words go 26 and 18 further in.
void TutorialPage::placeGuide(QPointF feet) {
    figure->setPosition(feet.x() - figure->width() / 2, feet.y() - figure->height());
    const double bottom = figure->y() + BUBBLE_DROP;
    const double x = facing_ == Facing::Left ? figure->x() + BUBBLE_OVERLAP - bubble->width()
                                             : figure->bounds().right() - BUBBLE_OVERLAP;
    bubble->setPosition(x, bottom - bubble->height());
    txtBubble->setPosition(x + BUBBLE_PADDING.left(), bubble->y() + BUBBLE_PADDING.top());
}

// The tip is the middle of the edge that the arrow points to, so each direction has its own
// offset. A down arrow of 40 by 60 with its tip at (480, 500) is placed at (460, 440). None leaves
// the hidden arrow where it is.
void TutorialPage::pointAt(QPointF tip) {
    switch (arrowKind_) {
    case Arrow::Down: arrow->setPosition(tip.x() - arrow->width() / 2, tip.y() - arrow->height()); break;
    case Arrow::Up: arrow->setPosition(tip.x() - arrow->width() / 2, tip.y()); break;
    case Arrow::Left: arrow->setPosition(tip.x(), tip.y() - arrow->height() / 2); break;
    case Arrow::None: break;
    }
}

void TutorialPage::animation() {
    Tween::fromTo(this, figure, FIGURE_FADE, {.alpha = 0}, {.alpha = 1});
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{bubble, txtBubble})
        Tween::fromTo(this, part, BUBBLE_FADE, {.alpha = 0}, {.alpha = 1});
}

Tutorial1::Tutorial1() : TutorialPage(u"Nhấn vào đây\n để vào bàn\n chơi ngay"_s, Facing::Left, Arrow::Down, false) {
    button->setPosition((canvasWidth() - button->width()) / 2, canvasHeight() - button->height());
    // The tip stops 4 above the button, which therefore has to be placed first.
    pointAt({canvasWidth() / 2, button->y() - 4});
    placeGuide({canvasWidth() / 2 + 230, canvasHeight() - 8});
}

Tutorial2::Tutorial2(int zone) : TutorialPage(u"Hoặc tự chọn\n khu chơi"_s, Facing::Left, Arrow::Left, false) {
    const bool isFirst = zone == SMALL_STAKES_ZONE;
    area->setPicture(Art{isFirst ? "tutorial/zone_area_1" : "tutorial/zone_area_2"});
    area->setPosition(canvasWidth() * 0.14, (canvasHeight() - area->height()) / 2);
    // The arrow aims at half the picture's height for the first zone and at two thirds for the
    // other: with a picture at y = 100 that is 300 high, at 250 or at 300.
    pointAt({area->bounds().right() + 4, area->y() + area->height() * (isFirst ? 0.5 : 2.0 / 3)});
    // Measured from the arrow's right edge, so pointAt has to come first.
    placeGuide({arrow->bounds().right() + 330, canvasHeight() - 8});
}

// Rebuilds the stakes bar in the right two fifths of the canvas. At a canvas width of 960 the bar
// is 384 wide and starts at 576; its halves are 197 wide, from 576 to 773 and from 763 to 960, and
// so overlap by 10 in the middle.
Tutorial3::Tutorial3(int zone) : TutorialPage(u"Chuyển đổi giữa\n các khu chơi"_s, Facing::Right, Arrow::Down, true) {
    const double barWidth = canvasWidth() * 2 / 5;
    const bool isSmall = zone == SMALL_STAKES_ZONE;
    const auto stretch = [](Bitmap* piece, double pieceWidth) {
        // The grid comes from the piece's own bounds, so its picture must be set before this call.
        // The outer 20 on each side keep their shape when the width changes.
        piece->setScale9Grid(piece->localBounds().adjusted(20, 20, -20, -20));
        piece->setWidth(pieceWidth);
        ViewUtils::alignBottom(piece);
    };
    bar->setPicture(ImgResource::BG_CUOC);
    stretch(bar, barWidth);
    bar->setX(canvasWidth() - barWidth);

    selection->setPicture(isSmall ? ImgResource::CUOC_NHO : ImgResource::CUOC_TO);
    stretch(selection, barWidth / 2 + 5);
    selection->setX(isSmall ? bar->x() : bar->x() + barWidth / 2 - 5);
    txtSmall->setPicture(ImgResource::TXT_SMALL_BET);
    txtBig->setPicture(ImgResource::TXT_BIG_BET);
    coin->setPicture(ImgResource::ICON_COIN);
    const double halves[] = {bar->x(), bar->x() + barWidth / 2 - 5};
    Bitmap* captions[] = {txtSmall, txtBig};
    for (int side = 0; side < 2; ++side) {
        Bitmap* caption = captions[side];
        // Shifts the caption by half a coin, so that the coin and caption together are centred in
        // the half. With a half from 576 to 773, a caption 97 wide and a coin 20 wide, the caption
        // starts at 636 and the coin at 616, which leaves 40 free on both sides. Both captions
        // shift, though only the chosen one gets the coin.
        caption->setPosition(halves[side] + (barWidth / 2 + 5 - caption->width()) / 2 + coin->width() / 2,
                             bar->y() + (bar->height() - caption->height()) / 2);
    }
    Bitmap* chosen = isSmall ? txtSmall.get() : txtBig.get();
    coin->setPosition(chosen->x() - coin->width(), bar->y() + (bar->height() - coin->height()) / 2);

    pointAt({selection->x() + selection->width() / 2, bar->y() - 4});
    placeGuide({bar->x() - 120, canvasHeight() - 8});
}

Tutorial4::Tutorial4() : TutorialPage(u"Nhấn để xem\n thông tin\n cá nhân"_s, Facing::Left, Arrow::Up, false) {
    profile->setPicture(ImgResource::PROFILE_TUTORIAL);
    // The profile is never moved from the page's origin, so its own size gives the point 4 below
    // the middle of its lower edge.
    pointAt({profile->width() / 2, profile->height() + 4});
    placeGuide({profile->width() / 2 + 330, canvasHeight() - 8});
}

Tutorial5::Tutorial5()
    : TutorialPage(u"Chức năng game: \n 1. Thông báo\n 2. Chụp ảnh\n3. Mở/Đóng menu"_s, Facing::Right, Arrow::None,
                   true) {
    menu->setPicture(ImgResource::MENU_TUTORIAL);
    menu->setPosition(canvasWidth() - 15 - menu->width(), 13);
    placeGuide({110, canvasHeight() - 8});
}

} // namespace zelk
