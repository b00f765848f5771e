#pragma once

#include "sandbox/Feature.h"
#include "sandbox/web/WebBackEnd.h"

namespace zelk::sandbox {

/// Players' pictures, changing them, and reporting and blocking them.
class Avatars : public Feature {
public:
    explicit Avatars(Sandbox& sandbox);

private:
    HttpResponse picture(const WebRequest& request);
    HttpResponse upload(const WebRequest& request);
    HttpResponse report(const WebRequest& request);
    HttpResponse setBlocked(const WebRequest& request, bool isBlocked);

    /// JPEGs by drawing and size.
    std::map<std::pair<QString, int>, QByteArray> portraits_;
    /// Each upload's date is new, so that no cache holds on to the old picture.
    int avatarDates_ = 0;
};

} // namespace zelk::sandbox
