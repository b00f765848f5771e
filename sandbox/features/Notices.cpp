/*
 * Serves the list of notices and the poster pictures that it refers to, both registered for
 * anyone. The list gets its picture addresses from pictureLink, and picture answers for the same
 * names. Each poster is drawn on its first request and then served from memory.
 */
#include "sandbox/features/Notices.h"

#include "platform/display/Picture.h"
#include "sandbox/Sandbox.h"

namespace zelk::sandbox {
namespace {

constexpr int APP_ID = 2;
// Poster numbers used in the list must lie between 1 and this, or picture answers that nothing was
// found.
constexpr int POSTERS = 3;
constexpr QSize POSTER_SIZE{640, 400};

} // namespace

Notices::Notices(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.get(u"notice/"_s, std::bind_front(&Notices::notices, this), WebBackEnd::Access::Anyone);
    sandbox.web.get(u"/notice-pictures/"_s, std::bind_front(&Notices::picture, this), WebBackEnd::Access::Anyone);
}

QString Notices::pictureLink(int number) const {
    return sandbox_.siteLink() + u"notice-pictures/poster_%1.jpg"_s.arg(number);
}

HttpResponse Notices::notices(const WebRequest& request) const {
    if (!sandbox_.options.imageNotices || request.tail != QString::number(APP_ID))
        return jsonReply(QJsonObject{{u"status"_s, u"ok"_s}, {u"notice"_s, QJsonArray()}});
    // The site writes nine characters before a picture's link.
    const QString site = sandbox_.siteLink();
    const auto imageNotice = [&](int number, const QString& title, const QString& link) {
        // Without a link the whole attribute is left out, so the poster leads nowhere.
        const QString linkPart = link.isEmpty() ? QString() : u" link='redirect:%1'"_s.arg(link);
        return QJsonObject{{u"title"_s, title},
                           {u"content"_s, u"<img src='%1/'%2 x='0' y='0'/>"_s.arg(pictureLink(number), linkPart)}};
    };
    const QJsonArray entries{
        imageNotice(1, u"Nạp Bảo x2"_s, site + u"khuyen-mai"_s),
        imageNotice(2, u"Khoa thi mới"_s, site + u"forums/30"_s),
        QJsonObject{{u"title"_s, u"Bảo trì máy chủ"_s},
                    {u"content"_s, u"Máy chủ nghỉ bảo trì từ <b>2 giờ</b> đến <b>4 giờ</b> sáng thứ Hai."_s}},
        imageNotice(3, u"Tết sum vầy"_s, QString()),
    };
    return jsonReply(QJsonObject{{u"status"_s, u"OK"_s}, {u"notice"_s, entries}});
}

HttpResponse Notices::picture(const WebRequest& request) {
    const QString name = request.tail.section(u'.', 0, 0);
    // "poster_2.jpg" is cut at its first dot and gives 2. Text that is no number gives 0 and is
    // refused below, before it can add an entry to the cache.
    const int number = name.startsWith(u"poster_") ? name.mid(7).toInt() : 0;
    if (number < 1 || number > POSTERS)
        return notFoundReply();
    // An unknown key yields an empty array, which stands for a poster not yet encoded.
    QByteArray& jpeg = pictures_[name];
    if (jpeg.isEmpty())
        jpeg = encodeJpeg(Picture::named(u"notice/"_s + name).raster(POSTER_SIZE), 90);
    return {200, jpeg, "image/jpeg"};
}

} // namespace zelk::sandbox
