// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/IrcFormatting.h"
#include "conversation/Links.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// One row of the table below: text with formatting codes and the exact HTML it must turn into. The
// comparison is of whole strings, so the order of the style properties counts too: weight before
// colour, text colour before background colour.
struct HtmlCase {
    const char* description;
    // UTF-16 code units, read by QString::fromUtf16 up to the first zero unit, so a row can't hold
    // U+0000 inside its text.
    const char16_t* input;
    const char* expected;
};

// Runs the converter with formatting on. Spans in the results are flat, not nested: where a style
// changes, the open span is closed and a new one lists the whole style again. For bold "b", bold
// italic "bi" and italic "i" that gives three spans side by side.
TEST(IrcFormatting, CodesBecomeEscapedSpans) {

    // A hex escape takes as many hex digits as follow it, so a code before a digit or a letter
    // from a to f must end its literal: "\x02b" would be the single character U+002B. Colour
    // numbers follow a similar greedy rule with a limit: in "123" the code takes 12 and leaves 3
    // as text, and in "4,text" the comma stays because no digit follows it. In a link, the anchor
    // encloses the spans, and the href has its ampersand escaped but without the spot tag that the
    // visible text gets.
    const HtmlCase cases[] = {
        {"plain text", u"hi there", "hi there"},
        {"bold toggled off",
         u"\x02"
         "b\x02n",
         "<span style=\"font-weight:bold;\">b</span>n"},
        {"nested bold and italic",
         u"\x02"
         "b\x1D"
         "bi\x02i",
         "<span style=\"font-weight:bold;\">b</span>"
         "<span style=\"font-weight:bold;font-style:italic;\">bi</span>"
         "<span style=\"font-style:italic;\">i</span>"},
        {"unterminated underline runs to the end", u"\x1Funder",
         "<span style=\"text-decoration: underline;\">under</span>"},
        {"strikethrough with monospace", u"\x1E\x11s",
         "<span style=\"text-decoration: line-through;font-family:monospace;\">s</span>"},
        {"colour takes two digits at most",
         u"\x03"
         "123",
         "<span style=\"color:#0000fc;\">3</span>"},
        {"comma without background is text",
         u"\x03"
         "4,text",
         "<span style=\"color:#ff0000;\">,text</span>"},
        {"foreground and background",
         u"\x03"
         "04,12x",
         "<span style=\"color:#ff0000;background-color:#0000fc;\">x</span>"},
        {"extended palette",
         u"\x03"
         "52a\x03"
         "98b",
         "<span style=\"color:#ff0000;\">a</span><span style=\"color:#ffffff;\">b</span>"},
        {"colour 99 is the view's own",
         u"\x03"
         "99x",
         "x"},
        {"reset inside colour",
         u"\x03"
         "4red\x0Fplain",
         "<span style=\"color:#ff0000;\">red</span>plain"},
        {"bare colour code ends colours but not bold",
         u"\x02\x03"
         "4a\x03"
         "b",
         "<span style=\"font-weight:bold;color:#ff0000;\">a</span>"
         "<span style=\"font-weight:bold;\">b</span>"},
        {"hex colours",
         u"\x04"
         "FF8800,000000x",
         "<span style=\"color:#ff8800;background-color:#000000;\">x</span>"},
        {"hex code without six hex digits",
         u"\x04"
         "12x",
         "12x"},
        {"reverse without colours swaps the view's", u"\x16r",
         "<span style=\"color:#ffffff;background-color:#000000;\">r</span>"},
        {"reverse swaps given colours",
         u"\x03"
         "4,2\x16r",
         "<span style=\"color:#00007f;background-color:#ff0000;\">r</span>"},
        {"codes only", u"\x02\x02\x0F", ""},
        {"markup-looking text", u"<b>&amp;\"</b>",
         "&lt;<spot/>b&gt;<spot/>&amp;<spot/>amp;&quot;<spot/>&lt;<spot/>/b&gt;<spot/>"},
        {"markup inside a colour",
         u"\x03"
         "4<i>",
         "<span style=\"color:#ff0000;\">&lt;<spot/>i&gt;<spot/></span>"},
        {"a link and its sentence", u"see http://a.b/c?x=1&y=2.",
         "see <a href=\"http://a.b/c?x=1&amp;y=2\">http://a.b/c?x=1&amp;<spot/>y=2</a>."},
        {"codes inside a link",
         u"http://a.\x02"
         "b\x02/c",
         "<a href=\"http://a.b/c\">http://a.<span style=\"font-weight:bold;\">b</span>/c</a>"},
        {"link inside a coloured run",
         u"\x03"
         "4go www.x.org now",
         "<span style=\"color:#ff0000;\">go </span><a href=\"http://www.x.org\">"
         "<span style=\"color:#ff0000;\">www.x.org</span></a>"
         "<span style=\"color:#ff0000;\"> now</span>"},
        {"quote and brackets in a link are encoded in the href", u"http://x.org/a\"<b>",
         "<a href=\"http://x.org/a\">http://x.org/a</a>&quot;<spot/>"
         "&lt;<spot/>b&gt;<spot/>"},
        {"percent and entity-looking text in a link", u"http://x.org/%41&lt;x",
         "<a href=\"http://x.org/A&amp;lt;x\">http://x.org/%41&amp;<spot/>lt;x</a>"},
    };
    // Both sides are compared as byte strings, which a failure prints readably. EXPECT lets the
    // remaining rows run after a mismatch.
    for (const HtmlCase& row : cases)
        EXPECT_EQ(IrcTextToHtml(QString::fromUtf16(row.input), true).toStdString(), row.expected)
            << row.description;
}

