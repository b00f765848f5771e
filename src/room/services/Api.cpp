/*
 * Sends each request with the session cookie and sorts the outcome into one of two callbacks: a
 * usable JSON reply goes to successCb, anything else to failCb.
 */
#include "room/services/Api.h"

#include "framework/Consts.h"
#include "platform/Platform.h"
#include "platform/http/Http.h"
#include "room/model/LdrModel.h"

namespace zelk {
namespace {

std::optional<ApiReply> replyIn(const HttpResponse& response) {
    const QJsonValue json = response.isOk() ? Json::parse(response.body).value_or(QJsonValue()) : QJsonValue();
    const QJsonValue success = json[u"success"];
    // A missing "success" is no failure, and a "KO" status alone still counts as a reply, so
    // callers must look at the status themselves.
    if (json.isNull() || (Json::isPresent(success) && !Json::isTruthy(success)))
        return std::nullopt;
    return ApiReply{json};
}

} // namespace

void Api::send(HttpRequest request, const ApiCallbacks& done) {
    const QString cookie = QString(Consts::SESSION_KEY) + u'=' + ldrModel_->SESSION.value_or(u"null"_s);
    request.headers.append({QString(Consts::COOKIE).toUtf8(), cookie.toUtf8()});
    // The callbacks are captured by copy, because the response may come after send() has returned
    // and the caller's reference has ended.
    const auto onResponse = [done](const HttpResponse& response) {
        if (const auto reply = replyIn(response))
            done.successCb(*reply);
        else
            done.failCb();
    };
    platform().http->send(request, {this, onResponse});
}

} // namespace zelk
