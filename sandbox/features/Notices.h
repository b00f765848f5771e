#pragma once

#include "platform/http/Http.h"
#include "sandbox/Feature.h"

#include <map>

namespace zelk::sandbox {

struct WebRequest;

/// The site's notices ("notice/" and the app's number): three with a picture, which the site serves too, and one of
/// text alone.
class Notices : public Feature {
public:
    explicit Notices(Sandbox& sandbox);

    /// Where the picture of poster `number` is.
    QString pictureLink(int number) const;

private:
    HttpResponse notices(const WebRequest& request) const;
    HttpResponse picture(const WebRequest& request);

    std::map<QString, QByteArray> pictures_;
};

} // namespace zelk::sandbox
