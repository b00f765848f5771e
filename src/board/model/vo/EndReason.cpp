/*
 * Puts the flags of a going-out into words. They follow the order of the table, not of the bits: 6
 * (2 + 4) gives "Ù Tròn, Khan".
 */
#include "board/model/vo/EndReason.h"

#include "framework/StaticText.h"

#include <QStringList>

namespace zelk::EndReason {

QString makeStr(int flags) {
    constexpr std::pair<int, StaticText> WORDS[] = {
        {U_TRON, u"Tròn"}, {U_DEN, u"Đền"}, {U_KHAN, u"Khan"}, {U_THONG, u"Thông"}, {U_DONG_HOA, u"Đồng Hoa"},
    };
    QStringList words;
    for (const auto& [flag, word] : WORDS)
        if (flags & flag)
            words << word;
    return u"Ù "_s + words.join(u", ");
}

} // namespace zelk::EndReason
