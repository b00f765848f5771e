#include "framework/DataImageNotice.h"
#include "framework/QZUtils.h"
#include "fuzz/Input.h"
#include "platform/http/Json.h"
#include "platform/text/Markup.h"

// The text of a notice, through the parser of image notices and the reader of markup; and the input as a whole reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelk;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString text = QString::fromUtf8(bytes);
    QZUtils::parseDataNotice({QJsonObject{{"content", text}}});
    QZUtils::parseDataNotice(Json::parse(bytes).value_or(QJsonValue()).toArray());
    parseMarkup(text, {});

    QString shown;
    for (const TextRun& run : parseMarkup(escapeMarkup(text), {}))
        shown += run.text;
    if (shown != text)
        qFatal("Escaped text does not read as it was written.");
    return 0;
}
