#pragma once

#include "platform/text/Markup.h"

#include <QTextLayout>

namespace zelk {

/// Runs of text broken into lines and aligned, with the origin at the top left of the first line.
class TextLayout {
public:
    struct Options {
        /// What lines are aligned in, and wrapped at; without it they are aligned in the longest of them.
        std::optional<double> width;
        bool wrap = false;
        /// Gives the line of an empty text its height.
        TextFormat emptyFormat;
    };

    TextLayout(const RichText& runs, const Options& options);

    QSizeF size() const { return size_; }
    int lineCount() const { return layout_.lineCount(); }
    QRectF lineRect(int line) const { return layout_.lineAt(line).naturalTextRect(); }
    std::optional<QRectF> charBounds(int index) const;
    /// A line of no width, before the character at `index`.
    QRectF caretAt(int index) const;
    /// The caret position nearest to `point`.
    int indexAt(QPointF point) const;
    /// The neighbouring caret position, which never lies inside a letter and its marks.
    int step(int index, int direction) const;

    void draw(QPainter& painter, QPointF origin, int lines) const;

private:
    void breakLines(const RichText& runs, const Options& options);

    QTextLayout layout_;
    QSizeF size_{0, 0};
};

} // namespace zelk
