/*
 * Answers HTTP requests from a list of routes, and lets tests replace, delay or hold the replies.
 * respond makes the reply: a fault's canned response comes first, then the first route that fits
 * both address and method. send goes through respond too, but hands the reply over by the
 * scheduler, or stores it in the fault until it is released.
 */
#include "sandbox/web/WebBackEnd.h"

#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"
#include "sandbox/Options.h"
#include "sandbox/state/Accounts.h"

namespace zelk::sandbox {
namespace {

/// What follows the route's name in the address; none when the address is not the route's.
std::optional<QString> tailOf(const QUrl& url, const QString& route) {
    const QString start = route.startsWith(u'/') ? route : u"/api/user/"_s + route;
    const QString path = url.path(QUrl::FullyDecoded);
    // A route "x/" turns "/api/user/x/5" into the tail "5", while a route "x" takes only the exact
    // path and gives an empty tail.
    if (route.endsWith(u'/') ? !path.startsWith(start) : path != start)
        return std::nullopt;
    return path.sliced(start.size());
}

} // namespace

HttpResponse jsonReply(const QJsonValue& value) {
    return {200, Json::write(value), "application/json"};
}

HttpResponse okReply(QJsonObject fields) {
    // Replaces any status that the caller put in the fields.
    fields[u"status"] = u"OK"_s;
    return jsonReply(fields);
}

HttpResponse refusedReply(const QString& reason) {
    // A refusal still travels as HTTP 200; only the JSON status tells it from a success.
    return jsonReply(QJsonObject{{u"status"_s, u"KO"_s}, {u"reason"_s, reason}});
}

HttpResponse notFoundReply() {
    return {404, "Not found", "text/plain"};
}

void WebBackEnd::get(const QString& route, Handler handler, Access access) {
    routes_.push_back({"GET", route, std::move(handler), access});
}

void WebBackEnd::post(const QString& route, Handler handler, Access access) {
    routes_.push_back({"POST", route, std::move(handler), access});
}

HttpResponse WebBackEnd::respond(const HttpRequest& http) {
    WebRequest request{http, {}, Json::parse(http.body).value_or(QJsonValue()).toObject(), accountOf(http)};
    // Recorded before faults and routing, so requests that are refused, faked or unmatched are
    // kept as well.
    if (options_.recordRequests)
        requests_.push_back(request);
    // A canned response skips the route altogether: no sign-in check, and none of the handler's
    // effects.
    if (const Fault* fault = faultFor(http.url); fault && fault->response)
        return *fault->response;

    for (const Route& route : routes_) {
        const auto tail = tailOf(http.url, route.name);
        // A wrong method only moves the search on, so the same address can serve GET and POST; if
        // neither fits, the result is 404.
        if (!tail || route.method != http.method)
            continue;
        if (route.access == Access::SignedIn && !request.account)
            return {401, "Not signed in", "text/plain"};
        request.tail = *tail;
        return route.handler(request);
    }
    return notFoundReply();
}

void WebBackEnd::send(const HttpRequest& request, Callback<HttpResponse> onDone) {
    // Even without a delay the work waits for the scheduler, so onDone does not run inside send.
    // The handler acts now, and a delay postpones only its reply.
    scheduler().after(this, 0ms, [this, request, onDone] {
        const Reply reply{respond(request), onDone};
        Fault* fault = faultFor(request.url);
        // Holding wins over a delay set on the same route.
        if (fault && fault->holds)
            fault->held.push_back(reply);
        else
            deliver(reply, fault ? fault->delay : 0ms);
    });
}

void WebBackEnd::answer(const QString& route, const QJsonValue& reply) {
    answer(route, jsonReply(reply));
}

void WebBackEnd::answer(const QString& route, HttpResponse response) {
    faults_[route].response = std::move(response);
}

void WebBackEnd::fail(const QString& route) {
    answer(route, HttpResponse{});
}

void WebBackEnd::delay(const QString& route, Millis delay) {
    faults_[route].delay = delay;
}

void WebBackEnd::hold(const QString& route) {
    faults_[route].holds = true;
}

void WebBackEnd::releaseOne(const QString& route) {
    std::vector<Reply>& held = faults_[route].held;
    // Throws std::out_of_range when no reply is held.
    deliver(held.at(0));
    held.erase(held.begin());
}

void WebBackEnd::restore(const QString& route) {
    // deliver copies each reply into a scheduled call, so the fault can be erased before the
    // callbacks run.
    for (const Reply& reply : faults_[route].held)
        deliver(reply);
    faults_.erase(route);
}

std::vector<WebRequest> WebBackEnd::requests(const QString& route) const {
    std::vector<WebRequest> matching;
    // Tails are worked out afresh for the route asked about, as a recorded request has none yet.
    for (const WebRequest& request : requests_)
        if (const auto tail = tailOf(request.http.url, route))
            matching.emplace_back(request).tail = *tail;
    return matching;
}

WebBackEnd::Fault* WebBackEnd::faultFor(const QUrl& url) {
    // Faults are tried in the order of their route names, not in the order they were set, and the
    // first match wins.
    for (auto& [route, fault] : faults_)
        if (tailOf(url, route))
            return &fault;
    return nullptr;
}

Account* WebBackEnd::accountOf(const HttpRequest& request) const {
    // A cookie with more than one "=" is skipped, so a session value must not contain that sign.
    for (const QByteArray& cookie : request.header("Cookie").split(';'))
        if (const auto pair = cookie.trimmed().split('='); pair.size() == 2 && pair[0] == "xf_session")
            return accounts_.findBySession(QString::fromLatin1(pair[1]));
    return nullptr;
}

void WebBackEnd::deliver(const Reply& reply, Millis delay) {
    scheduler().after(this, delay, [reply] { reply.onDone(reply.response); });
}

} // namespace zelk::sandbox
