/*
 * Holds text as formatted runs and lays it out on demand. `setRuns` derives the plain text from
 * the runs, `relayout` drops the cached layout, and `layout` builds it again at the next use; with
 * an automatic size `relayout` measures at once and fits the box. A change to what is laid out
 * must therefore reach `relayout`, or painting and measuring would go on with the old layout.
 * Layout coordinates begin inside the gutter, so `GUTTER` is added where they meet the field's
 * own.
 */
#include "platform/text/TextField.h"

#include "platform/input/InputEvents.h"
#include "platform/text/TextLayout.h"

#include <QPainter>

namespace zelk {
namespace {

/// Stacked tone marks and italics reach beyond their line by up to this part of its height.
constexpr double OVERHANG = 0.25;

/// The lines that are shown in a box of that height: the first, and each further one whose middle lies inside.
int linesWithin(const TextLayout& layout, double height) {
    // With a gutter of 2, lines of 16 and a box of 30, the second line's middle is at 26 and is
    // shown, the third's is at 42 and is not.
    int lines = 1;
    while (lines < layout.lineCount() && TextField::GUTTER + layout.lineRect(lines).center().y() <= height)
        ++lines;
    return lines;
}

} // namespace

TextField::TextField(const TextFormat& format, const QString& text) : format_(format) {
    TextField::setText(text);
}

// Defined here because the `unique_ptr` needs the complete `TextLayout` to delete it.
TextField::~TextField() = default;

void TextField::setText(const QString& text) {
    // Empty text is stored as no runs at all, which is what `setDefaultTextFormat` checks for.
    setRuns(text.isEmpty() ? RichText() : RichText{{text, format_}});
}

void TextField::setHtmlText(const QString& markup) {
    setRuns(parseMarkup(markup, format_));
    const bool hasLinks = std::ranges::any_of(runs_, [](const TextRun& run) { return !run.href.isEmpty(); });
    // One listener serves all links and stays when later text has none; `followLink` then finds
    // nothing to dispatch.
    if (hasLinks && !linkListener_.isActive())
        linkListener_ =
            addEventListener(MouseEvent::CLICK, this, [this](MouseEvent& e) { followLink(e.stagePosition); });
}

void TextField::appendText(const QString& text) {
    RichText runs = runs_;
    runs.push_back({text, format_});
    setRuns(std::move(runs));
}

void TextField::setRuns(RichText runs) {
    // Setting the same content again costs no new layout.
    if (runs == runs_)
        return;
    runs_ = std::move(runs);
    text_.clear();
    for (const TextRun& run : runs_)
        text_ += run.text;
    relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    format_ = format_.with(format);
    // Present runs carry their own formats, but an empty field is laid out with `format_`.
    if (runs_.empty())
        relayout();
}

void TextField::setTextFormat(const TextFormat& format) {
    setDefaultTextFormat(format);
    setTextFormat(format, 0, length());
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    RichText runs;
    qsizetype start = 0;
    for (const TextRun& run : runs_) {
        // Cuts each run into the parts before, inside and after the range, relative to the run's
        // start. For "abc" and "def" with the range 2 to 4 this gives "ab", "c", "d" and "ef", of
        // which "c" and "d" are formatted. An `end` before `begin` formats nothing, and empty
        // parts are erased below.
        const qsizetype from = std::clamp<qsizetype>(begin - start, 0, run.text.size());
        const qsizetype to = std::clamp<qsizetype>(end - start, from, run.text.size());
        runs.push_back({run.text.first(from), run.format, run.href});
        runs.push_back({run.text.sliced(from, to - from), run.format.with(format), run.href});
        runs.push_back({run.text.sliced(to), run.format, run.href});
        start += run.text.size();
    }
    std::erase_if(runs, [](const TextRun& run) { return run.text.isEmpty(); });
    setRuns(std::move(runs));
}

void TextField::setWordWrap(bool on) {
    if (std::exchange(wordWrap_, on) != on)
        relayout();
}

void TextField::setAutoSize(AutoSize mode) {
    if (std::exchange(autoSize_, mode) != mode)
        relayout();
}

void TextField::setWidth(double width) {
    // Without word wrap an automatic size takes the width from the text, so one set from outside
    // is ignored, as are NaN and infinity.
    if ((autoSize_ != AutoSize::None && !wordWrap_) || !std::isfinite(width) || width == box_.width())
        return;
    box_.setWidth(std::max(width, 0.0));
    relayout();
}

void TextField::setHeight(double height) {
    if (autoSize_ != AutoSize::None || !std::isfinite(height) || height == box_.height())
        return;
    box_.setHeight(std::max(height, 0.0));
    // The height does not enter the layout, only how many lines are shown, so a repaint is enough.
    invalidate();
}

void TextField::setBackground(std::optional<Rgb> color) {
    background_ = color;
    invalidate();
}

void TextField::setBorder(std::optional<Rgb> color) {
    border_ = color;
    invalidate();
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        TextLayout::Options options{.wrap = wordWrap_, .emptyFormat = format_};
        // Otherwise the width stays unset, because `fitBox` is about to derive the box from the
        // text's own width.
        if (wordWrap_ || autoSize_ == AutoSize::None)
            options.width = box_.width() - 2 * GUTTER;
        layout_ = std::make_unique<TextLayout>(displayedRuns(), options);
    }
    return *layout_;
}

