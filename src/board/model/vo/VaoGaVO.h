#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// Each payer gives `amount` to the receiver. Both are player indexes, or the kitty.
struct Payment {
    static constexpr int KITTY = -1;
    /// The kind of everybody's payment into the kitty at the start.
    static constexpr int ANTE = 0;
    /// The kind of the price of a wrong accusation, which the client works out itself.
    static constexpr int BAT_BAO_SAI = 4;

    int tpe = ANTE;
    std::vector<int> frUidxs;
    int toUidx = KITTY;
    qint64 amount = 0;
};

/// The payments that a start or a play causes; it reads them from that message.
struct VaoGaVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    std::vector<Payment> payments;
};

} // namespace zelk
