#pragma once

#include <array>
#include <optional>

namespace zelk::rules {

/// What the player is told about a refused move.
struct MessageVO {
    enum Code {
        SELECT_CARD_INVALID,
        DANH_LAO,
        AN_LAO,
        CANT_HA,
        U_LAO,
        SELECT_ZELK_INVALID,
    };

    /// The texts by code, in UTF-8.
    static constexpr std::array ERRS{
        "Bạn phải chọn một quân để đánh",
        "Bạn không được đánh quân không hợp lệ",
        "Bạn không được phép ăn láo",
        "Không thể hạ với các quân bài được rút.",
        "Bạn không ù được",
        "Bạn phải chọn một zelk để hạ",
    };
};

/// Why a move is refused; empty when it is legal.
using Refusal = std::optional<MessageVO::Code>;

} // namespace zelk::rules
