#include "framework/Settings.h"

#include "platform/Literals.h"
#include "platform/storage/Cipher.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace zelk {
namespace {

bool isSecureSite(const QUrl& site) {
    static const QRegularExpression loopback(uR"(^(localhost|::1|127(\.\d+){3})$)"_s);
    if (site.scheme() == u"http")
        return loopback.match(site.host()).hasMatch();
    return site.scheme() == u"https" && !site.host().isEmpty();
}

/// Takes the keys out of the file's object one by one, so that what remains is unknown.
class Reader {
public:
    explicit Reader(QJsonObject values) : values_(std::move(values)) {}

    static void expect(bool holds, const QString& key, const QString& requirement) {
        if (!holds)
            throw SettingsError(u"\"%1\" %2"_s.arg(key, requirement));
    }

    QString text(const QString& key) {
        const QJsonValue value = values_.take(key);
        expect(value.isUndefined() || value.isString(), key, u"must be a text"_s);
        return value.toString();
    }

    QString requiredText(const QString& key) {
        QString value = text(key);
        expect(!value.isEmpty(), key, u"is missing"_s);
        return value;
    }

    int port(const QString& key, int fallback) {
        const QJsonValue value = values_.take(key);
        const int port = value.isUndefined() ? fallback : value.toInt();
        expect(port >= 1 && port <= 65535, key, u"must be a number from 1 to 65535"_s);
        return port;
    }

    QString site(const QString& key) {
        QString link = requiredText(key);
        expect(isSecureSite(QUrl(link)), key, u"must be an https address, or an http one on this computer"_s);
        return link;
    }

    QByteArray cipherKey(const QString& key) {
        const auto bytes =
            QByteArray::fromBase64Encoding(requiredText(key).toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
        expect(bytes && bytes.decoded.size() == Cipher::ECB_KEY_BYTES, key, u"must be 16 bytes in Base64"_s);
        return bytes.decoded;
    }

    QList<int> userIds(const QString& key) {
        const QJsonValue value = values_.take(key);
        const QString requirement = u"must be a list of positive user ids"_s;
        expect(value.isUndefined() || value.isArray(), key, requirement);
        QList<int> ids;
        for (const auto& id : value.toArray()) {
            expect(id.toInt() > 0, key, requirement);
            ids.append(id.toInt());
        }
        return ids;
    }

    QMap<QString, QString> texts(const QString& key) {
        const QJsonValue value = values_.take(key);
        const QString requirement = u"must be an object of texts"_s;
        expect(value.isUndefined() || value.isObject(), key, requirement);
        QMap<QString, QString> table;
        for (const QString& name : value.toObject().keys()) {
            expect(value[name].isString(), key, requirement);
            table[name] = value[name].toString();
        }
        return table;
    }

    void expectNoMore() const { expect(values_.isEmpty(), values_.keys().value(0), u"is not a setting"_s); }

private:
    QJsonObject values_;
};

} // namespace

QString Settings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/zelk/settings.json"_s;
}

Settings Settings::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw SettingsError(u"%1: %2. A settings file with \"host\", \"siteLink\" and \"cipherKey\" is needed."_s.arg(
            path, file.errorString()));
    }
    try {
        return parse(file.readAll());
    } catch (const SettingsError& error) {
        throw SettingsError(u"%1: %2"_s.arg(path, QString::fromUtf8(error.what())));
    }
}

Settings Settings::parse(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw SettingsError(u"line %1: %2"_s.arg(json.left(error.offset).count('\n') + 1).arg(error.errorString()));
    if (!document.isObject())
        throw SettingsError(u"the settings must be one JSON object"_s);

    Reader read(document.object());
    Settings settings;
    settings.host = read.requiredText(u"host"_s);
    settings.port = read.port(u"port"_s, settings.port);
    settings.siteLink = read.site(u"siteLink"_s);
    settings.cipherKey = read.cipherKey(u"cipherKey"_s);
    settings.phoneHotline = read.text(u"phoneHotline"_s);
    settings.phoneSupport = read.text(u"phoneSupport"_s);
    settings.linkFanpage = read.text(u"linkFanpage"_s);
    settings.linkForum = read.text(u"linkForum"_s);
    settings.facebookId = read.text(u"facebookId"_s);
    settings.playStoreKey = read.text(u"playStoreKey"_s);
    settings.androidAppUrl = read.text(u"androidAppUrl"_s);
    settings.iosAppUrl = read.text(u"iosAppUrl"_s);
    settings.mods = read.userIds(u"mods"_s);
    settings.playersOfMod = read.userIds(u"playersOfMod"_s);
    settings.manufacturer = read.text(u"manufacturer"_s);
    settings.partners = read.texts(u"partners"_s);
    read.expectNoMore();
    return settings;
}

} // namespace zelk
