#include "framework/QZMsg.h"

namespace zelk::QZMsg {
namespace {

/// What sets one level of the tournament apart. The hours, fees and prizes in force come from the server.
struct Level {
    QString time;
    QString entrants;
    QStringList format;
    QString prize;
};

QString section(const QString& title, const QStringList& items) {
    return u"<b>%1</b><li>%2</li>"_s.arg(title, items.join(u"</li><li>"_s));
}

QString page(const Level& level) {
    return section(u"Thời gian:"_s, {level.time}) + section(u"Đối tượng tham gia:"_s, {level.entrants}) +
           section(u"Hình thức thi:"_s, level.format) +
           section(u"Luật thi đấu:"_s, {u"Thí sinh tự xếp bài; hết giờ đánh, máy sẽ đánh thay."_s,
                                        u"Luật gà và luật ù được báo khi vào bàn."_s,
                                        u"Cược tính bằng <b>Điểm</b>, không trừ vào Bảo."_s}) +
           section(u"Lệ phí:"_s, {u"Được báo khi đăng ký và chỉ bị trừ khi bạn được xếp bàn."_s}) +
           section(u"Số dư tối thiểu:"_s, {u"Đủ số Bảo để vào khu thi và nộp lệ phí."_s}) +
           section(u"Giải thưởng:"_s, {level.prize});
}

const QString DAILY = u"Theo giờ mở cửa ghi trên bảng thi ở sảnh."_s;
const QString ROUNDS = u"Thi qua nhiều kỳ, mỗi kỳ gồm nhiều bài thi."_s;
const QString WHO_PASSES = u"Người cao điểm nhất mỗi phòng thi được vào kỳ sau."_s;

} // namespace

const QStringList TOURHELP{
    page({.time = DAILY,
          .entrants = u"Mọi người chơi."_s,
          .format = {ROUNDS, WHO_PASSES},
          .prize = u"Người đỗ kỳ cuối nhận danh hiệu, Bảo thưởng và quyền dự <b>Thi Hội</b>."_s}),
    page({.time = DAILY,
          .entrants = u"Người chơi đã đỗ <b>Thi Hương</b>."_s,
          .format = {ROUNDS, WHO_PASSES},
          .prize = u"Người đỗ kỳ cuối nhận danh hiệu, Bảo thưởng và quyền dự <b>Thi Đình</b>."_s}),
    page({.time = u"Theo lịch của ban tổ chức. Hãy vào phòng báo danh trước giờ thi."_s,
          .entrants = u"Người chơi đã đỗ <b>Thi Hội</b>."_s,
          .format = {u"Bốn vòng: vòng loại, tứ kết, bán kết và chung kết."_s,
                     u"Người cao điểm nhất mỗi bàn được vào vòng sau."_s},
          .prize = u"Những người đứng đầu bàn chung kết nhận danh hiệu cao nhất và Bảo thưởng."_s}),
};

const QString TOURHELPEXPLAIN = u"<b>* Bài thi:</b> là một ván bài.\n"
                                "<b>* Phòng thi:</b> gồm bốn thí sinh, trong đó một người đỗ.\n"
                                "<b>* Kỳ thi:</b> gồm nhiều bài thi, diễn ra ở nhiều phòng thi."_s;

} // namespace zelk::QZMsg
