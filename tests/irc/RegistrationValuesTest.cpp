// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/Capabilities.h"
#include "irc/NickFallback.h"
#include "irc/SaslPayload.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Checks the values registration is put together from, without any connection: the capabilities a
// server offers or withdraws, the pieces of a SASL PLAIN login, and the nick to try after a
// refusal. Each function is called directly with literal input, so the tests share no state and
// need no order.
TEST(Capabilities, ListsWithValuesAndRemovals) {
    const QMap<QByteArray, QByteArray> offered =
        ParseCapabilityList("  multi-prefix sasl=PLAIN,EXTERNAL draft/x=a=b -away-notify =odd ");
    // QMap sorts its keys, hence the order. A value starts after the first "=", so "draft/x=a=b"
    // gives "a=b"; the entry without a name is dropped.
    EXPECT_EQ(offered.keys(), QByteArrayList({"away-notify", "draft/x", "multi-prefix", "sasl"}));
    EXPECT_EQ(offered.value("sasl"), "PLAIN,EXTERNAL");
    EXPECT_EQ(offered.value("draft/x"), "a=b");
    EXPECT_EQ(RemovedCapabilities("server-time -away-notify - -chghost"),
              QByteArrayList({"away-notify", "chghost"}));
}

TEST(Capabilities, MechanismsOfASaslOffer) {
    EXPECT_TRUE(OffersMechanism(ParseCapabilityList("sasl=PLAIN,EXTERNAL"), "EXTERNAL"));
    // Mechanisms are compared as whole list entries; a search for the text would find PLAIN inside
    // PLAINX.
    EXPECT_FALSE(OffersMechanism(ParseCapabilityList("sasl=PLAINX"), "PLAIN"));
    EXPECT_TRUE(OffersMechanism(ParseCapabilityList("sasl"), "PLAIN")); // 3.1: not said
    EXPECT_FALSE(OffersMechanism(ParseCapabilityList("server-time"), "PLAIN"));
}

TEST(SaslPlain, TheLoginIsCutIntoPiecesAndAFullLastPieceIsClosed) {
    // The length 20 is given because the literal holds NULs, at which it would otherwise end.
    EXPECT_EQ(SaslPlainMessages("jilles", "sesame"),
              QByteArrayList({QByteArray("jilles\0jilles\0sesame", 20).toBase64()}));
    // The account and two NULs add 10 bytes. With 600 of password that is 610 bytes, or 816 in
    // base64, cut into 400, 400 and 16.
    for (const qsizetype passwordBytes : {1, 286, 287, 600}) {
        SCOPED_TRACE(passwordBytes);
        const QByteArray password(passwordBytes, 'p');
        const QByteArrayList pieces = SaslPlainMessages("acct", password);
        QByteArray joined;
        for (const QByteArray& piece : pieces) {
            EXPECT_LE(piece.size(), 400);
            if (piece != "+")
                joined += piece;
        }
        EXPECT_EQ(QByteArray::fromBase64(joined), "acct" + QByteArray(1, '\0') + "acct" +
                                                      QByteArray(1, '\0') + password);
        // Exactly 400 bytes in the last piece: the server waits for the "+".
        EXPECT_EQ(pieces.last() == "+", joined.size() % 400 == 0);
    }
}

TEST(NickFallback, UnderscoresThenADigitAndTheServersLengthHolds) {
    EXPECT_EQ(FallbackNick(u"orvex"_s, 1, 0), u"orvex_"_s);
    EXPECT_EQ(FallbackNick(u"orvex"_s, 2, 0), u"orvex__"_s);
    EXPECT_EQ(FallbackNick(u"orvex"_s, 3, 0), u"orvex1"_s);
    // The last argument is the server's nick length, 0 for no limit. At 9 the name gives up
    // characters for the suffix: eight and "_", then seven and "__".
    EXPECT_EQ(FallbackNick(u"ninechars"_s, 1, 9), u"ninechar_"_s);
    EXPECT_EQ(FallbackNick(u"ninechars"_s, 2, 9), u"ninecha__"_s);
}

TEST(NickFallback, TheUsersAlternativesComeFirstThenTheFallbacks) {
    const QStringList alternatives{u"alt"_s, u"other"_s};
    EXPECT_EQ(NickTries({}), kNickTries);
    EXPECT_EQ(NickTries(alternatives), kNickTries + 2);
    const char* expected[] = {"alt", "other", "orvex_", "orvex__", "orvex1"};
    // Counting starts at 1 because the first try is the nick itself. The third refusal is past
    // both alternatives and gives the first fallback; expected needs an entry for each refusal
    // below NickTries.
    for (int refused = 1; refused < NickTries(alternatives); ++refused)
        EXPECT_EQ(NextNick(u"orvex"_s, alternatives, refused, 0),
                  QString::fromLatin1(expected[refused - 1]))
            << refused;
}

} // namespace
} // namespace orvex
