/*
 * Stores each part as finished bytes, headers included, and joins them only in `request`. By then
 * all parts are known, so a boundary can be chosen that occurs in none of them. Building leaves
 * the parts in place until `clear`.
 */
#include "platform/http/Multipart.h"

#include "platform/Random.h"

namespace zelk {
namespace {

QByteArray quoted(const QString& text) {
    // A quote or line break would end the quoted text or its header line early: `a"b` becomes
    // `a%22b`.
    return '"' + text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray disposition(const QString& name) {
    return "Content-Disposition: form-data; name=" + quoted(name);
}

QByteArray boundaryFor(const QByteArrayList& parts) {
    QByteArray boundary;
    // A number that turns up in a part after two dashes would cut that part short, so another is
    // drawn.
    do {
        boundary = QByteArray::number(Random::shared().between(0, 100'000'000));
    } while (std::ranges::any_of(parts, [&](const QByteArray& part) { return part.contains("--" + boundary); }));
    return boundary;
}

} // namespace

void Multipart::addField(const QString& name, const QString& value) {
    fields_.append(disposition(name) + "\r\n\r\n" + value.toUtf8());
}

void Multipart::addFile(const QString& name, const QByteArray& bytes, const QString& mimeType,
                        const QString& fileName) {
    files_.append(disposition(name) + "; filename=" + quoted(fileName) + "\r\nContent-Type: " + mimeType.toUtf8() +
                  "\r\n\r\n" + bytes);
}

void Multipart::clear() {
    fields_.clear();
    files_.clear();
}

HttpRequest Multipart::request() const {
    const QByteArrayList parts = fields_ + files_;
    const QByteArray boundary = boundaryFor(parts);
    QByteArray body;
    for (const QByteArray& part : parts)
        body += "--" + boundary + "\r\n" + part + "\r\n";
    body += "--" + boundary + "--\r\n";
    return {url, "POST", {{"Content-type", "multipart/form-data; boundary=" + boundary}}, body};
}

} // namespace zelk
