/*
 * Serves embedded files through Qt's resource system; each lookup passes through `locate`, whose
 * first call registers the data, so no start-up step is needed.
 */
#include "platform/Assets.h"

#include <QResource>

extern "C" const uchar zelkAssets[]; // See cmake/Assets.cmake.

namespace zelk::Assets {

QString locate(const QString& path) {
    [[maybe_unused]] static const bool registered = QResource::registerResource(zelkAssets);
    return QStringLiteral(":/") + path;
}

bool exists(const QString& path) {
    // An empty asset counts as absent.
    return QResource(locate(path)).size() > 0;
}

QByteArray read(const QString& path) {
    return QResource(locate(path)).uncompressedData();
}

} // namespace zelk::Assets
