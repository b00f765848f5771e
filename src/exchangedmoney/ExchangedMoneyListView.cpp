/*
 * Shows the coin history a page at a time and drives its paging. Every history request goes
 * through request, whose reply passes onReply and parse to display; the first page, handed to the
 * view's constructor, enters at display. display sets the two arrows, keeps the rows newest first
 * and notes the times of the first and last row, from which the next Back or Next request starts.
 * Requests are numbered, so that a reply overtaken by a newer request is dropped. Rows size
 * themselves in their constructor, and showRows stacks them by that height.
 */
#include "exchangedmoney/ExchangedMoneyListView.h"

#include "components/Colors.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"
#include "room/signals/ShellSignals.h"

#include <QBuffer>
#include <QTimeZone>

namespace zelk {
namespace {

constexpr Art BTN_REPLAY{"economy/btn_replay"};
constexpr Art BTN_REPLAY_DIS{"economy/btn_replay_dis"};
constexpr Art BTN_CAMERA{"economy/btn_screenshot"};
constexpr Art BTN_CAMERA_DOWN{"economy/btn_screenshot_down"};
// A reply with more rows than this tells display that another page follows, and one surplus row is
// dropped.
constexpr int PAGE = 30;
constexpr double ROW_HEIGHT = 50;
constexpr double NOTE_PADDING = 18;
constexpr double HEAD_TOP = 84;
constexpr double HEAD_HEIGHT = 28;
constexpr Rgb RULE = 0xC9A66B;
constexpr Rgb HEAD_GROUND = 0x7A1712;
const QString CELL_FONT = u"Tahoma"_s;
/// The hours that the server's clock is ahead of UTC in the names of screenshots.
constexpr qint64 SERVER_ZONE = 7 * 3600;

TextFormat cellFormat(TextAlign align, Rgb color = Colors::INK) {
    return {.font = CELL_FONT, .size = 16, .color = color, .align = align};
}

// Leaves 4 on either side: a column of 100 at x 20 gives a field 92 wide at 24. The width is set
// before the text, which wraps to it; the caller places the cell vertically once its height is
// known.
void fill(TextField* cell, const TextFormat& format, const QString& text, double x, double width) {
    cell->setDefaultTextFormat(format);
    cell->setWordWrap(true);
    cell->setMouseEnabled(false);
    cell->setWidth(width - 8);
    cell->setText(text);
    cell->setAutoSize(format.align == TextAlign::Left ? AutoSize::Left : AutoSize::Center);
    cell->setX(x + 4);
}

// An entry that does not name the player keeps an empty cell instead of a 0. A gain gets its plus
// here; zero and losses go on unchanged.
QString signedDots(const QString& trade) {
    if (trade.isEmpty())
        return {};
    const qint64 value = trade.toLongLong();
    return value > 0 ? u"+"_s + QZUtils::insertDots(value) : QZUtils::insertDots(value);
}

/// The last second of the day, in UTC.
qint64 endOfDay(QDate day) {
    return QDateTime(day, QTime(23, 59, 59), QTimeZone::utc()).toSecsSinceEpoch();
}

QDate localDay(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().date();
}

DatePicker::Style pickerStyle() {
    const TextFormat format{.font = u"Avo"_s, .size = 16, .color = Colors::INK, .bold = true};
    return {.field = format,
            .calendar = format.with({.size = 18}),
            .fieldGround = 0xFFFBF0,
            .ground = 0xF6EDD7,
            .edge = 0xA8741E,
            .head = 0x7A1712,
            .headText = 0xFFF6DC,
            .picked = 0xB3261E,
            .pickedText = 0xFFF6DC,
            .otherMonth = 0xB9A88A};
}

} // namespace

ExchangedMoneyItems::ExchangedMoneyItems(const ExchangedMoneyData& row)
    : logId(row.logId), btn_replay(this, make<ImageButton>(Picture(BTN_REPLAY), Picture(BTN_REPLAY_DIS))) {
    // x runs along the columns: each `x += CELLS[n]` moves it past the column just filled before
    // the next one is placed.
    double x = 0;
    fill(txtTime, cellFormat(TextAlign::Center), row.time, x, CELLS[0]);
    fill(txtNote, cellFormat(TextAlign::Left), row.note, x += CELLS[0], CELLS[1]);
    const bool gains = !row.trade.isEmpty() && row.trade.toLongLong() > 0;
    fill(txtTrade, cellFormat(TextAlign::Center, gains ? Colors::GREEN : Colors::RED), signedDots(row.trade),
         x += CELLS[1], CELLS[2]);
    fill(txtTotal, cellFormat(TextAlign::Center),
         row.total.isEmpty() ? QString() : QZUtils::insertDots(row.total.toLongLong()), x += CELLS[2], CELLS[3]);
    x += CELLS[3];

    // It is the note that can raise the row: one 60 high gives 78, one of 45 keeps 50.
    const double height = txtNote->height() > ROW_HEIGHT ? txtNote->height() + NOTE_PADDING : ROW_HEIGHT;
    // Centred once the row's height is known, so this has to follow all four fills.
    for (TextField* cell : {txtTime.get(), txtNote.get(), txtTrade.get(), txtTotal.get()})
        cell->setY((height - cell->height()) / 2);
    btn_replay->setPosition(x + (CELLS[4] - btn_replay->width()) / 2, (height - btn_replay->height()) / 2);
    // App 0 belongs to no game, so there is nothing to replay.
    btn_replay->setVisible(row.app != 0);

    auto* rules = addNew<Shape>();
    const QPen pen = stroke(1, RULE);
    double rule = 0;
    // Stops before the last column, so that lines stand between columns but not at the right edge.
    for (size_t cell = 0; cell + 1 < CELLS.size(); ++cell) {
        rule += CELLS[cell];
        rules->graphics().drawLine({rule, 4}, {rule, height - 4}, pen);
    }
    // The half unit puts a pen 1 wide exactly between height and height + 1, the unit that h adds
    // below.
    rules->graphics().drawLine({0, height + 0.5}, {WIDTH, height + 0.5}, pen);
    h = height + 1;
}

void ExchangedMoneyItemMediator::onRegister() {
    addClickListener(view()->btn_replay, [this] {
        if (ldrModel_->isCanLinkWeb())
            platform().device->openLink(Consts::HomePage + u"replay?l="_s + view()->logId);
    });
}

ExchangedMoneyListView::ExchangedMoneyListView(std::vector<ExchangedMoneyData> rows)
    : firstPage(std::move(rows)),
      btnBack(this, make<ImageButton>(Picture(BTN_BACK), Picture(BTN_BACK_DIS)), {.x = 20, .y = 18}),
      btnNext(this, make<ImageButton>(Picture(BTN_NEXT), Picture(BTN_NEXT_DIS)), {.x = 70, .y = 18}),
      datePicker(this, make<DatePicker>(pickerStyle()), {.x = 520, .y = 23}),
      btnSaveScreen(this, make<ButtonDown>(Picture(BTN_CAMERA), Picture(BTN_CAMERA_DOWN)), {.x = 800, .y = 18}) {
    isShow = true;
    // app belongs to the mediator's class, not to one history, so the filter of the last visit is
    // cleared here.
    ExchangedMoneyListMediator::app = -1;
    // In the order of app's numbers, from 0 for other to 3 for Gavrin, with "all" ahead of them.
    for (const QString& caption : {u"Tất cả"_s, u"Khác"_s, u"Vorn"_s, u"Zelk"_s, u"Gavrin"_s})
        cb->addChildBnt(caption);
    txt_viewInWeb->setButtonMode(true);

    heads->addNew<Shape>()->graphics().drawRect({20, HEAD_TOP, ExchangedMoneyItems::WIDTH, HEAD_HEIGHT},
                                                rgba(HEAD_GROUND));
    double x = 20;
    const QStringList captions{u"Thời gian"_s, u"Ghi Chú"_s, u"Thay đổi"_s, u"Số dư"_s, u"Xem lại"_s};
    for (int cell = 0; cell < captions.size(); ++cell) {
        auto* caption = heads->addNew<TextField>(
            TextFormat{.font = u"Avo"_s, .size = 16, .color = Colors::CREAM, .bold = true, .align = TextAlign::Center},
            captions[cell]);
        caption->setMouseEnabled(false);
        caption->setSize(ExchangedMoneyItems::CELLS[cell], caption->textHeight() + 4);
        caption->setPosition(x, HEAD_TOP + (HEAD_HEIGHT - caption->height()) / 2);
        x += ExchangedMoneyItems::CELLS[cell];
    }
    scroll->setSize(ExchangedMoneyItems::WIDTH + 12, LIST_HEIGHT);
    scroll->setHorizontalScrollPolicy(ScrollPolicy::Off);
    scroll->setScrollDrag(true);
    scroll->setSource(list_);
}

void ExchangedMoneyListView::showRows(const std::vector<Ref<ExchangedMoneyItems>>& rows) {
    // The old rows leave both the display list and items_ before the new ones are stacked; an
    // empty `rows` just clears the list.
    list_->removeChildren();
    items_.clear();
    double y = 0;
    for (const Ref<ExchangedMoneyItems>& row : rows) {
        row->setY(y);
        y += row->h;
        list_->addChild(row);
        items_.push_back(row);
    }
    scroll->setVerticalScrollPosition(0);
    scroll->update();
}

void ExchangedMoneyListMediator::onRegister() {
    addClickListener(view()->btnClose, &ExchangedMoneyListMediator::close);
    // Next asks for entries up to the oldest row shown, Back for those from the newest row on;
    // display keeps both times.
    addClickListener(view()->btnNext, [this] {
        request(Request::Next, ExchangedMoneyApiData::toDate(app, uid(), epochNext, false, true));
    });
    addClickListener(view()->btnBack, [this] {
        request(Request::Back, ExchangedMoneyApiData::fromDate(app, uid(), epochBack, true, false));
    });
    // A picked day counts up to its last second and starts a fresh first page.
    view()->datePicker->addEventListener(Event::CHANGE, this, [this] {
        request(Request::FirstPage,
                ExchangedMoneyApiData::toDate(app, uid(), endOfDay(view()->datePicker->selectedDate()), false, false));
    });
    // app is set first, since the request body carries it.
    view()->cb->picked.add(this, [this](int filter) {
        app = filter;
        request(Request::Filter, ExchangedMoneyApiData::toDate(app, uid(), ExchangedMoneyApiData::now(), false, false));
    });
    addClickListener(view()->txt_viewInWeb, [this] {
        view()->setHiddenComboxDown();
        if (ldrModel_->isCanLinkWeb())
            platform().device->openLink(Consts::HomePage + u"bank"_s);
    });
    addClickListener(view()->btnSaveScreen, &ExchangedMoneyListMediator::saveScreen);
    // A press anywhere but on the combo box folds its list.
    view()->addEventListener(MouseEvent::MOUSE_DOWN, this, [this](const MouseEvent& event) {
        if (!view()->cb->contains(event.targetObject()))
            view()->setHiddenComboxDown();
    });
    // The first page takes the same path as later replies, so the arrows are set from the start.
    display(Request::FirstPage, view()->firstPage);
    visibleChanged_->dispatch(false);
}

void ExchangedMoneyListMediator::onRemove() {
    // However the history leaves the screen, the buttons that it covered come back.
    ExchangedMoneyListView::isShow = false;
    visibleChanged_->dispatch(true);
}

void ExchangedMoneyListMediator::close() {
    view()->setHiddenComboxDown();
    modal_->hide(view());
}

int ExchangedMoneyListMediator::uid() const {
    // Request bodies carry the id as a number, while parse compares it as text; an id that is no
    // number gives 0.
    return me_->uid.toInt();
}

void ExchangedMoneyListMediator::request(Request kind, const QByteArray& body, bool showsLoading) {
    if (showsLoading)
        loading_->show();
    view()->setHiddenComboxDown();
    // If request 5 is overtaken by 6, the reply to 5 is ignored and the loading sign stays until 6
    // is answered.
    const int id = ++latest_;
    api_->getLichSuList(body, {this,
                               [this, kind, id](const ApiReply& reply) {
                                   if (id == latest_)
                                       onReply(kind, reply.json);
                               },
                               [this, id] {
                                   // The check comes before hide, or an old failure would take
                                   // away the sign of the newer request.
                                   if (id != latest_)
                                       return;
                                   loading_->hide();
                                   dialog_->show(u"Không load được dữ liệu từ server. Vui lòng thử lại sau"_s);
                               }});
}

void ExchangedMoneyListMediator::onReply(Request kind, const QJsonValue& reply) {
    loading_->hide();
    std::optional<std::vector<ExchangedMoneyData>> rows = ParseExchangedMoneyData::parse(reply, me_->uid);
    // Without a list in the reply the page already shown stays, with its epochs and arrows.
    if (!rows) {
        dialog_->show(u"Không load được dữ liệu từ server. Vui lòng thử lại sau"_s);
        return;
    }
    visibleChanged_->dispatch(false);
    display(kind, std::move(*rows));
}

void ExchangedMoneyListMediator::display(Request kind, std::vector<ExchangedMoneyData> rows) {
    // 30 rows are a whole page with nothing beyond; 31 mean there is more.
    const bool isFull = std::ssize(rows) > PAGE;
    if (kind == Request::Back) {
        view()->btnNext->setDisable(false);
        view()->btnBack->setDisable(!isFull);
        if (std::ssize(rows) < PAGE) {
            // Fewer than a page lie ahead: the newest page is shown instead.
            listHistory_.clear();
            view()->showRows({});
            // Sent as FirstPage, so its reply does not come back into this branch, however few
            // rows it has. It runs without the loading sign.
            request(Request::FirstPage,
                    ExchangedMoneyApiData::toDate(app, uid(), ExchangedMoneyApiData::now(), false, false), false);
            return;
        }
        if (isFull)
            rows.erase(rows.begin());
        // A Back reply comes oldest first; the list is kept newest first.
        std::reverse(rows.begin(), rows.end());
    } else {
        // In this branch just a Next page enables Back; a first page or a changed filter starts
        // with it disabled.
        view()->btnBack->setDisable(kind != Request::Next);
        view()->btnNext->setDisable(!isFull);
        if (isFull)
            rows.pop_back();
    }

    listHistory_ = std::move(rows);
    std::vector<Ref<ExchangedMoneyItems>> items;
    // Returns before front and back are read, which an empty list does not have; epochNext and
    // epochBack keep their values.
    if (listHistory_.empty()) {
        view()->showRows(items);
        return;
    }
    epochNext = listHistory_.back().epoch();
    epochBack = listHistory_.front().epoch();
    const QDate firstDay = localDay(epochBack);
    // Paging moves the picker to the day of the newest row. A filter does so if the picked day
    // lies before that day, and a first page leaves the picker alone.
    if (kind == Request::Next || kind == Request::Back ||
        (kind == Request::Filter && view()->datePicker->selectedDate() < firstDay))
        view()->datePicker->setSelectedDate(firstDay);
    for (const ExchangedMoneyData& row : listHistory_)
        items.push_back(make<ExchangedMoneyItems>(row));
    view()->showRows(items);
}

void ExchangedMoneyListMediator::saveScreen() {
    Device& device = *platform().device;
    // Once granted, saveScreen runs again from the top; a refusal ends it without a message.
    if (!device.hasPermission(Permission::PhotoLibrary)) {
        device.requestPermission(Permission::PhotoLibrary, {this, [this](bool granted) {
                                                                if (granted)
                                                                    saveScreen();
                                                            }});
        return;
    }
    Stage* stage = contextView()->stage();
    const QImage picture = contextView()->toImage(1, QRectF(0, 0, stage->stageWidth(), stage->stageHeight()));
    // Where the device can add to the photo library the work ends here; otherwise a JPEG goes to
    // saveFile.
    if (device.canAddToPhotoLibrary()) {
        device.addToPhotoLibrary(picture);
        dialog_->show(u"Ảnh chụp màn hình đã được lưu vào phần \"Hình Ảnh\""_s);
        return;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 85);
    // The shift goes in before the time is read as UTC, so the name tells the server's hour
    // whatever zone the device is in: a server time of 0 reads 7:00.
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(ldrModel_->serverTime() + SERVER_ZONE, QTimeZone::utc());
    // Numbers are not padded, so minute 5 reads "5". The last two strings go in with one call, so
    // that a "%" mark within the version would not be filled again.
    const QString name = u"Brontel%1.%2.%3.%4.%5.%6. Version(%7). %8.jpg"_s.arg(clock.date().year())
                             .arg(clock.date().month())
                             .arg(clock.date().day())
                             .arg(clock.time().hour())
                             .arg(clock.time().minute())
                             .arg(clock.time().second())
                             .arg(QZUtils::getVersion(), QZUtils::isAndroid() ? u"Android"_s : u"IOS"_s);
    device.saveFile(jpeg, name, {});
}

} // namespace zelk
