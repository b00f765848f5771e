/*
 * Holds the text formats that labels share, two as constants and the rest built by size, colour
 * and alignment.
 */
#pragma once

#include "components/Colors.h"
#include "platform/Literals.h"
#include "platform/text/TextFormat.h"

namespace zelk::TxtFormat {

inline const TextFormat UVN_VAN_16_WHITE{.font = u"UTM Avo"_s, .size = 16, .color = Colors::WHITE};
inline const TextFormat TXT_TUTORIAL{
    .font = u"Tahoma"_s, .size = 35, .color = Colors::BLACK, .bold = true, .align = TextAlign::Center};

/// The face of headings, buttons and most labels.
inline TextFormat avo(double size, Rgb color, TextAlign align = TextAlign::Left) {
    return {.font = u"UTM Avo"_s, .size = size, .color = color, .align = align};
}

// Goes through avo, so a change of font there reaches the bold labels too; just the weight is
// added.
inline TextFormat avoBold(double size, Rgb color, TextAlign align = TextAlign::Left) {
    return avo(size, color, align).with({.bold = true});
}

} // namespace zelk::TxtFormat
