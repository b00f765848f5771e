/*
 * Writes only the settings that hold a value. A record with none set gives an empty object, which
 * is how `isChanged()` knows that there is nothing to change.
 */
#include "board/model/vo/BoardSettingVO.h"

#include "framework/Consts.h"

namespace zelk {

std::optional<DataObject> BoardSettingVO::toSFSObject() const {
    DataObject o;
    if (stake)
        o.put(Consts::VAR_STAKE, *stake);
    if (playTime)
        o.put(Consts::VAR_TIME, static_cast<int>(playTime->count()));
    if (taiZelkKind)
        o.put(Consts::VAR_TAI_GUI, Byte(*taiZelkKind));
    if (isNuoiGa)
        o.put(Consts::VAR_GA_NUOI, *isNuoiGa);
    // Tests for presence, not content: an empty password is sent too.
    if (password)
        o.put(Consts::VAR_PASSWORD, *password);
    if (isChuyenQuan)
        o.put(Consts::VAR_ARRANGE_CARD, *isChuyenQuan);
    if (gameMode)
        o.put(Consts::VAR_GAME_MODE, Byte(*gameMode));
    return o;
}

} // namespace zelk
