#include "framework/QZUtils.h"

#include <array>

namespace zelk::QZUtils {
namespace {

struct Unit {
    qint64 size;
    QChar letter;
};

constexpr std::array<Unit, 3> UNITS{{{1000, u'k'}, {1'000'000, u'm'}, {1'000'000'000, u'b'}}};

/// Without zeros after the point. From 999.5 up, the whole number.
QString threeDigits(double value) {
    QString digits = QString::number(value, 'f', value < 10 ? 2 : value < 100 ? 1 : 0);
    while (digits.contains(u'.') && (digits.endsWith(u'0') || digits.endsWith(u'.')))
        digits.chop(1);
    return digits;
}

} // namespace

const QStringList CALL_SCHEMES{u"tel"_s, u"telprompt"_s};

QString insertCommas(qint64 number) {
    QString text = QString::number(number);
    const qsizetype firstDigit = number < 0 ? 1 : 0;
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3)
        text.insert(at, u'.');
    return text;
}

QString insertDots(qint64 number) {
    return insertCommas(number);
}

QString coin2Txt(qint64 coin) {
    if (coin < 10'000)
        return QString::number(coin);
    const auto amountIn = [coin](const Unit& unit) {
        return static_cast<double>(coin) / static_cast<double>(unit.size);
    };
    // What would round to a thousand of one unit is one of the next.
    const Unit& unit =
        *std::find_if(UNITS.begin(), UNITS.end() - 1, [&](const Unit& u) { return amountIn(u) < 999.5; });
    return threeDigits(amountIn(unit)) + unit.letter;
}

QString shortenInt(qint64 value) {
    for (auto unit = UNITS.rbegin(); unit != UNITS.rend(); ++unit) {
        if (value > unit->size)
            return QString::number(value / unit->size + (value % unit->size >= unit->size / 2)) +
                   unit->letter.toUpper();
    }
    return QString::number(value);
}

QString getSecondStr(qint64 seconds) {
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    if (minutes <= 0)
        return u"%1 giây"_s.arg(rest);
    return rest > 0 ? u"%1 phút %2 giây"_s.arg(minutes).arg(rest) : u"%1 phút"_s.arg(minutes);
}

QString long2IP(qint64 ip) {
    return u"xxx.xxx.%1.%2"_s.arg((ip >> 8) & 0xFF).arg(ip & 0xFF);
}

QString formatPhoneAddDot(const QString& phone) {
    return phone.left(4) + u'.' + phone.mid(4, 2) + u'.' + phone.mid(6);
}

QString formatPhoneToMakeCall(const QString& phone) {
    if (!phone.startsWith(u'0'))
        return phone;
    return (isAndroid() ? u"tel:+84"_s : u"telprompt://+84"_s) + phone.mid(1);
}

QList<qint8> intVecToByteArray(std::span<const int> numbers) {
    return {numbers.begin(), numbers.end()};
}

std::vector<int> byteArrayToIntVec(const std::optional<QList<qint8>>& bytes) {
    return bytes ? std::vector<int>(bytes->begin(), bytes->end()) : std::vector<int>();
}

} // namespace zelk::QZUtils
