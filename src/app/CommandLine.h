#pragma once

#include <QSize>
#include <QStringList>
#include <optional>

namespace zelk {

/// What the program was asked to do.
struct CommandLine {
    QString settingsPath;
    std::optional<QSize> windowSize;

    /// Needs an application object. Exits after `--help`, `--version` or an unknown option; a wrong value is a
    /// `SettingsError`.
    static CommandLine process(const QStringList& arguments);
};

} // namespace zelk