// With formatting off, the codes and their arguments must both go, while escaping and links work
// as before. StripIrcFormatting parses the same codes but gives plain text.
TEST(IrcFormatting, TurnedOffDropsCodesButKeepsLinks) {
    // The digits and comma of "4,2" belong to the colour code and vanish with it. The "<" is still
    // escaped, since the result is HTML in either mode.
    EXPECT_EQ(IrcTextToHtml(u"\x02"
                            "bold\x03"
                            "4,2red\x1F<",
                            false),
              "boldred&lt;<spot/>");
    // The 4 is the colour's number, so once it is dropped the link starts at "www" and is found at
    // the start of a word.
    EXPECT_EQ(IrcTextToHtml(u"\x03"
                            "4www.a.org",
                            false),
              "<a href=\"http://www.a.org\">www.a.org</a>");
    // Shows where the arguments end: "12,3" goes and "b" stays, then six hex digits go and the
    // seventh, "c", stays although it is a hex digit itself. The comma at the end has no colour
    // code before it and is kept.
    EXPECT_EQ(StripIrcFormatting(u"\x02"
                                 "a\x03"
                                 "12,3b\x04"
                                 "ffffffc\x0F"
                                 "d,"),
              "abcd,");
}

// One text and the links to be found in it, in order. An empty list means that nothing in the text
// may become a link.
struct LinkCase {
    const char* description;
    const char16_t* text;
    std::vector<std::pair<std::string, std::string>> links; // text as found, URL
};

TEST(Links, FoundBySchemeAndTrimmed) {
    const LinkCase cases[] = {
        {"http", u"go http://example.com now", {{"http://example.com", "http://example.com"}}},
        {"scheme in capitals",
         u"HTTPS://Example.com/P",
         {{"HTTPS://Example.com/P", "https://example.com/P"}}},
        {"irc", u"irc://irc.net/chan", {{"irc://irc.net/chan", "irc://irc.net/chan"}}},
        {"ircs with port and fragment",
         u"ircs://irc.net:6697/#c",
         {{"ircs://irc.net:6697/#c", "ircs://irc.net:6697/#c"}}},
        {"www", u"www.example.org/x", {{"www.example.org/x", "http://www.example.org/x"}}},
        {"closing bracket the link opened",
         u"(see http://w.org/Foo_(bar))",
         {{"http://w.org/Foo_(bar)", "http://w.org/Foo_(bar)"}}},
        {"angle brackets and quotes around",
         u"<http://x.org> \"https://y.org\"",
         {{"http://x.org", "http://x.org"}, {"https://y.org", "https://y.org"}}},
        {"sentence punctuation",
         u"a http://a.b, b https://c.d!",
         {{"http://a.b", "http://a.b"}, {"https://c.d", "https://c.d"}}},
        {"other schemes", u"ftp://x.org javascript:alert(1) file:///etc/passwd mailto:a@b", {}},
        {"scheme inside a word", u"xhttp://a.b wwwx.org", {}},
        {"nothing after the scheme", u"http:// www. https://.", {}},
    };
    // Start and length are positions in this QString, so the text found is cut from the same
    // string. Comparing the whole vectors also catches a link too many, one missing or a wrong
    // order.
    for (const LinkCase& row : cases) {
        const QString text = QString::fromUtf16(row.text);
        std::vector<std::pair<std::string, std::string>> found;
        for (const LinkSpan& link : FindLinks(text))
            found.emplace_back(text.mid(link.start, link.length).toStdString(),
                               link.url.toString().toStdString());
        EXPECT_EQ(found, row.links) << row.description;
    }
}

