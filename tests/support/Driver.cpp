/*
 * Plays the part of the user: it walks the display tree for what is showing, finds a point where a
 * tap would land, feeds pointer and key events to the stage's input, and steps the clock. Actions
 * on an object pass through `requireReach`, which turns a missing point into a `DriverError` that
 * quotes the screen. `find`, `texts` and the captions to tap all rest on the order in which
 * `showing` lists objects, back to front.
 */
#include "support/Driver.h"

#include "framework/QZTheme.h"
#include "platform/input/InputRouter.h"
#include "platform/text/InputField.h"
#include "platform/tween/Tween.h"

#include <QCoreApplication>
#include <QDir>
#include <cxxabi.h>

namespace zelk {
namespace {

// A parent is listed before its children, and children in their own order, which makes the last
// match the frontmost. A hidden or fully transparent object leaves out everything inside it as
// well.
void collectShowing(DisplayObject* object, std::vector<DisplayObject*>& found) {
    if (!object->isVisible() || object->alpha() <= 0)
        return;
    found.push_back(object);
    if (const auto* sprite = dynamic_cast<Sprite*>(object)) {
        for (DisplayObject* child : sprite->children())
            collectShowing(child, found);
    }
}

/// Who is meant to get a tap on `object`: pictures and inert captions leave it to the sprite around them.
DisplayObject* receiverOf(DisplayObject* object) {
    const bool takesTaps =
        dynamic_cast<Sprite*>(object) || (dynamic_cast<TextField*>(object) && object->isMouseEnabled());
    DisplayObject* receiver = takesTaps ? object : object->parent();
    // The walk goes on to the top, so the outermost ancestor that shuts the mouse off from its
    // children wins. For a caption in a button in a panel, where both shut it off, that is the
    // panel.
    for (Sprite* ancestor = object->parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->isMouseChildren())
            receiver = ancestor;
    }
    return receiver;
}

/// The middle of `box`, then a grid over it.
std::vector<QPointF> pointsOver(const QRectF& box) {
    constexpr int cells = 12;
    // The centre comes first, so the grid matters only when the middle is covered. A box 120 wide
    // is tried at 5, 15 and so on to 115: half a cell in, never on the edge.
    std::vector<QPointF> points{box.center()};
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column)
            points.push_back(box.topLeft() + QPointF(box.width() * (column + 0.5), box.height() * (row + 0.5)) / cells);
    }
    return points;
}

} // namespace

Driver::Driver(QSize window) : stage_(make<Stage>(window)) {
    QZTheme::defineFonts();
}

QString Driver::nameOf(std::type_index type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter. `zelk::Dialog`
    // comes out as `Dialog`.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return QString::fromUtf8(name.get()).remove(u"zelk::"_s);
}

std::vector<DisplayObject*> Driver::showing(DisplayObject* within) const {
    std::vector<DisplayObject*> found;
    // The walk starts at `within` and does not look at what is above it, so that is asked of
    // `isShowing` first.
    if (!within || within->isShowing())
        collectShowing(within ? within : stage_.get(), found);
    return found;
}

QStringList Driver::texts(DisplayObject* within) const {
    QStringList found;
    for (const TextField* field : findAll<TextField>(within)) {
        const auto* input = dynamic_cast<const InputField*>(field);
        // A password is left out, which also keeps it out of the errors, as they quote these
        // texts.
        if (!field->text().isEmpty() && !(input && input->isPassword()))
            found.append(field->text());
    }
    return found;
}

QString Driver::describeScreen() const {
    return u"The screen reads: "_s + texts().join(u" | "_s);
}

testing::AssertionResult Driver::sees(const QString& text) const {
    return testing::AssertionResult(!texts().filter(text).isEmpty()) << describeScreen().toStdString();
}

std::optional<QPointF> Driver::reach(DisplayObject* object) const {
    if (!object || !object->isShowing())
        return std::nullopt;
    const DisplayObject* receiver = receiverOf(object);
    const QRectF canvas(0, 0, stage_->stageWidth(), stage_->stageHeight());
    // Clipped to the canvas, so that an object partly outside is tried where it can be tapped. A
    // box from -40 to 60 becomes 0 to 60, with its middle at 30.
    const QRectF box = object->boundsIn(nullptr) & canvas;
    if (box.isEmpty())
        return std::nullopt;
    for (const QPointF point : pointsOver(box)) {
        const DisplayObject* hit = stage_->input().objectAt(point);
        // Something inside the object may take the hit, as when the point lies on a button's own
        // child.
        if (hit == receiver || object->contains(hit))
            return point;
    }
    return std::nullopt;
}

