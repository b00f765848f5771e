/*
 * Draws the ranking popup from data that is stored first and drawn later. getdata() keeps the raw
 * lists and getDataRank() the own ranks; showTop() then builds the rows, headline, description and
 * rank text for one tab. The tab index selects the list, texts, pictures and highlighted button,
 * and idx_ remembers it so that ranks arriving later are written for the tab on show.
 */
#include "room/view/ranking/TopView.h"

#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"

#include <QJsonArray>

namespace zelk {
namespace {

/// The keys of the lists in the "top" reply, by tab, and of the own ranks.
constexpr std::array<QStringView, TopView::TAB_COUNT> LIST_KEYS{u"tb", u"te", u"tc", u"tw"};
constexpr std::array<QStringView, 5> RANK_KEYS{u"tb", u"te", u"t3", u"tc", u"tw"};
constexpr int SHOWN = 10;
constexpr int PER_COLUMN = 5;

// Indexed by TopView::Tab, as are LIST_KEYS, tabs() and lists(); their orders must stay the same.
constexpr std::array<StaticText, TopView::TAB_COUNT> DESCRIPTIONS{
    u"Bảng xếp hạng 10 Game Thủ có số Bảo cao nhất.",
    u"Bảng xếp hạng 10 Game Thủ có điểm kinh nghiệm cao nhất.",
    u"Bảng xếp hạng 10 Game Thủ có cước ù to nhất tuần trước.",
    u"Bảng xếp hạng 10 Game Thủ có số trận thắng nhiều nhất trong tuần.",
};

/// Tab 2's description where web links are allowed: it leads to the page where players sign up.
constexpr StaticText SIGN_UP = u"Bảng xếp hạng 10 Game Thủ có cước ù to nhất tuần trước. Đăng ký tham gia";

/// Gold, silver and bronze for the podium; brown for the others.
TextFormat rankFormat(int rank) {
    constexpr std::array<Rgb, 3> PODIUM{0xF2B630, 0xC9CED6, 0xD0813C};
    // Ranks start at 1, so rank 3 reads PODIUM[2]; a rank of 0 would read before the array.
    if (rank <= 3)
        return {.font = u"UTM Avo"_s, .size = 45, .color = PODIUM[rank - 1], .bold = true, .align = TextAlign::Center};
    return {.font = u"UTM Avo"_s, .size = 25, .color = 0x7B4A24, .bold = true, .align = TextAlign::Center};
}

} // namespace

Top::Top(int rank, int uid, const QString& name, qint64 score, Art icon) : rank(rank), uid(uid) {
    this->icon->setPicture(icon);
    // The transparent rectangle covers all of SIZE, so that the gaps between the texts belong to
    // the row too.
    hitArea->graphics().drawRect(QRectF(QPointF(), SIZE), Qt::transparent);
    txtRank->setDefaultTextFormat(rankFormat(rank));
    txtRank->setText(QString::number(rank));
    // The field is cut to its text height before it is centred, because podium digits have size 45
    // and the others 25.
    txtRank->setHeight(txtRank->textHeight() + 2 * TextField::GUTTER);
    txtRank->setY((SIZE.height() - txtRank->height()) / 2);
    if (rank <= 3)
        txtRank->setFilters({BevelFilter{.distance = 2,
                                         .highlightAlpha = 0.8,
                                         .shadowColor = 0x5A3A08,
                                         .shadowAlpha = 0.8,
                                         .blurX = 2,
                                         .blurY = 2}});
    txtName->setText(name);
    txtScore->setText(QZUtils::insertCommas(score));
    avatar->setUser(uid);
}

TopView::TopView() : PopupZelk(735, 480, u"Bảng Xếp Hạng"_s) {
    txtDesc->setWordWrap(true);
}

// Rows on screen stay as they are until showTop() runs again; a missing key leaves that tab's list
// empty.
void TopView::getdata(const QJsonObject& reply) {
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        *lists()[tab] = reply.value(LIST_KEYS[tab]).toArray();
}

void TopView::getDataRank(const QJsonObject& reply) {
    // A missing or non-numeric rank becomes 0, which reads "...".
    for (std::size_t i = 0; i < RANK_KEYS.size(); ++i)
        myRankData_[i] = reply.value(RANK_KEYS[i]).toInt(0);
    txtMyRank->setText(rankText(myRankData_[idx_]));
}

QString TopView::rankText(int rank) {
    if (rank == -1)
        return u"999+"_s;
    return rank == 0 ? u"..."_s : QString::number(rank);
}

void TopView::showTop(int index, bool canLinkWeb) {
    for (Top* row : rows_)
        row->removeFromParent();
    rows_.clear();

    idx_ = index;
    txtMyRank->setText(rankText(myRankData_[index]));
    headline->setPicture(Art{"ranking/headline_" + std::to_string(index)});
    headline->setX(sidePanel->x() + (sidePanel->width() - headline->width()) / 2);
    if (index == topCuoc && canLinkWeb) {
        // Both values go into a single arg() call, so a percent sign in the address is not taken
        // for a placeholder.
        const QString page = QZMsg::escape(Consts::HomePage + u"forums/30"_s);
        txtDesc->setHtmlText(
            u"<a href='%1' target='_blank'>%2 Đăng ký tham gia <font color='#FFD75E'><b>tại đây</b></font>.</a>"_s.arg(
                page, DESCRIPTIONS[index]));
    } else {
        txtDesc->setText(DESCRIPTIONS[index]);
    }

    const QJsonArray& entries = *lists()[index];
    for (int k = 0; k < std::min<int>(SHOWN, entries.size()); ++k) {
        // An entry holds uid, name and score: "17|An|2500" gives player 17, named An, with 2500.
        const QStringList fields = entries[k].toString().split(u'|');
        // A short entry names nobody.
        if (fields.size() < 3)
            continue;
        const auto row = make<Top>(k + 1, fields[0].toInt(), fields[1], fields[2].toLongLong(),
                                   Art{"ranking/score_icon_" + std::to_string(index)});
        const int column = k / PER_COLUMN;
        const int line = k % PER_COLUMN;
        row->setPosition(Top::SIZE.width() * column, Top::SIZE.height() * line);
        list->addChild(row);
        rows_.push_back(row);
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        tabs()[tab]->setSelected(tab == index);
}

} // namespace zelk
