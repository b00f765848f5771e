#pragma once

#include <QStringList>

/// What the voice can say. A comment's key is a number, "xoe", or the sound name of a card.
namespace zelk::VoiceClips {

/// The paths of the clips to pick one from; a likelier clip is there more often. Empty for an unknown key.
QStringList pathsOf(const QString& key);
QStringList keys();

} // namespace zelk::VoiceClips
