#pragma once

#include <QString>

class QFont;

namespace zelk {

struct TextFormat;

/// The embedded fonts, all with full Vietnamese, and the face names that stand for them.
namespace Fonts {

enum class Family { Rounded, Sans, Condensed };

struct Face {
    Family family = Family::Sans;
    /// Bold whatever the format says.
    bool heavy = false;
};

/// Makes `name` usable in text formats. A name that was never defined gives the plain sans.
void define(const QString& name, Face face);
bool isDefined(const QString& name);

/// Has the system's font settings, some fifty files, read on another thread, which `load` then waits for rather than
/// reading them itself. For the start, before the application is made.
void readSettingsAhead();
/// Makes the embedded fonts known to Qt, also for the captions inside drawings.
void load();
QFont fontFor(const TextFormat& format);

} // namespace Fonts
} // namespace zelk
