#pragma once

#include <QByteArray>
#include <QString>

/// The files of assets/ and the fonts, embedded in the program and named by their paths: "chat/emoticons.xml".
namespace zelk::Assets {

/// The name under which Qt's file classes open an asset or one of their folders.
QString locate(const QString& path);
bool exists(const QString& path);
/// The asset's bytes, which are not copied; empty when there is no such asset.
QByteArray read(const QString& path);

} // namespace zelk::Assets
