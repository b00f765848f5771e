#pragma once

#include "platform/text/TextFormat.h"

#include <vector>

namespace zelk {

/// A stretch of text in one format.
struct TextRun {
    QString text;
    TextFormat format;
    QString href;

    bool operator==(const TextRun&) const = default;
};

using RichText = std::vector<TextRun>;

/// Reads the tags b, i, u, font (color, size, face), p (align), br, li and a, and the usual entities. Blanks are kept
/// and "\n" breaks the line. Any other tag is dropped, so markup never loads anything.
RichText parseMarkup(const QString& markup, const TextFormat& base);

/// `text` made safe to put into markup, where it then reads as it does here.
QString escapeMarkup(const QString& text);

} // namespace zelk
