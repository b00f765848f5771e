/*
 * Shows and hides one shared tooltip, made on demand and found again through a static pointer that
 * its constructor sets and its destructor clears.
 */
#include "framework/TipUtil.h"

#include "platform/controls/Tooltip.h"

namespace zelk::TipUtil {
namespace {

/// The stage owns it, for as long as it shows.
class SharedTip : public Tooltip {
public:
    SharedTip()
        : Tooltip({.format = {.font = u"UTM Avo"_s, .size = 11, .color = 0xF2E6D5},
                   .margin = 4,
                   .cornerRadius = 8,
                   .background = 0x131412,
                   .border = 0xC7A65C}) {
        instance = this;
    }
    ~SharedTip() override { instance = nullptr; }

    static inline SharedTip* instance = nullptr;
};

} // namespace

void showTip(DisplayObject* target, const QString& content) {
    if (!target->stage())
        return;
    // The local reference holds a newly made tip until `show` has run; a tip that still exists is
    // used again.
    const Ref<SharedTip> tip = SharedTip::instance ? Ref(SharedTip::instance) : make<SharedTip>();
    tip->show(target, content);
}

void hide() {
    if (SharedTip::instance)
        SharedTip::instance->hide();
}

} // namespace zelk::TipUtil
