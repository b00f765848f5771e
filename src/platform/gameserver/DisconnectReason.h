#pragma once

namespace zelk {

/// Why a session with the game server ended. The numbers travel on the wire.
enum class DisconnectReason {
    /// The link broke for good, or a peer sent what cannot be read.
    Unknown = 0,
    /// The client asked for it.
    Manual = 1,
    Idle = 2,
    Kick = 3,
    Ban = 4,
};

} // namespace zelk
