/*
 * Composes a miniature card from a blank body, a rank in text and a suit picture. The card value
 * is split by QZCard into num, which gives the text, and prop, which gives both the colour and the
 * picture.
 */
#include "board/card/SmallCard.h"

#include "board/rules/QZCard.h"
#include "platform/Literals.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace zelk {

namespace {

// Ranks 1, 11, 12 and 13 become letters; others are written as digits, so 10 takes two characters.
QString rankText(int rank) {
    switch (rank) {
    case 1: return u"A"_s;
    case 11: return u"J"_s;
    case 12: return u"Q"_s;
    case 13: return u"K"_s;
    default: return QString::number(rank);
    }
}

} // namespace

SmallCard::SmallCard(int value) : value_(value) {
    const rules::QZCard card(value);
    addNew<Bitmap>(Art{"cards/small_body"});

    // Props 0 and 1 are black, the rest red.
    const Rgb color = card.prop() < 2 ? COLOR_BLACK : COLOR_RED;
    auto* rank =
        addNew<TextField>(TextFormat{.font = u"CardChar"_s, .size = 18, .color = color, .align = TextAlign::Center},
                          rankText(card.num()));
    // The box spans the card's width so that the text is centred; from -1 and 25 high, it ends at
    // 24, where the suit begins.
    rank->setSize(WIDTH, 25);
    rank->setY(-1);

    auto* suit = addNew<Bitmap>(Picture::named(u"cards/suit_%1"_s.arg(card.prop())));
    suit->setPosition((WIDTH - suit->width()) / 2, 24);

    // Set on the whole sprite, so that body, rank and suit cast one shadow.
    setFilters(
        {DropShadowFilter{.distance = 1, .alpha = 0.7, .blurX = 1.5, .blurY = 1.5, .strength = 2, .quality = 3}});
    setMouseChildren(false);
}

} // namespace zelk
