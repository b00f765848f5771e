/*
 * Turns keys, clipboard, input-method text and pointer presses into edits of the text that
 * `TextField` holds. Typed, pasted and composed text passes through `compose`, which filters it
 * with `allowed`; these edits and deletions end in `replaceSelection`, which dispatches the
 * change. `anchor_` and `caret_` are UTF-16 indexes into the held text, equal when nothing is
 * selected, while the layout also contains the preedit. Moves of the caret and changes of focus
 * end in `showCaret`, which restarts the blinking and corrects the scroll.
 */
#include "platform/text/InputField.h"

#include "platform/display/Stage.h"
#include "platform/events/Scheduler.h"
#include "platform/input/InputRouter.h"
#include "platform/text/TextLayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace zelk {
namespace {

constexpr Millis BLINK = 530ms;
constexpr double CARET_WIDTH = 1.5;
constexpr Rgb SELECTION = 0x4A90D9;

} // namespace

InputField::InputField(bool multiline) {
    setWordWrap(multiline);
    addEventListener(FocusEvent::FOCUS_IN, this, [this] { onFocusChanged(true); });
    addEventListener(FocusEvent::FOCUS_OUT, this, [this] { onFocusChanged(false); });
    // Leaving the stage counts as losing focus, so that the blinking and a running drag end there
    // too.
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { onFocusChanged(false); });
    addEventListener(MouseEvent::MOUSE_DOWN, this, &InputField::onPress);
}

void InputField::setText(const QString& text) {
    preedit_.clear();
    TextField::setText(text);
    // The base class skips the layout when the text is unchanged, but a dropped preedit must still
    // vanish from it.
    relayout();
    setSelection(length(), length());
}

void InputField::setEditable(bool editable) {
    editable_ = editable;
    showCaret();
}

void InputField::setDisplayAsPassword(bool on) {
    password_ = on;
    relayout();
    showCaret();
}

void InputField::setRestrict(const QString& characterClass) {
    refused_.reset();
    if (!characterClass.isEmpty())
        refused_.emplace(u"[^%1]"_s.arg(characterClass));
}

// Clamping keeps both indexes valid for the slicing elsewhere: (2, 5) in a text of length 3
// becomes (2, 3).
void InputField::setSelection(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
    showCaret();
}

RichText InputField::displayedRuns() const {
    // One bullet for each UTF-16 unit, so that indexes into the layout still fit the held text.
    const auto shown = [this](const QString& text) { return password_ ? QString(text.size(), u'•') : text; };
    const TextFormat& format = defaultTextFormat();
    if (preedit_.isEmpty())
        return {{shown(text()), format}};
    // The preedit is spliced in for display only: "abcd" with the caret at 2 and the preedit "x"
    // gives the runs "ab", "x" and "cd", while `text()` stays "abcd".
    return {{shown(text().left(caret_)), format},
            {shown(preedit_), format.with({.underline = true})},
            {shown(text().mid(caret_)), format}};
}

void InputField::onFocusChanged(bool focused) {
    focused_ = focused;
    if (!focused) {
        selecting_.cancelAll();
        preedit_.clear();
        relayout();
    }
    showCaret();
}

void InputField::onPress(const MouseEvent& event) {
    if (!editable_ || !stage())
        return;
    const int index = indexAt(event.stagePosition);
    setSelection(index, index);
    // Drops the listeners of an earlier press whose release never arrived here. The new ones sit
    // on the stage, so the drag goes on when the pointer leaves the field.
    selecting_.cancelAll();
    stage()->addEventListener(MouseEvent::MOUSE_UP, &selecting_, [this] { selecting_.cancelAll(); });
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, &selecting_, [this](const MouseEvent& move) {
        setSelection(anchor_, indexAt(move.stagePosition));
        if (anchor_ != caret_ && stage())
            stage()->input().claimPress();
    });
}

void InputField::edit(const KeyboardEvent& event) {
    // AltGr can arrive as Control with Alt, and the characters it types must not be taken for
    // shortcuts.
    const bool withControl =
        event.modifiers.testFlag(Qt::ControlModifier) && !event.modifiers.testFlag(Qt::AltModifier);
    if (withControl && useClipboard(event.key))
        return;
    if (const auto caret = caretAfter(event.key)) {
        setSelection(event.modifiers.testFlag(Qt::ShiftModifier) ? anchor_ : *caret, *caret);
    } else if (event.key == Qt::Key_Backspace || event.key == Qt::Key_Delete) {
        // With nothing selected, the neighbouring character is selected first and then deleted
        // like any selection. If the step does not move, `replaceSelection` returns without a
        // change event.
        if (anchor_ == caret_)
            anchor_ = layout().step(caret_, event.key == Qt::Key_Backspace ? -1 : 1);
        replaceSelection({});
    } else if (event.key == Qt::Key_Return) {
        if (isMultiline())
            compose(u"\n"_s);
    } else if (!withControl && !event.text.isEmpty() && event.text.front().category() != QChar::Other_Control) {
        compose(event.text);
    }
}

bool InputField::useClipboard(Qt::Key key) {
    switch (key) {
    case Qt::Key_A: setSelection(0, length()); return true;
    case Qt::Key_V: compose(QGuiApplication::clipboard()->text()); return true;
    case Qt::Key_C:
    case Qt::Key_X:
        // The shortcut still counts as handled, but a password never reaches the clipboard, and an
        // empty selection does not overwrite what is there.
        if (password_ || anchor_ == caret_)
            return true;
        QGuiApplication::clipboard()->setText(text().mid(std::min(anchor_, caret_), std::abs(anchor_ - caret_)));
        if (key == Qt::Key_X)
            replaceSelection({});
        return true;
    default: return false;
    }
}

