/*
 * Keeps the blocked list in step with the back end and answers avatar lookups from it. The list is
 * loaded by `initData`, then grown by `onBlocked` and shrunk by `onUnblocked`, which announce each
 * changed uid so that its picture is fetched anew.
 */
#include "room/services/ReportService.h"

#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "room/model/LdrModel.h"
#include "room/services/IApi.h"
#include "room/signals/PlayerSignals.h"

namespace zelk {
namespace {

// Retries come on top of the first request, so four are sent at most.
constexpr int INIT_DATA_RETRIES = 3;

constexpr StaticText REPORT_FAILED =
    u"Có lỗi xảy ra. Báo cáo không thành công, hãy thử lại hoặc liên lạc với mod để được hỗ trợ.";
constexpr StaticText BLOCK_FAILED =
    u"Có lỗi xảy ra. Chặn avatar không thành công, hãy thử lại hoặc liên lạc với mod để được hỗ trợ.";
constexpr StaticText UNBLOCK_FAILED =
    u"Có lỗi xảy ra. Bỏ chặn avatar không thành công, hãy thử lại hoặc liên lạc với mod để được hỗ trợ.";

// A value that is not an array gives an empty list.
QList<int> uidsIn(const QJsonValue& list) {
    QList<int> uids;
    for (const QJsonValue& uid : list.toArray())
        uids << Json::toInt(uid);
    return uids;
}

} // namespace

void ReportService::initData(const Callback<ApiReply>& callback) {
    requestInitData(callback, INIT_DATA_RETRIES);
}

void ReportService::requestInitData(const Callback<ApiReply>& callback, int retriesLeft) {
    // A reply that is not "OK" ends the attempt: it is neither retried nor passed on. Only a
    // failed request is retried.
    const auto onReply = [this, callback](const ApiReply& reply) {
        if (!reply.isOk())
            return;
        // Replaced before the callback runs, so the callback already sees the new list. Without an
        // array the old list stays.
        if (reply[u"bl"].isArray())
            rejectAvatarList_ = uidsIn(reply[u"bl"]);
        callback(reply);
    };
    const auto onFailure = [this, callback, retriesLeft] {
        if (retriesLeft > 0)
            requestInitData(callback, retriesLeft - 1);
    };
    api_->getInitData({this, onReply, onFailure});
}

void ReportService::reportAvatar(int uid) {
    if (!isBlockedAvatar(uid)) {
        api_->report({uid, ReportData::Avatar, u"Avatar không hợp lệ."_s},
                     {this, &ReportService::onBlocked, &ReportService::onReportFailed});
    }
}

void ReportService::reportUserName(int uid) {
    api_->report({uid, ReportData::Name, u"Tên nick không hợp lệ"_s}, {this, [] {}, &ReportService::onReportFailed});
}

void ReportService::blockAvatar(int uid) {
    // Fixed before the request, so the handler and the failure text match what was asked even if
    // the list changes meanwhile.
    const bool block = !isBlockedAvatar(uid);
    const auto onFailure = [this, block] { dialog_->show(block ? BLOCK_FAILED : UNBLOCK_FAILED); };
    api_->blockAvatar({uid, block}, {this, block ? &ReportService::onBlocked : &ReportService::onUnblocked, onFailure});
}

// Both replies carry the whole blocked list as their "result".

void ReportService::onBlocked(const ApiReply& reply) {
    if (reply.isRefused() && !reply.reason().isEmpty())
        dialog_->show(reply.reason());
    // Adds only what is new, and before the signal, so a listener that asks for the picture
    // already gets the blocked icon.
    for (const int uid : reply.isOk() ? uidsIn(reply[u"result"]) : QList<int>()) {
        if (!isBlockedAvatar(uid)) {
            rejectAvatarList_ << uid;
            avatarChangeSignal_->dispatch(uid, -1);
        }
    }
}

void ReportService::onUnblocked(const ApiReply& reply) {
    if (reply.isRefused() && !reply.reason().isEmpty())
        dialog_->show(reply.reason());
    // A missing list must not pass for an empty one, which would lift every block here.
    if (!reply.isOk() || !reply[u"result"].isArray())
        return;
    const QList<int> stillBlocked = uidsIn(reply[u"result"]);
    // Runs backwards because `takeAt` shifts later entries. With 4, 7, 9 held and 7 still blocked,
    // it removes 9, keeps 7, then removes 4.
    for (qsizetype i = rejectAvatarList_.size() - 1; i >= 0; --i)
        if (!stillBlocked.contains(rejectAvatarList_[i]))
            avatarChangeSignal_->dispatch(rejectAvatarList_.takeAt(i), -1);
}

void ReportService::onReportFailed() {
    dialog_->show(REPORT_FAILED);
}

QString ReportService::getAvatarUrl(int uid, const QString& type, qint64 date) const {
    if (isBlockedAvatar(uid))
        return QZUtils::BlockAvatarIconUrl;
    const bool isMine = uid == ldrModel_->userVO->uid.toInt();
    // The player's own picture falls back to the remembered date; a date given by the caller wins.
    return QZUtils::picture(QString::number(uid), type, isMine && date == -1 ? ldrModel_->myAvatarDate : date);
}

} // namespace zelk
