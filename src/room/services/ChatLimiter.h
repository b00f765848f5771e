#pragma once

#include "platform/events/Scheduler.h"

namespace zelk {

/// Holds back a flood of chat: the longer a line, the longer the pause that it needs since the last one sent.
class ChatLimiter {
public:
    static constexpr int MAX_LENGTH = 156;

    /// A line that may go counts as sent.
    bool admit(const QString& text) {
        constexpr std::pair<qsizetype, Millis> limits[] = {{25, 800ms}, {50, 1s}, {100, 2s}, {MAX_LENGTH, 3s}};
        const Millis now = scheduler().now();
        const bool mayGo = std::ranges::any_of(
            limits, [&](const auto& limit) { return text.size() <= limit.first && now - lastSent_ >= limit.second; });
        if (mayGo)
            lastSent_ = now;
        return mayGo;
    }

private:
    Millis lastSent_ = 0ms;
};

} // namespace zelk
