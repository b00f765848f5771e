#pragma once

#include "platform/Literals.h"

namespace zelk {

/// A text constant that costs nothing at start-up, and becomes a `QString` wherever one is wanted.
class StaticText {
public:
    constexpr StaticText(const char16_t* text) : text_(text) {}

    operator QString() const { return text_.toString(); }

private:
    QStringView text_;
};

} // namespace zelk
