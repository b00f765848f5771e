/*
 * Collects form parts, each stored as its headers, a blank line and its content, and frames them
 * with a boundary only when request() is called. Building a request leaves the parts in place.
 */
#include "framework/Multipart.h"

#include "platform/Random.h"

namespace zelk {
namespace {

// The name goes between the quotes unescaped, so it must hold no quote or line break.
QByteArray disposition(const QByteArray& name) {
    return "Content-Disposition: form-data; name=\"" + name + '"';
}

} // namespace

void Multipart::addField(const QByteArray& name, const QByteArray& value) {
    fields_.append(disposition(name) + "\r\n\r\n" + value);
}

void Multipart::addFile(const QByteArray& name, const QByteArray& bytes, const QByteArray& mimeType,
                        const QByteArray& fileName) {
    files_.append(disposition(name) + "; filename=\"" + fileName + "\"\r\nContent-Type: " + mimeType + "\r\n\r\n" +
                  bytes);
}

HttpRequest Multipart::request() const {
    const QByteArray boundary = QByteArray::number(Random::shared().between(0, 100'000'000));
    QByteArray body;
    // With boundary 42, "--42" opens each part and "--42--" closes the body; without parts only
    // the closing line remains.
    for (const QByteArray& part : fields_ + files_)
        body += "--" + boundary + "\r\n" + part + "\r\n";
    body += "--" + boundary + "--\r\n";
    return {.url = url_,
            .method = "POST",
            .headers = {{"Content-type", "multipart/form-data; boundary=" + boundary}},
            .body = body};
}

} // namespace zelk
