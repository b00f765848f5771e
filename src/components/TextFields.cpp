/*
 * Sets up a label that grows with its text and one that shortens the text to fit.
 */
#include "components/TextFields.h"

namespace zelk {

FitTextField::FitTextField(const TextFormat& format, const QString& text) : Tranforms(format, text) {
    setAutoSize(AutoSize::Left);
}

void TruncateTextField::setText(const QString& text) {
    const double room = width() - 2 * GUTTER;
    TextField::setText(text);
    for (QString kept = text; !kept.isEmpty() && textWidth() > room;) {
        // A surrogate pair goes as a whole, lest half a character remain.
        kept.chop(kept.back().isLowSurrogate() ? 2 : 1);
        TextField::setText(kept + u".."_s);
    }
}

} // namespace zelk
