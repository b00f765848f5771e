/*
 * Puts a stage on the desktop through a Qt window and its backing store. Qt's mouse, touch, key
 * and input method events go to the stage's InputRouter, with positions converted to design units
 * on the way. In the other direction the stage's signals ask for frames, and paintFrame takes the
 * damage, paints it into the backing store and flushes it to the screen. Three units meet here:
 * design units, pixels, and the desktop's units, which differ from pixels by devicePixelRatio.
 */
#include "platform/display/Window.h"

#include "platform/display/Picture.h"
#include "platform/display/PixelMemory.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/text/InputField.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QScreen>
#include <QWindow>
#include <QtEvents>
#include <thread>

namespace zelk {

class Window::Surface : public QWindow, public Scope {
public:
    Surface(zelk::Window& window, QSize size) : window_(window), stage_(make<Stage>(size * devicePixelRatio())) {
        resize(size);
        setMinimumSize(size / 3);
        // requestUpdate defers the painting to a later UpdateRequest event, while frameDue below
        // paints before its dispatch returns.
        stage_->frameWanted.add(this, [this] { requestUpdate(); });
        stage_->frameDue.add(this, [this] { paintFrame(false); });
        stage_->addEventListener(FocusEvent::FOCUS_IN, this, &Surface::onInputChanged);
        stage_->addEventListener(FocusEvent::FOCUS_OUT, this, &Surface::onInputChanged);
    }

    // Cancels here because the Scope base is destroyed only after the members, among them the
    // stage that these listeners are attached to.
    ~Surface() override { cancelAll(); }

    Stage& stage() { return *stage_; }

    /// Drawn once the first frame is on the screen, which it would otherwise delay.
    void setIconLater(const Picture& icon) { pendingIcon_ = icon; }

