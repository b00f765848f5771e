/*
 * Carries frames between two End objects through a Wire they share, as scheduled tasks and not by
 * direct calls. Sending and closing each queue an entry for the peer's side and schedule one
 * delivery. Cutting or silencing clears the wire's network pointer, which turns pending deliveries
 * and later sends into nothing.
 */
#include "platform/gameserver/MemoryNetwork.h"

#include "platform/events/Scheduler.h"

#include <array>
#include <deque>

namespace zelk {

/// What joins the two ends of a link.
struct MemoryNetwork::Wire {
    struct Side {
        // Not owned. Null until the end is made, and again once it has closed or been told of a
        // break.
        End* end = nullptr;
        /// On their way to this side. No frame stands for the peer's closing.
        std::deque<std::optional<QByteArray>> arriving;
    };

    /// Null once the wire carries nothing any more.
    MemoryNetwork* network = nullptr;
    std::array<Side, 2> sides;
};

class MemoryNetwork::End : public Link {
public:
    static constexpr int CLIENT = 0;
    static constexpr int SERVER = 1;

    End(std::shared_ptr<Wire> wire, int side) : wire_(std::move(wire)), side_(side) { wire_->sides[side_].end = this; }
    ~End() override { End::close(); }

    void send(const QByteArray& frame) override { transmit(frame); }

    void close() override {
        // The closing queues behind the frames sent before it, so the peer gets those first. A
        // second close, such as the destructor's after an explicit one, finds `end` null and sends
        // nothing.
        transmit(std::nullopt);
        wire_->sides[side_].end = nullptr;
    }

    static void reportBreak(Wire::Side& side) {
        // Cleared before the signal, so an end hears of a break at most once.
        if (End* end = std::exchange(side.end, nullptr))
            end->broken.dispatch();
    }

private:
    void transmit(const std::optional<QByteArray>& frame) {
        if (!wire_->network || !wire_->sides[side_].end)
            return;
        const int peer = side_ == CLIENT ? SERVER : CLIENT;
        wire_->sides[peer].arriving.push_back(frame);
        scheduler().after(wire_->network, wire_->network->delay_, [wire = wire_, peer] {
            if (wire->network)
                deliverOldest(wire->sides[peer]);
        });
    }

    /// Taking the oldest keeps the order even when the delay has been shortened meanwhile.
    static void deliverOldest(Wire::Side& side) {
        // The queue can't be empty, as each entry has scheduled one task. If A is sent with a
        // delay of 50 ms and B right after it with 10 ms, the task at 10 ms delivers A and the one
        // at 50 ms delivers B.
        const std::optional<QByteArray> frame = std::move(side.arriving.front());
        side.arriving.pop_front();
        if (!frame)
            reportBreak(side);
        else if (side.end)
            side.end->frameReceived.dispatch(*frame);
    }

    std::shared_ptr<Wire> wire_;
    int side_;
};

MemoryNetwork::MemoryNetwork() = default;

MemoryNetwork::~MemoryNetwork() {
    // Ends may outlive the network; without this their next send would follow a dangling pointer.
    silence();
}

Ref<Link> MemoryNetwork::dial(const QString&, int) {
    const auto wire = std::make_shared<Wire>();
    if (reachable_) {
        wire->network = this;
        std::erase_if(wires_, [](const auto& other) { return other.expired(); });
        wires_.push_back(wire);
        scheduler().after(this, 0ms, [this, wire] { linkAccepted.dispatch(make<End>(wire, End::SERVER)); });
    } else {
        // This wire has no network, so what the caller sends meanwhile is dropped.
        scheduler().after(this, delay_, [wire] { End::reportBreak(wire->sides[End::CLIENT]); });
    }
    return make<End>(wire, End::CLIENT);
}

void MemoryNetwork::cut() {
    // These tasks don't look at the network pointer, so they still run after silence has cleared
    // it.
    for (const auto& wire : openWires())
        for (const int side : {End::CLIENT, End::SERVER})
            scheduler().after(this, 0ms, [wire, side] { End::reportBreak(wire->sides[side]); });
    silence();
}

void MemoryNetwork::silence() {
    for (const auto& wire : openWires())
        wire->network = nullptr;
}

std::vector<std::shared_ptr<MemoryNetwork::Wire>> MemoryNetwork::openWires() {
    std::vector<std::shared_ptr<Wire>> open;
    for (const auto& known : wires_)
        if (auto wire = known.lock())
            open.push_back(std::move(wire));
    return open;
}

void MemoryNetwork::setDelay(Millis delay) {
    delay_ = delay;
}

} // namespace zelk
