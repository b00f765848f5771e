/*
 * Maps the endpoints of the web back end to HTTP requests. The public methods build a path, and a
 * body where one is needed, and pass them to get(), post() or postNothing(); uploadAvatar() builds
 * a multipart form instead. All these ways end in the virtual send(), which a subclass supplies
 * and which must see to the callbacks. No state is kept between calls. Free text has to go through
 * segment() before it becomes part of a path.
 */
#include "room/services/IApi.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/display/Picture.h"
#include "platform/http/Multipart.h"

namespace zelk {
namespace {

constexpr const char* JSON_TYPE = "text/json";
constexpr const char* FORM_TYPE = "application/x-www-form-urlencoded";

// HomePage must end in a slash, since none is added here. The path must come in already encoded: a
// raw "?" or "#" in it would begin a query or a fragment.
QUrl urlOf(const QString& path) {
    return {Consts::HomePage + u"api/user/"_s + path};
}

/// Typed text as one segment of a path, which it can then neither end nor leave.
QString segment(const QString& text) {
    // Percent-encoding turns "a/b" into "a%2Fb" but leaves dots alone, and a segment of "." or
    // ".." would be resolved as a step within the path. The added "%20", an encoded space, makes
    // it an ordinary segment.
    const bool isDotSegment = text == u"." || text == u"..";
    return isDotSegment ? text + u"%20"_s : QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

void IApi::get(const QString& path, const ApiCallbacks& done) {
    send({urlOf(path)}, done);
}

// QJsonObject does not keep the order in which keys were inserted, so a body whose key order
// matters must use the overload for ready JSON text.
void IApi::post(const QString& path, const QJsonObject& body, const ApiCallbacks& done) {
    post(path, Json::write(body), done);
}

void IApi::post(const QString& path, const QByteArray& json, const ApiCallbacks& done) {
    send({urlOf(path), "POST", {{"Content-Type", JSON_TYPE}}, json}, done);
}

/// The back end wants a body with every POST.
void IApi::postNothing(const QString& path, const char* contentType, const ApiCallbacks& done) {
    // The body is the single character 0, whichever content type the caller names.
    send({urlOf(path), "POST", {{"Content-Type", contentType}}, "0"}, done);
}

void IApi::login(const LoginData& data, const ApiCallbacks& done) {
    post(u"login"_s, data.toJson(), done);
}

void IApi::fbLogin(const FbLoginData& data, const ApiCallbacks& done) {
    post(u"fb-login"_s, data.toJson(), done);
}

void IApi::registerUser(const RegisterData& data, const ApiCallbacks& done) {
    post(u"register1"_s, data.toJson(), done);
}

void IApi::checkUserName(const QString& name, const ApiCallbacks& done) {
    get(u"check-name/"_s + segment(name), done);
}

void IApi::checkUpdate(const ApiCallbacks& done) {
    post(u"version"_s, AgentData().toJson(), done);
}

void IApi::getInitData(const ApiCallbacks& done) {
    post(u"get-init-data2"_s, AgentData().toJson(), done);
}

void IApi::getModContact(const ApiCallbacks& done) {
    get(u"get-mod-contact-data"_s, done);
}

void IApi::getTop(const ApiCallbacks& done) {
    get(u"top"_s, done);
}

void IApi::getMyTop(const QString& uidInBase36, const ApiCallbacks& done) {
    get(u"my-top-zelk/"_s + segment(uidInBase36), done);
}

void IApi::getNotice(int app, const ApiCallbacks& done) {
    get(u"notice/%1"_s.arg(app), done);
}

// Uid "42" and app 3 are joined to "42,3" before encryption. The result does not go through
// segment(), so encrypt() must give text that fits a path as it is.
void IApi::getUserDetail(const QString& uid, int app, const ApiCallbacks& done) {
    get(u"detail/"_s + QZUtils::encrypt(uid + u',' + QString::number(app)), done);
}

void IApi::getUserName(const QString& id, const ApiCallbacks& done) {
    get(u"get-name/"_s + segment(id), done);
}

void IApi::getFriendList(const ApiCallbacks& done) {
    get(u"friend-list"_s, done);
}

void IApi::findUser(const FindUserByNameData& data, const ApiCallbacks& done) {
    // The name travels in the body, so unlike in checkUserName() it needs no encoding for a path.
    post(u"find-user"_s, data.toJson(), done);
}

void IApi::report(const ReportData& data, const ApiCallbacks& done) {
    post(u"report"_s, data.toJson(), done);
}

void IApi::blockAvatar(const BlockAvatarData& data, const ApiCallbacks& done) {
    post(u"block-ava"_s, data.toJson(), done);
}

void IApi::uploadAvatar(const QString& fileName, const QImage& picture, const ApiCallbacks& done) {
    // A multipart body needs its own content type with a boundary, so the form makes the whole
    // request and post() is not used.
    Multipart form(urlOf(u"upload-avatar"_s));
    form.addFile(u"picture"_s, encodeJpeg(picture, 100), u"image/jpeg"_s, fileName);
    send(form.request(), done);
}

void IApi::deleteAvatar(const ApiCallbacks& done) {
    postNothing(u"delete-avatar"_s, JSON_TYPE, done);
}

void IApi::changeGender(const QString& gender, const ApiCallbacks& done) {
    get(u"change-gender/"_s + segment(gender), done);
}

void IApi::changePassword(const ChangePassData& data, const ApiCallbacks& done) {
    post(u"change-pass"_s, data.toJson(), done);
}

void IApi::transferCoin(const TransferCoinData& data, const ApiCallbacks& done) {
    // A refused transfer can still arrive through successCb, so the caller must check "result" for
    // the negative codes of Result.
    post(u"transfer-coin"_s, data.toJson(), done);
}

void IApi::borrowCoin(const ApiCallbacks& done) {
    postNothing(u"borrow-coin"_s, FORM_TYPE, done);
}

void IApi::repayCoin(const ApiCallbacks& done) {
    postNothing(u"repay-coin"_s, FORM_TYPE, done);
}

void IApi::getPayEnable(const ApiCallbacks& done) {
    post(u"payable-new"_s, AgentData().toJson(), done);
}

void IApi::payCardNew(const PayCardDataNew& data, const ApiCallbacks& done) {
    post(u"pay-card-bb2"_s, data.toJson(), done);
}

// Method 2 and carrier "A B" give "2,A%20B"; the comma stays outside segment(), which would turn
// it into "%2C".
void IApi::getTotalReceived(int method, const QString& carrier, const ApiCallbacks& done) {
    get(u"coin-received-estimate/%1,"_s.arg(method) + segment(carrier), done);
}

void IApi::getCoinEstimatePayYourselfWallet(const ApiCallbacks& done) {
    get(u"coin-estimate-wallet"_s, done);
}

void IApi::payByWallet(const QJsonObject& purchase, const ApiCallbacks& done) {
    post(u"pay-by-wallet"_s, purchase, done);
}

void IApi::payGiftCode(const QString& code, const ApiCallbacks& done) {
    post(u"gift-code/pay-giftcode"_s, {{"giftcode_id", code}}, done);
}

void IApi::getLichSuList(const QByteArray& query, const ApiCallbacks& done) {
    // The text goes out byte for byte, which keeps the order of its keys.
    post(u"logs"_s, query, done);
}

void IApi::getDailyTask(const ApiCallbacks& done) {
    postNothing(u"status-daily-task"_s, JSON_TYPE, done);
}

void IApi::updateDailyTask(const UpdateDailyTaskData& data, const ApiCallbacks& done) {
    post(u"update-daily-task"_s, data.toJson(), done);
}

void IApi::getDataMission(const ApiCallbacks& done) {
    get(u"fix-mission"_s, done);
}

void IApi::updateDataMission(const QJsonObject& mission, const ApiCallbacks& done) {
    // Shares its path with getDataMission(); only the HTTP method tells the update from the query.
    post(u"fix-mission"_s, mission, done);
}

} // namespace zelk
