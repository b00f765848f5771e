#pragma once

#include "sandbox/Feature.h"
#include "sandbox/table/Table.h"

namespace zelk::sandbox {

/// Fills the tables of the lobby with bots. Their games are only for show, as a variable of the room: no card is dealt
/// until a person comes.
class Crowd : public Feature {
public:
    /// Of every table that the crowd has locked.
    static constexpr QStringView PASSWORD = u"1234";

    explicit Crowd(Sandbox& sandbox);

private:
    void populate(Place room);
    void stir();
    void showAsPlaying(Table& table, bool isPlaying);
    void release(Table& table);

    std::map<Place, Table*> staged_;
};

} // namespace zelk::sandbox
