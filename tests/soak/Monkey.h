#pragma once

#include "platform/Random.h"
#include "support/Journey.h"

#include <set>

namespace zelk::soak {

/// Plays the client without sense: taps, drags, types and presses keys at random. It also signs in and sits down now
/// and then, because chance alone would seldom get it to a table.
class Monkey {
public:
    Monkey(Journey& app, Random& random) : app_(app), random_(random) {}

    void act();
    /// Puts the servers right, signs in afresh, and plays a game to its end. It is an error when that cannot be done.
    void proveThatAGameCanBePlayed();
    /// The view classes that it has come across.
    QStringList viewsSeen() const { return {seen_.begin(), seen_.end()}; }

private:
    void tapAControl();
    void tapAnywhere();
    void dragSomething();
    void swipe();
    void turnTheWheel();
    void type();
    void pressAKey();
    void pause();
    void moveOn();
    void look();

    QPointF anyPoint();
    QPointF pointOnAControl();

    Journey& app_;
    Random& random_;
    std::set<QString> seen_;
};

/// One of the items, by chance.
template <class Range>
const auto& anyOf(Random& random, const Range& items) {
    return *std::next(std::begin(items), random.between(0, static_cast<int>(std::size(items)) - 1));
}

} // namespace zelk::soak