QPointF Driver::requireReach(DisplayObject* object) const {
    if (const auto point = reach(object))
        return *point;
    if (!object || !object->isShowing())
        throw DriverError(u"The object to be tapped is not showing. "_s + describeScreen());
    const DisplayObject* hit = stage_->input().objectAt(object->boundsIn(nullptr).center());
    throw DriverError(
        u"A tap on the %1 would go to a %2. %3"_s.arg(nameOf(typeid(*object)), nameOf(typeid(*hit)), describeScreen()));
}

void Driver::hover(DisplayObject* object) {
    stage_->input().pointerMove(requireReach(object));
    wait(0ms);
}

void Driver::tap(DisplayObject* object) {
    tapAt(requireReach(object));
}

void Driver::tap(const QString& text) {
    std::vector<TextField*> captions = findAll<TextField>();
    const auto reads = [&](const TextField* field) { return field->text().trimmed() == text; };
    const bool exact = std::ranges::any_of(captions, reads);
    // One exact match rules out all partial ones: with "OK" and "OK, later" on the screen, "OK"
    // means the first. Only without an exact match does containing the text suffice.
    std::erase_if(captions,
                  [&](const TextField* field) { return exact ? !reads(field) : !field->text().contains(text); });
    if (captions.empty())
        throw DriverError(u"Nothing reads \"%1\". %2"_s.arg(text, describeScreen()));

    // Searched from the front. If no caption can be reached, the frontmost is passed on all the
    // same, so that `requireReach` throws and tells what is in the way.
    const auto open = std::find_if(captions.rbegin(), captions.rend(), [this](TextField* f) { return reach(f); });
    tap(open != captions.rend() ? *open : captions.back());
}

void Driver::tapAt(QPointF point) {
    stage_->input().pointerMove(point);
    stage_->input().pointerDown(point);
    stage_->input().pointerUp(point);
    wait(0ms);
}

void Driver::drag(DisplayObject* object, QPointF to) {
    drag(requireReach(object), to);
}

void Driver::drag(DisplayObject* object, const DisplayObject* onto) {
    drag(object, onto->boundsIn(nullptr).center());
}

void Driver::drag(QPointF from, QPointF to) {
    stroke(from, to, 800ms);
}

void Driver::swipe(QPointF from, QPointF to) {
    stroke(from, to, 80ms);
}

// Drags and swipes differ only in speed: ten steps of 80 ms against ten of 8 ms. The pause after
// each move lets the client see the pointer travel.
void Driver::stroke(QPointF from, QPointF to, Millis duration) {
    constexpr int steps = 10;
    stage_->input().pointerMove(from);
    stage_->input().pointerDown(from);
    for (int step = 1; step <= steps; ++step) {
        stage_->input().pointerMove(from + (to - from) * step / steps);
        wait(duration / steps);
    }
    stage_->input().pointerUp(to);
    wait(0ms);
}

void Driver::wheel(DisplayObject* object, double notches) {
    hover(object);
    // The pointer may not be at the object's middle, as `hover` takes whatever point was within
    // reach.
    stage_->input().wheel(stage_->input().pointerPosition(), notches);
    wait(0ms);
}

void Driver::type(const QString& text) {
    if (!stage_->input().focusedInput())
        throw DriverError(u"No input has the focus to take \"%1\". %2"_s.arg(text, describeScreen()));
    // Split by code point, not by UTF-16 unit, so a character made of a surrogate pair arrives
    // whole.
    for (const char32_t character : text.toUcs4())
        stage_->input().compose(QString::fromUcs4(&character, 1));
    wait(0ms);
}

void Driver::type(DisplayObject* input, const QString& text) {
    tap(input);
    const InputField* field = stage_->input().focusedInput();
    // The old text is selected and deleted first, or the new would be added to it. If the tap gave
    // no input the focus, `type` below throws.
    if (field && !field->text().isEmpty()) {
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
    }
    type(text);
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    stage_->input().keyDown(key, modifiers);
    stage_->input().keyUp(key, modifiers);
    wait(0ms);
}

void Driver::waitUntil(const std::function<bool()>& holds, Millis limit) {
    const Millis end = clock_.now() + limit;
    // The condition is tested before the time, so one that already holds costs no time, and one
    // that comes true right at the limit still counts.
    while (!holds()) {
        if (clock_.now() >= end)
            throw DriverError(u"Waited %1 ms in vain. %2"_s.arg(limit.count()).arg(describeScreen()));
        wait(Scheduler::FRAME);
    }
}

void Driver::settle() {
    waitUntil([] { return !Tween::isAnyRunning(); });
}

void Driver::shot(const QString& name) {
    // The executable is build/<preset>/tests/zelk-tests.
    const QDir screens(QCoreApplication::applicationDirPath() + u"/../../screens"_s);
    const QString path = screens.filePath(name + u".png"_s);
    if (!screens.mkpath(u"."_s) || !stage_->render().save(path))
        throw DriverError(u"Cannot write "_s + path);
}

} // namespace zelk
