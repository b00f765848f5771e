/*
 * Finds the clip script of a shortcut and centres the playing clip in the shortcut's scaled width.
 */
#include "chat/Emoticon.h"

#include "chat/EmoticonClip.h"

namespace zelk {

Emoticon::Emoticon(int emotIndex, double scale)
    : emotIdx_(emotIndex),
      realWidth_(EmoticonSet::embedded().emotsRealWidth.value(emotIndex) / EmoticonSet::SCALE * scale) {
    // An index out of range gives an empty name, which converts to 0, and no script has that
    // number.
    const ClipScript* script = ClipScript::find(EmoticonSet::embedded().fnames.value(emotIndex).toInt());
    if (!script)
        return;
    auto* clip = addNew<EmoticonClip>(*script);
    clip->setScale(scale);
    clip->setPosition(realWidth_ / 2, USUAL_SIZE.height() / 2 * scale);
}

} // namespace zelk