TEST(Links, OnlyTheFourSchemesOpen) {
    // "IRCS" passes because QUrl has already put the scheme in lower case.
    for (const char* url : {"http://a.b", "https://a.b/x", "irc://a.b/c", "IRCS://a.b"})
        EXPECT_TRUE(IsOpenableLink(QUrl(url))) << url;
    // "http:" has an accepted scheme but no host, so a scheme alone isn't enough.
    for (const char* url : {"ftp://a.b", "file:///etc/passwd", "javascript:alert(1)",
                            "mailto:a@b.c", "http:", "data:text/html,x"})
        EXPECT_FALSE(IsOpenableLink(QUrl(url))) << url;
}

// The same server is the same host, port and TLS: a link to another port
// of the same host (another server there) names no channel here. Until the
// server names its channel types, "#" and "&".
TEST(Links, IrcLinkToTheSameServerNamesItsChannel) {
    ConnectionParameters plain;
    plain.server = "irc.example.net";
    plain.port = 6667;
    // A copy with the same host, so that the port and TLS alone tell the two servers apart.
    ConnectionParameters tls = plain;
    tls.port = 6697;
    tls.tls = true;
    // The defaults let a row name just what differs from the plain server with "#" and "&". An
    // empty channel means that the link names none here. A bare "#chan" is the URL's fragment and
    // "%23chan" is part of its path, yet both give "#chan". A blank, a comma or a line break in
    // the decoded name is refused: in a JOIN it would begin a key, a second channel or another
    // command.
    const struct {
        const char* url;
        const char* channel;
        // Decides whether a name needs a "#" in front: "+local" stays as it is when "+" is a type
        // and becomes "#+local" when it isn't.
        const char* channelTypes = "#&";
        const ConnectionParameters* current = nullptr; // null: plain
    } cases[] = {
        {"irc://IRC.Example.net/chan", "#chan"},
        {"irc://irc.example.net:6667/#chan", "#chan"},
        {"irc://irc.example.net/%23chan", "#chan"},
        {"irc://irc.example.net/&local", "&local"},
        {"irc://other.net/chan", ""},
        {"irc://irc.example.net:17199/#trap", ""},
        {"ircs://irc.example.net/#chan", ""},
        {"ircs://irc.example.net/#chan", "#chan", "#&", &tls},
        {"ircs://irc.example.net:6697/#chan", "#chan", "#&", &tls},
        {"irc://irc.example.net:6697/#chan", "", "#&", &tls},
        {"irc://irc.example.net/", ""},
        {"irc://irc.example.net/a%20key", ""},
        {"irc://irc.example.net/a,b", ""},
        {"irc://irc.example.net/a%0D%0AQUIT", ""},
        {"http://irc.example.net/chan", ""},
        {"irc://irc.example.net/+local", "+local", "#&+"},
        {"irc://irc.example.net/+local", "#+local"},
        {"irc://irc.example.net/&local", "#&local", "#"},
    };
    for (const auto& row : cases) {
        const ConnectionParameters& current = row.current ? *row.current : plain;
        EXPECT_EQ(ChannelOnServer(QUrl(row.url), current, row.channelTypes).toStdString(),
                  row.channel)
            << row.url << " with " << row.channelTypes << " on port " << current.port;
    }
    // The way back: a link made for a channel must be openable and must give the same name again,
    // also with "&" or letters outside ASCII in it.
    for (const ConnectionParameters* current : {&plain, &tls}) {
        for (const char* channel : {"#chan", "&local", "#a&b", "#r\xc3\xa9sum\xc3\xa9"}) {
            const QUrl link = ChannelLink(*current, QString::fromUtf8(channel));
            EXPECT_TRUE(IsOpenableLink(link)) << channel;
            EXPECT_EQ(ChannelOnServer(link, *current, "#&").toStdString(), channel)
                << "a channel's own link leads back to it";
        }
        // Reads the link against the other server, whose host is the same, so the answer must come
        // from port and TLS.
        EXPECT_EQ(ChannelOnServer(ChannelLink(*current, "#chan"),
                                  current == &plain ? tls : plain, "#&"),
                  "")
            << "and only on its server";
    }
}

} // namespace
} // namespace orvex
