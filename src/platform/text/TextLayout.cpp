/*
 * Turns formatted runs into lines that can be measured, hit-tested and drawn. The constructor
 * joins the runs into one string with matching format ranges, then breakLines wraps and aligns it;
 * the queries afterwards only read the finished layout. Indices count characters of the joined
 * text, which is how a line's start leads back to its run's format.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Fonts.h"

#include <QPainter>

namespace zelk {
namespace {

constexpr double UNLIMITED = 1e6;

// Takes each run's length off the index: with runs of 3 and 4 characters, index 5 becomes 2 in the
// second. An index past the end gets the last run; null means there are no runs.
const TextFormat* formatAt(const RichText& runs, qsizetype index) {
    for (const TextRun& run : runs) {
        if (index < run.text.size() || &run == &runs.back())
            return &run.format;
        index -= run.text.size();
    }
    return nullptr;
}

double shareOfSlack(std::optional<TextAlign> align) {
    return align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1 : 0;
}

} // namespace

TextLayout::TextLayout(const RichText& runs, const Options& options) {
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    for (const TextRun& run : runs) {
        QTextCharFormat format;
        format.setFont(Fonts::fontFor(run.format));
        format.setForeground(rgba(run.format.color.value_or(0x000000)));
        ranges.append({static_cast<int>(text.size()), static_cast<int>(run.text.size()), format});
        text += run.text;
    }
    // Both replacements put one character for one, so the ranges above and the run lengths used by
    // formatAt still fit the text.
    text.replace(u'\n', QChar::LineSeparator).replace(u'\r', u'\u200B');

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(options.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    if (!options.wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    const TextFormat* first = formatAt(runs, 0);
    layout_.setFont(Fonts::fontFor(first ? *first : options.emptyFormat));
    layout_.setText(text);
    layout_.setFormats(ranges);
    layout_.setCacheEnabled(true);
    breakLines(runs, options);
}

void TextLayout::breakLines(const RichText& runs, const Options& options) {
    layout_.beginLayout();
    double widest = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(options.wrap ? std::clamp(options.width.value_or(UNLIMITED), 1.0, UNLIMITED) : UNLIMITED);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout_.endLayout();

    double top = 0;
    double bottom = 0;
    for (int i = 0; i < lineCount(); ++i) {
        QTextLine line = layout_.lineAt(i);
        const TextFormat* run = formatAt(runs, line.textStart());
        const TextFormat& format = run ? *run : options.emptyFormat;
        // The widest line stands in for a missing width, hence the separate loop before this one.
        // In a width of 100, a line of 60 has a slack of 40 and starts at 20 when centred; one
        // that is too wide starts at 0.
        const double slack = std::clamp(options.width.value_or(widest) - line.naturalTextWidth(), 0.0, UNLIMITED);
        line.setPosition({slack * shareOfSlack(format.align), top});
        bottom = top + line.ascent() + line.descent();
        // Added after bottom is taken, so the leading of the last line does not count towards the
        // height.
        top = bottom + format.leading.value_or(0);
    }
    if (!layout_.text().isEmpty())
        size_ = {widest, bottom};
}

QRectF TextLayout::caretAt(int index) const {
    const QTextLine line = layout_.lineForTextPosition(std::clamp<qsizetype>(index, 0, layout_.text().size()));
    if (!line.isValid())
        return {};
    return {line.cursorToX(index), line.y(), 0, line.ascent() + line.descent()};
}

std::optional<QRectF> TextLayout::charBounds(int index) const {
    if (index < 0 || index >= layout_.text().size() || layout_.text()[index] == QChar::LineSeparator)
        return std::nullopt;
    QRectF box = caretAt(index);
    box.setRight(layout_.lineForTextPosition(index).cursorToX(index, QTextLine::Trailing));
    // In right-to-left text the trailing edge lies left of the leading one, which would leave a
    // negative width.
    return box.normalized();
}

// A point above the text falls to the first line, and one in the gap between two lines to the
// upper one.
int TextLayout::indexAt(QPointF point) const {
    int line = 0;
    while (line + 1 < lineCount() && layout_.lineAt(line + 1).y() <= point.y())
        ++line;
    return lineCount() > 0 ? layout_.lineAt(line).xToCursor(point.x()) : 0;
}

int TextLayout::step(int index, int direction) const {
    return direction < 0 ? layout_.previousCursorPosition(index) : layout_.nextCursorPosition(index);
}

void TextLayout::draw(QPainter& painter, QPointF origin, int lines) const {
    for (int line = 0; line < std::min(lines, lineCount()); ++line)
        layout_.lineAt(line).draw(&painter, origin);
}

} // namespace zelk
