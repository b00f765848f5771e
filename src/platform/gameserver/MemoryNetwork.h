#pragma once

#include "platform/Literals.h"
#include "platform/gameserver/Link.h"

namespace zelk {

/// A network inside the process, on the scheduler's time: whatever address is dialled, the link arrives here.
class MemoryNetwork : public Dialer, public LinkListener, public Scope {
public:
    MemoryNetwork();
    ~MemoryNetwork() override;

    Ref<Link> dial(const QString& host, int port) override;

    /// Breaks the open links. Frames on their way are lost, and both ends are told.
    void cut();
    /// The open links carry nothing from now on, and neither end is told.
    void silence();
    /// How long a frame travels on the links dialled from now on, and on the open ones.
    void setDelay(Millis delay);
    /// While false, dialling fails.
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    class End;
    struct Wire;

    std::vector<std::shared_ptr<Wire>> openWires();

    std::vector<std::weak_ptr<Wire>> wires_;
    Millis delay_ = 0ms;
    bool reachable_ = true;
};

} // namespace zelk
