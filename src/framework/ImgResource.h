/*
 * Gives the shared pictures constant names, so that views refer to an `Art` and not to a path text
 * of their own. Each constant wraps a folder and a picture name without a file extension. The
 * constants are independent of one another except for the five table backgrounds, which `setBg`
 * picks from by a text key. Since they are `constexpr`, they can be used in constant expressions,
 * as the array in `setBg` does.
 */
#pragma once

#include "platform/display/Picture.h"

#include <QString>
#include <array>

/// The shared pictures, by role. `Child<Bitmap> bg{this, ImgResource::POPUP}` or `make<Bitmap>(ImgResource::POPUP)`.
namespace zelk::ImgResource {

// Screen backgrounds

inline constexpr Art ZONE{"lobby/zone"};
// The digit in each of these five names is also the key by which `setBg` finds it, so a renumbered
// constant needs the array there changed with it.
inline constexpr Art BG0{"table/bg0"};
inline constexpr Art BG1{"table/bg1"};
inline constexpr Art BG2{"table/bg2"};
inline constexpr Art BG3{"table/bg3"};
inline constexpr Art BG4{"table/bg4"};
inline constexpr Art zone_zelk_1{"zones/zone_zelk_1"};
inline constexpr Art zone_zelk_2{"zones/zone_zelk_2"};
inline constexpr Art BG_LOADING{"login/bg_loading"};

// Other backgrounds

inline constexpr Art BOARD_BG{"lobby/board_bg"};
inline constexpr Art LG_BG{"login/lg_bg"};

// Login and registration

inline constexpr Art BG_FIELD{"kit/bg_field"};
inline constexpr Art LG_BOARD{"login/lg_board"};
// Names the same picture as `LG_BOARD`. The registration board can be given another picture here
// without touching the login board, but a change to the picture itself shows in both.
inline constexpr Art LG_BOARD_REGISTER{"login/lg_board"};
inline constexpr Art LG_footer{"login/lg_footer"};
inline constexpr Art LG_HEADER{"login/lg_header"};
inline constexpr Art REGISTER_HEADER{"login/register_header"};
inline constexpr Art CHECKBOX_ICON{"login/checkbox_icon"};
inline constexpr Art Logo{"login/logo"};
inline constexpr Art CALL{"login/call"};

// Own-player bar and lobby

inline constexpr Art BARTOP_1{"lobby/bartop_1"};
inline constexpr Art FRAME_AVATAR{"lobby/frame_avatar"};
inline constexpr Art LV_BG{"lobby/lv_bg"};
inline constexpr Art COIN_BG{"lobby/coin_bg"};
inline constexpr Art item_bar{"lobby/item_bar"};
inline constexpr Art ARROW_DOWN{"lobby/arrow_down"};
// The folder does not always follow the section: this one comes from "kit", and the application
// icon and the blocked avatar below come from "shell" and "avatars". Go by the path when looking
// for a picture.
inline constexpr Art CHAT_COUNTER_BG{"kit/chat_counter_bg"};
inline constexpr Art SUPPORT_GIRL{"lobby/support_girl"};
inline constexpr Art ICON_COIN{"lobby/icon_coin"};
inline constexpr Art APP_ICON{"shell/app_icon"};
inline constexpr Art BLOCKED_AVATAR{"avatars/blocked"};

// Stake selector

inline constexpr Art TXT_BIG_BET{"lobby/txt_big_bet"};
inline constexpr Art TXT_SMALL_BET{"lobby/txt_small_bet"};
inline constexpr Art BG_CUOC{"lobby/bg_cuoc"};
inline constexpr Art CUOC_NHO{"lobby/cuoc_nho"};
inline constexpr Art CUOC_TO{"lobby/cuoc_to"};

// Room list and table thumbnails

inline constexpr Art ROOM_BG_LIST_ROOM{"lobby/room_bg_list_room"};
inline constexpr Art ROOM_BG_ROW_BOARD{"lobby/room_bg_row_board"};
inline constexpr Art BOARD_CHICKEN{"lobby/board_chicken"};
inline constexpr Art BOARD_LOCK{"lobby/board_lock"};
inline constexpr Art COIN{"lobby/coin"};

// Table

inline constexpr Art Ga{"table/ga"};
// Differs from `COIN` only in letter case, yet names another picture: this one is "table/coin",
// the other "lobby/coin". The compiler accepts either in place of the other.
inline constexpr Art Coin{"table/coin"};
inline constexpr Art MY_TIMMER_BG{"table/my_timmer_bg"};
inline constexpr Art PLAY_CARD_PLACEHOLDER{"table/play_card_placeholder"};
inline constexpr Art NOC_COUNTER_BG{"table/noc_counter_bg"};
// The invite and kick pictures come in matching sets of three, with the endings `Up`, `Dis` and
// `Done`. They lie in "kit", unlike their neighbours from "table".
inline constexpr Art Invite_Up{"kit/invite_up"};
inline constexpr Art Invite_Dis{"kit/invite_dis"};
inline constexpr Art Invite_Done{"kit/invite_done"};
inline constexpr Art Kick_Up{"kit/kick_up"};
inline constexpr Art Kick_Dis{"kit/kick_dis"};
inline constexpr Art Kick_Done{"kit/kick_done"};
inline constexpr Art ImgLine{"table/img_line"};

// End-of-game titles

inline constexpr Art TITLE_NHAT{"table/title_nhat"};
inline constexpr Art TITLE_NHI{"table/title_nhi"};
inline constexpr Art TITLE_BA{"table/title_ba"};
inline constexpr Art TITLE_BET{"table/title_bet"};
inline constexpr Art TITLE_MOM{"table/title_mom"};
inline constexpr Art TITLE_U{"table/title_u"};
inline constexpr Art TITLE_TONGKET{"table/title_tongket"};

// Popups

inline constexpr Art POPUP{"kit/popup"};
inline constexpr Art POPUP_TOP{"kit/popup_top"};
// Not the same picture as `POPUP`: the paths are "kit/bgpopup" and "kit/popup".
inline constexpr Art BGPOPUP{"kit/bgpopup"};
inline constexpr Art btn_exit{"kit/btn_exit"};
inline constexpr Art btn_exit_dis{"kit/btn_exit_dis"};

// Friends
inline constexpr Art FriendIcon{"chat/friend_icon"};
inline constexpr Art FriendItemBg{"chat/friend_item_bg"};
inline constexpr Art FriendItemBgChatting{"chat/friend_item_bg_chatting"};
inline constexpr Art FriendItemBgNotice{"chat/friend_item_bg_notice"};
inline constexpr Art FriendItemNoticeCounterBg{"chat/friend_item_notice_counter_bg"};
inline constexpr Art FriendOnlineDot{"chat/friend_online_dot"};
inline constexpr Art FriendOfflineDot{"chat/friend_offline_dot"};
inline constexpr Art FriendPopUpScrollPaneBg{"chat/friend_popup_scroll_pane_bg"};

// Tutorial
inline constexpr Art BUBBLE_TUTORIAL{"tutorial/bubble"};
// The mirrored bubble is a picture of its own, so a change to the plain bubble has to be repeated
// in it.
inline constexpr Art BUBBLE_TUTORIAL_MIRRORED{"tutorial/bubble_mirrored"};
inline constexpr Art PROFILE_TUTORIAL{"tutorial/profile"};
inline constexpr Art MENU_TUTORIAL{"tutorial/menu"};
// Rules and levels
inline constexpr Art TINH_TIEN{"rules/tinh_tien"};
inline constexpr Art KINH_NGHIEM{"rules/kinh_nghiem"};
inline constexpr Art AN_GA{"rules/an_ga"};
inline constexpr Art LEVEL{"rules/level"};

// Combo and drop-down skins

inline constexpr Art room_cbb_box_up{"kit/room_cbb_box_up"};
inline constexpr Art room_cbb_box_hover{"kit/room_cbb_box_hover"};
inline constexpr Art room_cbb_item_hover{"kit/room_cbb_item_hover"};
inline constexpr Art room_cbb_item_up{"kit/room_cbb_item_up"};
inline constexpr Art room_cbb_box_lock{"kit/room_cbb_box_lock"};
inline constexpr Art cbb_arrow_up{"kit/cbb_arrow_up"};
inline constexpr Art cbb_arrow_down{"kit/cbb_arrow_down"};
inline constexpr Art cbb_thumb_up{"kit/cbb_thumb_up"};
inline constexpr Art cbb_track_up{"kit/cbb_track_up"};
inline constexpr Art cbo_loaigd{"kit/cbo_loaigd"};
inline constexpr Art cbo_muiten{"kit/cbo_muiten"};
inline constexpr Art cbo_select{"kit/cbo_select"};
// A separate picture from `cbo_select`, so a new look for one leaves the other as it was.
inline constexpr Art cbo_select_web{"kit/cbo_select_web"};
inline constexpr Art txt_loaigd{"kit/txt_loaigd"};

// Coin history

/// The table background for the keys "0" to "4"; `BG2` for any other.
inline Art setBg(const QString& key) {
    // The position in this array is the digit of the key, so the order must stay `BG0` to `BG4`. A
    // sixth background would be appended at the end and would then answer to the key "5".
    constexpr std::array backgrounds{BG0, BG1, BG2, BG3, BG4};
    // The length is tested first, so an empty key does not reach `key[0]`. A longer key such as
    // "12" gives -1, and so does a single character that is no digit, for which `digitValue`
    // itself returns -1.
    const int index = key.size() == 1 ? key[0].digitValue() : -1;
    // "3" gives `BG3`, while "7" is a digit but lies past the end of the array and falls back to
    // `BG2`. `std::ssize` is signed, as `index` is, so the comparison mixes no signed and unsigned
    // values.
    return index >= 0 && index < std::ssize(backgrounds) ? backgrounds[index] : BG2;
}

} // namespace zelk::ImgResource
