/*
 * Answers two web requests: a lookup of a name by id, and a gift of coins that passes an ordered
 * list of refusals before any coins move. The first check that fails decides the code, and a
 * refusal leaves both accounts as they were.
 */
#include "sandbox/features/Transfers.h"

#include "sandbox/Sandbox.h"
#include "sandbox/features/Payments.h"

namespace zelk::sandbox {

Transfers::Transfers(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.get(u"get-name/"_s, std::bind_front(&Transfers::name, this));
    sandbox.web.post(u"transfer-coin"_s, std::bind_front(&Transfers::transfer, this));
}

// An unknown id and a tail that is not a number both get an empty name.
HttpResponse Transfers::name(const WebRequest& request) const {
    bool isNumber = false;
    const int uid = request.tail.toInt(&isNumber);
    const Account* account = isNumber ? sandbox_.accounts.find(uid) : nullptr;
    return jsonReply(QJsonObject{{u"name"_s, account ? account->name : QString()}});
}

HttpResponse Transfers::transfer(const WebRequest& request) {
    Account& giver = *request.account;
    const QJsonObject& body = request.json;
    const auto amount = static_cast<Coins>(body[u"amount"].toDouble());
    // Rounded down: 1010 coins cost a fee of 50, so the giver needs 1060.
    const Coins fee = amount * FEE_PERCENT / 100;
    Account* receiver = sandbox_.accounts.find(body[u"recipient_id"].toInt());
    const auto refuse = [](Result result) { return okReply({{u"result"_s, result}}); };
    if (receiver == &giver)
        return refuse(SameId);
    if (!giver.hasPassword(body[u"sender_pass"].toString()))
        return refuse(WrongPass);
    if (vipGrade(giver.vipScore) == 0)
        return refuse(NoRight);
    if (giver.debtCode != 0)
        return refuse(HasDebt);
    if (!receiver || amount <= 0)
        return refuse(Exception);
    if (giver.coins() < amount + fee)
        return refuse(NoCoin);
    const QString message = body[u"msg"].toString();
    // The fee leaves the giver here and is credited to no other account.
    sandbox_.accounts.moveCoins(giver, -(amount + fee), CoinReason::Transfer,
                                u"Chuyển Bảo cho %1 (ID %2), phí %3%: %4"_s.arg(receiver->name)
                                    .arg(receiver->uid)
                                    .arg(FEE_PERCENT)
                                    .arg(message));
    sandbox_.accounts.moveCoins(*receiver, amount, CoinReason::Transfer,
                                u"Nhận Bảo từ %1 (ID %2): %3"_s.arg(giver.name).arg(giver.uid).arg(message));
    // The check for enough coins leaves a balance of zero or more, so it cannot be mistaken for a
    // refusal code, which is negative.
    return okReply({{u"result"_s, giver.coins()}});
}

} // namespace zelk::sandbox
