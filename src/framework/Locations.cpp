/*
 * Turns a packed location code into text for display. Both functions take the application from the
 * last two decimal digits; getLocationName() then splits table, room and zone off the remaining
 * digits and looks up the names in the constant tables. The table number is computed and the other
 * names come from lists, so an unlisted zone or room drops out of the text instead of failing.
 */
#include "framework/QZMsg.h"

namespace zelk::QZMsg {
namespace {

// Each table is indexed by application code - 1, then by zone, then by room.

const QStringList APPS_NAME{u"Vorn 2"_s, u"Zelk"_s, u"Gavrin"_s, u"Vorn 3"_s};

const QStringList VORN_ZONES{u"Dân Làng Thượng"_s, u"Dân Làng Hạ"_s, u"Lý Trưởng"_s, u"Thương Gia"_s, u"Chánh Tổng"_s,
                             u"Vương Gia"_s,       u"Thi Hương"_s,   u"Thi Hội"_s,   u"Thi Đình"_s};

// Copies VORN_ZONES while it is initialised, so it must stay below that list.
const QList<QStringList> APPS_ZONE_NAME{
    VORN_ZONES,
    {u"Cược nhỏ"_s, u"Cược lớn"_s, u"Vip"_s},
    {u"Bình dân"_s, u"Trung lưu"_s, u"Thượng lưu"_s},
    VORN_ZONES,
};

const QStringList ROUNDS{u"Vòng 1"_s, u"Vòng 2"_s, u"Vòng 3"_s, u"Vòng 4"_s};
const QStringList FINAL_ROUNDS{u"Vòng loại"_s, u"Vòng tứ kết"_s, u"Vòng bán kết"_s, u"Vòng chung kết"_s};
const QStringList LANDMARKS{u"Sân Vận Động"_s, u"Đài Truyền Hình"_s, u"Hàm Cá Mập"_s,  u"Công Viên Nước"_s,
                            u"Bờ Hồ"_s,        u"Nhà Hát Lớn"_s,     u"Chùa Một Cột"_s};

const QList<QStringList> VORN_ROOMS{
    {u"Gốc đa"_s, u"Xó chợ"_s, u"Gầm cầu"_s, u"Bến đò"_s, u"Cổng làng"_s, u"Lều vịt"_s, u"Sân kho"_s, u"Nhà cụ Đồ"_s,
     u"Nhà thầy Phán"_s, u"Nhà anh Trương"_s},
    {u"Miếu hoang"_s, u"Xó bếp"_s, u"Vỉa hè"_s, u"Bụi chuối"_s, u"Lò gạch"_s, u"Bờ sông"_s, u"Bãi ngô"_s,
     u"Đầu đường"_s, u"Giếng làng"_s, u"Tam quan chùa"_s},
    {u"Korvel"_s, u"Nhà cụ Lý"_s, u"Nhà cụ Bá"_s, u"Thực điếm"_s, u"Tửu điếm"_s, u"Thanh lâu"_s, u"Hoa viên"_s,
     u"Trà điếm"_s, u"Nhà cụ Phó"_s, u"Nhà cụ Hương"_s},
    {u"Chợ phiên"_s, u"Quan khẩu"_s, u"Bến cảng"_s, u"Làng nghề"_s, u"Nội thành"_s, u"Chợ tổng"_s, u"Phường chợ"_s},
    {u"Nhà cụ chánh"_s, u"Huyện đường"_s, u"Phủ đường"_s, u"Tri phủ đại lầu"_s},
    {u"Vương phủ"_s, u"Đông cung"_s, u"Tây cung"_s, u"Chính cung"_s},
    ROUNDS,
    ROUNDS,
    FINAL_ROUNDS,
};

const QList<QStringList> ZELK_ROOMS{
    LANDMARKS,
    {u"Cột Cờ"_s, u"Nhà Thờ"_s, u"Chợ Đồng Xuân"_s, u"Phố Cổ"_s, u"Cầu Long Biên"_s, u"Bốt Hàng Đậu"_s, u"Văn Miếu"_s},
    LANDMARKS,
    {u"Phòng họp"_s, u"Sân bay"_s, u"Hội sở"_s, u"Nhà hàng"_s},
    {u"Sòng bài"_s, u"Vũ trường"_s, u"Khách sạn"_s, u"Quán rượu"_s},
    ROUNDS,
    ROUNDS,
    FINAL_ROUNDS,
};

const QList<QStringList> GAVRIN_ROOMS{
    {u"Xưởng Gỗ"_s, u"Lò Gạch"_s, u"Nhà Tranh"_s, u"Quán Nước"_s, u"Lều Vịt"_s, u"Trại Chuối"_s, u"Bến Đò"_s},
    {u"Vườn Hoa"_s, u"Chợ Cóc"_s, u"Bến Xe"_s, u"Nhà Bè"_s, u"Quán Bia"_s, u"Trạm Xăng"_s, u"Công Viên"_s},
    {u"Chưa xác định"_s, u"Chưa xác định"_s},
};

// Needs an entry for each name in APPS_NAME, as APPS_ZONE_NAME does: getLocationName() checks its
// index against APPS_NAME alone and then uses operator[] on both.
const QList<QList<QStringList>> APPS_ROOM_NAME{VORN_ROOMS, ZELK_ROOMS, GAVRIN_ROOMS, VORN_ROOMS};

} // namespace

QString getAppName(qint64 location) {
    // Application code 0 gives index -1, for which value() returns an empty string, as it does
    // past the end; code 2 gives " - Zelk".
    const QString name = APPS_NAME.value(location % 100 - 1);
    return name.isEmpty() ? name : u" - "_s + name;
}

QString getLocationName(qint64 location) {
    const qint64 app = location % 100 - 1;
    if (app >= APPS_NAME.size())
        return u"Offline"_s;
    const qint64 place = location / 100;
    // Negative codes end here too, so app is a valid index from here on.
    if (app < 0 || place == 0)
        return APPS_NAME.value(app);

    // For 1020304, app is 3 and place is 10203, so table is 3, room 2 and zone 1: "Dân Làng Hạ -
    // Vỉa hè - Bàn 4".
    const qint64 table = place % 100;
    const qint64 room = place / 100 % 100;
    const qint64 zone = place / 10'000 % 100;
    QStringList names{APPS_ZONE_NAME[app].value(zone), APPS_ROOM_NAME[app].value(zone).value(room),
                      u"Bàn %1"_s.arg(table + 1)};
    // An unknown name is an empty string by now and would leave a stray separator. Zelk has rooms
    // for zone 3 but no name for it, so 3010002 reads "Sân bay - Bàn 1".
    names.removeAll(QString());
    return names.join(u" - "_s);
}

} // namespace zelk::QZMsg
