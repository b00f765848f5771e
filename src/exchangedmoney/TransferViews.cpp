/*
 * Gives coins to another player in two popups. The first takes an id, looks up its name and, when
 * there is one, closes itself and opens the second with both. The second takes an amount, a
 * password and a message, and sends the transfer. The server's numeric result is turned by
 * outcomeOf() into a message and a decision to keep or close the form. The name lookup dies with
 * its popup, while a transfer's outcome is reported even after its form has closed.
 */
#include "exchangedmoney/TransferViews.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"

namespace zelk {
namespace {

/// Gives an input method the time to commit what it holds.
constexpr Millis ENTER_DELAY = 4 * Scheduler::FRAME;
constexpr qint64 MILLION = 1'000'000;
const QString FAILED = u"Giao dịch thất bại"_s;

void styleField(NativeText* field, double fontSize) {
    field->setFontSize(fontSize);
    field->setBorderThickness(1);
    field->setBorderColor(0x7A4A1E);
    field->setBorderCornerSize(10);
}

/// What a transfer's "result" means, and whether the form stays open for another try.
struct TransferOutcome {
    QString message;
    bool keepsForm = false;
};

// One number carries both meanings: a refusal code of IApi or the sender's new balance. The codes
// are matched first, and what is left is split by its sign. A result of 5000000 is reported as the
// balance, an unlisted negative one as a plain failure.
TransferOutcome outcomeOf(const ApiReply& reply) {
    if (!reply.isOk())
        return {FAILED};
    const QJsonValue result = reply[u"result"];
    if (!result.isDouble())
        return {FAILED};
    // A balance beyond 64 bits is no balance: it reads as a refusal.
    const qint64 value = Json::toLong(result, std::numeric_limits<qint64>::min());
    switch (value) {
    case IApi::SameId: return {FAILED + u"\nBạn không thể tặng Bảo cho chính mình"_s};
    // A wrong password and too large an amount can be corrected in the form, so these two outcomes
    // keep it open.
    case IApi::WrongPass: return {FAILED + u"\nSai mật khẩu"_s, true};
    case IApi::NoRight: return {FAILED + u"\nBạn không có quyền thực hiện giao dịch này"_s};
    case IApi::HasDebt: return {FAILED + u"\nBạn đang nợ Bảo"_s};
    case IApi::NoCoin: return {FAILED + u"\nBạn không đủ Bảo"_s, true};
    default:
        // A balance is never negative: any other negative value is a refusal that this client does not know.
        if (value < 0)
            return {FAILED};
        return {QZMsg::join(u"Giao dịch thành công.\n Số Bảo của bạn là: {0} Bảo"_s, QZUtils::insertCommas(value))};
    }
}

} // namespace

TransferByIdView::TransferByIdView() : PopupZelk(332, 232, u"Chuyển Bảo"_s) {
    styleField(txtId, 20);
    txtId->setRestrict(Consts::Restrict09);
    txtId->setMaxChars(7);
    txtId->setSoftKeyboardType(SoftKeyboard::Number);
    txtId->setReturnKeyLabel(Qt::EnterKeyGo);
    txtId->hint(u"Nhập ID"_s, 15);
}

void TransferByIdMediator::onRegister() {
    addClickListener(view()->btnNext, &TransferByIdMediator::lookUp);
    view()->txtId->addEventListener(KeyboardEvent::KEY_DOWN, this, &TransferByIdMediator::onKey);
    view()->txtId->assignFocus();
}

// Enter waits ENTER_DELAY before the lookup, because lookUp() reads the field's text and would
// otherwise miss what is not yet committed.
void TransferByIdMediator::onKey(const KeyboardEvent& event) {
    if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter)
        scheduler().after(this, ENTER_DELAY, &TransferByIdMediator::lookUp);
    else if (event.key == Qt::Key_Escape)
        close();
}

void TransferByIdMediator::lookUp() {
    const QString id = view()->txtId->text();
    if (id.isEmpty()) {
        dialog_->show(u"Vui lòng nhập ID của người bạn muốn tặng Bảo"_s);
        return;
    }
    if (id == me_->uid) {
        dialog_->show(u"Bạn không thể tặng Bảo cho chính mình"_s);
        return;
    }
    // The id travels with the request, since the field may be edited before the answer comes.
    api_->getUserName(id,
                      {this, [this, id](const ApiReply& reply) { onName(id, reply); }, [this, id] { onFailure(id); }});
}

