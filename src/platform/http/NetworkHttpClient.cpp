/*
 * Sends requests through Qt and gives at most one answer to each. A sendable request becomes a Qt
 * reply with an `Exchange` attached, which waits for the end, for too long a body or for a pause
 * longer than the time-out. Each of these leads to `finish`, which silences the others, disposes
 * of the reply and calls back. The body is read only at the end, so until then the reply's buffer
 * shows its size so far.
 */
#include "platform/http/NetworkHttpClient.h"

#include "platform/events/Scheduler.h"
#include "platform/http/Sockets.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zelk {
namespace {

QNetworkRequest toNetworkRequest(const HttpRequest& request) {
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Headers and a body may hold a session or a password, which must not follow a redirect to another site.
    const bool isPrivate = !request.headers.isEmpty() || !request.body.isEmpty();
    // Without either, a redirect may lead to another site, though not from https to http.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, isPrivate
                                                                      ? QNetworkRequest::SameOriginRedirectPolicy
                                                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
    return result;
}

bool isSendable(const HttpRequest& request) {
    // A line break inside a header would begin a header of its own.
    const auto breaksLine = [](const QByteArray& text) { return text.contains('\r') || text.contains('\n'); };
    const bool hasBadHeader = std::ranges::any_of(
        request.headers, [&](const auto& header) { return breaksLine(header.first) || breaksLine(header.second); });
    // Qt would also open other schemes, such as `file`.
    return !hasBadHeader && (request.url.scheme() == u"https" || request.url.scheme() == u"http");
}

HttpResponse responseOf(QNetworkReply& reply) {
    // An error status counts as an error too, but its reply is whole.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // So a 404 keeps its body, while a 200 whose connection broke off counts as no reply.
    if (!reply.isOpen() || (reply.error() != QNetworkReply::NoError && status < 400))
        return {};
    return {status, reply.readAll(), reply.rawHeader("Content-Type")};
}

/// Watches one request until it has been answered. It belongs to its reply.
class Exchange : public QObject, public Scope {
public:
    Exchange(QNetworkReply* reply, Millis timeout, Callback<HttpResponse> onDone)
        : QObject(reply), reply_(reply), timeout_(timeout), onDone_(std::move(onDone)) {
        const Callback<> onProgress{this, &Exchange::onProgress};
        Sockets::forward(reply, &QNetworkReply::uploadProgress, onProgress);
        Sockets::forward(reply, &QNetworkReply::readyRead, onProgress);
        Sockets::forward(reply, &QNetworkReply::finished, Callback<>{this, [this] { finish(responseOf(*reply_)); }});
        // Starts the first deadline, for a server that never says anything.
        onProgress();
    }

private:
    void onProgress() {
        if (reply_->bytesAvailable() > NetworkHttpClient::MAX_BODY_BYTES) {
            finish({});
            return;
        }
        deadline_.cancel();
        deadline_ = scheduler().after(this, timeout_, [this] { finish({}); });
    }

    void finish(const HttpResponse& response) {
        // Must come first, because `abort` makes a running reply report `finished`.
        cancelAll();
        reply_->abort();
        reply_->deleteLater();
        // Moved out of the member, so that the callback does not depend on this object while it
        // runs.
        std::exchange(onDone_, {})(response);
    }

    QNetworkReply* reply_;
    Millis timeout_;
    Callback<HttpResponse> onDone_;
    Connection deadline_;
};

} // namespace

NetworkHttpClient::NetworkHttpClient() : network_(std::make_unique<QNetworkAccessManager>()) {}

NetworkHttpClient::~NetworkHttpClient() = default;

void NetworkHttpClient::send(const HttpRequest& request, Callback<HttpResponse> onDone) {
    if (!isSendable(request)) {
        // Goes by way of the scheduler because no answer may come before `send` has returned.
        scheduler().after(&refusals_, 0ms, [onDone] { onDone({}); });
        return;
    }
    const QNetworkRequest outgoing = toNetworkRequest(request);
    QNetworkReply* reply = request.method == "GET" ? network_->get(outgoing)
                           : request.method == "POST"
                               ? network_->post(outgoing, request.body)
                               : network_->sendCustomRequest(outgoing, request.method, request.body);
    // The reply owns the exchange as its child, so deleting the reply frees both.
    new Exchange(reply, request.timeout, std::move(onDone));
}

} // namespace zelk
