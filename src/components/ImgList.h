/*
 * Names the drawings of the controls as compile-time constants, so that a skin refers to an
 * identifier and a mistyped name fails to compile instead of pointing to a drawing that does not
 * exist. The text in braces is the drawing's path and has to match the art.
 */
#pragma once

#include "platform/display/Picture.h"

/// The pictures of the controls.
namespace zelk::ImgList {

inline constexpr Art cb_check{"kit/cb_check"};
inline constexpr Art cb_uncheck{"kit/cb_uncheck"};
inline constexpr Art cb_check_login{"kit/cb_check_login"};
inline constexpr Art cb_uncheck_login{"kit/cb_uncheck_login"};
// The two locked pictures serve both the basic and the login check box, so a change to either
// shows in both.
inline constexpr Art cb_check_lock{"kit/cb_check_lock"};
inline constexpr Art cb_uncheck_lock{"kit/cb_uncheck_lock"};
inline constexpr Art cb_on{"kit/cb_on"};
inline constexpr Art cb_off{"kit/cb_off"};
inline constexpr Art cb_on_lock{"kit/cb_on_lock"};
inline constexpr Art cb_off_lock{"kit/cb_off_lock"};
inline constexpr Art radio_check{"kit/radio_check"};
inline constexpr Art radio_uncheck{"kit/radio_uncheck"};
inline constexpr Art radio_check_lock{"kit/radio_check_lock"};
inline constexpr Art radio_uncheck_lock{"kit/radio_uncheck_lock"};
inline constexpr Art thumb_up{"kit/thumb_up"};
inline constexpr Art thumb_lock{"kit/thumb_lock"};
// The width and height of this picture also set the inner rectangle of BasicCombobox, so redrawing
// it at another size moves that area.
inline constexpr Art cbb_box_up{"kit/cbb_box_up"};
inline constexpr Art cbb_box_hover{"kit/cbb_box_hover"};
inline constexpr Art cbb_box_lock{"kit/cbb_box_lock"};
inline constexpr Art cbb_item_up{"kit/cbb_item_up"};
inline constexpr Art cbb_item_hover{"kit/cbb_item_hover"};
inline constexpr Art buttontru_up{"kit/buttontru_up"};
inline constexpr Art buttontru_over{"kit/buttontru_over"};
inline constexpr Art buttontru_dis{"kit/buttontru_dis"};
inline constexpr Art buttoncong_up{"kit/buttoncong_up"};
inline constexpr Art buttoncong_over{"kit/buttoncong_over"};
inline constexpr Art buttoncong_dis{"kit/buttoncong_dis"};
// UP and OVER dress a player's row that is not selected. DOWN is the look of the selected row, not
// of one being pressed.
inline constexpr Art BG_KICK_UP{"kit/bg_kick_up"};
inline constexpr Art BG_KICK_OVER{"kit/bg_kick_over"};
inline constexpr Art BG_KICK_DOWN{"kit/bg_kick_down"};
inline constexpr Art concuon_1{"kit/concuon_1"};
inline constexpr Art concuon_hover_1{"kit/concuon_hover_1"};
inline constexpr Art thanhcuon_1{"kit/thanhcuon_1"};

} // namespace zelk::ImgList
