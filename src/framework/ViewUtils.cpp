/*
 * Places and sizes display objects by plain arithmetic on rectangles. `boxOf` turns a container,
 * or the canvas when there is none, into the rectangle that the single-object functions measure
 * from, and the list functions are built on those. Nothing is remembered between calls: a position
 * is computed from the sizes of the moment, so set sizes first and align afterwards. The rest
 * adjusts text fields, draws backgrounds and offers a few short forms for the UI kit.
 */
#include "framework/ViewUtils.h"

#include "framework/Child.h"
#include "framework/Consts.h"
#include "framework/QZTheme.h"
#include "platform/text/Fonts.h"

#include <QPainter>
#include <cmath>

namespace zelk::ViewUtils {
namespace {

// The rectangle is in the coordinates of the container's parent, which is why child and container
// must be siblings for the results to fit.
QRectF boxOf(const DisplayObject* container) {
    if (!container)
        return {0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT};
    return {container->x(), container->y(), container->width(), container->height()};
}

// `ver` chooses the axis throughout the list functions: true measures heights and makes a column,
// false measures widths and makes a row.
double extent(const DisplayObject* item, bool ver) {
    return ver ? item->height() : item->width();
}

/// Lines the items up, the first one `offset` from the container's top or left edge.
void lineUp(const Many& many, const DisplayObject* container, bool ver, double offset, double gap) {
    // `front` needs a list that is not empty; both callers return early otherwise. Just one axis
    // is set here, the other is the caller's business.
    if (ver)
        padTop(many.front(), container, offset);
    else
        padLeft(many.front(), container, offset);
    padMany(many, gap, ver);
}

} // namespace

void init(Sprite* view) {
    ChildSlot::layOutAll(view);
}

void setFont(const QString& fontName, TextFormat& format) {
    // The definitions come first because the lookup below depends on them.
    QZTheme::defineFonts();
    if (Fonts::isDefined(fontName))
        format.font = fontName;
}

void alignCenter(DisplayObject* child, const DisplayObject* container) {
    const QRectF box = boxOf(container);
    // Just the box's size counts here. With a container at x 100, 200 wide, and a child 50 wide,
    // this gives x 75, where `alignCenterHor` gives 175.
    child->setPosition((box.width() - child->width()) / 2, (box.height() - child->height()) / 2);
}

// The padding is a shift to the right of the centre, not a margin; a negative one shifts left.
void alignCenterHor(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setX(boxOf(container).center().x() - child->width() / 2 + padding);
}

void alignCenterVer(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setY(boxOf(container).center().y() - child->height() / 2 + padding);
}

void alignLeft(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setX(boxOf(container).left() + padding);
}

void alignRight(DisplayObject* child, const DisplayObject* container, double padding) {
    // Positive padding moves the child inwards: a container at x 100, 200 wide, with a child 50
    // wide and padding 10 gives 300 - 50 - 10 = 240.
    child->setX(boxOf(container).right() - child->width() - padding);
}

void alignBottom(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setY(boxOf(container).bottom() - child->height() - padding);
}

void padTop(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setY(boxOf(container).top() + padding);
}

void padLeft(DisplayObject* child, const DisplayObject* container, double padding) {
    alignLeft(child, container, padding);
}

void padRight(DisplayObject* child, const DisplayObject* container, double padding) {
    alignRight(child, container, padding);
}

void padBottom(DisplayObject* child, const DisplayObject* container, double padding) {
    alignBottom(child, container, padding);
}

// The four `mar` functions put the child outside the box, so that its near edge is `padding` away
// from the container's edge.
void marTop(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setY(boxOf(container).top() - child->height() - padding);
}

void marBottom(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setY(boxOf(container).bottom() + padding);
}

void marLeft(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setX(boxOf(container).left() - child->width() - padding);
}

void marRight(DisplayObject* child, const DisplayObject* container, double padding) {
    child->setX(boxOf(container).right() + padding);
}

void alignCenterHorMany(const Many& many, const DisplayObject* container, double padding) {
    for (DisplayObject* item : many)
        alignCenterHor(item, container, padding);
}

void alignCenterVerMany(const Many& many, const DisplayObject* container, double padding) {
    for (DisplayObject* item : many)
        alignCenterVer(item, container, padding);
}

void alignLeftMany(const Many& many, const DisplayObject* container, double padding) {
    for (DisplayObject* item : many)
        alignLeft(item, container, padding);
}

void alignRightMany(const Many& many, const DisplayObject* container, double padding) {
    for (DisplayObject* item : many)
        alignRight(item, container, padding);
}

void alignBottomMany(const Many& many, const DisplayObject* container, double padding) {
    for (DisplayObject* item : many)
        alignBottom(item, container, padding);
}

void padHor(const Many& many, double padding) {
    padMany(many, padding, false);
}

void padVer(const Many& many, double padding) {
    padMany(many, padding, true);
}

void padMany(const Many& many, double padding, bool ver) {
    // A function pointer carries no default arguments, so the padding has to be passed on below.
    const auto placeAfter = ver ? marBottom : marRight;
    // Each item is placed against the one before it, which has already moved, so the order
    // matters. With the first at x 100, widths 30 and 20 and padding 5, the next two land at 135
    // and 160. Lists of none or one are left alone.
    for (std::size_t i = 1; i < many.size(); ++i)
        placeAfter(many[i], many[i - 1], padding);
}

void alignCenterChildMany(const Many& many, const DisplayObject* container, bool ver, double padding) {
    // The filter works on a copy, so hidden items take no room and the caller's list keeps them.
    Many shown = many;
    std::erase_if(shown, [](const DisplayObject* item) { return !item->isVisible(); });
    if (shown.size() == 1)
        alignCenter(shown.front(), container);
    if (shown.size() <= 1)
        return;

    // The sum is cut to a whole number after each item, and the last adds no gap. Widths 10.5 and
    // 20.5 with padding 10 give 20, then 40; in a container 100 wide the row starts 30 from its
    // left edge.
    double total = 0;
    for (const DisplayObject* item : shown)
        total = std::trunc(total + extent(item, ver) + (item == shown.back() ? 0 : padding));
    if (ver)
        alignCenterHorMany(shown, container);
    else
        alignCenterVerMany(shown, container);
    const QRectF box = boxOf(container);
    lineUp(shown, container, ver, ((ver ? box.height() : box.width()) - total) / 2, padding);
}

void alignSpaceAround(const Many& many, const DisplayObject* container, bool hor) {
    if (many.empty())
        return;
    // What the items leave free is split into one gap more than there are items: 300 wide with
    // three items of 60 leaves 120, so four gaps of 30. Items too large for the container make the
    // gap negative and overlap. Hidden items count here.
    double space = hor ? boxOf(container).width() : boxOf(container).height();
    for (const DisplayObject* item : many)
        space -= extent(item, !hor);
    const double gap = space / static_cast<double>(many.size() + 1);
    lineUp(many, container, !hor, gap, gap);
}

void applyTextFieldFilter(const std::vector<TextField*>& many, bool isBoder, bool selectable, Rgb boderColor) {
    // A copy, so that the colour set next does not reach the theme's own filter.
    GlowFilter outline = QZTheme::Filter_Text_Glow;
    outline.color = boderColor;
    for (TextField* field : many) {
        if (isBoder)
            field->setFilters({outline});
        field->setMouseEnabled(selectable);
    }
}

void padding(DisplayObject* child, double padding) {
    // Both sides lose the padding, hence twice: 100 by 60 with padding 10 becomes 80 by 40, moved
    // by 10 each way, so the centre stays put.
    child->setSize(child->width() - 2 * padding, child->height() - 2 * padding);
    child->moveBy(padding, padding);
}

void copy(DisplayObject* child, const DisplayObject* container) {
    child->setPosition(container->position());
    child->setSize(container->width(), container->height());
}

void flip(DisplayObject* child) {
    // Mirroring about the object's own origin throws the drawing to the left of it, and the move
    // brings it back. The scale is set, not toggled, so a second call would shift the object
    // without turning it back.
    child->setScaleX(-1);
    child->moveBy(child->width(), 0);
}

void changeSize(DisplayObject* bitmap, double size, bool direction) {
    // The test keeps an object without extent from causing a division by zero. Both new sides are
    // computed before either is set: 200 by 100 brought to height 50 becomes 100 by 50.
    if (const double present = extent(bitmap, direction); present > 0)
        bitmap->setSize(bitmap->width() * size / present, bitmap->height() * size / present);
}

void setWH(Sprite* child, double w, double h, double x, double y) {
    child->graphics().drawRect({x, y, w, h});
}

void multiTxt(TextField* txt, AutoSize align) {
    txt->setWordWrap(true);
    txt->setAutoSize(align);
}

void coverCanvas(Bitmap* background) {
    // The size comes from the picture, not from the bitmap's present size, so the call can be
    // repeated whenever the canvas changes. A 400 by 300 picture on an 800 by 480 canvas becomes
    // 800 by 600, and centring puts it at y -60.
    const QSizeF size =
        background->picture().size().scaled(Consts::GAME_WIDTH, Consts::GAME_HEIGHT, Qt::KeepAspectRatioByExpanding);
    background->setSize(size.width(), size.height());
    alignCenter(background);
}

Shape* addBgBlack(Sprite* container, QPointF origin) {
    const auto veil = make<Shape>();
    // `origin` is in the container's coordinates: an unscaled container standing at 100, 50 on the
    // canvas needs -100, -50 for the veil to cover it.
    veil->graphics().drawRect(boxOf(nullptr).translated(origin), rgba(0x000000, 0.6));
    container->addChildAt(veil, 0);
    // The plain pointer is good while the container keeps the veil, as the local reference ends
    // here.
    return veil;
}

void fillBitmapFull(Graphics& graphic, const Picture& picture) {
    const QRectF canvas = boxOf(nullptr);
    const double density = Consts::pixelsPerUnit;
    // The picture is rasterised at the screen's density and the brush scaled back by the same
    // factor: at density 2, 300 units become 600 pixels, drawn 300 units wide and still sharp.
    QBrush image(picture.raster((picture.size() * density).toSize()));
    image.setTransform(QTransform::fromScale(1 / density, 1 / density));
    graphic.clear();
    graphic.drawRect(canvas, rgba(0xFFFFFF));
    // A texture brush repeats itself, so the rectangle is cut to the picture's size to show it
    // once.
    graphic.drawRect(canvas.intersected({QPointF(), picture.size()}), image);
}

} // namespace zelk::ViewUtils

namespace zelk::Const {

TextField* SetTextFormat(TextField* text, const TextFormat& format) {
    text->setMouseEnabled(false);
    text->setAutoSize(AutoSize::Left);
    text->setTextFormat(format);
    return text;
}

Ref<Bitmap> GetBitmap(const Picture& picture, std::optional<QRectF> grid) {
    auto bitmap = make<Bitmap>(picture);
    bitmap->setScale9Grid(grid);
    return bitmap;
}

void SetSizeIcons(double w, double h, const ViewUtils::Many& icons) {
    // Width and height are set separately, so giving both may change an icon's proportions.
    for (DisplayObject* icon : icons) {
        if (w != 0)
            icon->setWidth(w);
        if (h != 0)
            icon->setHeight(h);
    }
}

} // namespace zelk::Const
