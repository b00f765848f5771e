/*
 * Builds the rows of the end-of-game summary and picks the title that fits the local player.
 * Players come first, ranked by experience, then those who left. Each player's row starts with
 * points and coin phrases, and the kind of ending then replaces or extends them. titleFor() reads
 * the finished rows, so both their order and their marks carry meaning.
 */
#include "board/view/SumUpRows.h"

#include "board/model/BoardModel.h"
#include "board/model/vo/GameVO.h"
#include "framework/QZUtils.h"

#include <algorithm>
#include <numeric>

namespace zelk {

namespace {

// The marks are not only shown: titleFor() compares them to choose the title, so a mark must be
// set through these constants to be recognised.
constexpr StaticText MARK_U = u"Ù";
constexpr StaticText MARK_NONE = u"--";
constexpr StaticText MARK_MOM = u"Móm";

/// By the experience won; ties go to the lower index.
std::vector<int> ranking(const SumUpVO& summary) {
    // Experience of 5, 20 and 5 gives the order 1, 0, 2.
    std::vector<int> order(summary.changeExps.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int index) { return summary.changeExps[index]; });
    return order;
}

/// Turns clauses that each begin with ", " into a sentence.
QString tidied(const QString& phrase) {
    // ", abc" becomes "Abc. ". The size test guards phrase[2], and an empty phrase stays empty.
    return phrase.size() > 2 ? QString(phrase[2].toUpper() + phrase.mid(3) + u". "_s) : phrase;
}

bool paysForAll(const QZPlayer& player, const SumUpVO& summary) {
    return player.uid().toInt() == summary.uDenOrBaoUid;
}

void describeGoingOut(SumUpRow& row, const QZPlayer& winner, const SumUpVO& summary, const BoardModel& board) {
    const QZPlayer& player = *board.players[row.playerIdx];
    const QString ending = EndReason::makeStr(summary.endType);
    const QString kitty = QZUtils::insertCommas(summary.ga);
    // A uid of -1 means that nobody pays for the others.
    const bool onePaysForAll = summary.uDenOrBaoUid != -1;

    // Comparing addresses works because both references point at the players held by the board.
    if (&player == &winner) {
        row.win += u", "_s + ending;
        // The kitty is credited here only if nobody pays for all; otherwise it appears as a loss
        // in the payer's row.
        if (summary.ga > 0 && !onePaysForAll)
            row.win += u", ăn Gà "_s + kitty;
        row.mark = MARK_U;
        row.chatLine = row.name + u' ' + ending;
        return;
    }

    row.mark = MARK_NONE;
    const bool isPayer = paysForAll(player, summary);
    // When one player pays for all, the other losers do not get this clause.
    if (!onePaysForAll || isPayer)
        row.loss += u", bị "_s + ending;
    if (isPayer && summary.ga > 0)
        row.loss += u", đền Gà "_s + kitty;
    if (board.eatChotUids.contains(player.uid()) && board.taiGuiKind() > 1)
        row.loss += u", bị Đền Chồng"_s;
    if (onePaysForAll && !isPayer && board.taiGuiKind() == 1 && winner.numEatCards == 3 && row.changeCoin != 0)
        row.loss += u", bị Đền"_s;
}

void describeExposure(SumUpRow& row, const QZPlayer& player, const SumUpVO& summary) {
    // This assigns rather than appends, so the loss phrase that rowOf() prepared is dropped.
    row.loss = player.numBatBaoSai > 0 ? u", bắt báo sai %1 lần"_s.arg(player.numBatBaoSai) : QString();
    row.mark = MARK_NONE;
    if (paysForAll(player, summary)) {
        row.loss += u", bị Báo"_s;
        // The payer keeps no win phrase, and the mark set above is replaced.
        row.win.clear();
        row.mark = u"Báo"_s;
        row.chatLine = row.name + u" bị Báo"_s;
    }
}

SumUpRow rowOf(int index, int winnerIdx, const SumUpVO& summary, const BoardModel& board) {
    const QZPlayer& player = *board.players[index];
    // The mark starts as the points left in the hand. It survives only in an ending that is
    // neither U nor Bao, for a player with at least one meld.
    SumUpRow row{.playerIdx = index,
                 .name = player.name(),
                 .mark = QString::number(rules::points(summary.cardHolders[index])),
                 .normal = QString::fromStdString(player.makeNormalCoin(board.isNuoiGa, summary.isEndByBao())),
                 .win = QString::fromStdString(player.makeWinCoin(board.isNuoiGa, summary.isEndByBao())),
                 .loss = QString::fromStdString(player.makeLossCoin(summary.isEndByBao())),
                 .changeCoin = summary.changeCoins[index]};

    if (summary.isEndByU()) {
        describeGoingOut(row, *board.players[winnerIdx], summary, board);
    } else if (summary.isEndByBao()) {
        describeExposure(row, player, summary);
    } else {
        if (index == winnerIdx)
            row.chatLine = row.name + u" về nhất"_s;
        if (player.zelks.empty())
            row.mark = MARK_MOM;
    }

    if (summary.debtCoins[index] > 0)
        row.normal += u", không đủ %1 để trả"_s.arg(board.currency());
    // This must come after the last clause is added, since it removes the leading comma and closes
    // the sentence.
    for (QString* phrase : {&row.normal, &row.win, &row.loss})
        *phrase = tidied(*phrase);
    return row;
}

} // namespace

std::vector<SumUpRow> makeSumUpRows(const SumUpVO& summary, const BoardModel& board) {
    std::vector<SumUpRow> rows;
    const std::vector<int> order = ranking(summary);
    // The shorter list decides: two names with one coin change give one row.
    const auto leavers = std::min<qsizetype>(summary.disNames.size(), std::ssize(summary.disChangeCoins));
    rows.reserve(order.size() + static_cast<std::size_t>(leavers));
    // The first in the ranking counts as the winner. order.front() is read only inside the loop,
    // so an empty ranking is harmless.
    for (const int index : order)
        rows.push_back(rowOf(index, order.front(), summary, board));

    for (qsizetype i = 0; i < leavers; ++i) {
        rows.push_back({.name = summary.disNames[i],
                        .mark = MARK_NONE,
                        .loss = u"Không tham gia ván chơi"_s,
                        .changeCoin = summary.disChangeCoins[i]});
    }
    return rows;
}

SumUpTitle titleFor(const std::vector<SumUpRow>& rows, int myIdx) {
    const auto mine = std::ranges::find(rows, myIdx, &SumUpRow::playerIdx);
    // Rows of players who left can have index -1, so a spectator's -1 must be ruled out even when
    // find() matches one.
    if (myIdx == -1 || mine == rows.end())
        return SumUpTitle::Plain;
    if (mine->mark == QString(MARK_U))
        return SumUpTitle::WentOut;
    if (mine->mark == QString(MARK_MOM))
        return SumUpTitle::NoMeld;
    // Last means last among those who played: the next row is missing or belongs to someone who
    // left.
    const bool isLast = mine + 1 == rows.end() || (mine + 1)->playerIdx == -1;
    if (mine->mark == QString(MARK_NONE) || isLast)
        return SumUpTitle::Last;
    // The remaining places use the row number as the title, the first row giving 0 and the second
    // 1, so the enum's values must follow the ranking.
    return static_cast<SumUpTitle>(mine - rows.begin());
}

} // namespace zelk
