// Checks that the user asks for.

#include "support/Printing.h"
#include "update/UpdateWorld.h"

#include <gtest/gtest.h>

namespace aerolith {

using namespace Qt::StringLiterals;
using Behind = HttpsServer::Behind;

namespace {

class CheckTest : public testing::Test, public UpdateWorld
{
protected:
    static void SetUpTestSuite() { startMainLoop(); }

    /// Why a check fails when the server gives this answer.
    QString refusal(const QByteArray& answer, Behind behind = Behind::close)
    {
        server.answer(feedPath, answer, behind);
        return refusal();
    }

    QString refusal()
    {
        check();
        return failureOf(UpdateFailed::Step::check);
    }

    static QByteArray redirectTo(const QByteArray& location)
    {
        return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nSet-Cookie: track=1\r\nLocation: " + location +
               "\r\n\r\n";
    }
};

} // namespace

TEST_F(CheckTest, FollowsRedirectsFromHttpsToHttps)
{
    announce("1.1", "new program");
    server.answer(u"/moved.xml"_s, redirectTo("feed.xml"));
    server.answer(u"/feed.xml?old"_s, redirectTo(server.url(u"/moved.xml"_s).toEncoded()));
    feed = server.url(u"/feed.xml?old"_s);
    makeUpdater();
    check();
    EXPECT_TRUE(isIn<UpdateAvailable>());
    ASSERT_EQ(server.requests.size(), 3);
    EXPECT_FALSE(server.requests.last().toLower().contains("\ncookie:"));
}

TEST_F(CheckTest, RefusesOtherRedirectsAndFeedsThatAreNone)
{
    for (const QByteArray& location :
         {QByteArray("http://localhost:1/feed.xml"), QByteArray("file:///etc/passwd"),
          QByteArray("https://me:secret@localhost/"), QByteArray("")}) {
        EXPECT_EQ(
            refusal(redirectTo(location)),
            u"localhost redirects to an address that is not https: %1"_s.arg(QString::fromUtf8(location)));
    }
    EXPECT_EQ(refusal(redirectTo("feed.xml")), u"localhost redirects more than 5 times"_s);
    for (const int status : {304, 404}) {
        EXPECT_EQ(refusal("HTTP/1.1 " + QByteArray::number(status) + " No\r\n\r\n"),
                  u"localhost answered with the HTTP status %1"_s.arg(status));
    }
    // No length is announced, and the connection would stay open.
    EXPECT_EQ(refusal("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(maximumFeedSize + 1, ' '), Behind::silence),
              u"The update feed cannot be read: the feed is larger than 1048576 bytes"_s);
    const QString cut = refusal("HTTP/1.1 200 OK\r\nContent-Length: 700\r\n\r\n<rss ");
    EXPECT_TRUE(cut.startsWith(u"The connection to localhost ended after 5 bytes: "_s)) << cut.toStdString();
}

TEST_F(CheckTest, WaitsForNobodyForever)
{
    https.longestSilence = std::chrono::milliseconds(1500);
    https.longestFeed = std::chrono::milliseconds(3500);
    makeUpdater();
    EXPECT_EQ(refusal("HTTP/1.1 200 OK\r\nContent-Length: 700\r\n\r\n<rss ", Behind::silence),
              u"localhost has been silent for 1.5 seconds"_s);
    EXPECT_EQ(refusal("HTTP/1.1 200 OK\r\nContent-Length: 700\r\n\r\n<rss ", Behind::trickle),
              u"localhost was not done after 3.5 seconds"_s);
}

TEST_F(CheckTest, TalksToTheRightServerAlone)
{
    https.tls = QSslConfiguration::defaultConfiguration();
    makeUpdater();
    const QString stranger = refusal();
    EXPECT_TRUE(stranger.startsWith(u"There is no secure connection to localhost: "_s))
        << stranger.toStdString();
    EXPECT_TRUE(server.requests.isEmpty());

    QTcpServer closed;
    EXPECT_TRUE(closed.listen(QHostAddress::LocalHost));
    feed = QUrl(u"https://localhost:%1/"_s.arg(closed.serverPort()));
    closed.close();
    makeUpdater();
    EXPECT_EQ(refusal(), u"localhost cannot be reached: Connection refused"_s);
}

TEST_F(CheckTest, TellsWhenOneMayBeStarted)
{
    QList<bool> told;
    auto observation = updater->observeCanCheckForUpdates([&](bool can) { told.append(can); });
    EXPECT_EQ(told, QList<bool>{true}) << "at once";

    updater->checkForUpdates();
    EXPECT_EQ(told, QList<bool>({true, false}));
    updater->checkForUpdates();
    settle();
    EXPECT_EQ(server.requests.size(), 1) << "one at a time";
    EXPECT_EQ(told, QList<bool>({true, false, true}));
    check();
    EXPECT_EQ(server.requests.size(), 2) << "whatever the last one has shown";

    observation.reset();
    told.clear();
    feed.reset();
    makeUpdater();
    observation = updater->observeCanCheckForUpdates([&](bool can) { told.append(can); });
    updater->checkForUpdates();
    EXPECT_EQ(told, QList<bool>{false}) << "there is nothing to check";
    EXPECT_TRUE(isIn<UpdateIdle>());
}

TEST_F(CheckTest, EndsWhenTheUserHasSeenEnough)
{
    server.answer(feedPath, "", Behind::silence);
    updater->checkForUpdates();
    ASSERT_TRUE(handleEventsUntil([this] { return !server.requests.isEmpty(); }));
    updater->dismiss();
    EXPECT_TRUE(isIn<UpdateIdle>());
    announce("1.1", "new program");
    check();
    EXPECT_TRUE(isIn<UpdateAvailable>());
}

TEST(UpdateSource, IsAnAddressAndAKey)
{
    const QString key = QString::fromLatin1(QByteArray(32, 'k').toBase64());
    EXPECT_EQ(parseUpdateSource(u"https://example.org/"_s, key).value().key.bytes, QByteArray(32, 'k'));
    EXPECT_FALSE(parseUpdateSource(u"http://example.org/"_s, key).ok());
    EXPECT_FALSE(parseUpdateSource(u"https://example.org/"_s, key.chopped(4)).ok());
}

} // namespace aerolith
