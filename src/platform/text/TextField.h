#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/Markup.h"

namespace zelk {

class TextLayout;

/// Which edge stays put when the box follows its text. With word wrap only the height follows.
enum class AutoSize { None, Left, Center, Right };

/// A box of text, 100 x 100 at first, with a gutter of 2 inside its edges. Setting its size resizes the box.
/// Text is cut at the box's sides, and lines that start below it are left out; no line is ever cut in height.
/// Like any interactive object it takes the pointer, until `setMouseEnabled(false)`.
class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    explicit TextField(const TextFormat& format = {}, const QString& text = {});
    ~TextField() override;

    /// The text as it reads, without tags. Plain text is never taken for markup.
    const QString& text() const { return text_; }
    virtual void setText(const QString& text);
    void setHtmlText(const QString& markup);
    void appendText(const QString& text);
    /// In UTF-16 units, as all indexes here.
    int length() const { return static_cast<int>(text_.size()); }

    /// The format of text that is set from now on.
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& format);
    /// Formats the present text, and the text set from now on.
    void setTextFormat(const TextFormat& format);
    /// Formats only the characters from `begin` up to `end`.
    void setTextFormat(const TextFormat& format, int begin, int end);
    void setTextColor(Rgb color) { setTextFormat({.color = color}); }
    const RichText& runs() const { return runs_; }

    bool isWordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize mode);
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// A fill and a hairline for the whole box.
    void setBackground(std::optional<Rgb> color);
    void setBorder(std::optional<Rgb> color);

    /// The laid-out text, without the gutter; 0 x 0 when empty.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// The box of one character in the field's space; none for a line break or outside the text.
    std::optional<QRectF> getCharBoundaries(int index) const;

protected:
    QRectF contentBounds() const override { return {QPointF(), box_}; }
    QRectF paintBounds() const override;
    void paintContent(const PaintContext& context) override;

    /// What is laid out; an input shows something else than it holds.
    virtual RichText displayedRuns() const { return runs_; }
    const TextLayout& layout() const;
    void relayout();

private:
    void setRuns(RichText runs);
    void fitBox();
    void followLink(QPointF stagePoint);

    RichText runs_;
    QString text_;
    TextFormat format_;
    QSizeF box_{100, 100};
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    std::optional<Rgb> background_;
    std::optional<Rgb> border_;
    mutable std::unique_ptr<TextLayout> layout_;
    Connection linkListener_;
};

} // namespace zelk
