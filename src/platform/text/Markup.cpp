/*
 * Cuts markup at its tags and feeds the text between them and the tags, in order, to a `Reader`,
 * which builds the runs from a stack of open elements. Entities are decoded only after the cut, so
 * "&lt;b&gt;" reads as text and does not become a tag. Nothing is reported as an error: a "<" that
 * starts no tag stays text, and a closing tag without its opening one is ignored.
 */
#include "platform/text/Markup.h"

#include "platform/Literals.h"

#include <QHash>
#include <QRegularExpression>

namespace zelk {
namespace {

QString decodeEntities(const QString& text) {
    static const QRegularExpression entity(
        uR"(&(?:#(\d{1,7})|#[xX]([[:xdigit:]]{1,6})|(lt|gt|amp|quot|apos|nbsp));)"_s);
    static const QHash<QString, char32_t> named{{u"lt"_s, U'<'},   {u"gt"_s, U'>'},    {u"amp"_s, U'&'},
                                                {u"quot"_s, U'"'}, {u"apos"_s, U'\''}, {u"nbsp"_s, 0xA0}};
    QString decoded;
    qsizetype done = 0;
    // A single pass over the source, so decoded text is not decoded again: "&amp;lt;" gives
    // "&lt;". An entity that the pattern does not know stays as written.
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        const char32_t code = match.hasCaptured(1)   ? match.captured(1).toUInt()
                              : match.hasCaptured(2) ? match.captured(2).toUInt(nullptr, 16)
                                                     : named[match.captured(3)];
        decoded += text.mid(done, match.capturedStart() - done) + QString::fromUcs4(&code, 1);
        done = match.capturedEnd();
    }
    return decoded + text.mid(done);
}

QHash<QString, QString> attributesOf(const QString& tag) {
    // The branch reset `(?|` numbers each alternative alike, so the value is in group 2 whether it
    // has double quotes, single quotes or none.
    static const QRegularExpression attribute(uR"re((\w+)\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S+)))re"_s);
    QHash<QString, QString> attributes;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(tag))
        attributes[match.captured(1).toLower()] = decodeEntities(match.captured(2));
    return attributes;
}

TextFormat fontFormat(const QHash<QString, QString>& attributes) {
    TextFormat format{.font = attributes.value(u"face"_s)};
    bool valid = false;
    // A leading "#" is optional, and digits above the lower six are masked off: "FF123456" gives
    // 0x123456. A value that is not hexadecimal leaves the colour unset.
    if (const uint color = attributes.value(u"color"_s).remove(u'#').toUInt(&valid, 16); valid)
        format.color = color & 0xFFFFFF;
    if (const int size = attributes.value(u"size"_s).toInt(); size > 0)
        format.size = size;
    return format;
}

/// Builds the runs of one text, keeping a stack of the tags that are open.
class Reader {
public:
    // The base format lies at the bottom of the stack and is never removed, so `open_.back()` is
    // valid throughout.
    explicit Reader(const TextFormat& base) : open_{{.format = base}} {}

    void addText(const QString& text) {
        if (text.isEmpty())
            return;
        // The break after a closed block waits until more text comes: "<p>a</p>b" gives "a\nb",
        // but "<p>a</p>" alone gives "a" without an empty line. Text that starts with a break
        // supplies it itself.
        if (std::exchange(blockEnded_, false) && !text.startsWith(u'\n'))
            endLine();
        const Element& style = open_.back();
        // Text goes on in the last run while format and link are the same, so tags that change
        // neither do not split it.
        if (runs_.empty() || runs_.back().format != style.format || runs_.back().href != style.href)
            runs_.push_back({{}, style.format, style.href});
        runs_.back().text += text;
    }

    void openTag(const QString& name, const QHash<QString, QString>& attributes) {
        static const QHash<QString, TextFormat> styles{
            {u"b"_s, {.bold = true}}, {u"i"_s, {.italic = true}}, {u"u"_s, {.underline = true}}};
        static const QHash<QString, TextAlign> alignments{
            {u"left"_s, TextAlign::Left}, {u"center"_s, TextAlign::Center}, {u"right"_s, TextAlign::Right}};
        if (name == u"br") {
            addText(u"\n"_s);
            return;
        }
        // Starts from what the enclosing element has, so nested tags add up and a link stays in
        // force inside them.
        Element element{name, open_.back().format.with(styles.value(name)), open_.back().href};
        if (name == u"font")
            element.format = element.format.with(fontFormat(attributes));
        if (name == u"a")
            element.href = attributes.value(u"href"_s);
        if (const QString align = attributes.value(u"align"_s).toLower(); alignments.contains(align))
            element.format.align = alignments[align];
        // Also settles a break still owed by the block before, so "</p><p>" breaks the line once,
        // not twice.
        if (isBlock(name))
            endLine();
        open_.push_back(element);
        // After the push, so that the bullet takes the item's own format.
        if (name == u"li")
            addText(u"•  "_s);
    }

    void closeTag(const QString& name) {
        // Searches from the innermost element and stops short of the base one.
        const auto element = std::find_if(open_.rbegin(), open_.rend() - 1, [&](auto& e) { return e.name == name; });
        if (element == open_.rend() - 1)
            return;
        // Closes whatever was left open inside it as well: in "<b><i>x</b>y" the "y" is neither
        // bold nor italic.
        open_.erase(element.base() - 1, open_.end());
        blockEnded_ = blockEnded_ || isBlock(name);
    }

    RichText takeRuns() { return std::move(runs_); }

private:
    struct Element {
        QString name;
        TextFormat format;
        QString href;
    };

    static bool isBlock(const QString& name) { return name == u"p" || name == u"li"; }

    void endLine() {
        blockEnded_ = false;
        // Does nothing at the very start or after a break, so a leading block makes no empty line.
        if (!runs_.empty() && !runs_.back().text.endsWith(u'\n'))
            runs_.back().text += u'\n';
    }

    std::vector<Element> open_;
    RichText runs_;
    bool blockEnded_ = false;
};

} // namespace

RichText parseMarkup(const QString& markup, const TextFormat& base) {
    static const QRegularExpression tag(uR"(<(/?)([a-zA-Z]+)([^<>]*)>)"_s);
    Reader reader(base);
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        reader.addText(decodeEntities(markup.mid(done, match.capturedStart() - done)));
        done = match.capturedEnd();
        if (match.capturedLength(1) > 0)
            reader.closeTag(match.captured(2).toLower());
        else
            reader.openTag(match.captured(2).toLower(), attributesOf(match.captured(3)));
    }
    reader.addText(decodeEntities(markup.mid(done)));
    return reader.takeRuns();
}

QString escapeMarkup(const QString& text) {
    // `toHtmlEscaped` leaves the single quote, which would end a single-quoted attribute. It is
    // replaced afterwards, so that the "&" of its entity is not escaped in turn.
    return text.toHtmlEscaped().replace(u'\'', u"&apos;"_s);
}

} // namespace zelk
