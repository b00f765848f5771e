/*
 * Declares the report service, whose public calls return at once and whose replies come back to
 * the private handlers.
 */
#pragma once

#include "platform/injection/Injector.h"
#include "room/services/IReportService.h"

namespace zelk {

class Dialog;
class IApi;
class LdrModel;
struct AvatarChangeSignal;

/// Reports and blocks through the web back end, and shows their failures in the message box.
class ReportService : public IReportService, public Scope {
public:
    void initData(const Callback<ApiReply>& callback) override;
    const QList<int>& blockAvatarList() const override { return rejectAvatarList_; }
    void reportAvatar(int uid) override;
    void reportUserName(int uid) override;
    void blockAvatar(int uid) override;
    QString getAvatarUrl(int uid, const QString& type, qint64 date) const override;

private:
    // Calls itself with one retry fewer after each failure, and gives up silently at 0.
    void requestInitData(const Callback<ApiReply>& callback, int retriesLeft);
    void onBlocked(const ApiReply& reply);
    void onUnblocked(const ApiReply& reply);
    void onReportFailed();

    Inject<IApi> api_;
    Inject<LdrModel> ldrModel_;
    Inject<Dialog> dialog_;
    Inject<AvatarChangeSignal> avatarChangeSignal_;
    // The blocked uids that `isBlockedAvatar` searches. Changed only by replies from the back end,
    // never ahead of them.
    QList<int> rejectAvatarList_;
};

} // namespace zelk
