/*
 * Shows a text with spaces for its shortcuts at once, then lays the emoticons over those gaps
 * after the style's delay.
 */
#include "chat/EmoticonText.h"

#include "chat/Emoticon.h"
#include "platform/events/Scheduler.h"

namespace zelk {

void EmoticonText::setText(const QString& text) {
    // Gap positions fit only the text they were scanned from, so a layout still waiting must not
    // run on the new one.
    pending_.cancel();
    emoticons_->removeChildren();

    const EmoticonSet::ScannedText scanned = EmoticonSet::embedded().scan(text, style_.spaces);
    field->setText(scanned.text);
    if (!scanned.gaps.empty())
        pending_ = scheduler().after(this, style_.delay, [this, gaps = scanned.gaps] { layEmoticons(gaps); });
}

void EmoticonText::layEmoticons(const std::vector<EmoticonSet::Gap>& gaps) {
    for (const auto& [position, index] : gaps) {
        // A gap for which the field gives no box simply goes without its emoticon.
        const std::optional<QRectF> box = field->getCharBoundaries(position);
        if (!box)
            continue;
        auto* emoticon = emoticons_->addNew<Emoticon>(index, style_.scale);
        emoticon->setPosition(field->position() + box->topLeft() + style_.offset);
        // All gaps are alike, so a wide emoticon shares its excess between both sides.
        emoticon->moveBy((Emoticon::USUAL_SIZE.width() * style_.scale - emoticon->realWidth()) / 2, 0);
    }
}

} // namespace zelk
