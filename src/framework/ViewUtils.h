#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

/// Places objects against a container, which is a sibling of theirs, or against the live canvas where none is given.
namespace zelk::ViewUtils {

using Many = std::vector<DisplayObject*>;

/// Stacks the view's declared children above its others and applies their layouts again; see `Child`.
void init(Sprite* view);
/// Leaves the format as it is when no face has this name.
void setFont(const QString& fontName, TextFormat& format);

// Inside the container

void alignCenterHor(DisplayObject* child, const DisplayObject* container = nullptr, double padding = 0);
void alignCenterVer(DisplayObject* child, const DisplayObject* container = nullptr, double padding = 0);
/// Unlike the others it takes the container for the child's parent, and so ignores where the container stands.
void alignCenter(DisplayObject* child, const DisplayObject* container = nullptr);
void alignLeft(DisplayObject* child, const DisplayObject* container, double padding = 0);
void alignRight(DisplayObject* child, const DisplayObject* container, double padding = 0);
void alignBottom(DisplayObject* child, const DisplayObject* container = nullptr, double padding = 0);
void padTop(DisplayObject* child, const DisplayObject* container = nullptr, double padding = 10);
void padLeft(DisplayObject* child, const DisplayObject* container = nullptr, double padding = 10);
void padRight(DisplayObject* child, const DisplayObject* container = nullptr, double padding = 10);
void padBottom(DisplayObject* child, const DisplayObject* container = nullptr, double padding = 10);

// Beside the container

void marTop(DisplayObject* child, const DisplayObject* container, double padding = 10);
void marBottom(DisplayObject* child, const DisplayObject* container, double padding = 10);
void marLeft(DisplayObject* child, const DisplayObject* container, double padding = 10);
void marRight(DisplayObject* child, const DisplayObject* container, double padding = 10);

// Lists

void alignCenterHorMany(const Many& many, const DisplayObject* container = nullptr, double padding = 0);
void alignCenterVerMany(const Many& many, const DisplayObject* container = nullptr, double padding = 0);
void alignLeftMany(const Many& many, const DisplayObject* container, double padding = 0);
void alignRightMany(const Many& many, const DisplayObject* container, double padding = 0);
void alignBottomMany(const Many& many, const DisplayObject* container = nullptr, double padding = 0);
/// A row, or a column, that starts where the first item stands.
void padHor(const Many& many, double padding = 10);
void padVer(const Many& many, double padding = 10);
void padMany(const Many& many, double padding, bool ver = false);
/// Centres the visible items as one row or column; a single one is placed by `alignCenter`.
void alignCenterChildMany(const Many& many, const DisplayObject* container, bool ver = false, double padding = 10);
/// Equal gaps before, between and after the items.
void alignSpaceAround(const Many& many, const DisplayObject* container, bool hor = true);
/// Outlines the texts when `isBoder`; they take the pointer only when `selectable`.
void applyTextFieldFilter(const std::vector<TextField*>& many, bool isBoder = false, bool selectable = false,
                          Rgb boderColor = 0xFFFFFF);

// Single objects

/// Shrinks the child by this much on every side.
void padding(DisplayObject* child, double padding = 10);
/// Gives the child the container's place and size.
void copy(DisplayObject* child, const DisplayObject* container);
/// Mirrors the child in place.
void flip(DisplayObject* child);
/// Sets the height, or with `direction` false the width, and keeps the proportions.
void changeSize(DisplayObject* bitmap, double size, bool direction = true);
/// Makes the sprite measure at least this rectangle.
void setWH(Sprite* child, double w, double h, double x = 0, double y = 0);
/// Makes the text wrap, and its box grow with it.
void multiTxt(TextField* txt, AutoSize align = AutoSize::Left);
/// Scales a background, keeping its proportions, until it covers the canvas, and centres it.
void coverCanvas(Bitmap* background);
/// Puts a dark veil of the canvas's size behind the container's children.
Shape* addBgBlack(Sprite* container, QPointF origin = {});
/// Replaces the drawing by the picture, at its own size, on a white ground of the canvas's size.
void fillBitmapFull(Graphics& graphic, const Picture& picture);

} // namespace zelk::ViewUtils

/// Short forms for the UI kit.
namespace zelk::Const {

/// Formats the field, fits its box to its text, and lets the pointer through it.
TextField* SetTextFormat(TextField* text, const TextFormat& format);
/// With `grid`, only that middle cell stretches when the bitmap is resized.
Ref<Bitmap> GetBitmap(const Picture& picture, std::optional<QRectF> grid = {});
/// 0 leaves that dimension alone.
void SetSizeIcons(double w, double h, const ViewUtils::Many& icons);

} // namespace zelk::Const
