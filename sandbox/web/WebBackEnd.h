#pragma once

#include "platform/http/Http.h"

#include <QJsonArray>
#include <QJsonObject>
#include <map>
#include <optional>

namespace zelk::sandbox {

class Account;
class Accounts;
struct Options;

/// A request as its route sees it.
struct WebRequest {
    HttpRequest http;
    /// What follows the name of a route that ends in "/", decoded.
    QString tail;
    /// The body; empty unless it is a JSON object.
    QJsonObject json;
    /// Whose session cookie it carries. Never null in a route for the signed-in.
    Account* account = nullptr;
};

template <class Range>
QJsonArray jsonArray(const Range& values) {
    QJsonArray array;
    for (const auto& value : values)
        array << value;
    return array;
}

HttpResponse jsonReply(const QJsonValue& value);
/// The fields with the status "OK".
HttpResponse okReply(QJsonObject fields = {});
/// The status "KO", with a reason that clients show to the player.
HttpResponse refusedReply(const QString& reason);
HttpResponse notFoundReply();

/// Routes HTTP requests to the features. A route is named by its path under "api/user/", or from the site's root when
/// it starts with "/"; one that ends in "/" takes any tail. For a client in the same process it is the `HttpClient`.
class WebBackEnd : public HttpClient, public Scope {
public:
    enum class Access { SignedIn, Anyone };
    using Handler = std::function<HttpResponse(const WebRequest&)>;

    WebBackEnd(Accounts& accounts, const Options& options) : accounts_(accounts), options_(options) {}

    void get(const QString& route, Handler handler, Access access = Access::SignedIn);
    void post(const QString& route, Handler handler, Access access = Access::SignedIn);

    /// Answers at once, whatever is delayed or held.
    HttpResponse respond(const HttpRequest& request);
    void send(const HttpRequest& request, Callback<HttpResponse> onDone) override;

    // For tests. Each lasts until `restore`, and the route need not exist.
    void answer(const QString& route, const QJsonValue& reply);
    void answer(const QString& route, HttpResponse response);
    /// As when there is no network.
    void fail(const QString& route);
    void delay(const QString& route, Millis delay);
    /// Replies are made as the requests arrive, and kept back.
    void hold(const QString& route);
    /// Sends the oldest reply held for the route.
    void releaseOne(const QString& route);
    /// Also sends every reply held.
    void restore(const QString& route);
    /// Oldest first.
    std::vector<WebRequest> requests(const QString& route) const;

private:
    struct Route {
        QByteArray method;
        QString name;
        Handler handler;
        Access access;
    };

    struct Reply {
        HttpResponse response;
        Callback<HttpResponse> onDone;
    };

    struct Fault {
        std::optional<HttpResponse> response;
        Millis delay = 0ms;
        bool holds = false;
        std::vector<Reply> held;
    };

    Fault* faultFor(const QUrl& url);
    Account* accountOf(const HttpRequest& request) const;
    void deliver(const Reply& reply, Millis delay = 0ms);

    Accounts& accounts_;
    const Options& options_;
    std::vector<Route> routes_;
    std::map<QString, Fault> faults_;
    std::vector<WebRequest> requests_;
};

} // namespace zelk::sandbox
