#include "update/Appcast.h"

#include "support/Printing.h"

#include <gtest/gtest.h>

namespace aerolith {

using namespace Qt::StringLiterals;

namespace {

const QByteArray someSignature(64, 's');

/// A feed with this in its channel, from line 2 on.
QByteArray feed(const QByteArray& channel)
{
    return "<rss version='2.0' xmlns:a='https://aerolith.example/appcast'><channel>\n" + channel +
           "\n</channel></rss>\n";
}

QByteArray enclosure(const QByteArray& version, const QByteArray& more = {})
{
    return "<enclosure url='https://example.org/" + version + ".deb' length='7' a:version='" + version +
           "' a:edSignature='" + someSignature.toBase64() + "' " + more + "/>";
}

QByteArray item(const QByteArray& content)
{
    return "<item>" + content + "</item>\n";
}

/// What the reader has against this feed.
QString complaint(const QByteArray& bytes)
{
    const auto items = parseAppcast(bytes);
    return items.ok() ? u"nothing"_s : items.error().description;
}

/// The version that is offered to version 1.9 on an arm64 machine.
QString offered(const QByteArray& channel)
{
    const auto items = parseAppcast(feed(channel));
    EXPECT_TRUE(items.ok());
    const auto newest = newestUpdate(items.value(), *Version::parse(u"1.9"), u"arm64"_s);
    return newest ? newest->versionText : u"none"_s;
}

} // namespace

TEST(Appcast, TellsOfEveryEnclosure)
{
    const auto items =
        parseAppcast(feed("<title>Versions</title><foreign:x xmlns:foreign='urn:x'><item/></foreign:x>\n" +
                          item("<title>Only news</title>") +
                          item(enclosure("1.10", "a:architecture='arm64'") +
                               "<description><![CDATA[<p>New &amp; <i>old</i>]]>"
                               "</description>" +
                               enclosure("1.10-rc"))));
    ASSERT_TRUE(items.ok());
    ASSERT_EQ(items.value().size(), 2);
    const AppcastItem& first = items.value().first();
    EXPECT_EQ(first.versionText, u"1.10"_s);
    EXPECT_EQ(first.version, Version::parse(u"1.10"));
    EXPECT_EQ(first.url, QUrl(u"https://example.org/1.10.deb"_s));
    EXPECT_EQ(first.length, 7);
    EXPECT_EQ(first.signature.bytes, someSignature);
    EXPECT_EQ(first.architecture, u"arm64"_s);
    EXPECT_EQ(first.notes, u"New & old"_s);
    EXPECT_EQ(items.value().last().architecture, QString());
    EXPECT_EQ(items.value().last().notes, u"New & old"_s) << "the notes are the item's";
}

TEST(Appcast, OffersTheNewestThatRunsHere)
{
    EXPECT_EQ(offered(""), u"none"_s);
    EXPECT_EQ(offered(item(enclosure("1.9.0")) + item(enclosure("1.8"))), u"none"_s);
    EXPECT_EQ(offered(item(enclosure("1.10")) + item(enclosure("1.11")) + item(enclosure("1.9.1"))),
              u"1.11"_s);
    EXPECT_EQ(offered(item(enclosure("1.10")) + item(enclosure("3", "a:architecture='x86_64'"))), u"1.10"_s);
    EXPECT_EQ(offered(item(enclosure("1.10", "a:architecture='x86_64'") +
                           enclosure("1.10.0", "a:architecture='arm64'"))),
              u"1.10.0"_s);
}

TEST(Appcast, RefusesWhatItCannotUseAndSaysWhere)
{
    const auto expectComplaint = [](const QByteArray& before, const QByteArray& after, const QString& rest) {
        const QByteArray whole = enclosure("1.10");
        ASSERT_TRUE(whole.contains(before));
        EXPECT_EQ(complaint(feed(item(QByteArray(whole).replace(before, after)))),
                  u"line 2: the enclosure"_s + rest)
            << after.toStdString();
    };
    const auto bad = u"'s attribute \"%1\" cannot be used"_s;
    expectComplaint("a:version=", "version=", u" has no attribute \"version\""_s);
    expectComplaint("version='1.10'", "version='next'", bad.arg(u"version"_s));
    expectComplaint("edSignature=", "x=", u" has no attribute \"edSignature\""_s);
    for (const QByteArray& text :
         {QByteArray("short"), someSignature.first(63).toBase64(), QByteArray(88, '*')}) {
        expectComplaint(someSignature.toBase64(), text, bad.arg(u"edSignature"_s));
    }
    for (const char* text : {"0", "-7", "7.0", "134217729", "99999999999999999999", "7 MB"}) {
        expectComplaint("='7'", QByteArray("='") + text + "'", bad.arg(u"length"_s));
    }
    for (const char* text : {"http://example.org/a", "/a.deb", "https:///a", "file:///etc/passwd",
                             "https://me:secret@example.org/a", "https://exa mple.org/a", "HTTPS"}) {
        expectComplaint("https://example.org/1.10.deb", text, bad.arg(u"url"_s));
    }
}

TEST(Appcast, IsReadInNoTimeHoweverItIsMade)
{
    const auto quarters = [](const QByteArray& text) {
        return text.repeated(maximumFeedSize / 4 / text.size());
    };
    QByteArray attributes;
    for (int i = 0; i < 120'000; ++i) {
        attributes += " a" + QByteArray::number(i, 36) + "=''";
    }
    EXPECT_EQ(complaint(feed("\n<x" + attributes + "/>")), u"line 3: a tag is longer than 4096 characters"_s);
    EXPECT_EQ(complaint(feed("<x a='>'" + attributes + "/>")),
              u"line 2: a tag is longer than 4096 characters"_s);
    EXPECT_EQ(complaint(feed(quarters("<x xmlns:b='c'>"))),
              u"line 1: the feed declares more than 64 name spaces"_s);

    const auto deep = [](const QByteArray& tag) { return tag.repeated(100'000); };
    EXPECT_EQ(offered(item("<description>" + deep("<b>") + "text" + deep("</b>") + "</description>" +
                           enclosure("1.10"))),
              u"1.10"_s);
    const QByteArray large = "<!-- <" + quarters("- ") + "--><![CDATA[<" + quarters("x") + "]]>";
    EXPECT_EQ(complaint(feed("<title>" + large + "</title>")), u"nothing"_s) << "these are no tags";
}

TEST(Appcast, RefusesWhatIsNoFeed)
{
    EXPECT_EQ(complaint("<rss version='2.0'>\n</rss>"), u"line 2: the feed has no channel"_s);
    EXPECT_EQ(complaint("\n<html/>"), u"line 2: this is no RSS 2.0 feed"_s);
    EXPECT_EQ(complaint("<rss version='0.91'><channel/></rss>"), u"line 1: this is no RSS 2.0 feed"_s);
    // A billion laughs, were anybody to read them.
    EXPECT_EQ(complaint("<!DOCTYPE rss [<!ENTITY a 'ha'>\n<!ENTITY b '&a;&a;'>]>" + feed(item("&b;"))),
              u"line 1: a document type declaration is not allowed"_s);
    EXPECT_EQ(complaint(feed(QByteArray(maximumFeedSize, ' '))), u"the feed is larger than 1048576 bytes"_s);

    // The XML reader has its own words, but the line is known.
    const QByteArray good = feed(item(enclosure("1.10")));
    EXPECT_EQ(complaint(good), u"nothing"_s);
    EXPECT_TRUE(complaint(good.chopped(9)).startsWith(u"line 4: "_s));
    EXPECT_TRUE(complaint(good + "more").startsWith(u"line 5: "_s));
    EXPECT_TRUE(complaint(feed("\n&what;")).startsWith(u"line 3: "_s));
    EXPECT_EQ(complaint(feed("\n\xC3\x28")), u"line 3: the feed is not UTF-8 text"_s);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("{}"), QByteArray(9, '\0')}) {
        EXPECT_TRUE(complaint(bytes).startsWith(u"line 1: "_s));
    }
    EXPECT_LT(complaint(feed("&" + QByteArray(5000, 'x') + ";")).size(), 300);
}

} // namespace aerolith
