#pragma once

#include "platform/events/Callback.h"
#include "platform/http/Json.h"

namespace zelk {

/// What the web back end has answered. A refusal is a reply too: its "status" is not "OK".
struct ApiReply {
    QJsonValue operator[](QStringView key) const { return json[key]; }

    QString status() const { return json[u"status"].toString(); }
    bool isOk() const { return status() == u"OK"; }
    bool isRefused() const { return status() == u"KO"; }
    /// The back end's own words for a refusal.
    QString reason() const { return Json::toText(json[u"reason"]); }

    QJsonValue json;
};

/// Where a request ends: `{this, &Mediator::onReply, &Mediator::onFailure}`. Nothing is called once the owner is gone.
struct ApiCallbacks {
    ApiCallbacks() = default;

    template <class Owner, class OnReply>
    ApiCallbacks(Owner* owner, OnReply onReply) : successCb(owner, std::move(onReply)) {}

    template <class Owner, class OnReply, class OnFailure>
    ApiCallbacks(Owner* owner, OnReply onReply, OnFailure onFailure)
        : successCb(owner, std::move(onReply)), failCb(owner, std::move(onFailure)) {}

    Callback<ApiReply> successCb;
    /// No reply came, or none that makes sense.
    Callback<> failCb;
};

} // namespace zelk
