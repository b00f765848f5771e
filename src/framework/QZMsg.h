#pragma once

#include "framework/StaticText.h"

#include <QStringList>
#include <concepts>
#include <optional>

/// The shared messages of the lobby. Their placeholders {0}, {1}... are filled by `join`.
namespace zelk::QZMsg {

/// What fills a placeholder: a text, a number in plain decimal, or nothing.
struct Argument {
    Argument(std::nullopt_t) {}
    Argument(const QString& value) : text(value) {}
    Argument(StaticText value) : text(value) {}
    Argument(std::integral auto value) : text(QString::number(value)) {}
    Argument(double value);

    std::optional<QString> text;
};

QString joinList(const QString& message, std::initializer_list<Argument> arguments);

/// Fills the placeholders; one without an argument shows as {n?}. Nothing is escaped: see `escape`.
template <class... Args>
QString join(const QString& message, const Args&... arguments) {
    return joinList(message, {Argument(arguments)...});
}

/// A player's name, or any other outside text, as it must be written to read the same inside markup.
QString escape(const QString& text);

// A location code is ((zone * 100 + room) * 100 + table) * 100 + application.

/// " - " and the application's name; empty when it is unknown.
QString getAppName(qint64 location);
/// "zone - room - Bàn n" without the names that are unknown, or the application's name when it tells of no place.
QString getLocationName(qint64 location);

// Connection and account

inline constexpr StaticText BANED = u"Bạn đã bị Ban nick!";
inline constexpr StaticText DISINROOM = u"Kết nối đến máy chủ đã bị ngắt do bạn ngồi trong phòng lâu quá mà không chơi";
inline constexpr StaticText FORCEDIS = u"Vào bàn mà không chơi trong vài phút sẽ bị ngắt kết nối đến máy chủ";
inline constexpr StaticText KICKEDLOGIN = u"Bạn bị Kick do nick của bạn vừa được đăng nhập từ một nơi khác!";
inline constexpr StaticText LOSTCONN = u"Mất kết nối đến máy chủ!";
inline constexpr StaticText LoginFail = u"Kết nối đến máy chủ thất bại.\nVui lòng kiểm tra kết nối internet.";
inline constexpr StaticText RECONNECTING =
    u"Kết nối đến máy chủ tạm thời gián đoạn.\nBạn vui lòng chọn nút \"Tải lại\"";
/// Takes the product's name.
inline constexpr StaticText NeedUpdate =
    u"Có lỗi xảy ra. Có thể {0} đã cập nhật phiên bản mới.\nChọn nút \"Cập nhật\"để kiểm tra phiên bản mới";
/// Takes the product's name.
inline constexpr StaticText SESSIONTIMEOUT = u"Bạn không thể đăng nhập vào {0} bằng 2 tài khoản trên cùng 1 máy!";
/// Takes the application and the place.
inline constexpr StaticText PLAYING_IN_ANOTHER_APP =
    u"Bạn đang chơi ở {0} \nBạn phải kết thúc ván bài mới được vào game khác.";
inline constexpr StaticText CANTGETUSERINFO = u"Lỗi! Không lấy được thông tin người chơi";
inline constexpr StaticText LogoutConfirm = u"Bạn có muốn đăng xuất tài khoản hiện tại không?";
inline constexpr StaticText ExitConfirm = u"Bạn có muốn thoát không?";

// Zones and tables

/// Takes the table's name, its numbers.
inline constexpr StaticText BOARDJOINCONFIRM = u"Người chơi đang ở {0}({1}) \nBạn có muốn vào phòng đó không ?";
inline constexpr StaticText BOARDNOTEXIST = u"Bàn không tồn tại";
inline constexpr StaticText CANTINVITE = u"Không thể mời khi bạn của bạn đang ở trong bàn.";
/// Takes the zone's name.
inline constexpr StaticText CANTCHANGESTAKEZONE = u"Khu {0} không đổi được cược";
/// Takes the coins needed, the zone's name.
inline constexpr StaticText CANTJOINZONECOIN = u"Bạn phải có ít nhất {0} Bảo để vào khu {1}";
inline constexpr StaticText CANTQUICKJOIN = u"Không tìm thấy bàn theo yêu cầu của bạn.\n";
inline constexpr StaticText EQUALSIP =
    u"Khu này không cho 2 người cùng IP vào 1 bàn. Đã có người trong bàn cùng IP với bạn!";
/// Takes who asks, who is to go.
inline constexpr StaticText KICKCONFIRM = u"{0} muốn Đá {1}.\nBạn có đồng ý không?";
inline constexpr StaticText KICKED = u"Bạn bị đá khỏi bàn!";
/// Takes the currency.
inline constexpr StaticText LEAVENOTENAUGHCOIN = u"Bạn phải rời bàn vì thiếu {0}";
/// Takes the table's name.
inline constexpr StaticText NEED_RESUME =
    u"Bạn đang chơi dở ở {0} và chỉ được vào bàn khác khi ván đó kết thúc. Bạn có muốn vào lại bàn đang chơi dở không?";
inline constexpr StaticText NOTENOUGHCOIN = u"Số Bảo của bạn phải lớn hơn 20 lần mức cược để vào được bàn này!";
inline constexpr StaticText NOTSUMUP = u"Tổng kết ván có lỗi! Bạn vui lòng thông báo với Mod để xử lí!";
inline constexpr StaticText PASSWD_INCORRECT = u"Sai mật khẩu!";
inline constexpr StaticText STARTCOUNTERTIMEOUT = u"{0} giây nữa không chia bài sẽ bị kick!";
/// Takes the lowest and the highest stake.
inline constexpr StaticText TIPCHANGESTAKE =
    u"Cược tối thiểu {0}, tối đa {1}, và không được vượt quá 1/20 số Bảo của bạn";
inline constexpr StaticText CantInviteWhenNotInBoard =
    u"Bạn không thể mời chơi khi đang ở ngoài bàn hoặc bạn của bạn đang không chơi hay đang chơi ở game khác";
inline constexpr StaticText LeaveConfirm = u"Bạn có muốn rời bàn không?";

// Coins

inline constexpr StaticText DEBTEXPIRE = u"Bảo thì mượn cũng đã lâu.\n Bao giờ thì trả một câu rõ ràng.\n Vay bảo thì "
                                         u"rất dễ dàng.\n Trả lại thì cứ dềnh dàng mãi thôi.";
inline constexpr StaticText DebtWarning =
    u"Bạn đã nợ Bảo quá 7 ngày.\nTrong thời gian nợ Bảo, bạn sẽ không thể vay hoặc chuyển Bảo.";
inline constexpr StaticText NoRight = u"Giao dịch thất bại\nBạn không có quyền thực hiện giao dịch này";
inline constexpr StaticText NoDebt = u"Giao dịch thất bại\nBạn đang không nợ Bảo";
inline constexpr StaticText HasCoin =
    u"Giao dịch thất bại\nBạn đang có số Bảo lớn hơn ngưỡng được vay (= 1/10 số Bảo được vay)";
inline constexpr StaticText OverCoin2Borrow = u"Số Bảo của bạn phải nhỏ hơn {0}\n(1/10 số Bảo sẽ được vay)";
inline constexpr StaticText HasDebt = u"Giao dịch thất bại\nBạn đang nợ Bảo";
inline constexpr StaticText NoCoin = u"Giao dịch thất bại\nBạn không đủ Bảo";
inline constexpr StaticText NoCoin2Pay = u"Số Bảo của bạn phải lớn hơn {0} mới được trả Bảo";
/// Takes the recipient's name and id.
inline constexpr StaticText TRANSFERCOINCONFIRM =
    u"Bạn đang thực hiện giao dịch tặng Bảo cho\n<b>{0}</b> - ID: <b>{1}</b>";
inline constexpr StaticText TransactionSucess = u"Giao dịch thành công.\n Số Bảo của bạn là: {0} Bảo";
inline constexpr StaticText TransactionFail = u"Giao dịch thất bại";
inline constexpr StaticText SameId = u"Giao dịch thất bại\nBạn không thể tặng Bảo cho chính mình";
inline constexpr StaticText WrongPass = u"Giao dịch thất bại\nSai mật khẩu";
inline constexpr StaticText UserNotFound = u"Không tìm được người chơi có ID = {0}";

// Tournaments

inline constexpr StaticText CanDidateThiDinh = u"Không đủ người để xếp bàn.\n Bạn hãy tham gia vào lần thi kế tiếp.";
inline constexpr StaticText CanDidateThiDinhNotChoice = u"Bạn không được chọn vào thi.";
inline constexpr StaticText TourLossAllLeave = u"Bạn bị trượt vì tất cả người chơi thoát hết.";
inline constexpr StaticText TourCantArrange =
    u"Bạn chưa được xếp bàn vì thiếu chân.\nVui lòng quay lại sau {0} phút nữa.";
inline constexpr StaticText TourCantArrangeDinh =
    u"Không đủ người tham gia giải đấu để xếp bàn!\nBạn vui lòng tham gia lại vào kỳ sau";
inline constexpr StaticText TOURCANTJOIN = u"Bạn không đủ điều kiện để tham gia thi.";
inline constexpr StaticText TOURCLOSE = u"Khoa thi đã đóng";
/// Takes the tournament's name, its fee.
inline constexpr StaticText TourFeeConfirm =
    u"Lệ phí {0} là {1} Bảo.\nBạn có đồng ý tham gia không?\nLệ phí sẽ bị trừ khi bạn được xếp bàn.";
/// Takes the zone's name, the title to be won.
inline constexpr StaticText TourOpen = u"Đã đến giờ {0}.\nTham gia ngay để trở thành\n{1} Korvel.";
/// Takes the zone's name, the round passed, the next round.
inline constexpr StaticText TourPlayed = u"Đã đến giờ {0}, bạn đã đỗ kỳ {1}.\nBạn có muốn thi tiếp kỳ {2} không?";
/// Takes the tournament and its round.
inline constexpr StaticText TourPlaying = u"Bạn đang dự {0}.\nBạn có muốn tiếp tục tham gia không?";
inline constexpr StaticText TourSpecsCount = u"Có <font color='#F4E6D2'>{0}</font> người đang xem";
/// Takes the number of candidates, the time left.
inline constexpr StaticText TourDinhWaiting =
    u"Hiện đang có {0} thí sinh trong phòng báo danh.\nThi Đình sẽ bắt đầu sau {1} nữa";
inline constexpr StaticText TourDinhPlayed = u"Đã đến giờ Thi Đình.\nBạn có muốn thi tiếp không?";

/// The rules of Thi Hương, Thi Hội and Thi Đình, as markup, and the terms that they use.
extern const QStringList TOURHELP;
extern const QString TOURHELPEXPLAIN;

} // namespace zelk::QZMsg
