// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/Highlight.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Pins down when a message counts as a highlight: when the own nick or a word of the setting
// stands in it as a whole word, compared under a given case mapping. HighlightWordsOf splits the
// setting's text into a list, which IsHighlight takes along with the message, the nick and the
// mapping. The table covers word edges, formatting codes and the mappings; the second test covers
// the splitting and letters beyond ASCII.
TEST(Highlight, OwnNickOrWordAsAWholeWord) {
    const struct {
        const char* description;
        const char16_t* text;
        const char* nick;
        const char* words;
        // Decides which characters are equal besides letters: under Rfc1459 { equals [ and ~
        // equals ^, under StrictRfc1459 ~ and ^ differ, and under Ascii the brackets differ.
        CaseMapping mapping;
        bool expected;
    } cases[] = {
        {"nick and colon", u"bob: hi", "bob", "", CaseMapping::Rfc1459, true},
        {"other letter case", u"hi BOB", "Bob", "", CaseMapping::Ascii, true},
        {"between punctuation", u"(@bob!)", "bob", "", CaseMapping::Rfc1459, true},
        {"inside a longer word", u"bobby", "bob", "", CaseMapping::Rfc1459, false},
        {"nick characters join it to another nick", u"bob_ and [bob", "bob", "",
         CaseMapping::Rfc1459, false},
        {"formatting codes around it",
         u"\x02"
         "bob\x02 hi",
         "bob", "", CaseMapping::Rfc1459, true},
        {"rfc1459 brackets", u"{bob} there", "[bob]", "", CaseMapping::Rfc1459, true},
        {"ascii keeps brackets apart", u"{bob} there", "[bob]", "", CaseMapping::Ascii, false},
        {"caret and tilde by rfc1459", u"~x hi", "^x", "", CaseMapping::Rfc1459, true},
        {"but not by strict-rfc1459", u"~x hi", "^x", "", CaseMapping::StrictRfc1459, false},
        {"highlight word", u"the Release is out", "bob", "deploy, release", CaseMapping::Ascii,
         true},
        {"highlight word inside another", u"releases", "bob", "release", CaseMapping::Ascii, false},
        {"nothing", u"hello all", "bob", "", CaseMapping::Rfc1459, false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(IsHighlight(QString::fromUtf16(row.text), QString::fromUtf8(row.nick),
                              HighlightWordsOf(QString::fromUtf8(row.words)), row.mapping),
                  row.expected)
            << row.description;
}

TEST(Highlight, WordsOfTheSettingAndNicksBeyondAscii) {
    // Commas and blanks both separate, and runs of them give no empty words.
    EXPECT_EQ(HighlightWordsOf(" a,b  c,,"), QStringList({"a", "b", "c"}));
    // Here ö and Ö stay different, so the nick is missed although its other letters match.
    EXPECT_TRUE(IsHighlight(u"hallo Jörg!", u"JÖRG", {}, CaseMapping::Ascii) == false)
        << "only ASCII letters fold";
    // Only J and j differ here, and they fold.
    EXPECT_TRUE(IsHighlight(u"hallo jörg!", u"Jörg", {}, CaseMapping::Ascii));
}

} // namespace
} // namespace orvex
