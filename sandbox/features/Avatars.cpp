/*
 * Serves avatars as JPEGs and lets players upload, delete, report and block them. An uploaded
 * picture is kept on the account and wins over the drawn portrait, which is rendered on first
 * demand and cached. Blocks go into a set on the account of the player who asks, so they leave the
 * blocked account as it was.
 */
#include "sandbox/features/Avatars.h"

#include "platform/display/Picture.h"
#include "platform/http/Json.h"
#include "sandbox/Sandbox.h"

#include <QImage>
#include <QUrlQuery>

namespace zelk::sandbox {
namespace {

constexpr int AVATAR_REPORT = 0;

// The account's own portrait comes first, then the one for its gender; a gender other than "M" or
// "F", or none, gives "neutral".
QString portraitOf(const Account& account) {
    static const std::map<QString, QString> BY_GENDER{{u"M"_s, u"male"_s}, {u"F"_s, u"female"_s}};
    if (!account.portrait.isEmpty())
        return account.portrait;
    return BY_GENDER.contains(account.gender) ? BY_GENDER.at(account.gender) : u"neutral"_s;
}

} // namespace

Avatars::Avatars(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.get(u"/game/avatar"_s, std::bind_front(&Avatars::picture, this), WebBackEnd::Access::Anyone);
    sandbox.web.post(u"upload-avatar"_s, std::bind_front(&Avatars::upload, this));
    sandbox.web.post(u"delete-avatar"_s, [](const WebRequest& request) {
        request.account->avatar.clear();
        return okReply();
    });
    sandbox.web.post(u"report"_s, std::bind_front(&Avatars::report, this));
    sandbox.web.post(u"block-ava"_s, [this](const WebRequest& request) {
        return setBlocked(request, request.json[u"isBlock"].toBool());
    });
}

HttpResponse Avatars::picture(const WebRequest& request) {
    const QUrlQuery query(request.http.url);
    const Account* account = sandbox_.accounts.find(query.queryItemValue(u"id"_s).toInt());
    if (!account)
        return notFoundReply();
    if (!account->avatar.isEmpty())
        return {200, account->avatar, "image/jpeg"};

    const int side = query.queryItemValue(u"type"_s) == u"s" ? 96 : 192;
    const QString drawing = u"avatars/"_s + portraitOf(*account);
    // The lookup inserts an empty array for a new drawing and size, and the reference fills it in
    // place. An encoding that came out empty is tried again on the next request.
    QByteArray& jpeg = portraits_[{drawing, side}];
    if (jpeg.isEmpty())
        jpeg = encodeJpeg(Picture::named(drawing).raster({side, side}), 90);
    return {200, jpeg, "image/jpeg"};
}

// The one file of a multipart form, named "picture".
HttpResponse Avatars::upload(const WebRequest& request) {
    const QByteArray& body = request.http.body;
    // Each search starts from the last find and passes a -1 on, so the one test of `end` covers a
    // missing name, blank line or boundary. The 4 skips the blank line's bytes: with `start` 100
    // and `end` 600, the picture is the 496 bytes from 104.
    const qsizetype part = body.indexOf("name=\"picture\"");
    const qsizetype start = part < 0 ? -1 : body.indexOf("\r\n\r\n", part);
    const qsizetype end = start < 0 ? -1 : body.indexOf("\r\n--", start + 4);
    if (end < 0)
        return refusedReply(u"Không đọc được ảnh"_s);
    const QByteArray jpeg = body.mid(start + 4, end - start - 4);
    // Decoding only tests the data; the account keeps the bytes as they were sent.
    if (QImage::fromData(jpeg, "JPEG").isNull())
        return refusedReply(u"Ảnh không hợp lệ"_s);
    request.account->avatar = jpeg;
    return okReply({{u"avaDate"_s, ++avatarDates_}});
}

// A reported avatar is blocked for the reporter at once.
HttpResponse Avatars::report(const WebRequest& request) {
    return Json::toInt(request.json[u"tpe"]) == AVATAR_REPORT ? setBlocked(request, true) : okReply();
}

// Blocking twice, or unblocking someone who was not blocked, changes nothing. Either way the reply
// carries the whole set as it now stands.
HttpResponse Avatars::setBlocked(const WebRequest& request, bool isBlocked) {
    const int uid = Json::toInt(request.json[u"uid"]);
    if (!sandbox_.accounts.find(uid))
        return refusedReply(u"Không tìm thấy người chơi"_s);
    std::set<int>& blocked = request.account->blockedAvatars;
    if (isBlocked)
        blocked.insert(uid);
    else
        blocked.erase(uid);
    return okReply({{u"result"_s, jsonArray(blocked)}});
}

} // namespace zelk::sandbox
