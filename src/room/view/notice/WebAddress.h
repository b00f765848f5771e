#pragma once

#include <QUrl>

namespace zelk {

/// Notices come from the web site, and their pictures and links may only lead back to the web.
inline bool isWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

} // namespace zelk
