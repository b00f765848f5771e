#pragma once

#include "framework/StaticText.h"

/// The messages of the table. Their placeholders are filled by `QZMsg::join`.
namespace zelk::AppMsg {

/// Takes the inviter's name and coins, the room, the table, the stake, the kitty, re-meld and card-passing rules.
inline constexpr StaticText INVITED =
    u"<b>{0}</b> ({1} Bảo)\n mời bạn vào: <b>{2}/Bàn {3}</b>.\nCược: <b>{4}</b>, {5}.\n{6}.\n{7}";
inline constexpr StaticText VONGCHOT = u"Bắt đầu vòng chốt.";
inline constexpr StaticText NOTFOUNDHAGUI = u"Brontel không tìm được cách hạ gửi nào.";
/// Takes the winner's name.
inline constexpr StaticText WAITINGU = u"{0} đã ù. Chờ vài giây nữa xem ai ù nữa không";
inline constexpr StaticText HAGUI = u"Rút các quân tạo thành zelk rồi ấn nút Hạ. Bạn phải Hạ và Gửi xong rồi mới Đánh.";
inline constexpr StaticText XEPCA = u"Rút từng quân bài để xếp hoặc ấn nút xếp bài để Brontel xếp hộ bạn.";
inline constexpr StaticText CANTHA = u"Không thể hạ với các quân bài được rút.";
inline constexpr StaticText CANTGUI = u"Không thể gửi bài đang rút vào zelk này được";
inline constexpr StaticText TAIZELK = u"chơi tái zelk";
inline constexpr StaticText NUOIGA = u"chơi nuôi gà";
inline constexpr StaticText ReqPlayModeWarn = u"Bàn đã bật tính năng xin chơi. Bạn phải xin chơi mới được vào chơi.";
inline constexpr StaticText HADAUINDICATOR = u"Người hạ đầu tiên";
inline constexpr StaticText BATBAOMORETHAN3TIMES = u"Bạn không được bắt báo quá 3 lần trong một ván.";
/// Takes the currency.
inline constexpr StaticText BATBAOLESSTHAN3CUOC = u"Số {0} của bạn phải lớn hơn hoặc bằng 3 lần cược mới được bắt báo.";
inline constexpr StaticText BATBAOOVER = u"Tố cáo Ăn láo.";
inline constexpr StaticText NOTAIZELK = u"Không chơi tái zelk";
inline constexpr StaticText TAIZELKUDEN = u"Chơi tái zelk ù đền";
inline constexpr StaticText TAIZELKDENCHONG = u"Chơi tái zelk ù đền chồng";
inline constexpr StaticText USERSTATS = u"Chơi:  <b>{0}</b>    Thắng:  <b>{1}</b>";
/// Takes the plain, the winning and the losing part of a line.
inline constexpr StaticText SUMUPSTR =
    u"<font color ='#472108'>{0}</font><font color='#1470ac'>{1}</font><font color='#a30000'>{2}</font>";
inline constexpr StaticText ReqPlayMode = u"Xin chơi";
inline constexpr StaticText GameNormalMode = u"Không xin chơi";
inline constexpr StaticText ScoreHisMode = u"Tính điểm - xin chơi";

} // namespace zelk::AppMsg
