#pragma once

#include <QStringList>

namespace zelk {

/// A queue of sound clips, played strictly in order and one at a time.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    virtual void play(const QStringList& urls) = 0;
    /// Empties the queue. The clip that is playing plays to its end.
    virtual void stopAll() = 0;
};

} // namespace zelk
