/*
 * Runs the HTTP client and the TCP socket against a real loopback server that the test itself
 * plays, then checks pictures, forms and JSON without a network. In the fixture, `send` starts a
 * request, `hear` waits for the connection and reads what arrived, and `reply` writes the raw
 * answer and waits for the callback, so they go in that order. Two kinds of waiting meet here:
 * `runUntil` lets real socket traffic happen, while time limits pass only when the test advances
 * the stepped clock.
 */
#include "platform/events/SteppedScheduler.h"
#include "platform/http/Json.h"
#include "platform/http/MemoryHttpClient.h"
#include "platform/http/Multipart.h"
#include "platform/http/NetworkHttpClient.h"
#include "platform/http/Picture.h"
#include "platform/http/Tcp.h"
#include "support/RunUntil.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace zelk {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A loopback server whose every byte the test writes.
struct RealNetwork : testing::Test, Scope {
    void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost)); }

    QUrl url(const QString& path) const { return u"http://127.0.0.1:%1/%2"_s.arg(server.serverPort()).arg(path); }

    void send(const HttpRequest& request) {
        // Clears the last answer, or `reply` would see it and return before the new one had come.
        response.reset();
        http.send(request, {this, [this](const HttpResponse& answer) { response = answer; }});
    }

    /// What the next caller sends, up to `ending`.
    std::string hear(const QByteArray& ending = "\r\n\r\n") {
        // Throws instead of carrying on, because the next lines would use a null socket.
        if (!runUntil([&] { return server.hasPendingConnections(); }))
            throw std::runtime_error("Nobody called");
        peer = server.nextPendingConnection();
        QByteArray heard;
        // A request may come in pieces, so the bytes are gathered until they end with `ending`.
        // For a request with a body, `ending` has to be the end of that body.
        EXPECT_TRUE(runUntil([&] { return heard.append(peer->readAll()).endsWith(ending); }));
        return heard.toStdString();
    }

    // `rest` holds the remaining header lines, the blank line after them and the body. Closing
    // from this end lets the written bytes go out first, so a body shorter than its Content-Length
    // looks like a cut connection.
    HttpResponse reply(const QByteArray& status, const QByteArray& rest) {
        peer->write("HTTP/1.1 " + status + "\r\nConnection: close\r\n" + rest);
        peer->disconnectFromHost();
        EXPECT_TRUE(runUntil([&] { return response.has_value(); }));
        return response.value();
    }

    SteppedScheduler time;
    QTcpServer server;
    // Owned by the server, as Qt makes each accepted socket its child. `hear` points it at the
    // newest caller.
    QTcpSocket* peer = nullptr;
    NetworkHttpClient http;
    std::optional<HttpResponse> response;
};

TEST_F(RealNetwork, HttpSendsItsOwnHeadersAndKeepsNoCookie) {
    // The path has to arrive with its `+` and `==` unescaped, and the body `{0}` doubles as the
    // ending that `hear` waits for.
    send({url("detail/a+b=="), "POST", {{"Cookie", "session=mine"}, {"Content-Type", "text/json"}}, "{0}"});
    const std::string first = hear("{0}");
    EXPECT_THAT(first, HasSubstr("POST /detail/a+b== "));
    EXPECT_THAT(first, HasSubstr("session=mine"));
    EXPECT_EQ(reply("200 OK", "Set-Cookie: session=theirs\r\nContent-Length: 2\r\n\r\nhi").body, "hi");

    // This request names no cookie, so "session" would appear only if the client had kept its own
    // earlier header or the one the server set.
    send({url("top")});
    EXPECT_THAT(hear(), Not(HasSubstr("session")));
    EXPECT_EQ(reply("404 Not Found", "Content-Length: 0\r\n\r\n").status, 404);
}

TEST_F(RealNetwork, HttpReportsAStalledCutOrMisdirectedReplyAsAFailure) {
    // The request reaches the server before the clock jumps the full 5 seconds, so the time limit
    // alone ends it. Status 0 stands for a failure without a usable answer, unlike the 404 above.
    send({.url = url("stalls"), .timeout = 5s});
    hear();
    time.advance(5s);
    EXPECT_EQ(response.value().status, 0);

    send({url("cut")});
    hear();
    // Promises 100 bytes and delivers 4. The 200 already received must not survive.
    EXPECT_EQ(reply("200 OK", "Content-Length: 100\r\n\r\nhalf").status, 0);

    send({url("moves"), "GET", {{"Cookie", "session=mine"}}});
    hear();
    // The same server under another host name, so a client that followed the redirect, cookie and
    // all, would call here again.
    const QByteArray elsewhere = "http://localhost:" + QByteArray::number(server.serverPort());
    EXPECT_FALSE(reply("302 Found", "Location: " + elsewhere + "\r\nContent-Length: 0\r\n\r\n").isOk());
    EXPECT_FALSE(server.hasPendingConnections());

    // The first address names the running program, a file that surely exists, so only its scheme
    // can make it fail. The second hides a line break in a header value, which would add a Host
    // line of its own.
    for (const HttpRequest& refused : {HttpRequest{QUrl::fromLocalFile(QCoreApplication::applicationFilePath())},
                                       HttpRequest{url("top"), "GET", {{"Cookie", "a\r\nHost: b"}}}}) {
        send(refused);
        // No time needs to pass, but the refusal still reaches the callback through the
        // scheduler's turn; `value()` throws if none came.
        time.advance(0ms);
        EXPECT_EQ(response.value().status, 0);
    }
}

