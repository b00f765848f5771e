#pragma once

#include "platform/Random.h"
#include "support/Journey.h"

#include <set>
#include <typeindex>

namespace zelk::soak {

/// Plays the client without sense: taps, drags, types and presses keys at random. It likes the controls that it has not
/// tapped yet, which takes it deeper than chance. It also signs in, sits down, deals and takes its seat in a tournament
/// now and then, because chance alone would seldom get it there.
class Monkey {
public:
    Monkey(Journey& app, Random& random) : app_(app), random_(random) {}

    void act();
    /// Puts the servers right, signs in afresh, and plays a game to its end. It is an error when that cannot be done.
    void proveThatAGameCanBePlayed();
    /// The classes of mediated views that it has come across, and those that it has not.
    QStringList viewsSeen() const;
    QStringList viewsNotSeen() const;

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
    void sitOrDeal();
    void openADoor();
    void look();
    void noteTheViews();

    QPointF anyPoint();
    QPointF pointOnAControl();
    /// Where it sits among the display list, which tells one button from another across visits.
    static QString placeOf(const DisplayObject* control);

    Journey& app_;
    Random& random_;
    std::set<std::type_index> seen_;
    std::set<QString> tapped_;
};

/// One of the items, by chance.
template <class Range>
const auto& anyOf(Random& random, const Range& items) {
    return *std::next(std::begin(items), random.between(0, static_cast<int>(std::size(items)) - 1));
}

} // namespace zelk::soak
