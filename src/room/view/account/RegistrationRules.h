#pragma once

#include <QString>

// Each check answers what to tell the player, or the empty text when all is well.
namespace zelk {

inline constexpr int LONGEST_NAME = 20;

QString checkUserValid(const QString& name);
QString checkPassValid(const QString& password);
QString checkPhone(const QString& password, const QString& retyped);

} // namespace zelk
