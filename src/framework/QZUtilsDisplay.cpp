#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"

#include <QPainter>

namespace zelk::QZUtils {
namespace {

/// At most `length` units from the start, and never half of a surrogate pair.
QString shortened(const QString& text, qsizetype length) {
    const bool splitsPair = length > 0 && length < text.size() && text[length].isLowSurrogate();
    return text.left(splitsPair ? length - 1 : length);
}

bool overflows(const TextField& field) {
    const double gutters = 2 * TextField::GUTTER;
    return field.textWidth() > field.width() - gutters || field.textHeight() > field.height() - gutters;
}

/// The largest part of `area` that has the shape of `box`.
QRectF partCovering(const QRectF& area, QSizeF box, bool isCenter) {
    QRectF part(area.topLeft(), box.scaled(area.size(), Qt::KeepAspectRatio));
    if (isCenter)
        part.moveCenter(area.center());
    return part;
}

/// `area` of the object, on white, as a bitmap of `size` units with `density` pixels to each.
Ref<Bitmap> capture(DisplayObject& object, const QRectF& area, QSizeF size, double density) {
    if (size.isEmpty())
        return make<Bitmap>();

    QImage image((size * density).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!area.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(image.rect(), object.toImage(image.width() / area.width(), area));
    }
    image.setDevicePixelRatio(density);
    auto bitmap = make<Bitmap>(image);
    bitmap->setSize(size.width(), size.height());
    return bitmap;
}

} // namespace

Ref<TextField> copyTextField(const TextField* textField) {
    const RichText& runs = textField->runs();
    auto copy = make<TextField>(runs.empty() ? textField->defaultTextFormat() : runs.front().format);
    copy->setSize(textField->width(), textField->height());
    copy->setWordWrap(textField->isWordWrap());
    copy->setAutoSize(textField->autoSize());
    copy->setText(textField->text());
    return copy;
}

bool textOverflowing(const TextField* textField, const QString& suffix) {
    const auto copy = copyTextField(textField);
    copy->appendText(suffix);
    return overflows(*copy);
}

void truncate(TextField* textField, const QString& ellipsis) {
    const auto copy = copyTextField(textField);
    if (!overflows(*copy))
        return;
    QString kept = textField->text();
    while (!kept.isEmpty() && overflows(*copy)) {
        kept = shortened(kept, kept.size() - 1);
        copy->setText(kept + ellipsis);
    }
    textField->setText(copy->text());
}

void truncate2Line(TextField* textField, const QString& ellipsis) {
    constexpr int twoLines = 40;
    textField->setText(shortened(textField->text(), twoLines) + ellipsis);
}

void alignCenterStage(DisplayObject* view) {
    ViewUtils::alignCenter(view);
    if (view->parent())
        view->setPosition(view->parent()->globalToLocal(view->position()));
}

Ref<Bitmap> getFitImage(DisplayObject* object, double toWidth, double toHeight, bool isCenter, bool isFillBox) {
    const QRectF whole = object->localBounds();
    const QSizeF box(toWidth, toHeight);
    const double density = std::max(1.0, Consts::pixelsPerUnit);
    if (isFillBox)
        return capture(*object, partCovering(whole, box, isCenter), box, density);
    return capture(*object, whole, whole.size().scaled(box, Qt::KeepAspectRatio), density);
}

Ref<Bitmap> cropImage(DisplayObject* object, const QRectF& area, int toWidth, int toHeight) {
    const QSizeF box(toWidth, toHeight);
    return capture(*object, partCovering(area, box, true), box, 1);
}

} // namespace zelk::QZUtils
