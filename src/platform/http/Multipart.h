#pragma once

#include "platform/http/Http.h"

namespace zelk {

/// Builds a POST of form fields and files. The fields come first, whatever the order of adding.
class Multipart {
public:
    explicit Multipart(QUrl url = {}) : url(std::move(url)) {}

    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QByteArray& bytes, const QString& mimeType, const QString& fileName);
    void clear();

    HttpRequest request() const;

    QUrl url;

private:
    /// Each with its headers, without the boundary.
    QByteArrayList fields_;
    QByteArrayList files_;
};

} // namespace zelk
