/*
 * Declares the `HttpClient` that hands its requests to a `QNetworkAccessManager` of its own.
 */
#pragma once

#include "platform/http/Http.h"

class QNetworkAccessManager;

namespace zelk {

/// HTTP over the real network.
class NetworkHttpClient : public HttpClient {
public:
    static constexpr qint64 MAX_BODY_BYTES = 16 * 1024 * 1024;

    NetworkHttpClient();
    ~NetworkHttpClient() override;

    void send(const HttpRequest& request, Callback<HttpResponse> onDone) override;

private:
    std::unique_ptr<QNetworkAccessManager> network_;
    // Holds the pending answers to requests that were never sent.
    Scope refusals_;
};

} // namespace zelk
