#pragma once

#include "platform/display/Picture.h"

#include <QString>
#include <array>

/// The shared pictures, by role. `Child<Bitmap> bg{this, ImgResource::POPUP}` or `make<Bitmap>(ImgResource::POPUP)`.
namespace zelk::ImgResource {

// Backgrounds

inline constexpr Art ZONE{"backgrounds/zone"};
inline constexpr Art BOARD_BG{"backgrounds/board_bg"};
inline constexpr Art BG0{"backgrounds/bg0"};
inline constexpr Art BG1{"backgrounds/bg1"};
inline constexpr Art BG2{"backgrounds/bg2"};
inline constexpr Art BG3{"backgrounds/bg3"};
inline constexpr Art BG4{"backgrounds/bg4"};

/// The table background for the keys "0" to "4"; `BG2` for any other.
inline Art setBg(const QString& key) {
    constexpr std::array backgrounds{BG0, BG1, BG2, BG3, BG4};
    const int index = key.size() == 1 ? key[0].digitValue() : -1;
    return index >= 0 && index < std::ssize(backgrounds) ? backgrounds[index] : BG2;
}

// Login and registration

inline constexpr Art BG_FIELD{"kit/bg_field"};

// The player's bar and the lobby

inline constexpr Art APP_ICON{"shell/app_icon"};
inline constexpr Art BLOCKED_AVATAR{"avatars/blocked"};
inline constexpr Art CHAT_COUNTER_BG{"kit/chat_counter_bg"};

// Stake selector

// Room list and table thumbnails

// Table

inline constexpr Art Invite_Up{"kit/invite_up"};
inline constexpr Art Invite_Dis{"kit/invite_dis"};
inline constexpr Art Invite_Done{"kit/invite_done"};
inline constexpr Art Kick_Up{"kit/kick_up"};
inline constexpr Art Kick_Dis{"kit/kick_dis"};
inline constexpr Art Kick_Done{"kit/kick_done"};

// End-of-game titles

// Popups

inline constexpr Art POPUP{"kit/popup"};
inline constexpr Art POPUP_TOP{"kit/popup_top"};
inline constexpr Art BGPOPUP{"kit/bgpopup"};
inline constexpr Art btn_exit{"kit/btn_exit"};
inline constexpr Art btn_exit_dis{"kit/btn_exit_dis"};

// Friends

// Tutorial

// Combo boxes and drop-down menus

inline constexpr Art room_cbb_box_up{"kit/room_cbb_box_up"};
inline constexpr Art room_cbb_box_hover{"kit/room_cbb_box_hover"};
inline constexpr Art room_cbb_box_lock{"kit/room_cbb_box_lock"};
inline constexpr Art room_cbb_item_up{"kit/room_cbb_item_up"};
inline constexpr Art room_cbb_item_hover{"kit/room_cbb_item_hover"};
inline constexpr Art cbb_arrow_up{"kit/cbb_arrow_up"};
inline constexpr Art cbb_arrow_down{"kit/cbb_arrow_down"};
inline constexpr Art cbb_thumb_up{"kit/cbb_thumb_up"};
inline constexpr Art cbb_track_up{"kit/cbb_track_up"};
inline constexpr Art cbo_loaigd{"kit/cbo_loaigd"};
inline constexpr Art cbo_muiten{"kit/cbo_muiten"};
inline constexpr Art cbo_select{"kit/cbo_select"};
inline constexpr Art cbo_select_web{"kit/cbo_select_web"};
inline constexpr Art txt_loaigd{"kit/txt_loaigd"};

// Coin history

} // namespace zelk::ImgResource
