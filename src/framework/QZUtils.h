#pragma once

#include "framework/StaticText.h"
#include "platform/events/Callback.h"
#include "platform/events/Ref.h"

#include <QImage>
#include <QJsonArray>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace zelk {
class Bitmap;
class DisplayObject;
class TextField;
struct DataImageNotice;
} // namespace zelk

/// Small operations that every part of the client uses.
namespace zelk::QZUtils {

// The device and the application

bool isAndroid();
bool isIOS();
/// The client never runs inside a web page.
constexpr bool isWeb() {
    return false;
}
/// "Android", "IOS" or "Web".
QString getOSName();
/// What the client sends as its device id.
QString getVendorId();
QString getVersion();
QString getName();
QString getPackageName();

// Roles

bool isMod(int uid);
bool isMod(const QString& uid);
/// Whether this player sees everyone's VIP details.
bool showVip(const QString& uid);
bool isTour(int zone);
bool isTour(const QString& zone);
/// Whether it is the last level of the tournament.
bool isThiDinh(int zone);

// The cipher shared with the web back end

/// A token for a request's path: Base64 with "_" in place of "/".
QString encrypt(const QString& text);
/// Takes plain Base64, as the back end sends it. None when the token is not one of ours.
std::optional<QString> decrypt(const QString& token);

// What is kept between runs

std::optional<QString> getLocalStorage(const QString& key);
void saveLocalStorage(const QString& key, const QString& text);
std::optional<QString> username();
void setUsername(const QString& name);
std::optional<QString> pass();
void setPass(const QString& password);
void removePass();
/// Background music: off at first.
bool nhacNen();
void setNhacNen(bool on);
/// Game sounds: on at first.
bool nhacAction();
void setNhacAction(bool on);
/// The index of the background track.
int getBGMusic();
void setBGMusic(int index);
/// Whether invitations are accepted: at first they are.
bool moiChoi();
void setMoiChoi(bool accepted);

// Private chat, kept for each local player and friend, oldest line first

inline constexpr int MaxLineChatOfflineStore = 50;
inline constexpr int MAX_CHAT_HISTORY = 100;

/// The unread lines of all friends together.
int getNumMiss(const QString& myUid);
void setNumMiss(const QString& myUid, int num);
QStringList getChat(const QString& myUid, int fUid);
/// Adds an unread line; false when the oldest had to go.
bool addChat(const QString& myUid, int fUid, const QString& line);
/// Returns how many unread lines there were.
int delChat(const QString& myUid, int fUid);
QStringList getHisChat(const QString& myUid, int fUid);
/// Returns the history with the line added.
QStringList addHisChat(const QString& myUid, int fUid, const QString& line);
void delHisChat(const QString& myUid, int fUid);

// Numbers as text

/// "1.234.567".
QString insertCommas(qint64 number);
QString insertDots(qint64 number);
/// Three significant digits from 10,000 up: "9999", "10.5k", "1.05m", "2b".
QString coin2Txt(qint64 coin);
/// Whole thousands, millions or billions: "2K".
QString shortenInt(qint64 value);
/// "1 phút 5 giây".
QString getSecondStr(qint64 seconds);
/// "xxx.xxx.1.2".
QString long2IP(qint64 ip);
QString formatPhoneAddDot(const QString& phone);
/// A link that starts a call, for a number that begins with "0". Open it with `CALL_SCHEMES`.
QString formatPhoneToMakeCall(const QString& phone);
extern const QStringList CALL_SCHEMES;
/// Starts a call. Whatever the text is, nothing else is opened.
void dial(const QString& phone);

// Fitting texts and pictures

Ref<TextField> copyTextField(const TextField* textField);
bool textOverflowing(const TextField* textField, const QString& suffix = {});
/// Shortens a text that overflows its box, and ends it with the ellipsis.
void truncate(TextField* textField, const QString& ellipsis = u"…"_s);
/// Keeps 40 characters and adds the ellipsis, however short the text is.
void truncate2Line(TextField* textField, const QString& ellipsis = u"…"_s);

void alignCenterStage(DisplayObject* view);
/// The object, on white and as sharp as the screen, scaled to cover exactly the box, or else to fit inside it.
Ref<Bitmap> getFitImage(DisplayObject* object, double toWidth, double toHeight, bool isCenter = true,
                        bool isFillBox = true);
/// An area of the object's own space, scaled to cover a picture of exactly that many pixels.
Ref<Bitmap> cropImage(DisplayObject* object, const QRectF& area, int toWidth = 196, int toHeight = 196);

// Pictures from the web site

/// Stands for the address of an avatar that the player has blocked.
inline constexpr StaticText BlockAvatarIconUrl = u"zelk:blocked-avatar";

/// The address of an avatar: type "m" is the larger picture, "s" the smaller. A new `date` defeats caches.
QString picture(const QString& uid, const QString& type = u"m"_s, qint64 date = -1);
/// Fetches what `picture` names; a null image tells of a failure. `BlockAvatarIconUrl` is answered at once.
void loadAvatar(const QString& url, const Callback<QImage>& onDone);
/// The image notices among the back end's notices. One whose picture has no address is skipped.
std::vector<DataImageNotice> parseDataNotice(const QJsonArray& data);

// Lists of small numbers, such as cards, travel as signed bytes

QList<qint8> intVecToByteArray(std::span<const int> numbers);
std::vector<int> byteArrayToIntVec(const std::optional<QList<qint8>>& bytes);

} // namespace zelk::QZUtils
