#pragma once

#include "components/Buttons.h"
#include "components/PopupZelk.h"
#include "components/TextFields.h"
#include "room/components/AvatarView.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zelk {

/// One player of a ranking: rank, avatar, name and score. The whole row is the tap target.
class Top : public Sprite {
public:
    static constexpr QSizeF SIZE{289, 66};

    /// `icon` tells what the score counts.
    Top(int rank, int uid, const QString& name, qint64 score, Art icon);

    const int rank;
    const int uid;

    Child<Shape> hitArea{this};
    Child<TextField> txtRank{this, {.x = 0, .width = 46}};
    Child<AvatarView> avatar{
        this,
        make<AvatarView>(QSizeF(52, 52), 12, rank <= 3 ? AvatarView::Detail::Large : AvatarView::Detail::Small),
        {.x = 46, .y = 7}};
    /// A name too long for the row ends in "..".
    Child<TruncateTextField> txtName{
        this, {.x = 106, .y = 10, .width = 176, .css = "font=Avo;size=17;bold=true;color=0x472108"}};
    Child<Bitmap> icon{this, {.x = 106, .y = 37}};
    Child<TextField> txtScore{this, {.x = 128, .y = 35, .width = 154, .css = "font=Avo;size=16;color=0x8E1B14"}};
};

/// "Bảng Xếp Hạng": four top-10 lists, one a tab, and the player's own rank in the list on show.
class TopView : public PopupZelk {
public:
    enum Tab { topCoin, topExp, topCuoc, topWin, TAB_COUNT };

    TopView();

    /// The four lists of the "top" reply.
    void getdata(const QJsonObject& reply);
    /// The player's own ranks; the tab on show is written again.
    void getDataRank(const QJsonObject& reply);
    void showTop(int index, bool canLinkWeb = true);

    int idx() const { return idx_; }
    const std::vector<Top*>& rows() const { return rows_; }
    /// As it reads: "999+" for none, "..." for 0.
    static QString rankText(int rank);

    Child<ToggleButton> BtnDaiGia{this, Art{"ranking/btn_dai_gia"}, {.x = 160, .y = 44}};
    Child<ToggleButton> BtnLaoLang{this, Art{"ranking/btn_lao_lang"}, {.x = 305, .y = 44}};
    Child<ToggleButton> BtnThanhU{this, Art{"ranking/btn_thanh_u"}, {.x = 450, .y = 44}};
    Child<ToggleButton> BtnCaoThu{this, Art{"ranking/btn_cao_thu"}, {.x = 595, .y = 44}};
    Child<Bitmap> listBg{this, Art{"ranking/list_bg"}, {.x = 157, .y = 96}};
    Child<Sprite> list{this, {.x = 157, .y = 96}};
    Child<Bitmap> sidePanel{this, Art{"ranking/side_panel"}, {.x = -2, .y = 44}};
    Child<Bitmap> headline{this, {.y = 52}};
    Child<TextField> txtDesc{
        this, {.x = 6, .y = 190, .width = 140, .height = 130, .css = "font=Avo;size=14;color=0xFFF6DC;align=center"}};
    Child<TextField> lblMyRank{this,
                               {.x = 6,
                                .y = 330,
                                .width = 140,
                                .css = "font=UTM Avo;size=16;bold=true;color=0xFFE9A3;align=center",
                                .text = u"Hạng của bạn:"_s}};
    Child<TextField> txtMyRank{
        this, {.x = 6, .y = 356, .width = 140, .css = "font=UTM Avo;size=40;bold=true;color=0xFFFFFF;align=center"}};

    std::array<ToggleButton*, TAB_COUNT> tabs() const { return {BtnDaiGia, BtnLaoLang, BtnThanhU, BtnCaoThu}; }

    /// The lists by tab, best first: the most coins, experience, the biggest win of last week, the most wins.
    QJsonArray topCoinInfo;
    QJsonArray topExpInfo;
    QJsonArray topCuocInfo;
    QJsonArray topWinInfo;

private:
    std::array<QJsonArray*, TAB_COUNT> lists() { return {&topCoinInfo, &topExpInfo, &topCuocInfo, &topWinInfo}; }

    /// tb, te, t3, tc, tw; -1 until the reply comes.
    std::array<int, 5> myRankData_{-1, -1, -1, -1, -1};
    int idx_ = 0;
    std::vector<Top*> rows_;
};

} // namespace zelk
