// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/ScramExchange.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// The exchange of RFC 7677's example: user "user", password "pencil".
constexpr QByteArrayView kClientNonce = "rOprNGfwEbeRWgbNEkqO";
// The server's nonce must begin with the client's and add to it; s is the salt and i the iteration
// count.
constexpr QByteArrayView kServerFirst =
    "r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096";
// The client answers with the whole combined nonce in r and its proof in p.
constexpr QByteArrayView kClientFinal =
    "c=biws,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,"
    "p=dHzbZapWIk4jUhN+Ute9ytag9zjfMHgsqmmiz7AndVQ=";
constexpr QByteArrayView kServerFinal = "v=6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4=";

// The nonce is passed in because the proof depends on it; with a random one the expected messages
// could not be fixed. Every call gives a fresh exchange, since ClientFinal leaves behind what
// ServerVerified needs.
ScramExchange Example() {
    return ScramExchange("user", QStringLiteral("pencil"), kClientNonce.toByteArray());
}

TEST(ScramExchangeTest, TheExampleExchangeGivesTheProofAndAcceptsTheServersSignature) {
    ScramExchange exchange = Example();
    EXPECT_EQ(exchange.ClientFirst(), "n,,n=user,r=rOprNGfwEbeRWgbNEkqO");
    EXPECT_EQ(exchange.ClientFinal(kServerFirst), kClientFinal.toByteArray());
    EXPECT_TRUE(exchange.ServerVerified(kServerFinal));
}

TEST(ScramExchangeTest, AServerFinalMessageWithoutTheRightSignatureIsRefused) {
    const QByteArrayView refused[] = {
        "v=6rriTRBi23WpRR/xtup+mMhUZUn/dB5nLTJRsjl95G4=", // one bit changed
        "v=",
        "e=invalid-proof",
        "",
        "6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4=",
        "v=dHzbZapWIk4jUhN+Ute9ytag9zjfMHgsqmmiz7AndVQ=", // our own proof sent back
    };
    for (QByteArrayView serverFinal : refused) {
        ScramExchange exchange = Example();
        // Without this step the exchange would refuse any signature, as the last check shows, and
        // the refusals below would prove nothing.
        ASSERT_TRUE(exchange.ClientFinal(kServerFirst));
        EXPECT_FALSE(exchange.ServerVerified(serverFinal)) << serverFinal.toByteArray().data();
    }
    EXPECT_FALSE(Example().ServerVerified(kServerFinal)) << "before any server-first";
}

TEST(ScramExchangeTest, AServerFirstMessageThatIsNotOneGetsNoAnswer) {
    // These fail in turn on a foreign nonce, a nonce the server added nothing to, a missing salt,
    // and counts that are zero, no number or too high. Two thousand million still fits a 32-bit
    // int, so it is refused by a limit and not by failing to parse.
    const QByteArrayView refused[] = {
        "r=someoneElsesNonce,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096",
        "r=rOprNGfwEbeRWgbNEkqO,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096", // nothing of the server's
        "r=rOprNGfwEbeRWgbNEkqOx,i=4096",
        "r=rOprNGfwEbeRWgbNEkqOx,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=0",
        "r=rOprNGfwEbeRWgbNEkqOx,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=many",
        "r=rOprNGfwEbeRWgbNEkqOx,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=2000000000",
    };
    for (QByteArrayView serverFirst : refused) {
        ScramExchange exchange = Example();
        EXPECT_FALSE(exchange.ClientFinal(serverFirst)) << serverFirst.toByteArray().data();
    }
}

TEST(ScramExchangeTest, NamesAreEscapedAndEveryExchangeHasANonceOfItsOwn) {
    // A comma separates the fields and "=" starts an escape, so both are replaced in the name:
    // "a=b,c" becomes "a=3Db=2Cc".
    EXPECT_EQ(ScramExchange("a=b,c", QStringLiteral("x"), "n").ClientFirst(), "n,,n=a=3Db=2Cc,r=n");
    const QByteArray one = ScramExchange("u", QStringLiteral("p")).ClientFirst();
    const QByteArray other = ScramExchange("u", QStringLiteral("p")).ClientFirst();
    EXPECT_NE(one, other);
    // Without a nonce argument the exchange makes its own, of at least 32 characters: 9 for the
    // fixed start and 41 or more in all.
    EXPECT_GE(one.size(), QByteArray("n,,n=u,r=").size() + 32);
}

} // namespace
} // namespace orvex
