/*
 * Handles sign-in links that open the app. The identity service turns a link into a proof, and the
 * task number in the link decides its use: a password reset, or the confirmation of a mail
 * address.
 */
#include "app/shell/SignInLinks.h"

#include "framework/IQZModal.h"
#include "mission/MissionSignals.h"
#include "platform/Platform.h"
#include "platform/device/IdentityService.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace zelk {
namespace {

/// A link for a user name, to reset its password.
constexpr int PASSWORD_TASK = 1;

} // namespace

SignInLinks::SignInLinks() {
    platform().identity->openedFromLink.add(this, &SignInLinks::onLink);
}

int SignInLinks::taskOf(const QString& link) {
    // The encoded form matches too, as when one link is carried inside another: "task=1" gives 1
    // and "TASK%3D12" gives 12. Without a match the captured text is empty, and toInt() makes it
    // 0.
    static const QRegularExpression TASK(uR"(task(?:=|%3D)(\d+))"_s, QRegularExpression::CaseInsensitiveOption);
    return TASK.match(link).captured(1).toInt();
}

void SignInLinks::onLink(const QString& link) {
    modal_->hideAll();
    platform().identity->signInWithEmailLink(link, {this, [this, link](const std::optional<QString>& proof) {
                                                        // Without a proof nothing follows.
                                                        if (proof)
                                                            onProof(link, *proof);
                                                    }});
}

void SignInLinks::onProof(const QString& link, const QString& proof) {
    if (taskOf(link) == PASSWORD_TASK) {
        // Decoded in full, so "an%40b" becomes "an@b"; a link without the item gives an empty
        // name.
        const QString userName = QUrlQuery(QUrl(link).query()).queryItemValue(u"username"_s, QUrl::FullyDecoded);
        return firebaseAuthSucceededSignal_->dispatch({userName, proof}, PASSWORD_TASK);
    }
    // Mission data from earlier is enough, and the proof goes out at once.
    if (me_->fixMissionData)
        return verifyEmailSignal_->dispatch(proof);
    // The answer tells whether the address is new, so the missions are loaded first.
    api_->getDataMission({this, [this, proof](const ApiReply& reply) {
                              if (!reply.json.isObject() || reply.isRefused())
                                  return;
                              // Stored before the dispatch, so the signal's listeners find the
                              // missions in place. A refused reply stops above, and the proof is
                              // not sent.
                              me_->fixMissionData = reply.json.toObject();
                              verifyEmailSignal_->dispatch(proof);
                          }});
}

} // namespace zelk
