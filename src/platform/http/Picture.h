#pragma once

#include <QImage>

namespace zelk {

/// Enough for any photograph that a phone takes by default.
constexpr qint64 MAX_PICTURE_PIXELS = 32'000'000;

/// Reads a PNG, JPEG, GIF or BMP that came from outside, turned upright. Null when the bytes are something else or
/// declare more than `maxPixels`.
QImage decodePicture(const QByteArray& bytes, qint64 maxPixels = MAX_PICTURE_PIXELS);

} // namespace zelk
