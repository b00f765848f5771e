#pragma once

#include "platform/Literals.h"

namespace zelk {

/// A player's identity.
struct UserContainerVO {
    /// In decimal.
    QString uid;
    QString name;
    /// "M", "F" or "N".
    QString gender;

    QString getGender() const { return gender == u"M" ? u"Nam"_s : gender == u"F" ? u"Nữ"_s : u"Không"_s; }
};

} // namespace zelk
