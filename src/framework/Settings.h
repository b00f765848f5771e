#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <stdexcept>

namespace zelk {

/// Why the settings cannot be used, in words for whoever edits the file.
struct SettingsError : std::runtime_error {
    explicit SettingsError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// What differs from one installation to another, as read from the settings file (docs/settings.md).
struct Settings {
    QString host;
    int port = 443;
    QString siteLink;
    QByteArray cipherKey;
    QString phoneHotline;
    QString phoneSupport;
    QString linkFanpage;
    QString linkForum;
    QString facebookId;
    QString playStoreKey;
    QString androidAppUrl;
    QString iosAppUrl;
    QList<int> mods;
    QList<int> playersOfMod;
    QString manufacturer;
    /// The tags of the partner builds, by package name.
    QMap<QString, QString> partners;

    static QString defaultPath();
    /// Both throw a `SettingsError`.
    static Settings load(const QString& path);
    static Settings parse(const QByteArray& json);
};

} // namespace zelk