void TextField::relayout() {
    layout_.reset();
    if (autoSize_ != AutoSize::None)
        fitBox();
    invalidate();
}

void TextField::fitBox() {
    box_.setHeight(textHeight() + 2 * GUTTER);
    if (wordWrap_)
        return;
    // Negative when the text has grown. A box of 100 around a text of 56 shrinks by 40, so a
    // centred field moves right by 20 and a right-aligned one by 40, scaled because the box is in
    // the field's own units.
    const double shrink = box_.width() - (textWidth() + 2 * GUTTER);
    box_.rwidth() -= shrink;
    if (autoSize_ != AutoSize::Left)
        moveBy((autoSize_ == AutoSize::Center ? shrink / 2 : shrink) * scaleX(), 0);
}

double TextField::textWidth() const {
    return layout().size().width();
}

double TextField::textHeight() const {
    return layout().size().height();
}

int TextField::numLines() const {
    return layout().lineCount();
}

std::optional<QRectF> TextField::getCharBoundaries(int index) const {
    const auto box = layout().charBounds(index);
    return box ? std::optional(box->translated(GUTTER, GUTTER)) : std::nullopt;
}

void TextField::followLink(QPointF stagePoint) {
    const QPointF point = globalToLocal(stagePoint);
    // Counts on across the runs, since `getCharBoundaries` takes an index into the whole text. A
    // character without a box, such as a line break, gets an empty rectangle that contains no
    // point.
    int index = 0;
    for (const TextRun& run : runs_) {
        for (const int end = index + static_cast<int>(run.text.size()); index < end; ++index) {
            if (!run.href.isEmpty() && getCharBoundaries(index).value_or(QRectF()).contains(point)) {
                dispatchEvent(LinkEvent(run.href));
                return;
            }
        }
    }
}

QRectF TextField::paintBounds() const {
    const QRectF frame = background_ || border_ ? contentBounds() : QRectF();
    if (text_.isEmpty())
        return frame;
    const double first = layout().lineRect(0).height() * OVERHANG;
    const QRectF last = layout().lineRect(linesWithin(layout(), box_.height()) - 1);
    // Leaves room for marks above the first and below the last shown line: two lines of 16 reach
    // from -4 to 2 + 32 + 4 = 38. Without background and border `frame` is null and adds nothing.
    return frame | QRectF(QPointF(0, -first), QPointF(box_.width(), GUTTER + last.bottom() + last.height() * OVERHANG));
}

void TextField::paintContent(const PaintContext& context) {
    QPainter& painter = context.painter;
    if (background_)
        painter.fillRect(contentBounds(), rgba(*background_));
    if (border_) {
        painter.setPen(rgba(*border_));
        painter.setBrush(Qt::NoBrush);
        // Half a unit inside the edge, so that a line one unit wide lies within the box.
        painter.drawRect(contentBounds().adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.save();
    // Clips only text that is too wide, and to the paint bounds rather than the box, so that marks
    // reaching above or below it survive.
    if (GUTTER + textWidth() > box_.width())
        painter.setClipRect(paintBounds(), Qt::IntersectClip);
    layout().draw(painter, {GUTTER, GUTTER}, linesWithin(layout(), box_.height()));
    painter.restore();
}

} // namespace zelk
