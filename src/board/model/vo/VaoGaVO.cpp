/*
 * Appends one payment per entry of "g", in message order. Kind, receiver and amount must be
 * present, while absent payers give an empty list.
 */
#include "board/model/vo/VaoGaVO.h"

#include "board/model/vo/Wire.h"
#include "framework/QZUtils.h"

namespace zelk {

void VaoGaVO::fromSFSObject(const DataObject& o) {
    for (const DataObject& entry : wire::elements<DataObject>(o, u"g"_s))
        payments.push_back({.tpe = entry.require<Byte>(u"t"_s),
                            .frUidxs = QZUtils::byteArrayToIntVec(wire::optional<ByteList>(entry, u"f"_s)),
                            .toUidx = entry.require<Byte>(u"d"_s),
                            .amount = entry.require<qint64>(u"a"_s)});
}

} // namespace zelk
