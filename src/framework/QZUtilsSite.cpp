#include "framework/Consts.h"
#include "framework/DataImageNotice.h"
#include "framework/ImgResource.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/http/Http.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace zelk::QZUtils {
namespace {

QString firstCapture(const QString& pattern, const QString& text) {
    return QRegularExpression(pattern).match(text).captured(1);
}

} // namespace

QString picture(const QString& uid, const QString& type, qint64 date) {
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(uid));
    const QString address = Consts::HomePage + u"game/avatar?id="_s + id + u"&type="_s + type;
    return date >= 0 ? address + u"&date=%1"_s.arg(date) : address;
}

void loadAvatar(const QString& url, const Callback<QImage>& onDone) {
    if (url == BlockAvatarIconUrl)
        onDone(Picture(ImgResource::BLOCKED_AVATAR).toImage());
    else
        platform().http->loadPicture(QUrl(url), onDone);
}

std::vector<DataImageNotice> parseDataNotice(const QJsonArray& data) {
    // The site writes <img src='ADDRESS/' link='.........LINK' x='X' y='Y'>, with nine characters before the link.
    static const QRegularExpression address(u"<img src='(.+?)/'"_s);
    std::vector<DataImageNotice> notices;
    for (const auto& entry : data) {
        const QString content = entry.toObject().value(u"content").toString();
        const QRegularExpressionMatch image = address.match(content);
        if (!image.hasMatch())
            continue;
        const QString rest = content.mid(image.capturedEnd(1));
        notices.push_back({.url = image.captured(1),
                           .link = firstCapture(u"link='[^']{9}([^']*)'"_s, rest),
                           .x = firstCapture(uR"(x='\s*(-?\d*))"_s, rest).toInt(),
                           .y = firstCapture(uR"(y='\s*(-?\d*))"_s, rest).toInt()});
    }
    return notices;
}

} // namespace zelk::QZUtils
