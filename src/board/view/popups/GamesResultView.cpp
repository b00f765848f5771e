/*
 * Builds the score table from a result record: a heading, a scrolling list with one row per game,
 * the player names above it and the totals below. Names, points and totals are matched by index,
 * so these lists must keep the same player order. Without a record or final points, only a short
 * text is set and the list stays without a source.
 */
#include "board/view/popups/GamesResultView.h"

#include "components/TxtFormat.h"
#include "framework/QZMsg.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

constexpr StaticText NO_SUMMARY = u"Hiện tại chưa có dữ liệu tổng kết.";

TextField* addText(Sprite* parent, const TextFormat& format, const QString& text, QRectF box) {
    auto* field = parent->addNew<TextField>(format, text);
    field->setPosition(box.topLeft());
    field->setSize(box.width(), box.height());
    field->setMouseEnabled(false);
    return field;
}

} // namespace

GameResultView::GameResultView(int gameNo, const IntList& data, QString logId) : logId(std::move(logId)) {
    txtGameNo->setText(u"Ván "_s + QString::number(gameNo));
    for (qsizetype i = 0; i < data.size(); ++i) {
        const TextFormat format{
            .font = u"UTM Avo"_s, .size = 15, .color = pointColor(data[i]), .align = TextAlign::Center};
        // Cells are 105 wide at steps of 110, which leaves 5 between them: the third runs from 323
        // to 428. The step equals GamesResultView::CELL_WIDTH, and the two must change together to
        // keep points under their names.
        points.push_back(addText(this, format, pointText(data[i]), {103 + 110.0 * i, 5, CellWidth, 25}));
    }
}

QString GameResultView::pointText(int point) {
    // NO_SCORE is a marker, not a score, and would otherwise print as a huge negative number.
    return point == NO_SCORE ? u"-"_s : QString::number(point);
}

GamesResultView::GamesResultView(std::shared_ptr<const GamesResultVO> vo)
    : PopupZelk(650, 420, u"Bảng Tính Điểm"_s), resultVo(std::move(vo)) {
    // Hidden, but its position and size still serve as the reference for the layout below.
    bgInner->setVisible(false);
    ViewUtils::alignCenterHor(msg, bgInner);
    // From here down each part is placed from the one above it: msg, bgName, sp, line, mark.
    // Moving a step ahead of the one it depends on would use a stale position, and build() comes
    // last because it reads bgName and line.
    msg->setY(bgInner->y() + 10);
    ViewUtils::alignCenterHor(bgName, bgInner);
    bgName->setY(msg->y() + msg->height() + 5);
    for (TextField* title : {thiSinh.get(), txtReplay.get()})
        title->setY(bgName->y() + (bgName->height() - title->textHeight()) / 2 - TextField::GUTTER);
    addDivider(X);
    sp->setSize(655, 225);
    ViewUtils::alignCenterHor(sp, bgInner);
    sp->setY(bgName->y() + bgName->height());
    bgScore->setPosition(sp->x(), sp->y());
    ViewUtils::alignCenterHor(line, bgInner);
    line->setY(sp->y() + sp->height() + 5);
    mark->setY(line->y() + 5);
    build();
}

// Takes x from the left edge of bgName and draws one unit before it. The constructor adds the
// divider before the first player, and build() adds one after each name.
void GamesResultView::addDivider(double x) {
    auto* divider = addNew<Bitmap>(Art{"tablepopups/result_divider"});
    divider->setPosition(bgName->x() + x - 1, bgName->y());
}

void GamesResultView::build() {
    const GamesResultVO* vo = resultVo.get();
    if (!vo || vo->finalPoint.isEmpty()) {
        msg->setText(QString(NO_SUMMARY));
        return;
    }
    // Tested before winNames, so a tournament without winners does not get the congratulation
    // text.
    if (vo->isNoOneWin()) {
        msg->setText(u"Không có ai đỗ trong kì thi này."_s);
    } else if (const std::optional<QStringList>& winners = vo->winNames) { // The end of a tournament.
        QStringList names;
        // Names are escaped because the text is set as HTML, where a "<" in a name would be read
        // as markup.
        for (const QString& name : *winners)
            names << u"<b><font color='#C00000'>%1</font></b>"_s.arg(QZMsg::escape(name));
        // GamesResultMediator replaces this with a personal text for someone who was at the table.
        msg->setHtmlText(u"Chúc mừng "_s + names.join(u", "_s) + u" đã đỗ."_s);
    } else {
        msg->setText(u"Số ván đã chơi: "_s + QString::number(vo->gameInfos.size()));
    }

    const Ref<Sprite> games = make<Sprite>();
    double y = 0;
    for (qsizetype game = 0; game < vo->gameInfos.size(); ++game) {
        const Ref<GameResultView> row =
            make<GameResultView>(static_cast<int>(game + 1), vo->gameInfos[game], vo->logIds.value(game));
        row->setY(y);
        y += row->height() + 5;
        games->addChild(row);
        rows.push_back(row);
    }
    sp->setSource(games);
    sp->setScrollDrag(true);
    sp->setHorizontalScrollPolicy(ScrollPolicy::Off);
    sp->update();

    const TextFormat nameFormat{
        .font = u"UTM Avo"_s, .size = 14, .color = 0x472108, .bold = true, .align = TextAlign::Center};
    for (qsizetype i = 0; i < vo->names.size(); ++i) {
        const double x = X + CELL_WIDTH * static_cast<double>(i);
        TextField* name = addText(this, nameFormat, vo->names[i], {x, 0, CELL_WIDTH, 0});
        name->setWordWrap(true);
        name->setAutoSize(AutoSize::Left);
        // The height is final only after wrapping and auto-sizing, so the vertical centring has to
        // come after both.
        name->setY(bgName->y() + (bgName->height() - name->height()) / 2);
        addDivider(x + CELL_WIDTH);
    }
    for (qsizetype i = 0; i < vo->finalPoint.size(); ++i) {
        const int total = vo->finalPoint[i];
        const TextFormat format{
            .font = u"UTM Avo"_s, .size = 15, .color = GameResultView::pointColor(total), .align = TextAlign::Center};
        // Uses the same y as the mark caption, which puts the totals on one line with it.
        addText(this, format, GameResultView::pointText(total), {X + CELL_WIDTH * i, line->y() + 5, CELL_WIDTH, 25});
    }
}

} // namespace zelk
