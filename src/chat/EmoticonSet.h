#pragma once

#include <QHash>
#include <QStringList>
#include <vector>

namespace zelk {

/// The emoticons of a definitions file. Its lists are indexed by shortcut: an emoticon has an entry for each of its
/// own.
class EmoticonSet {
public:
    /// Where a shortcut stood in a text: the first of the spaces that have replaced it.
    struct Gap {
        int position = 0;
        int index = 0;

        bool operator==(const Gap&) const = default;
    };

    struct ScannedText {
        QString text;
        std::vector<Gap> gaps;
    };

    /// The scale at which `emotsRealWidth` is measured.
    static constexpr double SCALE = 0.9;

    explicit EmoticonSet(const QByteArray& xml);

    /// The set of assets/chat/emoticons.xml.
    static const EmoticonSet& embedded();

    /// Replaces every shortcut by that many spaces, which a line break does not part.
    ScannedText scan(const QString& text, int spaces) const;

    QStringList shortcuts;
    QStringList titles;
    /// The numbers of the clips.
    QStringList fnames;
    QList<double> emotsRealWidth;
    /// The shortcuts that begin with a character, longest first and otherwise in the order of the file.
    QHash<QChar, QList<int>> firstCharDic;

private:
    /// The shortcut that the text begins with, or -1.
    int match(QStringView text) const;
};

} // namespace zelk
