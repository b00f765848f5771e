/*
 * Looks up request headers and builds picture loading on top of `send`, which each client
 * supplies.
 */
#include "platform/http/Http.h"

#include "platform/http/Picture.h"

namespace zelk {

QByteArray HttpRequest::header(const QByteArray& name) const {
    // With a repeated header the first one counts.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void HttpClient::loadPicture(const QUrl& url, Callback<QImage> onDone) {
    auto decode = [onDone = std::move(onDone)](const HttpResponse& response) {
        if (onDone)
            onDone(response.isOk() ? decodePicture(response.body) : QImage());
    };
    send({.url = url}, {&pictureLoads_, std::move(decode)});
}

} // namespace zelk
