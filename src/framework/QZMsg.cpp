/*
 * Fills numbered placeholders in one pass from left to right, so braces inside an argument's text
 * are not expanded again.
 */
#include "framework/QZMsg.h"

#include "platform/text/Markup.h"

#include <QLocale>
#include <QRegularExpression>

namespace zelk::QZMsg {
namespace {

QString fill(const QString& placeholder, std::initializer_list<Argument> arguments) {
    static const QRegularExpression leadingInteger(uR"(^\s*[+-]?\d+)"_s);
    bool isNumber = false;
    // Only the leading integer counts: "{0x}" takes the first argument, while "{x}", "{}" or a
    // number too large for qint64 gives "{NaN?}".
    const qint64 index = leadingInteger.match(placeholder).captured().toLongLong(&isNumber);
    if (!isNumber)
        return u"{NaN?}"_s;
    const QString missing = u"{%1?}"_s.arg(index);
    // An index out of range and an argument given as nullopt both show as missing, such as "{2?}".
    return index >= 0 && index < std::ssize(arguments) ? arguments.begin()[index].text.value_or(missing) : missing;
}

} // namespace

// Avoids exponents and padding zeros: 0.5 gives "0.5" and 1e6 gives "1000000".
Argument::Argument(double value) : text(QString::number(value, 'f', QLocale::FloatingPointShortest)) {}

QString joinList(const QString& message, std::initializer_list<Argument> arguments) {
    static const QRegularExpression placeholder(uR"(\{([^{}]*)\})"_s);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(message)) {
        result += message.mid(copied, match.capturedStart() - copied) + fill(match.captured(1), arguments);
        copied = match.capturedEnd();
    }
    return result + message.mid(copied);
}

QString escape(const QString& text) {
    return escapeMarkup(text);
}

} // namespace zelk::QZMsg
