#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/storage/Cipher.h"

namespace zelk::QZUtils {

bool isAndroid() {
    return platform().device->manufacturer().contains(u"Android");
}

bool isIOS() {
    return platform().device->manufacturer().contains(u"iOS");
}

QString getOSName() {
    return isAndroid() ? u"Android"_s : isIOS() ? u"IOS"_s : u"Web"_s;
}

QString getVendorId() {
    return getOSName();
}

void dial(const QString& phone) {
    platform().device->openLink(formatPhoneToMakeCall(phone), CALL_SCHEMES);
}

QString getVersion() {
    return platform().device->descriptor().versionNumber;
}

QString getName() {
    return platform().device->descriptor().name;
}

QString getPackageName() {
    return platform().device->descriptor().id;
}

bool isMod(int uid) {
    return uid > 0 && Consts::MODS.contains(uid);
}

bool isMod(const QString& uid) {
    return isMod(uid.toInt());
}

bool showVip(const QString& uid) {
    return isMod(uid) || (uid.toInt() > 0 && Consts::PLAYERS_OF_MOD.contains(uid.toInt()));
}

bool isTour(int zone) {
    return zone >= Consts::NORMAL_ZONES_COUNT;
}

bool isTour(const QString& zone) {
    return isTour(zone.toInt());
}

bool isThiDinh(int zone) {
    return zone == Consts::ZONES.size() - 1;
}

QString encrypt(const QString& text) {
    // The key's size was checked when the settings were read, so value() cannot throw; it is a checked access.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const QByteArray encrypted = Cipher::encryptEcb(Consts::CIPHER_KEY, text.toUtf8()).value();
    return QString::fromLatin1(encrypted.toBase64()).replace(u'/', u'_');
}

std::optional<QString> decrypt(const QString& token) {
    const auto encrypted = QByteArray::fromBase64Encoding(token.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    const auto plain = encrypted ? Cipher::decryptEcb(Consts::CIPHER_KEY, *encrypted) : std::nullopt;
    return plain ? std::optional(QString::fromUtf8(*plain)) : std::nullopt;
}

} // namespace zelk::QZUtils
