#pragma once

#include "platform/Random.h"
#include "sandbox/ScriptedUser.h"
#include "support/Journey.h"

#include <set>
#include <typeindex>

namespace zelk::sandbox {
class Table;
}

namespace zelk::soak {

/// Plays the client without sense: taps, drags, types and presses keys at random. It likes the controls that it has not
/// tapped yet, which takes it deeper than chance. It also signs in, sits down, deals, takes its seat in a tournament,
/// lifts a meld, and closes and opens the client now and then, because chance alone would seldom get it there. Between
/// its moves the world changes as it can for a player: the way of paying, the tournament's level, the player's merit
/// and office, and what the photo gallery hands back.
class Monkey : public Scope {
public:
    Monkey(Journey& app, Random& random);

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
    void onDealing(sandbox::Table& table);
    void layDownAMeld();
    void changeTheWorld();
    void holdATournament();
    void beAskedToPlay();
    void loseACompanion();
    sandbox::ScriptedUser& stranger();
    void startAgain();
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
    /// The cards of the last hand that it was dealt with melds in it, which it lifts to lay them down.
    std::vector<int> melds_;
    /// Someone who watches the player's table and asks to play at it, or plays in the tournament.
    std::optional<sandbox::ScriptedUser> stranger_;
};

/// One of the items, by chance.
template <class Range>
const auto& anyOf(Random& random, const Range& items) {
    return *std::next(std::begin(items), random.between(0, static_cast<int>(std::size(items)) - 1));
}

} // namespace zelk::soak
