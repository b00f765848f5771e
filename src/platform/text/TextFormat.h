#pragma once

#include "platform/display/Color.h"

#include <QString>
#include <optional>

namespace zelk {

enum class TextAlign { Left, Center, Right, Justify };

/// How text looks. What is not given stays as it was: `field->setTextFormat({.color = 0xFFFFFF})`.
struct TextFormat {
    /// A face name that `Fonts` knows.
    QString font;
    std::optional<double> size;
    std::optional<Rgb> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;
    /// Extra space between lines, and between letters.
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    /// This format with whatever `other` gives laid over it.
    [[nodiscard]] TextFormat with(const TextFormat& other) const;

    bool operator==(const TextFormat&) const = default;
};

} // namespace zelk
