/*
 * Lays one partial format over another: a field set in the overlay wins even when it holds false
 * or zero, while an empty font name counts as not given.
 */
#include "platform/text/TextFormat.h"

namespace zelk {

TextFormat TextFormat::with(const TextFormat& other) const {
    const auto pick = [&](auto field) { return other.*field ? other.*field : this->*field; };
    return {other.font.isEmpty() ? font : other.font,
            pick(&TextFormat::size),
            pick(&TextFormat::color),
            pick(&TextFormat::bold),
            pick(&TextFormat::italic),
            pick(&TextFormat::underline),
            pick(&TextFormat::align),
            pick(&TextFormat::leading),
            pick(&TextFormat::letterSpacing)};
}

} // namespace zelk
