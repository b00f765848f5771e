/*
 * Checks how table records are written to and read from data objects, and how end flags are put
 * into words. Writing is tested by comparing the whole object, so an extra key fails as surely as
 * a missing one.
 */
#include "board/model/vo/BoardSettingVO.h"
#include "board/model/vo/GamesResultVO.h"
#include "board/model/vo/PlayVO.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(TableRecords, WriteOnlyWhatIsSet) {
    PlayVO khan(PlayVO::ACT_U, 2);
    khan.uType = EndReason::U_KHAN;
    EXPECT_EQ(khan.toSFSObject(), (DataObject{{u"t"_s, Byte(6)}, {u"u"_s, Byte(2)}}));

    BoardSettingVO unlock;
    EXPECT_FALSE(unlock.isChanged());
    // Assigning even an empty password counts as a change, so it is written.
    unlock.password = QString();
    EXPECT_EQ(unlock.toSFSObject(), (DataObject{{u"d"_s, QString()}}));
}

TEST(TableRecords, NameTheWinnersOfATournamentAndTheirTitles) {
    // The names run parallel to the uids under o, so winners 11 and 10 become Mai and Lan, and 10
    // takes the second title.
    DataObject o{{u"c"_s, DataArray{QStringList{u"Lan"_s, u"Mai"_s}, IntList{3, -3}, u"log"_s, IntList{3, -3}}},
                 {u"o"_s, IntList{10, 11}},
                 {u"u"_s, IntList{11, 10}},
                 {u"f"_s, 1}};
    GamesResultVO result;
    result.fromSFSObject(o);
    EXPECT_EQ(result.logIds, QStringList{u"log"_s});
    EXPECT_EQ(result.winNames, (QStringList{u"Mai"_s, u"Lan"_s}));
    EXPECT_EQ(result.tourWinTrophy(10), u"Phó Bảng"_s);
    EXPECT_EQ(result.tourWinTrophy(12), QString());

    // A winner who did not play at the table is left out.
    GamesResultVO stray;
    stray.fromSFSObject(o.put(u"u"_s, IntList{12, 11}));
    EXPECT_EQ(stray.winUids, IntList{11});
    EXPECT_EQ(stray.winNames, QStringList{u"Mai"_s});
}

TEST(TableRecords, WordTheFlagsOfAGoingOut) {
    // 14 is 2 + 4 + 8 and gives three words; 65 is 64 + 1 and gives just the bare one.
    EXPECT_EQ(EndReason::makeStr(14), u"Ù Tròn, Đền, Khan"_s);
    EXPECT_EQ(EndReason::makeStr(65), u"Ù "_s);
}

} // namespace
} // namespace zelk