std::optional<int> InputField::caretAfter(Qt::Key key) const {
    const QRectF caret = layout().caretAt(caret_);
    switch (key) {
    case Qt::Key_Left: return layout().step(caret_, -1);
    case Qt::Key_Right: return layout().step(caret_, 1);
    // Probes one caret height away from the caret's middle: with a height of 16 and a middle at
    // 24, Up looks at 8 and Down at 40.
    case Qt::Key_Up: return layout().indexAt(caret.center() - QPointF(0, caret.height()));
    case Qt::Key_Down: return layout().indexAt(caret.center() + QPointF(0, caret.height()));
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return length();
    default: return std::nullopt;
    }
}

void InputField::compose(const QString& commit, const QString& preedit) {
    preedit_ = preedit;
    // When nothing of the commit is allowed, the selection stays instead of being deleted.
    if (const QString text = allowed(commit); !text.isEmpty())
        replaceSelection(text);
    relayout();
    showCaret();
}

QString InputField::allowed(const QString& typed) const {
    // Composed first, so that a letter typed with separate combining marks is, where Unicode has a
    // single character for it, matched and counted as one.
    QString text = typed.normalized(QString::NormalizationForm_C);
    text.removeIf([this](QChar c) { return c.category() == QChar::Other_Control && !(c == u'\n' && isMultiline()); });
    if (refused_)
        text.remove(*refused_);
    // The selection is about to go, so its length is free again: a limit of 10 with 8 held and 3
    // selected leaves room for 5. A negative result, when the held text already exceeds the limit,
    // truncates to nothing.
    if (maxChars_ > 0)
        text.truncate(maxChars_ - length() + std::abs(anchor_ - caret_));
    // The cut may have split a surrogate pair; half of one is no character.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

void InputField::replaceSelection(const QString& inserted) {
    if (anchor_ == caret_ && inserted.isEmpty())
        return;
    const int start = std::min(anchor_, caret_);
    // The base version is called because the override would clear the preedit and put the caret at
    // the end. In "hello" with anchor 4 and caret 1, inserting "a" gives "hao" and the caret at 2.
    TextField::setText(QString(text()).replace(start, std::abs(anchor_ - caret_), inserted));
    const int end = start + static_cast<int>(inserted.size());
    setSelection(end, end);
    // Comes last, so that listeners see the new text and caret.
    dispatchEvent(Event(Event::CHANGE, true));
}

/// Lights the caret, and scrolls it into the box.
void InputField::showCaret() {
    // Restarting the timer keeps the caret lit right after each move or edit.
    blink_.cancel();
    caretLit_ = focused_ && editable_;
    if (caretLit_) {
        blink_ = scheduler().every(this, BLINK, [this] {
            caretLit_ = !caretLit_;
            invalidate();
        });
    }

    const QSizeF room = contentBounds().size().shrunkBy({GUTTER, GUTTER, GUTTER, GUTTER});
    const QRectF caret = layout().caretAt(focused_ ? caret_ + static_cast<int>(preedit_.size()) : 0);
    // Scrolls no further than needed to show `from` to `to`, and never past the end of the
    // content. With scroll 0, a caret from 120 to 121.5, content 130 and room 100, the result is
    // 21.5; content smaller than the room gives 0.
    const auto keepIn = [](double scroll, double from, double to, double content, double room) {
        return std::max(0.0, std::min({std::max(scroll, to - room), from, content - room}));
    };
    scroll_ = {keepIn(scroll_.x(), caret.left(), caret.left() + CARET_WIDTH, textWidth() + CARET_WIDTH, room.width()),
               isMultiline() ? keepIn(scroll_.y(), caret.top(), caret.bottom(), textHeight(), room.height()) : 0};
    if (!focused_)
        scroll_ = {};
    invalidate();
}

QPointF InputField::textOrigin() const {
    // Negative when the box is lower than the line: a box of 20 and a line of 24 give -2, for
    // which `paintBounds` then allows 4 more above and below.
    const double top = isMultiline() ? GUTTER : (contentBounds().height() - layout().caretAt(0).height()) / 2;
    return QPointF(GUTTER, top) - scroll_;
}

int InputField::indexAt(QPointF stagePoint) const {
    return layout().indexAt(globalToLocal(stagePoint) - textOrigin());
}

QRectF InputField::caretRect() const {
    const QRectF caret = layout().caretAt(caret_ + static_cast<int>(preedit_.size()));
    return caret.adjusted(0, 0, CARET_WIDTH, 0).translated(textOrigin());
}

QRectF InputField::paintBounds() const {
    // A single line keeps its tone marks even in a box that is lower than it.
    const double overhang = isMultiline() ? 0 : std::max(0.0, GUTTER - textOrigin().y());
    return contentBounds().adjusted(0, -overhang, 0, overhang);
}

void InputField::paintContent(const PaintContext& context) {
    QPainter& painter = context.painter;
    painter.save();
    painter.setClipRect(paintBounds(), Qt::IntersectClip);
    if (focused_) {
        // Filled character by character, since a selection may span lines; one without a box fills
        // nothing. Drawn before the text, so that the text stays on top.
        for (int index = std::min(anchor_, caret_); index < std::max(anchor_, caret_); ++index)
            painter.fillRect(layout().charBounds(index).value_or(QRectF()).translated(textOrigin()),
                             rgba(SELECTION, 0.4));
    }
    layout().draw(painter, textOrigin(), numLines());
    if (caretLit_)
        painter.fillRect(caretRect(), rgba(defaultTextFormat().color.value_or(0x000000)));
    painter.restore();
}

} // namespace zelk