// An empty name means that there is no such player; the popup then stays open for another id,
// unlike after a failed request.
void TransferByIdMediator::onName(const QString& id, const ApiReply& reply) {
    const QString name = Json::toText(reply[u"name"]);
    if (name.isEmpty()) {
        dialog_->show(QZMsg::join(u"Không tìm được người chơi có ID = {0}"_s, id));
        return;
    }
    // Closing ends this mediator, and with it the answers to other taps: one form opens, for the id that was asked.
    IQZModal* modal = modal_;
    // Taken before close(), as the members of this mediator are not to be used after it.
    MediatorMap* mediators = mediatorMap();
    close();
    modal->show(make<TransferCoinView>(id, name), mediators);
}

void TransferByIdMediator::onFailure(const QString& id) {
    // Copied for the same reason: the dialog is shown after close() has ended this mediator.
    Dialog* dialog = dialog_;
    close();
    dialog->show(QZMsg::join(u"Không tìm được người chơi có ID = {0}"_s, id));
}

TransferCoinView::TransferCoinView(const QString& recipientId, const QString& recipientName)
    : PopupZelk(473, 414, u"Giao Dịch Tặng Bảo"_s), recipientId(recipientId), recipientName(recipientName) {
    txtInfo->setDefaultTextFormat({.font = u"Avo"_s, .size = 17, .color = 0x472108, .align = TextAlign::Center});
    txtInfo->setWordWrap(true);
    // The text is read as HTML, so the name is escaped; a "<" in it would otherwise be taken for
    // markup.
    txtInfo->setHtmlText(QZMsg::join(u"Bạn đang thực hiện giao dịch tặng Bảo cho\n<b>{0}</b> - ID: <b>{1}</b>"_s,
                                     QZMsg::escape(recipientName), QZMsg::escape(recipientId)));
    for (NativeText* field : {txtAmount.get(), txtPass.get(), txtMsg.get()})
        styleField(field, 20);
    txtAmount->setRestrict(Consts::Restrict09);
    txtAmount->setMaxChars(6);
    txtAmount->setTextAlign(TextAlign::Right);
    txtAmount->setSoftKeyboardType(SoftKeyboard::Number);
    txtAmount->setReturnKeyLabel(Qt::EnterKeyNext);
    txtPass->setDisplayAsPassword(true);
    txtPass->setReturnKeyLabel(Qt::EnterKeyNext);
    txtMsg->setMaxChars(90);
    txtMsg->setReturnKeyLabel(Qt::EnterKeyGo);
}

void TransferCoinMediator::onRegister() {
    addClickListener(view()->btnTransfer, &TransferCoinMediator::transfer);
    view()->txtMsg->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter)
            scheduler().after(this, ENTER_DELAY, &TransferCoinMediator::transfer);
        else if (event.key == Qt::Key_Escape)
            onClose();
    });
    view()->txtAmount->assignFocus();
}

// Closing does not take back a transfer already sent; its outcome still arrives through the
// dialog.
void TransferCoinMediator::onClose() {
    loading_->hide();
    close();
}

void TransferCoinMediator::transfer() {
    if (sending_.isOut())
        return;
    TransferCoinView* form = view();
    if (form->txtAmount->text().isEmpty()) {
        dialog_->show(u"Vui lòng nhập số Bảo"_s);
        return;
    }
    if (form->txtPass->text().isEmpty()) {
        dialog_->show(u"Vui lòng nhập mật khẩu"_s);
        return;
    }
    // The field counts millions: "25" gives 25,000,000. Six characters allow at most 999,999
    // millions, which needs 64 bits and fits them easily. "000" passes the check for an empty
    // field but gives 0, and is refused below.
    const qint64 amount = form->txtAmount->text().toLongLong() * MILLION;
    if (amount == 0) {
        dialog_->show(u"Giao dịch tối thiểu là 1 triệu Bảo"_s);
        return;
    }
    // Told even when the form has gone.
    const Ref<TransferCoinView> kept(form);
    IQZModal* modal = modal_;
    Dialog* dialog = dialog_;
    // Both callbacks share this ending, which captures what it needs and not this mediator.
    const auto finish = [kept, modal, dialog,
                         isOpen = sending_.start(form, modal_, loading_)](const TransferOutcome& outcome) {
        // isOpen() stands first so that it is called for every outcome, including those that keep
        // the form.
        if (isOpen() && !outcome.keepsForm)
            modal->hide(kept);
        dialog->show(outcome.message);
    };
    // Bound to the event dispatcher and not to this mediator, so the answer is still delivered
    // once the form is closed.
    api_->transferCoin({form->recipientId.toInt(), amount, form->txtPass->text(), form->txtMsg->text()},
                       {eventDispatcher(), [finish](const ApiReply& reply) { finish(outcomeOf(reply)); },
                        [finish] { finish({FAILED}); }});
}

} // namespace zelk
