/*
 * Holds the rules for a new name and password. The checks run in a fixed order and return the
 * first fault found, so the player is told one thing at a time; the length test comes first
 * because a later one relies on it.
 */
#include "room/view/account/RegistrationRules.h"

#include "framework/StaticText.h"

#include <QRegularExpression>
#include <QSet>

namespace zelk {
namespace {

constexpr int SHORTEST = 5;

constexpr StaticText FORBIDDEN_WORDS[] = {u"admin", u"moderator", u"hồ chí minh", u"ho_chi_minh", u"mod",
                                          u"lồn",   u"địt",       u"cứt",         u"ditme"};

// Searches for one character outside the permitted set: ASCII letters, digits, underscore, space,
// and the marked letters in both cases.
bool hasOnlyNameCharacters(const QString& name) {
    const QString marked = u"àảãáạăằẳẵắặâầẩẫấậđèẻẽéẹêềểễếệìỉĩíịòỏõóọôồổỗốộơờởỡớợùủũúụưừửữứựỳỷỹýỵ"_s;
    static const QRegularExpression other(u"[^A-Za-z0-9_ %1%2]"_s.arg(marked, marked.toUpper()));
    return !name.contains(other);
}

// Looks for the first neighbour that is not the next code up; finding none means a run. "abcde"
// and "12345x" start with a run, while "abcdf" and "54321" do not. The password must have at least
// `SHORTEST` characters.
bool startsWithARun(const QString& password) {
    const QString start = password.first(SHORTEST);
    return std::ranges::adjacent_find(start, [](QChar a, QChar b) { return b.unicode() != a.unicode() + 1; }) ==
           start.end();
}

} // namespace

QString checkUserValid(const QString& name) {
    if (name.size() < SHORTEST)
        return u"Tên đăng ký phải có ít nhất 5 ký tự"_s;
    if (name.size() > LONGEST_NAME)
        return u"Tên đăng ký không nhiều hơn 20 ký tự"_s;
    if (!hasOnlyNameCharacters(name))
        return u"Tên đăng ký không được chứa ký tự đặc biệt"_s;
    // Words are matched anywhere in the lowercased name, so "Admin1" is refused, and so is
    // "modern", which contains "mod".
    if (std::ranges::any_of(FORBIDDEN_WORDS, [&](const QString& word) { return name.toLower().contains(word); }))
        return u"Tên đăng ký sử dụng từ ngữ không hợp lệ"_s;
    return {};
}

QString checkPassValid(const QString& password) {
    if (password.size() < SHORTEST)
        return u"Mật khẩu phải chứa ít nhất 5 ký tự"_s;
    if (startsWithARun(password))
        return u"Mật khẩu không được là dãy ký tự liên tiếp"_s;
    // "aabba" has two different characters and fails; "aabbc" has three and passes.
    if (QSet<QChar>(password.begin(), password.end()).size() < 3)
        return u"Mật khẩu phải gồm ít nhất 3 ký tự khác nhau"_s;
    return {};
}

QString checkPhone(const QString& password, const QString& retyped) {
    return retyped == password ? QString() : u"Mật khẩu không khớp "_s;
}

} // namespace zelk
