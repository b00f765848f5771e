#pragma once

#include "platform/text/TextField.h"

#include <QRegularExpression>

namespace zelk {

class KeyboardEvent;
class MouseEvent;

/// A text field that the user edits, with a caret, a selection, the clipboard and input methods. Each edit by the
/// user, and no other, dispatches a bubbling `Event::CHANGE`. A single line is centred in the box's height.
class InputField : public TextField {
public:
    explicit InputField(bool multiline = false);

    void setText(const QString& text) override;
    bool isMultiline() const { return isWordWrap(); }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    /// Limits what the user enters; 0 is no limit.
    void setMaxChars(int count) { maxChars_ = count; }
    /// The characters that the user may enter, as the body of a bracket expression: "0-9". Empty allows all.
    void setRestrict(const QString& characterClass);

    int selectionAnchor() const { return anchor_; }
    int caretIndex() const { return caret_; }
    void setSelection(int anchor, int caret);
    QRectF caretRect() const;

    bool acceptsFocus() const override { return editable_; }
    /// Does what a key does in a text input.
    void edit(const KeyboardEvent& event);
    /// Replaces the selection by what is allowed of `commit`, and shows `preedit` at the caret.
    void compose(const QString& commit, const QString& preedit = {});

protected:
    QRectF paintBounds() const override;
    void paintContent(const PaintContext& context) override;
    RichText displayedRuns() const override;

private:
    void onFocusChanged(bool focused);
    void onPress(const MouseEvent& event);
    bool useClipboard(Qt::Key key);
    std::optional<int> caretAfter(Qt::Key key) const;
    QString allowed(const QString& typed) const;
    void replaceSelection(const QString& text);
    void showCaret();
    int indexAt(QPointF stagePoint) const;
    QPointF textOrigin() const;

    bool editable_ = true;
    bool password_ = false;
    bool focused_ = false;
    bool caretLit_ = false;
    int maxChars_ = 0;
    int anchor_ = 0;
    int caret_ = 0;
    std::optional<QRegularExpression> refused_;
    QString preedit_;
    QPointF scroll_;
    Connection blink_;
    Scope selecting_;
};

} // namespace zelk
