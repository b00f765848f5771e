#include "platform/http/Picture.h"

#include <QBuffer>
#include <QImageReader>

namespace zelk {

QImage decodePicture(const QByteArray& bytes, qint64 maxPixels) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    // Only these readers ever see the bytes: an SVG, for one, could name files of this machine.
    for (const char* format : {"png", "jpeg", "gif", "bmp"}) {
        buffer.seek(0);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        reader.setAutoTransform(true);
        if (!reader.canRead())
            continue;
        const QSize size = reader.size();
        return !size.isEmpty() && qint64(size.width()) * size.height() <= maxPixels ? reader.read() : QImage();
    }
    return {};
}

} // namespace zelk
