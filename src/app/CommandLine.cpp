/*
 * Reads the program's options into a CommandLine, leaving the window size empty unless it was
 * given. Option values are checked only after the parser has accepted the arguments as a whole.
 */
#include "app/CommandLine.h"

#include "framework/Settings.h"
#include "platform/Literals.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace zelk {
namespace {

constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

QSize parseSize(const QString& text) {
    const QRegularExpressionMatch match = QRegularExpression(uR"(^(\d+)x(\d+)$)"_s).match(text);
    // Text that does not match leaves the captures empty, and toInt gives 0 for those and for
    // numbers too large for an int. The range check below thus rejects them too: 1280x720 passes,
    // but 1280x and 100x500 throw.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < SMALLEST_SIDE || std::max(size.width(), size.height()) > LARGEST_SIDE)
        throw SettingsError(u"--size takes WxH, each from %1 to %2"_s.arg(SMALLEST_SIDE).arg(LARGEST_SIDE));
    return size;
}

} // namespace

CommandLine CommandLine::process(const QStringList& arguments) {
    const QCommandLineOption config(u"config"_s, u"The settings file; by default %1."_s.arg(Settings::defaultPath()),
                                    u"file"_s, Settings::defaultPath());
    const QCommandLineOption size(u"size"_s, u"The window's size, such as 1280x720."_s, u"WxH"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Zelk, the online card game."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, size});
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
        throw SettingsError(u"unexpected argument \"%1\"; see --help"_s.arg(parser.positionalArguments().front()));

    // Without --config, value() gives the option's default path.
    CommandLine commandLine{.settingsPath = parser.value(config)};
    if (parser.isSet(size))
        commandLine.windowSize = parseSize(parser.value(size));
    return commandLine;
}

} // namespace zelk
