/*
 * Lends coins by VIP score and takes them back with a surcharge. borrow always lends the full
 * limit of the grade and stores it in debts_, from which repay works out the sum due. Both reply
 * in "result", with the new balance on success and a code otherwise.
 */
#include "sandbox/features/Loans.h"

#include "platform/events/Scheduler.h"
#include "sandbox/Sandbox.h"

namespace zelk::sandbox {
namespace {

struct Grade {
    int scoreMin;
    Coins limit;
};

// Sorted by scoreMin and starting at 0, which gradeOf relies on. More than ten rows would not fit
// the single digit that borrow keeps for the grade.
constexpr Grade GRADES[]{{0, 0},
                         {200, 0},
                         {500, 50'000'000},
                         {1000, 100'000'000},
                         {1500, 150'000'000},
                         {2000, 200'000'000},
                         {3000, 300'000'000},
                         {4000, 400'000'000},
                         {5000, 500'000'000},
                         {10'000, 1'000'000'000}};
constexpr Coins SURCHARGE_CAP = 50'000'000;

// Climbs while the next row's minimum is met: a score of 1200 stops at grade 3, a limit of
// 100,000,000.
int gradeOf(int vipScore) {
    int grade = 0;
    while (grade + 1 < static_cast<int>(std::size(GRADES)) && vipScore >= GRADES[grade + 1].scoreMin)
        ++grade;
    return grade;
}

} // namespace

Coins Loans::limitOf(int vipScore) {
    return GRADES[gradeOf(vipScore)].limit;
}

Coins Loans::repaymentOf(Coins debt) {
    // A quarter on top, up to the cap: 100,000,000 costs 125,000,000, but 500,000,000 costs
    // 550,000,000 and not 625,000,000.
    return std::min(debt * 5 / 4, debt + SURCHARGE_CAP);
}

Loans::Loans(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.post(u"borrow-coin"_s, std::bind_front(&Loans::borrow, this));
    sandbox.web.post(u"repay-coin"_s, std::bind_front(&Loans::repay, this));
}

HttpResponse Loans::borrow(const WebRequest& request) {
    Account& account = *request.account;
    const Coins limit = limitOf(account.vipScore);
    if (limit == 0)
        return okReply({{u"result"_s, NoRight}});
    if (account.debtCode != 0)
        return okReply({{u"result"_s, HasDebt}});
    // With a limit of 100,000,000, a balance of exactly 10,000,000 may still borrow.
    if (account.coins() > limit / 10)
        return okReply({{u"result"_s, HasCoin}});
    const qint64 now = scheduler().localTime().toSecsSinceEpoch();
    // The last digit of the time gives way to the grade: 1700000127 at grade 3 becomes 1700000123.
    // Any value but 0 marks a debt.
    account.debtCode = static_cast<int>(now - now % 10 + gradeOf(account.vipScore));
    // Kept as an amount, so a later change of score does not alter what is due.
    debts_[account.uid] = limit;
    sandbox_.accounts.moveCoins(account, limit, CoinReason::Loan, u"Vay Bảo"_s);
    return okReply({{u"result"_s, account.coins()}});
}

HttpResponse Loans::repay(const WebRequest& request) {
    Account& account = *request.account;
    // A debtCode without an entry here has no known amount, so it counts as no debt.
    if (account.debtCode == 0 || !debts_.contains(account.uid))
        return okReply({{u"result"_s, NoDebt}});
    const Coins due = repaymentOf(debts_[account.uid]);
    if (account.coins() < due)
        return okReply({{u"result"_s, NoCoin}});
    account.debtCode = 0;
    debts_.erase(account.uid);
    sandbox_.accounts.moveCoins(account, -due, CoinReason::Loan, u"Trả Bảo"_s);
    return okReply({{u"result"_s, account.coins()}});
}

} // namespace zelk::sandbox
