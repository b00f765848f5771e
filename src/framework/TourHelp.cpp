/*
 * Builds the tournament help as rich text, once, when the program initialises its globals.
 * `section` turns a heading and its items into markup, `page` strings the sections of one level
 * together, and `roundsPage` fills in what the first two levels share. The results are three pages
 * in `TOURHELP`, in the order of the levels, and a short glossary in `TOURHELPEXPLAIN`.
 */
#include "framework/QZMsg.h"

namespace zelk::QZMsg {
namespace {

/// A bold heading and its items.
QString section(const QString& title, const QStringList& items) {
    // The join closes one item and opens the next, and the pattern supplies the outer pair: items
    // a and b give `<li>a</li><li>b</li>`. An empty list still gives one empty item. Both
    // arguments go in with one `arg` call, so a percent sign followed by a digit in the title is
    // not taken for a place marker.
    return u"<b>%1</b><li>%2</li>"_s.arg(title, items.join(u"</li><li>"_s));
}

// The text goes into the markup unescaped, so it may hold tags of its own but no bare angle
// brackets.
QString red(const QString& text) {
    return u"<font color='#A01A10'><b>%1</b></font>"_s.arg(text);
}

/// What sets one level apart; the rules of play are those of every tournament table.
struct Level {
    // The pages name these members in designated initialisers, which must follow the order of
    // declaration; move a member here and they no longer compile.
    QStringList time;
    QStringList entrants;
    QStringList format;
    QString fee;
    QString balance;
    QStringList prizes;
};

// The rules of play are written out here, so a change to them reaches all three pages. Fee and
// balance are single lines, wrapped as lists of one to suit `section`.
QString page(const Level& level) {
    return section(u"Thời gian:"_s, level.time) + section(u"Đối tượng tham gia:"_s, level.entrants) +
           section(u"Hình thức thi:"_s, level.format) +
           section(u"Luật thi đấu:"_s,
                   {u"Bài được xếp tự động; thí sinh vẫn có thể tự xếp lại bài của mình."_s,
                    u"Mỗi lượt đánh có "_s + red(u"15 giây"_s) + u"; hết giờ, máy sẽ đánh thay."_s,
                    u"Thí sinh được xếp chỗ lại ở mỗi kỳ thi, không ai chọn được phòng thi."_s,
                    u"Không chơi nuôi gà; luật ù và tái zelk theo luật chung của khu thi."_s,
                    u"Mức cược là "_s + red(u"1.000 Điểm"_s) + u"; Điểm chỉ dùng trong kỳ thi, không trừ vào Bảo."_s}) +
           section(u"Lệ phí:"_s, {level.fee}) + section(u"Số dư tối thiểu:"_s, {level.balance}) +
           section(u"Giải thưởng:"_s, level.prizes);
}

// This string and the two after it must stay above `TOURHELP`: globals of one source file are
// initialised from top to bottom, and `roundsPage` reads them while `TOURHELP` is being built.
const QString OPENING_HOURS = u"Hằng ngày, theo giờ mở thi ghi trên bảng thi ở sảnh."_s;
const QString WINDOWS =
    u"Trong giờ thi, cứ vài phút lại mở một lượt báo danh; hết lượt, các thí sinh đã báo danh được xếp bàn."_s;
const QString RANDOM_ROOMS = u"Thí sinh được xếp ngẫu nhiên vào các phòng thi, mỗi phòng bốn người."_s;

/// The first two levels differ only in who enters, the titles and the prizes.
QString roundsPage(const QString& entrants, const QString& first, const QString& second, const QStringList& prizes) {
    // `first` is the title for passing all three rounds, `second` the one for the runner-up of the
    // last round.
    return page({.time = {OPENING_HOURS, WINDOWS},
                 .entrants = {entrants},
                 .format = {u"Thi "_s + red(u"3 kỳ"_s) + u", mỗi kỳ là một bài thi."_s, RANDOM_ROOMS,
                            u"Mỗi phòng thi chỉ "_s + red(u"một người đỗ"_s) + u": người nhiều Điểm nhất."_s,
                            u"Đỗ cả ba kỳ được danh hiệu "_s + red(first) +
                                u"; người về nhì ở kỳ cuối được danh hiệu "_s + red(second) + u"."_s},
                 .fee = u"Báo khi báo danh; chỉ bị trừ khi bạn được xếp bàn."_s,
                 .balance = u"Số Bảo để vào khu thi, cộng với lệ phí."_s,
                 .prizes = prizes});
}

} // namespace

// The levels form a ladder: the title won on one page is the entry condition on the next. The
// titles are typed out in both places and again among the prizes, so change them together.
const QStringList TOURHELP{
    roundsPage(u"Mọi người chơi có đủ Bảo để vào khu thi."_s, u"Cử Nhân"_s, u"Tú Tài"_s,
               {red(u"Cử Nhân"_s) + u": 500.000 Bảo và 100 Điểm xếp hạng, cùng quyền dự Thi Hội."_s,
                red(u"Tú Tài"_s) + u": 200.000 Bảo và 50 Điểm xếp hạng."_s}),
    roundsPage(u"Người chơi đã đỗ "_s + red(u"Cử Nhân"_s) + u" ở kỳ Thi Hương."_s, u"Tiến Sỹ"_s, u"Phó Bảng"_s,
               {red(u"Tiến Sỹ"_s) + u": 2.000.000 Bảo và 300 Điểm xếp hạng, cùng suất dự Thi Đình."_s,
                red(u"Phó Bảng"_s) + u": 800.000 Bảo và 150 Điểm xếp hạng."_s}),
    page({.time = {u"Theo lịch của ban tổ chức, báo trước trên bảng thi."_s,
                   u"Thí sinh vào "_s + red(u"phòng báo danh"_s) + u" trước giờ xếp bàn và chờ ở đó."_s},
          .entrants = {u"Người chơi có suất Thi Đình, tức là đã đỗ "_s + red(u"Tiến Sỹ"_s) + u"."_s},
          .format = {u"Số người báo danh quyết định vòng đầu tiên: "_s + red(u"vòng loại"_s) + u", "_s +
                         red(u"tứ kết"_s) + u", "_s + red(u"bán kết"_s) + u" hoặc "_s + red(u"chung kết"_s) + u"."_s,
                     u"Các vòng diễn ra vào những ngày liên tiếp, mỗi ngày một vòng."_s,
                     u"Mỗi bàn "_s + red(u"hai người"_s) +
                         u" nhiều Điểm nhất được vào vòng sau; những người còn lại vào danh sách dự bị."_s,
                     u"Bàn chung kết phong "_s + red(u"Trạng Nguyên"_s) + u", "_s + red(u"Bảng Nhãn"_s) + u", "_s +
                         red(u"Thám Hoa"_s) + u" và "_s + red(u"Hoàng Giáp"_s) + u" theo thứ tự Điểm."_s},
          .fee = u"Không mất lệ phí."_s,
          .balance = u"Không đòi hỏi số dư tối thiểu."_s,
          .prizes = {red(u"Trạng Nguyên"_s) + u": 10.000.000 Bảo và 1.000 Điểm xếp hạng."_s,
                     red(u"Bảng Nhãn"_s) + u": 5.000.000 Bảo và 600 Điểm xếp hạng."_s,
                     red(u"Thám Hoa"_s) + u": 3.000.000 Bảo và 400 Điểm xếp hạng."_s,
                     red(u"Hoàng Giáp"_s) + u": 1.500.000 Bảo và 250 Điểm xếp hạng."_s}}),
};

// The adjacent literals join into one string before `_s` applies. Line feeds part the entries
// here, not list items.
const QString TOURHELPEXPLAIN = u"<b>* Bài thi:</b> là một ván bài.\n"
                                "<b>* Phòng thi:</b> gồm bốn thí sinh, trong đó một người đỗ.\n"
                                "<b>* Kỳ thi:</b> gồm nhiều bài thi, diễn ra ở nhiều phòng thi."_s;

} // namespace zelk::QZMsg
