/*
 * Journeys through the exchanged-money history against a sandboxed server. The fixture fills the
 * log before it dispatches the signal that opens the popup, so its tests start on a loaded first
 * page and reach the view through history. A typical check taps something, then compares the rows,
 * summed up by page(), and the last request to the logs route. The web fake can hold, fail or
 * replace replies, which lets the later tests decide when an answer arrives. The one test outside
 * the fixture needs the very first page to fail.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "exchangedmoney/ExchangedMoneyListView.h"
#include "exchangedmoney/OpenExchangedMoneyList.h"
#include "framework/Consts.h"
#include "platform/events/Scheduler.h"
#include "sandbox/features/CoinLogs.h"
#include "support/EconomyJourney.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace zelk {
namespace {

/// Seventy entries a minute apart, games and gift codes by turns; the history is open on the newest page.
struct HistoryJourney : testing::Test, EconomyJourney {
    HistoryJourney() {
        fillHistory(70);
        open();
    }

    // Has to be called again after a close, because history must be looked up anew to point at the
    // popup now showing. The zero wait lets the first page's reply arrive before the lookup.
    void open() {
        get<OpenExchangedMoneyListSignal>()->dispatch();
        wait(0ms);
        history = find<ExchangedMoneyListView>();
    }

    /// The notes of the rows shown, which name the entries.
    QStringList notes() const {
        QStringList shown;
        // The last word of a note is the entry's number, counted from 0 for the oldest, so seventy
        // entries run from 69 down to 0.
        for (const ExchangedMoneyItems* item : history->items())
            shown << item->txtNote->text().section(u' ', -1);
        return shown;
    }
    // Names only the first and the last row, as in 69..40, so a gap between them goes unseen. No
    // rows give a null string.
    QString page() const { return notes().isEmpty() ? QString() : notes().first() + u".."_s + notes().last(); }
    bool canGoBack() const { return history->btnBack->isEnabled(); }
    bool canGoNext() const { return history->btnNext->isEnabled(); }
    // Needs at least one request in the log, which the fixture's own opening provides.
    QJsonObject lastQuery() const { return sandbox.web.requests(u"logs"_s).back().json; }
    /// Whether the latest request's text has its keys in the order app, uid, the date, prev, next.
    bool lastQueryIsInOrder(const char* dateKey) const {
        // The raw body is matched because a parsed QJsonObject does not keep the order in which
        // the keys were written. The first arg() fills %1 with the uid and the second fills %2
        // with the date key; app may be negative, since -1 is sent when no filter is set.
        const QString pattern = uR"(^\{"app":-?\d+,"uid":%1,"%2":\d+,"prev":(true|false),"next":(true|false)\}$)"_s;
        return QRegularExpression(pattern.arg(player.uid).arg(QLatin1StringView(dateKey)))
            .match(QString::fromUtf8(sandbox.web.requests(u"logs"_s).back().http.body))
            .hasMatch();
    }

    ExchangedMoneyListView* history = nullptr;
};

TEST_F(HistoryJourney, PagesGoBackInTimeAndForwardAgainThirtyRowsAtATime) {
    // Seventy entries make pages of 30, 30 and 10 rows: 69..40, 39..10 and 9..0.
    EXPECT_EQ(page(), u"69..40"_s);
    EXPECT_TRUE(lastQueryIsInOrder("toDate"));
    EXPECT_FALSE(canGoBack());
    EXPECT_TRUE(canGoNext());
    EXPECT_FALSE(root()->btnMenu->isVisible());

    tap(history->btnNext);
    EXPECT_EQ(page(), u"39..10"_s);
    EXPECT_TRUE(lastQuery()[u"next"].toBool());
    EXPECT_TRUE(lastQueryIsInOrder("toDate"));
    EXPECT_TRUE(canGoBack() && canGoNext());
    tap(history->btnNext);
    EXPECT_EQ(page(), u"9..0"_s);
    EXPECT_FALSE(canGoNext());
    // The picker follows the first row shown. Six characters of the log id, from index 2, hold its
    // time as base-36 seconds, compared here as a local date.
    EXPECT_EQ(history->datePicker->selectedDate(),
              QDateTime::fromSecsSinceEpoch(history->items().front()->logId.mid(2, 6).toLongLong(nullptr, 36))
                  .toLocalTime()
                  .date());
    shot(u"ExchangedMoneyListView-oldest"_s);

    tap(history->btnBack);
    EXPECT_TRUE(lastQuery().contains(u"fromDate"));
    EXPECT_TRUE(lastQueryIsInOrder("fromDate"));
    EXPECT_EQ(page(), u"39..10"_s);
    EXPECT_TRUE(canGoBack() && canGoNext());
    tap(history->btnBack);
    EXPECT_EQ(page(), u"69..40"_s);
    // A full page of 30 came, so the button stays enabled although nothing newer exists; only the
    // next tap finds that out.
    EXPECT_TRUE(canGoBack());
    // Less than a page lies ahead: the newest page comes again, as a first page.
    tap(history->btnBack);
    EXPECT_EQ(page(), u"69..40"_s);
    EXPECT_FALSE(canGoBack());
    EXPECT_FALSE(lastQuery().contains(u"fromDate"));

    tap(history->btnClose);
    EXPECT_FALSE(ExchangedMoneyListView::isShow);
    EXPECT_TRUE(root()->btnMenu->isVisible());
}

TEST_F(HistoryJourney, TheFilterAsksForOneGameAndIsForgottenWhenTheHistoryOpensAgain) {
    tap(history->cb->defaultElement);
    shot(u"ExchangedMoneyListView-filter"_s);
    tap(history->cb->arrButton[3]);
    EXPECT_EQ(lastQuery()[u"app"].toInt(), 2);
    EXPECT_EQ(history->cb->defaultElement->textField->text(), u"Zelk"_s);
    // Games are the even entries, and 68 down to 10 in steps of two is again 30 rows.
    EXPECT_EQ(page(), u"68..10"_s);
    for (ExchangedMoneyItems* item : history->items())
        EXPECT_TRUE(item->btn_replay->isVisible());
    tap(history->btnNext);
    EXPECT_EQ(lastQuery()[u"app"].toInt(), 2);

    tap(history->btnClose);
    open();
    EXPECT_EQ(history->cb->defaultElement->textField->text(), u"Tất cả"_s);
    // The label alone would not prove the reset, so another page is asked for and its request must
    // carry -1.
    tap(history->btnNext);
    EXPECT_EQ(lastQuery()[u"app"].toInt(), -1);
}

TEST_F(HistoryJourney, APickedDayAsksUpToItsLastSecond) {
    tap(history->datePicker);
    settle();
    shot(u"ExchangedMoneyListView-calendar"_s);
    tap(history->datePicker->previousMonthButton());
    tap(history->datePicker->dayButton(15));
    settle();
    EXPECT_FALSE(history->datePicker->isOpen());
    const QDate picked = history->datePicker->selectedDate();
    EXPECT_EQ(picked.day(), 15);
    // The limit is 23:59:59 of the picked day read as UTC, whatever the machine's own time zone
    // is.
    EXPECT_EQ(lastQuery()[u"toDate"].toInteger(),
              QDateTime(picked, QTime(23, 59, 59), QTimeZone::utc()).toSecsSinceEpoch());
    EXPECT_FALSE(lastQuery()[u"next"].toBool());
    // Every entry is later than that day.
    EXPECT_TRUE(history->items().empty());
    // With no first row to follow, the picker keeps the day that was picked.
    EXPECT_EQ(history->datePicker->selectedDate(), picked);
}

TEST_F(HistoryJourney, OnlyTheLatestAnswerIsShownAndNoneAfterTheHistoryHasClosed) {
    sandbox.web.hold(u"logs"_s);
    tap(history->btnNext);
    wait(6s);
    tap(history->cb->defaultElement);
    tap(history->cb->arrButton[1]);
    // The first reply let go belongs to the Next tap, which the filter has overtaken, so the rows
    // must not change.
    sandbox.web.releaseOne(u"logs"_s);
    wait(0ms);
    EXPECT_EQ(page(), u"69..40"_s);
    // Now comes the filter's own reply: the odd entries, 69 down to 11, are 30 rows.
    sandbox.web.releaseOne(u"logs"_s);
    wait(0ms);
    EXPECT_EQ(page(), u"69..11"_s);

    tap(history->btnNext);
    wait(6s);
    tap(history->btnClose);
    sandbox.web.releaseOne(u"logs"_s);
    wait(0ms);
    EXPECT_FALSE(sees<ExchangedMoneyListView>());
    EXPECT_TRUE(root()->btnMenu->isVisible());
}

TEST_F(HistoryJourney, AFailedPageLeavesTheRowsAsTheyWere) {
    sandbox.web.fail(u"logs"_s);
    tap(history->btnNext);
    dismissDialog(u"Không load được dữ liệu từ server. Vui lòng thử lại sau"_s);
    // A reply with status OK but no list has to count as a failure too.
    sandbox.web.answer(u"logs"_s, QJsonObject{{u"status"_s, u"OK"_s}});
    tap(history->btnNext);
    dismissDialog(u"Không load được dữ liệu từ server. Vui lòng thử lại sau"_s);
    EXPECT_EQ(page(), u"69..40"_s);
    EXPECT_TRUE(canGoNext());
}

TEST_F(HistoryJourney, LinksOpenTheSiteAndTheCameraSavesThePicture) {
    // Row 0 is entry 69, a gift code; row 1 is entry 68, a game, which has a replay button.
    ExchangedMoneyItems* game = history->items()[1];
    tap(game->btn_replay);
    tap(history->txt_viewInWeb);
    EXPECT_EQ(platform.device.openedLinks,
              (QStringList{Consts::HomePage + u"replay?l="_s + game->logId, Consts::HomePage + u"bank"_s}));

    tap(history->btnSaveScreen);
    wait(0ms);
    ASSERT_EQ(platform.device.savedFiles.size(), 1);
    EXPECT_TRUE(platform.device.savedFiles[0].name.startsWith(u"Brontel"_s));
    EXPECT_TRUE(platform.device.savedFiles[0].name.endsWith(u". Version(1.0.0). Android.jpg"_s));
    // Without a photo library the picture is handed over as a named file; with one it goes to the
    // library and a dialog says so.
    platform.device.hasPhotoLibrary = true;
    tap(history->btnSaveScreen);
    wait(0ms);
    dismissDialog(u"Ảnh chụp màn hình đã được lưu vào phần"_s);
    EXPECT_EQ(platform.device.photoLibrary.size(), 1);
}

// The fixture cannot serve here, since its constructor would open the history before the route
// could be made to fail.
TEST(History, AFailedFirstPageOpensNothing) {
    EconomyJourney app;
    app.sandbox.web.fail(u"logs"_s);
    app.get<OpenExchangedMoneyListSignal>()->dispatch();
    app.wait(0ms);
    app.dismissDialog(u"Không lấy được danh sách lịch sử từ hệ thống"_s);
    EXPECT_FALSE(app.sees<ExchangedMoneyListView>());
}

} // namespace
} // namespace zelk
