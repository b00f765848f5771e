/*
 * Runs the three field checks in two ways: each one a pause after its field last changed, and all
 * of them again when the form is sent. The name check also asks the back end, and its answer comes
 * later, so the last name asked about and its verdict are kept between calls. An accepted
 * registration is passed on as a login reply, after which the form is emptied.
 */
#include "room/view/account/RegisterMediator.h"

#include "framework/AnalyticLogEvent.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/events/Scheduler.h"
#include "room/services/IApi.h"
#include "room/signals/SessionSignals.h"
#include "room/view/account/RegistrationRules.h"

namespace zelk {
namespace {

constexpr Millis TYPING_PAUSE = 1s;

} // namespace

void RegisterMediator::onRegister() {
    checkAfterPause(view()->txtUsername, userCheck_, &RegisterMediator::checkUser);
    checkAfterPause(view()->txtPass, passCheck_, &RegisterMediator::checkPass);
    checkAfterPause(view()->txtRepassword, retypedCheck_, &RegisterMediator::checkRetyped);
    submitOn(view()->btnRegister, view()->txtRepassword, [this] { createAcc(); });
}

void RegisterMediator::checkAfterPause(NativeText* input, Connection& pending, bool (RegisterMediator::*check)()) {
    // Each change replaces the waiting check, so a burst of typing leads to one check, a second
    // after the last change. The listener keeps a reference to `pending`, which must therefore be
    // a member and not a local.
    input->st->addEventListener(Event::CHANGE, this, [this, &pending, check] {
        pending.cancel();
        pending = scheduler().after(this, TYPING_PAUSE, check);
    });
}

/// A name whose answer is still on its way passes: the registration itself will refuse it if it is taken.
bool RegisterMediator::checkUser() {
    const QString name = view()->txtUsername->text();
    if (const QString fault = checkUserValid(name); !fault.isEmpty()) {
        // Without this, coming back to the same name would count as already asked, and the fault's
        // bubble would stay up.
        askedName_.reset();
        view()->updateUserStatus(false, fault);
        return false;
    }
    // The exchange stores the new name and yields the former one, so an unchanged name sends no
    // second request and uses the verdict already held. The second callback reports the name as
    // free, which leaves the refusal to the registration.
    if (std::exchange(askedName_, name) != name) {
        askedNameIsTaken_ = false;
        // "OK" means that a player of that name exists.
        api_->checkUserName(name, {this, [this, name](const ApiReply& reply) { onNameChecked(name, reply.isOk()); },
                                   [this, name] { onNameChecked(name, false); }});
    }
    return !askedNameIsTaken_;
}

void RegisterMediator::onNameChecked(const QString& name, bool isTaken) {
    // The player has typed on since the question was sent. The answer is dropped, and forgetting
    // the name makes the next check ask again.
    if (name != view()->txtUsername->text()) {
        askedName_.reset();
        return;
    }
    askedNameIsTaken_ = isTaken;
    view()->updateUserStatus(!isTaken, isTaken ? u"Tên đăng nhập đã tồn tại"_s : QString());
}

bool RegisterMediator::checkPass() {
    const QString fault = checkPassValid(view()->txtPass->text());
    view()->updatePassStatus(fault);
    return fault.isEmpty();
}

bool RegisterMediator::checkRetyped() {
    const QString fault = checkPhone(view()->txtPass->text(), view()->txtRepassword->text());
    view()->updatePhoneStatus(fault);
    return fault.isEmpty();
}

void RegisterMediator::createAcc() {
    // All three run before any result is tested, so that every bubble is brought up to date;
    // chained calls would stop at the first fault.
    const bool userValid = checkUser();
    const bool passValid = checkPass();
    const bool phoneValid = checkRetyped();
    if (!userValid || !passValid || !phoneValid)
        return showOver(view(), u"Đăng ký không hợp lệ"_s);
    if (!view()->chkAgreed->isSelected())
        return showOver(view(), u"Bạn phải đồng ý với các quy định của Korvel"_s);

    // The callback keeps this copy, since the inputs may change before the reply comes.
    const RegisterData data{view()->txtUsername->text(), view()->txtPass->text(), view()->txtRepassword->text()};
    api_->registerUser(data, {this, [this, data](const ApiReply& reply) { onRegSuccess(reply, data); },
                              [this] { showOver(view(), QZMsg::LoginFail); }});
}

void RegisterMediator::onRegSuccess(const ApiReply& reply, const RegisterData& sent) {
    if (!reply.isOk())
        return showOver(view(), reply.reason());
    AnalyticLogEvent::onRegisterSuccess();
    loginSignal_->dispatch(reply);
    QZUtils::setUsername(sent.username);
    QZUtils::setPass(sent.pass);

    // A check still waiting would judge the emptied inputs and put up a fault.
    for (Connection* pending : {&userCheck_, &passCheck_, &retypedCheck_})
        pending->cancel();
    for (NativeText* input : view()->childrenOf<NativeText>())
        input->setText({});
    askedName_.reset();
    view()->updateUserStatus(false);
}

} // namespace zelk
