/*
 * Turns a text format into a `QFont`, by way of a table that maps face names to embedded families.
 * The table and the pending read of the font settings are function-local statics that the
 * functions here share. `fontFor` calls `load` itself; `readSettingsAhead` helps only when it runs
 * before the first `load`.
 */
#include "platform/text/Fonts.h"

#include "platform/Assets.h"
#include "platform/Literals.h"
#include "platform/text/TextFormat.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <fontconfig/fontconfig.h>
#include <future>

namespace zelk::Fonts {
namespace {

constexpr double DEFAULT_SIZE = 12;

QHash<QString, Face>& faces() {
    static QHash<QString, Face> defined;
    return defined;
}

QString nameOf(Family family, bool isBold) {
    switch (family) {
    // Its regular weight is too thin to read at game sizes, and its medium one is a family of its own.
    case Family::Rounded: return isBold ? u"Quicksand"_s : u"Quicksand Medium"_s;
    case Family::Condensed: return u"Roboto Condensed"_s;
    case Family::Sans: break;
    }
    return u"Roboto"_s;
}

std::future<FcBool>& settingsRead() {
    static std::future<FcBool> reading;
    return reading;
}

} // namespace

// The future is waited on but never taken with `get`, so it stays valid and a second call starts
// no second read.
void readSettingsAhead() {
    if (!settingsRead().valid())
        settingsRead() = std::async(std::launch::async, FcInit);
}

void define(const QString& name, Face face) {
    faces()[name] = face;
}

bool isDefined(const QString& name) {
    return faces().contains(name);
}

void load() {
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    // Without `readSettingsAhead` the future has no state, and waiting on it would be undefined.
    if (settingsRead().valid())
        settingsRead().wait();
    for (const QString& file : QDir(Assets::locate(u"fonts"_s)).entryList(QDir::Files))
        QFontDatabase::addApplicationFontFromData(Assets::read(u"fonts/"_s + file));
}

QFont fontFor(const TextFormat& format) {
    load();
    // An undefined name yields a default `Face`: the sans, not heavy.
    const Face face = faces().value(format.font);
    const bool isBold = face.heavy || format.bold.value_or(false);
    QFont font;
    font.setFamilies({nameOf(face.family, isBold), nameOf(Family::Sans, isBold)});
    // Qt wants a whole pixel size above zero: 0.4 becomes 1, and 500 becomes 200.
    font.setPixelSize(qRound(std::clamp(format.size.value_or(DEFAULT_SIZE), 1.0, 200.0)));
    font.setBold(isBold);
    font.setItalic(format.italic.value_or(false));
    font.setUnderline(format.underline.value_or(false));
    if (format.letterSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *format.letterSpacing);
    // Text is laid out once, in design units, and must look the same at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace zelk::Fonts
