#pragma once

#include "platform/http/Http.h"

namespace zelk {

/// Builds a multipart/form-data request. Names, values and types are the client's own, and ASCII.
class Multipart {
public:
    explicit Multipart(QUrl url) : url_(std::move(url)) {}

    void addField(const QByteArray& name, const QByteArray& value);
    void addFile(const QByteArray& name, const QByteArray& bytes, const QByteArray& mimeType,
                 const QByteArray& fileName);

    /// A POST with the fields first and then the files, under a fresh boundary.
    HttpRequest request() const;

private:
    QUrl url_;
    QList<QByteArray> fields_;
    QList<QByteArray> files_;
};

} // namespace zelk