    /// The buffer that frames are painted into is new memory, whose every page would cost the first frame a fault: it
    /// is made now, and the system backs it on another thread while the first frame is being prepared.
    void prepareBuffer() {
        store_.resize(size());
        // The paint device may only be used between beginPaint and endPaint; the empty region
        // marks nothing as about to be painted.
        store_.beginPaint(QRegion());
        if (const auto* buffer = dynamic_cast<const QImage*>(store_.paintDevice()))
            std::thread(populatePages, buffer->constBits(), buffer->sizeInBytes()).detach();
        store_.endPaint();
    }

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::UpdateRequest: paintFrame(false); return true;
        // Expose also arrives when the window becomes hidden, which paintFrame sees from
        // isExposed.
        case QEvent::Expose: paintFrame(true); return true;
        case QEvent::Leave: input().pointerLeave(); return true;
        case QEvent::InputMethod: return compose(static_cast<QInputMethodEvent&>(*event));
        case QEvent::InputMethodQuery: return describeInput(static_cast<QInputMethodQueryEvent&>(*event));
        default: return QWindow::event(event);
        }
    }

    // Only asks for a frame: paintFrame finds the new size by comparing and resizes the store and
    // the stage together.
    void resizeEvent(QResizeEvent*) override { requestUpdate(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        input().pointerMove(toStage(event->position()));
        showCursor();
    }

    void mousePressEvent(QMouseEvent* event) override {
        // The back button acts as a key press and then leaves at the next test, so it never
        // becomes a pointer press.
        if (event->button() == Qt::BackButton)
            input().keyDown(Qt::Key_Back);
        if (event->button() != Qt::LeftButton)
            return;
        // Text still being composed is committed before the press is routed, since the press may
        // move the focus to another field.
        QGuiApplication::inputMethod()->commit();
        input().pointerDown(toStage(event->position()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            input().pointerUp(toStage(event->position()));
        showCursor();
    }

    void wheelEvent(QWheelEvent* event) override {
        // Qt reports 120 for one notch of a common wheel, so 240 becomes 2 and a finer wheel's 60
        // becomes 0.5.
        input().wheel(toStage(event->position()), event->angleDelta().y() / 120.0);
    }

    // The event is left unaccepted, so that Qt goes on turning the first finger into the mouse.
    void touchEvent(QTouchEvent* event) override {
        event->ignore();
        if (event->pointCount() != 2)
            return;
        const QLineF span(event->point(0).position(), event->point(1).position());
        const QLineF lastSpan(event->point(0).lastPosition(), event->point(1).lastPosition());
        const QPointF centre = toStage(span.center());
        // The states of both fingers are combined, so the second finger landing begins the pinch
        // and either one lifting ends it. Updates carry the change since the last event, not since
        // the beginning: a span going from 100 to 110 gives 1.1. A last span of zero is skipped,
        // as it cannot be divided by.
        if (event->touchPointStates() & QEventPoint::Pressed)
            input().pinch(GestureEvent::Phase::Begin, centre, 1);
        else if (event->touchPointStates() & QEventPoint::Released)
            input().pinch(GestureEvent::Phase::End, centre, 1);
        else if (lastSpan.length() > 0)
            input().pinch(GestureEvent::Phase::Update, centre, span.length() / lastSpan.length());
    }

    void keyPressEvent(QKeyEvent* event) override {
        const Qt::Key key = keyOf(*event);
        // Holding a Back key down goes back once; other keys repeat.
        if (key != Qt::Key_Back || !event->isAutoRepeat())
            input().keyDown(key, event->modifiers(), event->text());
        onInputChanged();
    }

    void keyReleaseEvent(QKeyEvent* event) override { input().keyUp(keyOf(*event), event->modifiers()); }

private:
    InputRouter& input() { return stage_->input(); }
    /// From design units to the desktop's units, in which Qt gives positions.
    QTransform toWindow() const {
        // The left transform applies first: at a ratio of 2, a point that toPixels puts at pixel
        // 300 lies at 150 in the window.
        const double ratio = devicePixelRatio();
        return stage_->toPixels() * QTransform::fromScale(1 / ratio, 1 / ratio);
    }
    QPointF toStage(QPointF point) const { return toWindow().inverted().map(point); }

    Qt::Key keyOf(const QKeyEvent& event) {
        const auto key = static_cast<Qt::Key>(event.key());
        if (key == Qt::Key_Enter)
            return Qt::Key_Return;
        // Alt must be the only modifier for Left to mean Back, and Backspace means it only while
        // no input field has the focus, where it has text to delete.
        const bool isBack = (key == Qt::Key_Left && event.modifiers() == Qt::AltModifier) ||
                            (key == Qt::Key_Backspace && !input().focusedInput());
        return isBack ? Qt::Key_Back : key;
    }

    void showCursor() {
        if (cursor().shape() != input().cursor())
            setCursor(input().cursor());
    }

    // Being static, it is bound as a plain callable that takes no event, and key and composition
    // handling can call it directly.
    static void onInputChanged() { QGuiApplication::inputMethod()->update(Qt::ImQueryAll); }

    bool compose(const QInputMethodEvent& event) {
        // Vietnamese input methods put a mark on an earlier letter by replacing the text before the caret.
        if (InputField* field = input().focusedInput(); field && event.replacementLength() > 0) {
            // The replacement is given relative to the caret: with the caret at 5, a start of -1
            // and a length of 1 select the letter from 4 to 5.
            const int start = field->caretIndex() + event.replacementStart();
            field->setSelection(start, start + event.replacementLength());
            // With no committed text to take the place of the selection, a Delete key is sent to
            // the field instead.
            if (event.commitString().isEmpty())
                field->edit(KeyboardEvent(KeyboardEvent::KEY_DOWN, Qt::Key_Delete));
        }
        input().compose(event.commitString(), event.preeditString());
        onInputChanged();
        return true;
    }

    bool describeInput(QInputMethodQueryEvent& query) {
        const InputField* field = input().focusedInput();
        query.setValue(Qt::ImEnabled, field != nullptr);
        if (!field)
            return true;
        // Goes from the field's own coordinates through design units to the window's, where Qt
        // expects the caret rectangle.
        const QTransform toWindow = field->globalTransform() * this->toWindow();
        const Qt::InputMethodHints secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
        Qt::InputMethodHints hints = field->isPassword() ? secret : Qt::ImhNone;
        hints.setFlag(Qt::ImhPreferNumbers, field->softKeyboardType() == SoftKeyboard::Number);
        hints.setFlag(Qt::ImhEmailCharactersOnly, field->softKeyboardType() == SoftKeyboard::Email);
        query.setValue(Qt::ImHints, hints.toInt());
        query.setValue(Qt::ImEnterKeyType, field->returnKeyLabel());
        query.setValue(Qt::ImCursorRectangle, toWindow.mapRect(field->caretRect()));
        // A password never leaves the field: the input method gets empty text, and both positions
        // are 0 to agree with it.
        query.setValue(Qt::ImSurroundingText, field->isPassword() ? QString() : field->text());
        query.setValue(Qt::ImCursorPosition, field->isPassword() ? 0 : field->caretIndex());
        query.setValue(Qt::ImAnchorPosition, field->isPassword() ? 0 : field->selectionAnchor());
        return true;
    }

    void paintFrame(bool wasExposed) {
        // Until there is something to show, the window stays as the window system left it.
        if (!isExposed() || stage_->numChildren() == 0)
            return;
        const double ratio = devicePixelRatio();
        const QRect whole(QPoint(), size());
        // The stage's size is compared as well because the ratio can change while the window's
        // size does not: 800 by 600 is 800 by 600 pixels at ratio 1, but 1600 by 1200 at ratio 2.
        const bool isResized = store_.size() != size() || stage_->windowSize() != size() * ratio;
        if (isResized) {
            store_.resize(size());
            stage_->setWindowSize(size() * ratio);
        }

        // The backing store counts in the desktop's units, the stage in pixels.
        const auto scaled = [](const QRect& rect, double factor) {
            return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
        };
        std::vector<QRect> damage = stage_->takeDamage();
        // The first frame needs its own flag, because prepareBuffer has already given the store
        // its size and isResized may be false. The exchange stands first so that the flag is
        // cleared whatever isResized says. The damage has been taken by then even if it is
        // replaced, as Stage::paint requires.
        if (std::exchange(isBufferNew_, false) || isResized)
            damage = {scaled(whole, ratio)};
        QRegion changed;
        for (const QRect& area : damage)
            changed += scaled(area, 1 / ratio) & whole;
        if (!changed.isEmpty()) {
            store_.beginPaint(changed);
            auto& buffer = dynamic_cast<QImage&>(*store_.paintDevice());
            // Wraps the buffer's memory without copying it. The new image has a pixel ratio of 1,
            // so the stage paints in plain pixels; it must not be used after endPaint.
            QImage target(buffer.bits(), buffer.width(), buffer.height(), buffer.bytesPerLine(), buffer.format());
            // Each area is rounded outwards to whole desktop units and back, so that the painting
            // covers the region given to beginPaint. At ratio 2, pixels 3 to 8 become units 1 to
            // 4, and then pixels 2 to 8.
            for (const QRect& area : damage)
                stage_->paint(target, scaled(scaled(area, 1 / ratio), ratio) & target.rect());
            store_.endPaint();
        }
        // An exposed window may have lost its content on the screen, so all of the buffer is
        // flushed even when nothing was repainted.
        if (wasExposed || !changed.isEmpty())
            store_.flush(wasExposed ? whole : changed);
        if (!changed.isEmpty())
            window_.framePainted.dispatch();
        // The exchange leaves the picture null, so later frames skip this step.
        if (!pendingIcon_.isNull())
            setIcon(QPixmap::fromImage(std::exchange(pendingIcon_, {}).raster({128, 128})));
    }

    zelk::Window& window_;
    QBackingStore store_{this};
    // Declared after the store, so the stage is destroyed before it.
    Ref<Stage> stage_;
    Picture pendingIcon_;
    bool isBufferNew_ = true;
};

Window::Window(const QString& title, QSize size, const Picture& icon)
    : surface_(std::make_unique<Surface>(*this, size)) {
    surface_->setTitle(title);
    surface_->setIconLater(icon);
}

// Defined here because the unique_ptr needs the complete Surface to delete it.
Window::~Window() = default;

QSize Window::fitToScreen(QSize wanted) {
    // Leaves a tenth of the available space free. With 1920 by 1040 available the room is 1728 by
    // 936, and a wanted 1600 by 1200 shrinks to 1248 by 936.
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.9;
    return wanted.boundedTo(room) == wanted ? wanted : wanted.scaled(room, Qt::KeepAspectRatio);
}

Stage& Window::stage() {
    return surface_->stage();
}

void Window::show() {
    surface_->show();
    surface_->prepareBuffer();
}

void Window::setFullScreen(bool on) {
    // Turning it off gives a normal window, even if it was maximised before.
    surface_->setWindowState(on ? Qt::WindowFullScreen : Qt::WindowNoState);
}

} // namespace zelk
