/*
 * Checks the rows and titles shown when a game is summed up. The fixture fills a summary for three
 * players, each test then sets the way the game ended and any details on the players, and the rows
 * are flattened to text for comparison. Rows come ranked, whereas titles are asked for by player
 * index.
 */
#include "board/view/SumUpRows.h"

#include "board/support/BareTable.h"

namespace zelk {
namespace {

using namespace test;

using Lines = std::vector<std::string>;

/// Minh Anh, Lan and Hùng, of whom Lan has won the most experience and Minh Anh and Hùng are level.
class SumUpRows : public testing::Test {
protected:
    QZPlayer& player(int index) { return *table.board().players.at(index); }

    // Joins name, mark, remarks, losses and chat line with bars, so an empty field still shows as
    // a gap between two bars.
    Lines lines() {
        Lines all;
        for (const SumUpRow& row : makeSumUpRows(summary, table.board()))
            all.push_back(
                QStringList{row.name, row.mark, row.normal + row.win, row.loss, row.chatLine}.join(u'|').toStdString());
        return all;
    }

    std::vector<SumUpTitle> titles() {
        const std::vector<SumUpRow> rows = makeSumUpRows(summary, table.board());
        return {titleFor(rows, 0), titleFor(rows, 1), titleFor(rows, 2)};
    }

    void SetUp() override {
        // The hands left over count 2 for Lan and 5 + 6 = 11 for Hùng, the marks seen when the
        // game ends on points.
        summary.cardHolders = {cards("As Kh"), cards("2c"), cards("5d 6d")};
        summary.changeExps = {1, 4, 1};
        summary.changeCoins = {-1000, 2850, -2000};
        summary.debtCoins = {0, 0, 0};
    }

    BareTable table{{.players = 3}};
    SumUpVO summary;
};

TEST_F(SumUpRows, ByPointsRankByExperienceAndListThoseWhoLeft) {
    summary.endType = EndReason::NORMAL;
    summary.debtCoins[2] = 500;
    summary.disNames = {u"Mai"_s};
    summary.disChangeCoins = {-4000};
    // Giving melds to these two leaves Minh Anh as the one without any, who is marked Móm instead
    // of with points.
    player(1).zelks = player(2).zelks = melds("9s 9c 9d");
    EXPECT_EQ(lines(), (Lines{"Lan|2|||Lan về nhất", "Minh Anh|Móm|||", "Hùng|11|Không đủ Bảo để trả. ||",
                              "Mai|--||Không tham gia ván chơi|"}));
    EXPECT_EQ(titles(), (std::vector{SumUpTitle::NoMeld, SumUpTitle::First, SumUpTitle::Last}));
}

TEST_F(SumUpRows, AGoingOutIsPaidByAllOrByOne) {
    // End types are flags joined by OR: the general going out plus its particular kind.
    summary.endType = EndReason::U_NORMAL | EndReason::U_TRON;
    summary.ga = 12'000;
    EXPECT_EQ(lines(), (Lines{"Lan|Ù|Ù Tròn, ăn Gà 12.000. ||Lan Ù Tròn", "Minh Anh|--||Bị Ù Tròn. |",
                              "Hùng|--||Bị Ù Tròn. |"}));
    EXPECT_EQ(titles(), (std::vector{SumUpTitle::Last, SumUpTitle::WentOut, SumUpTitle::Last}));

    summary.endType = EndReason::U_NORMAL | EndReason::U_DEN;
    // Names the one who pays for the others. Minh Anh's row then carries the kitty of 12.000,
    // still set from above, and Hùng's has just the short remark.
    summary.uDenOrBaoUid = player(0).uid().toInt();
    player(1).numEatCards = 3;
    EXPECT_EQ(lines(), (Lines{"Lan|Ù|Ăn 3 cây, Ù Đền. ||Lan Ù Đền",
                              "Minh Anh|--||Bị ăn 3 cây, bị Ù Đền, đền Gà 12.000. |", "Hùng|--||Bị Đền. |"}));
}

TEST_F(SumUpRows, AnExposureNamesTheCulpritAndTheWrongAccusations) {
    summary.endType = EndReason::BAO;
    summary.uDenOrBaoUid = player(2).uid().toInt();
    // Wrong accusations are counted on the player, not in the summary, and get a remark without
    // changing the mark.
    player(0).numBatBaoSai = 2;
    EXPECT_EQ(lines(), (Lines{"Lan|--|||", "Minh Anh|--||Bắt báo sai 2 lần. |", "Hùng|Báo||Bị Báo. |Hùng bị Báo"}));
}

} // namespace
} // namespace zelk
