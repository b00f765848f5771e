#pragma once

#include "platform/Literals.h"
#include "platform/events/Callback.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

class QImage;

namespace zelk {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;
    /// The request fails when nothing has moved for this long.
    Millis timeout = 30s;

    /// The value of a header, whatever the case of its name; empty when there is none.
    QByteArray header(const QByteArray& name) const;
};

struct HttpResponse {
    /// 0 when no whole reply came: no network, a refused certificate, a time-out, too long a body.
    int status = 0;
    QByteArray body;
    QByteArray contentType;

    bool isOk() const { return status >= 200 && status < 300; }
};

/// Sends requests over "http" and "https". It stores no cookies: a request carries the headers that it was given.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Answers once, never before it has returned.
    virtual void send(const HttpRequest& request, Callback<HttpResponse> onDone) = 0;

    /// Answers with a null picture when the request fails or its reply is no acceptable picture (`decodePicture`).
    void loadPicture(const QUrl& url, Callback<QImage> onDone);

private:
    Scope pictureLoads_;
};

} // namespace zelk
