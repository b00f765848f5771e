#pragma once

#include "platform/display/Filter.h"
#include "platform/text/TextFormat.h"

/// The colours and text formats that the lobby and the table share.
namespace zelk::QZTheme {

/// Puts the embedded fonts behind the face names that views ask for.
void defineFonts();

/// The frame of a table of the finals.
inline constexpr Rgb COLOR_BORDER = 0x772620;
inline constexpr Rgb NATIVE_BORDER = 0x5C4A21;
inline constexpr Rgb NATIVE_BG_COLOR = 0xFFFFFF;
/// Chat lines and friends' names.
inline constexpr Rgb COLOR_SUMUP_TEXT = 0x7FCCEF;
inline constexpr Rgb COLOR_MOD_TEXT = 0xFFB400;
inline constexpr Rgb COLOR_COIN = 0xFFD45F;

// These three set only the colour.
extern const TextFormat NORMAL_COIN_TF;
extern const TextFormat TOUR_COIN_TF;
extern const TextFormat HOME_COIN_TF;

extern const TextFormat NOTIFICATION;
extern const TextFormat DEFAULT_TF;
extern const TextFormat BUTTON_DF_TF;
extern const TextFormat CellRenderer_DF_TF;
extern const TextFormat InputText_DF_TF;
extern const TextFormat DisInputText_DF_TF;

inline constexpr GlowFilter Filter_Text_Glow{.color = 0xFFFFFF, .alpha = 0.8, .blurX = 1, .blurY = 2, .strength = 3};

} // namespace zelk::QZTheme
