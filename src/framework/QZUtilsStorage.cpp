#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/storage/Storage.h"

#include <QtEndian>

namespace zelk::QZUtils {
namespace {

constexpr StaticText USERNAME = u"username";
constexpr StaticText PASSWORD = u"pass";
constexpr StaticText MUSIC_ON = u"nhacnen";
constexpr StaticText SOUNDS_ON = u"nhacaction";
constexpr StaticText MUSIC_TRACK = u"bgMusic";
constexpr StaticText INVITATIONS_ON = u"moichoi";

Storage& storage() {
    return *platform().storage;
}

bool readSwitch(const QString& key, bool fallback) {
    const QByteArray stored = storage().readSecret(key).value_or(QByteArray());
    return stored.isEmpty() ? fallback : stored.front() != 0;
}

void writeSwitch(const QString& key, bool on) {
    storage().writeSecret(key, QByteArray(1, on ? 1 : 0));
}

/// One field of a named record.
struct Field {
    QString record;
    QString name;

    QJsonValue read() const { return storage().readRecord(record).value(name); }

    /// An undefined value removes the field.
    void write(const QJsonValue& value) const {
        QJsonObject fields = storage().readRecord(record);
        fields.insert(name, value);
        storage().writeRecord(record, fields);
    }

    QStringList lines() const { return read().toVariant().toStringList(); }

    QStringList append(const QString& line, int limit) const {
        QStringList all = lines() << line;
        all = all.last(std::min<qsizetype>(all.size(), limit));
        write(QJsonArray::fromStringList(all));
        return all;
    }
};

Field unreadTotal(const QString& myUid) {
    return {u"numSo"_s + myUid, myUid};
}

Field unreadLines(const QString& myUid, int fUid) {
    return {u"ChatSo"_s + myUid, u"n%1"_s.arg(fUid)};
}

Field history(const QString& myUid, int fUid) {
    return {u"ChatSo"_s + myUid, u"h%1"_s.arg(fUid)};
}

} // namespace

std::optional<QString> getLocalStorage(const QString& key) {
    const auto stored = storage().readSecret(key);
    return stored ? std::optional(QString::fromUtf8(*stored)) : std::nullopt;
}

void saveLocalStorage(const QString& key, const QString& text) {
    storage().writeSecret(key, text.toUtf8());
}

std::optional<QString> username() {
    return getLocalStorage(USERNAME);
}

void setUsername(const QString& name) {
    saveLocalStorage(USERNAME, name);
}

std::optional<QString> pass() {
    return getLocalStorage(PASSWORD);
}

void setPass(const QString& password) {
    saveLocalStorage(PASSWORD, password);
}

void removePass() {
    storage().removeSecret(PASSWORD);
}

bool nhacNen() {
    return readSwitch(MUSIC_ON, false);
}

void setNhacNen(bool on) {
    writeSwitch(MUSIC_ON, on);
}

bool nhacAction() {
    return readSwitch(SOUNDS_ON, true);
}

void setNhacAction(bool on) {
    writeSwitch(SOUNDS_ON, on);
}

int getBGMusic() {
    const QByteArray stored = storage().readSecret(MUSIC_TRACK).value_or(QByteArray());
    return stored.size() == sizeof(qint32) ? qFromBigEndian<qint32>(stored.data()) : 0;
}

void setBGMusic(int index) {
    QByteArray bytes(sizeof(qint32), 0);
    qToBigEndian<qint32>(index, bytes.data());
    storage().writeSecret(MUSIC_TRACK, bytes);
}

bool moiChoi() {
    return Field{Consts::APP_NAME, INVITATIONS_ON}.read().toBool(true);
}

void setMoiChoi(bool accepted) {
    Field{Consts::APP_NAME, INVITATIONS_ON}.write(accepted);
}

int getNumMiss(const QString& myUid) {
    return unreadTotal(myUid).read().toInt();
}

void setNumMiss(const QString& myUid, int num) {
    unreadTotal(myUid).write(num);
}

QStringList getChat(const QString& myUid, int fUid) {
    return unreadLines(myUid, fUid).lines();
}

bool addChat(const QString& myUid, int fUid, const QString& line) {
    const bool hadRoom = getChat(myUid, fUid).size() < MaxLineChatOfflineStore;
    unreadLines(myUid, fUid).append(line, MaxLineChatOfflineStore);
    return hadRoom;
}

int delChat(const QString& myUid, int fUid) {
    const auto count = static_cast<int>(getChat(myUid, fUid).size());
    unreadLines(myUid, fUid).write(QJsonValue::Undefined);
    return count;
}

QStringList getHisChat(const QString& myUid, int fUid) {
    return history(myUid, fUid).lines();
}

QStringList addHisChat(const QString& myUid, int fUid, const QString& line) {
    return history(myUid, fUid).append(line, MAX_CHAT_HISTORY);
}

void delHisChat(const QString& myUid, int fUid) {
    history(myUid, fUid).write(QJsonValue::Undefined);
}

} // namespace zelk::QZUtils
