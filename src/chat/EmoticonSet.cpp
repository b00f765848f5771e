/*
 * Reads emoticon definitions from XML into parallel lists with one row per shortcut, and finds
 * those shortcuts in text. The constructor also files each row under its shortcut's first
 * character, which is all that match() has to search. scan() walks a text from the front, asks
 * match() at each position and copies whatever is not a shortcut.
 */
#include "chat/EmoticonSet.h"

#include "platform/Assets.h"
#include "platform/Literals.h"

#include <QXmlStreamReader>

namespace zelk {
namespace {

struct Definition {
    QString fname;
    QString title;
    QStringList shortcuts;
    /// Of each of its `type` elements; the third is the clip's.
    QList<double> widths;
};

// The reader also counts as ended after a parse error, so malformed XML yields the definitions
// read up to there.
std::vector<Definition> readDefinitions(const QByteArray& xml) {
    std::vector<Definition> definitions;
    for (QXmlStreamReader reader(xml); !reader.atEnd();) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"emoticon") {
            definitions.push_back({attributes.value(u"fname"_s).toString(), attributes.value(u"title"_s).toString()});
        } else if (definitions.empty()) {
            // Widths and shortcuts belong to the latest emoticon, so any that come before the
            // first one have no owner.
            continue;
        } else if (reader.name() == u"type") {
            definitions.back().widths << attributes.value(u"width"_s).toDouble();
        } else if (reader.name() == u"shortcut" && !attributes.hasAttribute(u"network"_s)) {
            // Empty shortcuts must stay out: the constructor takes the first character of each.
            if (const QString text = reader.readElementText(); !text.isEmpty())
                definitions.back().shortcuts << text;
        }
    }
    return definitions;
}

} // namespace

EmoticonSet::EmoticonSet(const QByteArray& xml) {
    for (const Definition& definition : readDefinitions(xml)) {
        for (const QString& shortcut : definition.shortcuts) {
            // The size before appending is the row that this shortcut is about to get.
            firstCharDic[shortcut.front()] << static_cast<int>(shortcuts.size());
            shortcuts << shortcut;
            titles << definition.title;
            fnames << definition.fname;
            // With fewer than three widths this is 0.
            emotsRealWidth << definition.widths.value(2) * SCALE;
        }
    }
    // Longest first lets match() stop at its first hit; otherwise ":))" could be taken for ":)"
    // and a stray bracket.
    for (QList<int>& candidates : firstCharDic)
        std::ranges::stable_sort(candidates, std::greater(), [this](int index) { return shortcuts[index].size(); });
}

const EmoticonSet& EmoticonSet::embedded() {
    static const EmoticonSet set(Assets::read(u"chat/emoticons.xml"_s));
    return set;
}

EmoticonSet::ScannedText EmoticonSet::scan(const QString& text, int spaces) const {
    const QString gap = QString(spaces - 1, QChar::Nbsp) + u' ';
    ScannedText scanned;
    for (QStringView rest = text; !rest.isEmpty();) {
        if (const int index = match(rest); index >= 0) {
            // The position counts in the new text, not the old: with 7 spaces, two shortcuts in
            // "a:)b:)" get 1 and 9.
            scanned.gaps.push_back({static_cast<int>(scanned.text.size()), index});
            scanned.text += gap;
            rest = rest.sliced(shortcuts[index].size());
        } else {
            scanned.text += rest.front();
            rest = rest.sliced(1);
        }
    }
    return scanned;
}

// The text must not be empty, which the loop in scan() ensures.
int EmoticonSet::match(QStringView text) const {
    for (const int index : firstCharDic.value(text.front()))
        if (text.startsWith(shortcuts[index]))
            return index;
    return -1;
}

} // namespace zelk
