#pragma once

#include "platform/display/Stage.h"
#include "platform/events/SteppedScheduler.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace zelk {

class TextField;

/// The player could not have done what the test asked for. It ends the test, and tells why.
struct DriverError : std::runtime_error {
    explicit DriverError(const QString& problem) : std::runtime_error(problem.toStdString()) {}
};

/// A stage off screen, on stepped time, with the eyes and hands of a player. Points are in stage units.
/// Every action ends by running what it made due at once; anything slower takes `wait` or `waitUntil`.
class Driver {
public:
    explicit Driver(QSize window = {960, 620});

    Stage& stage() const { return *stage_; }
    SteppedScheduler& clock() { return clock_; }

    /// What is showing of class `T`, inside `within` if given, from back to front.
    template <class T>
    std::vector<T*> findAll(DisplayObject* within = nullptr) const {
        std::vector<T*> found;
        for (DisplayObject* object : showing(within))
            if (auto* typed = dynamic_cast<T*>(object))
                found.push_back(typed);
        return found;
    }

    template <class T>
    bool sees() const {
        return !findAll<T>().empty();
    }

    /// The frontmost `T` that is showing; it is an error when there is none.
    template <class T>
    T* find(DisplayObject* within = nullptr) const {
        const std::vector<T*> found = findAll<T>(within);
        if (found.empty())
            throw DriverError(u"No %1 is showing. %2"_s.arg(nameOf(typeid(T)), describeScreen()));
        return found.back();
    }

    /// Whether a text that is showing contains `text`; a failure lists those that are.
    testing::AssertionResult sees(const QString& text) const;
    QStringList texts(DisplayObject* within = nullptr) const;

    /// A point at which a tap reaches the object, or the control whose picture or caption it is: its middle, unless
    /// that is covered. None when it is hidden, disabled, off the canvas or covered all over.
    std::optional<QPointF> reach(DisplayObject* object) const;

    // These take the pointer to `reach(object)`, and it is an error when there is no such point.
    void hover(DisplayObject* object);
    void tap(DisplayObject* object);
    /// The frontmost caption within reach that reads `text`, or else one that contains it.
    void tap(const QString& text);
    template <class T>
    void tap() {
        tap(find<T>());
    }
    void tapAt(QPointF point);
    /// Slowly enough not to be a swipe.
    void drag(DisplayObject* object, QPointF to);
    void drag(DisplayObject* object, const DisplayObject* onto);
    void drag(QPointF from, QPointF to);
    void swipe(QPointF from, QPointF to);
    void wheel(DisplayObject* object, double notches);

    /// Into the input that has the focus; it is an error when none has.
    void type(const QString& text);
    /// Taps the input and types over what it holds.
    void type(DisplayObject* input, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void back() { press(Qt::Key_Back); }

    void wait(Millis span) { clock_.advance(span); }
    /// Steps frame by frame; it is an error when `holds` is still false after `limit`.
    void waitUntil(const std::function<bool()>& holds, Millis limit = 60s);
    /// Waits for the tweens that end by themselves.
    void settle();

    /// Saves the window as build/screens/`name`.png.
    void shot(const QString& name);

    /// A class as the code names it.
    static QString nameOf(std::type_index type);

private:
    std::vector<DisplayObject*> showing(DisplayObject* within) const;
    QPointF requireReach(DisplayObject* object) const;
    QString describeScreen() const;
    void stroke(QPointF from, QPointF to, Millis duration);

    SteppedScheduler clock_;
    Ref<Stage> stage_;
};

} // namespace zelk
