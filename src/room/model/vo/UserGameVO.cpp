/*
 * Works out a player's level, badge, title, debt and trophies from the raw numbers that the back
 * end sends. Nothing derived is stored, so a changed field needs no refresh. The level leads to
 * the experience bounds and, through the title table, to the badge and its name. UserDetailVO
 * fills the raw fields from a reply, then lets the nested statistics object overwrite some of
 * them.
 */
#include "room/model/vo/UserGameVO.h"

#include "framework/Consts.h"
#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"

#include <QDateTime>

namespace zelk {
namespace {

/// Where the first eight levels end. After them a level takes 200 points, and from level 70 on 400.
constexpr int EXP_BOUNDS[] = {50, 130, 250, 400, 550, 700, 850, 1000};
constexpr int LEVEL_9_EXP = 1000;
constexpr int LEVEL_70_EXP = 13'200;

// The inverse of level(): level 8 starts at EXP_BOUNDS[6] = 850, level 10 at 1000 + 200 = 1200 and
// level 71 at 13,200 + 400 = 13,600.
qint64 expAtStartOf(qint64 level) {
    if (level <= 9)
        return level <= 1 ? 0 : EXP_BOUNDS[level - 2];
    return level <= 70 ? LEVEL_9_EXP + 200 * (level - 9) : LEVEL_70_EXP + 400 * (level - 70);
}

struct Title {
    StaticText name;
    int fromLevel;
    int fromExp = 0;
};

// Must stay sorted by both thresholds, because levelIcon() counts the earned rows and levelName()
// uses that count as a position.
constexpr Title TITLES[] = {
    {u"Gà Con", 1},
    {u"Gà Lớn", 2},
    {u"Búa Gỗ", 3},
    {u"Búa Đá", 4},
    {u"Búa Sắt", 5},
    {u"Rìu Đồng", 6},
    {u"Rìu Bạc", 8},
    {u"Rìu Vàng", 10},
    {u"Trượng Xanh", 13},
    {u"Trượng Đỏ", 18},
    {u"Trượng Vàng", 28},
    {u"Phượng Xanh", 40},
    {u"Phượng Đỏ", 53},
    {u"Phượng Vàng", 70},
    {u"Rồng Xanh", 70, 50'000},
    {u"Rồng Đỏ", 70, 100'000},
    {u"Rồng Bạc", 70, 250'000},
    {u"Rồng Vàng", 70, 500'000},
};

constexpr StaticText TROPHIES[] = {u"Tú Tài",     u"Cử Nhân",  u"Phó Bảng",  u"Tiến Sĩ",
                                   u"Hoàng Giáp", u"Thám Hoa", u"Bảng Nhãn", u"Trạng Nguyên"};
constexpr int TROPHY_COUNT = std::size(TROPHIES);

/// From this moment on, a debt code's last digit is the borrower's grade; before it, an index into `OLD_LOANS`.
constexpr int GRADED_LOANS_SINCE = 1'392'192'000;
constexpr qint64 OLD_LOANS[10] = {0, 1'000'000'000, 500'000'000, 250'000'000, 100'000'000, 50'000'000};

} // namespace

int UserGameVO::level() const {
    // upper_bound finds the first bound above exp, so reaching a bound already opens the next
    // level: 49 is level 1, 50 is level 2.
    if (exp < LEVEL_9_EXP)
        return static_cast<int>(std::ranges::upper_bound(EXP_BOUNDS, exp) - EXP_BOUNDS) + 1;
    return exp > LEVEL_70_EXP ? 70 + (exp - LEVEL_70_EXP) / 400 : 9 + (exp - LEVEL_9_EXP) / 200;
}

qint64 UserGameVO::minExpLevel() const {
    return expAtStartOf(level());
}

qint64 UserGameVO::maxExpLevel() const {
    return expAtStartOf(level() + 1);
}

int UserGameVO::levelIcon() const {
    // Negative experience counts as 0, so the first title is earned in any case and levelName()
    // never gets a count of 0. With 1,500 points the level is 11 and eight titles are earned.
    const auto isEarned = [this](const Title& t) { return level() >= t.fromLevel && std::max(exp, 0) >= t.fromExp; };
    return static_cast<int>(std::ranges::count_if(TITLES, isEarned));
}

QString UserGameVO::levelName() const {
    return TITLES[levelIcon() - 1].name;
}

qint64 UserGameVO::debt() const {
    if (debtCode <= 0)
        return 0;
    // 1,400,000,003 is past the limit, so its 3 means VIP3 and 100,000,000 coins; 1,390,000,002 is
    // not, so its 2 picks 500,000,000 from the old table.
    return debtCode > GRADED_LOANS_SINCE ? VipType::fromId(debtCode % 10).debt : OLD_LOANS[debtCode % 10];
}

bool UserGameVO::isDebtExpired() const {
    // Without a loan payDate() is 0, which would otherwise read as a loan of 1970, long overdue.
    return payDate() != 0 &&
           QDateTime::fromSecsSinceEpoch(payDate()).addDays(Consts::DEBT_DURATION.count()) < scheduler().localTime();
}

QString UserGameVO::trophy() const {
    QStringList won;
    // Goes from the highest trophy down, so "0010" gives one of id 1, then three of id 0. Without
    // trophies maxTrophy() is -1 and the loop does not run.
    for (int id = maxTrophy(); id >= 0; --id)
        if (const auto times = trophyDigits.count(QString::number(id)); times > 0)
            won << u"%1 %2 lần"_s.arg(trophyName(id)).arg(times);
    return won.isEmpty() ? u"Chưa đỗ lần nào"_s : u"Đỗ "_s + won.join(u", ");
}

int UserGameVO::maxTrophy() const {
    int id = TROPHY_COUNT - 1;
    while (id >= 0 && !trophyDigits.contains(QString::number(id)))
        --id;
    return id;
}

QString UserGameVO::trophyName(int id) {
    return id >= 0 && id < TROPHY_COUNT ? QString(TROPHIES[id]) : QString();
}

void UserGameVO::updateExtraInfo(const QJsonValue& o) {
    maxWin = Json::toLong(o[u"m"], maxWin);
    uMax = Json::toInt(o[u"w"], uMax);
    uDongHoa = Json::toInt(o[u"d"], uDongHoa);
    batGa = Json::toInt(o[u"g"], batGa);
    uTron = Json::toInt(o[u"t"], uTron);
    exp = Json::toInt(o[u"e"], exp);
}

// Only the last decimal digit of "c" is the gift count: 123 gives 3.
UserDetailVO::UserDetailVO(const QJsonValue& reply)
    : cVO{Json::toText(reply[u"i"]), Json::toText(reply[u"n"]), Json::toText(reply[u"g"])},
      gVO{.coin = Json::toLong(reply[u"b"]),
          .exp = Json::toInt(reply[u"e"]),
          .vipScore = Json::toInt(reply[u"v"]),
          .debtCode = Json::toInt(reply[u"d"]),
          .giftCount = static_cast<int>(Json::toLong(reply[u"c"]) % 10),
          .win = Json::toInt(reply[u"w"]),
          .total = Json::toInt(reply[u"t"]),
          .trophyDigits = Json::toText(reply[u"tp"])} {
    // Must come after the fields above, since an "e" in the statistics object replaces the reply's
    // own experience.
    gVO.updateExtraInfo(reply[u"x"]);
}

} // namespace zelk
