#include "framework/QZTheme.h"

#include "platform/Literals.h"
#include "platform/text/Fonts.h"

#include <utility>

namespace zelk::QZTheme {

void defineFonts() {
    static bool defined = false;
    if (std::exchange(defined, true))
        return;

    using enum Fonts::Family;
    Fonts::load();
    Fonts::define(u"Tahoma"_s, {Sans});
    Fonts::define(u"Avo"_s, {Rounded});
    Fonts::define(u"UTM Avo"_s, {Rounded});
    Fonts::define(u"UVNVANBOLD"_s, {.family = Rounded, .heavy = true});
    Fonts::define(u"DungDan"_s, {.family = Rounded, .heavy = true});
    Fonts::define(u"Marlboro"_s, {.family = Condensed, .heavy = true});
    Fonts::define(u"CardChar"_s, {.family = Condensed, .heavy = true});
}

const TextFormat NORMAL_COIN_TF{.color = COLOR_COIN};
const TextFormat TOUR_COIN_TF{.color = 0xFFFFFF};
const TextFormat HOME_COIN_TF{.color = 0xFFFFFF};
const TextFormat NOTIFICATION{
    .font = u"Tahoma"_s, .size = 14, .color = 0xFFFFFF, .bold = true, .align = TextAlign::Center};
const TextFormat DEFAULT_TF{.font = u"Tahoma"_s, .size = 13, .color = 0xFFFFFF};
const TextFormat BUTTON_DF_TF{.font = u"Tahoma"_s, .size = 13, .color = 0xFFFFFF, .bold = true};
const TextFormat CellRenderer_DF_TF{.font = u"Tahoma"_s, .size = 14, .color = 0xEBE8D4};
const TextFormat InputText_DF_TF{.font = u"Tahoma"_s, .size = 15, .color = 0xEBE8D4};
const TextFormat DisInputText_DF_TF{.font = u"Tahoma"_s, .size = 15, .color = 0x727272};

} // namespace zelk::QZTheme