TEST_F(RealNetwork, TcpCarriesBytesAndTellsHowItEnded) {
    std::string log;
    // Listeners are added after `connect` returns, which works because the socket reports nothing
    // before then. All of them write to one string, so the order of events is checked along with
    // their number.
    const auto open = [&] {
        const Ref<TcpSocket> socket = NetworkTcpConnector().connect(u"127.0.0.1"_s, server.serverPort(), 5s);
        log.clear();
        socket->connected.add(this, [&] { log += "connected "; });
        socket->dataReceived.add(this, [&](const QByteArray& bytes) { log += bytes.toStdString(); });
        socket->closed.add(this, [&] { log += "closed"; });
        socket->failed.add(this, [&] { log += "failed"; });
        return socket;
    };

    Ref<TcpSocket> socket = open();
    ASSERT_TRUE(runUntil([&] { return socket->isConnected(); }));
    socket->write("ping");
    hear("ping");
    peer->write("pong ");
    peer->disconnectFromHost();
    ASSERT_TRUE(runUntil([&] { return !socket->isConnected(); }));
    EXPECT_EQ(log, "connected pong closed");

    socket = open();
    ASSERT_TRUE(runUntil([&] { return socket->isConnected(); }));
    socket->write("last words");
    // Drops the last reference straight after the write. The bytes must still reach the peer,
    // though the listeners hear no more: the log stops at "connected ".
    socket = nullptr;
    hear("last words");
    EXPECT_EQ(log, "connected ");

    // Nothing runs the socket's events between opening and the 5 second step, so the limit strikes
    // before a connection is reported.
    socket = open();
    time.advance(5s);
    EXPECT_EQ(log, "failed");
}

TEST(Http, APictureArrivesDecodedUnlessItsOwnerIsGone) {
    QBuffer png;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(&png, "png");
    // The picture has 40 * 30 = 1200 pixels, so a limit of 1199 is one too few.
    EXPECT_TRUE(decodePicture(png.data(), 40 * 30 - 1).isNull());
    EXPECT_TRUE(decodePicture("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>").isNull());

    SteppedScheduler time;
    MemoryHttpClient http([&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.path() == u"silent")
            return std::nullopt;
        // Even the 404 carries a good picture, so its width of 0 proves that the status counts.
        return HttpResponse{request.url.path() == u"missing" ? 404 : 200, png.data()};
    });
    Scope staying;
    auto leaving = std::make_unique<Scope>();
    std::vector<int> widths;
    const auto note = [&](const QImage& loaded) { widths.push_back(loaded.width()); };
    for (const char* path : {"silent", "missing", "avatar"})
        http.loadPicture(QUrl(path), {&staying, note});
    http.loadPicture(QUrl("avatar"), {leaving.get(), note});
    leaving.reset();
    time.advance(1min);
    // The missing picture gives 0 and the avatar 40 at once. The silent request was sent first but
    // gives its 0 last, when its time runs out within the minute. The fourth load has lost its
    // owner and adds nothing.
    EXPECT_EQ(widths, (std::vector{0, 40, 0}));
}

TEST(Multipart, WritesFieldsBeforeFiles) {
    Multipart form;
    form.addFile(u"picture"_s, QByteArray("\0\xff", 2), u"image/jpeg"_s, u"7\".jpg"_s);
    form.addField(u"uid"_s, u"7"_s);
    HttpRequest request = form.request();
    // The form picks the boundary itself, so it is read back from the header and replaced by a
    // fixed one for comparison.
    const QByteArray boundary = request.header("content-type").split('=').at(1);
    EXPECT_EQ(request.body.replace("--" + boundary, "--B"),
              "--B\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n7\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"picture\"; filename=\"7%22.jpg\"\r\n"
              "Content-Type: image/jpeg\r\n\r\n\0\xff\r\n--B--\r\n"_ba);
}

TEST(Json, ReadsNumbersInAnyDress) {
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so whole numbers must
    // not pass through one. Fractions are cut off, and what is no number or too large gives the
    // fallback, -1.
    const std::pair<const char*, qint64> cases[] = {{"9007199254740993", 9'007'199'254'740'993},
                                                    {"\"-9007199254740993\"", -9'007'199'254'740'993},
                                                    {"12.9", 12},
                                                    {"\" 12.9\"", 12},
                                                    {"1e3", 1000},
                                                    {"\xEF\xBB\xBF 7", 7},
                                                    {"1e30", -1},
                                                    {"\"nan\"", -1},
                                                    {"\"\"", -1},
                                                    {"null", -1},
                                                    {"[1]", -1}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Json::toLong(Json::parse(text).value(), -1), number) << text;
    // 2^31 is one more than an int holds, so it gives the fallback instead of wrapping round.
    EXPECT_EQ(Json::toInt(qint64(1) << 31, -1), -1);
    EXPECT_EQ(Json::toText(123'456'789), u"123456789"_s);

    // "1,2" would parse if it were merely wrapped in brackets, so it must be refused as it stands.
    for (const char* text : {"", "<html>", "1,2", "1],[2", "{\"a\":"})
        EXPECT_FALSE(Json::parse(text)) << text;
}

} // namespace
} // namespace zelk
