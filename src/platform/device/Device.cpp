/*
 * Trims a link and launches it only if it parses and its scheme is listed.
 */
#include "platform/device/Device.h"

#include <QUrl>

namespace zelk {

bool Device::openLink(const QString& link, const QStringList& schemes) {
    const QUrl url(link.trimmed());
    return url.isValid() && schemes.contains(url.scheme()) && launch(url);
}

} // namespace zelk
