// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StsPolicies.h"
#include "irc/Capabilities.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Keep takes a duration and the current time, PortFor the time of the question. A policy kept at
// 1000 for 100 ends at 1100: it still holds at 1099 and no longer at 1100 itself.
TEST(StsPoliciesTest, APolicyHoldsUntilItsExpiryAndIsRenewedOrWithdrawnByTheServer) {
    StsPolicies policies;
    policies.Keep(QStringLiteral("Irc.Example.org"), 6697, 100, 1000);
    EXPECT_EQ(policies.PortFor(QStringLiteral("irc.example.ORG"), 1099), 6697) << "any case";
    EXPECT_FALSE(policies.PortFor(QStringLiteral("irc.example.org"), 1100)) << "expired";
    EXPECT_FALSE(policies.PortFor(QStringLiteral("other.example.org"), 1000));

    // Keeping the same host again replaces its entry. The new end is 1050 + 100 = 1150, so 1120
    // lies past the first expiry but within the second.
    policies.Keep(QStringLiteral("irc.example.org"), 7000, 100, 1050);
    EXPECT_EQ(policies.PortFor(QStringLiteral("irc.example.org"), 1120), 7000) << "renewed";
    // A duration of 0 removes the policy at once, even for a question asked at the very time of
    // the call.
    policies.Keep(QStringLiteral("irc.example.org"), 7000, 0, 1060);
    EXPECT_FALSE(policies.PortFor(QStringLiteral("irc.example.org"), 1060)) << "withdrawn";
}

TEST(StsPoliciesTest, TheStoredTextKeepsWhatHoldsAndLeavesOutWhatIsNoPolicy) {
    StsPolicies policies;
    policies.Keep(QStringLiteral("a.example"), 6697, 100, 1000);
    policies.Keep(QStringLiteral("b.example"), 6697, 10, 1000);
    // The policy of b.example ended at 1010 and goes; that of a.example lasts until 1100 and
    // stays.
    policies.DropExpired(1050);
    // A line holds host, port and expiry. The appended ones fail on a missing number, port 0, a
    // port above 65535 and an expiry that is no number; each is dropped without losing the valid
    // line before them.
    const StsPolicies read = StsPolicies::FromText(
        policies.ToText() + QStringLiteral("\nbad line\nc.example 0 5000\nd.example 70000 "
                                           "5000\ne.example 6697 soon\n"));
    EXPECT_EQ(read.ToText(), QStringLiteral("a.example 6697 1100"));
}

// The two fields are read independently, so a bad one leaves the other usable. A duration of 0
// must come back as 0 and not as absent, because it is what withdraws a policy.
TEST(StsPoliciesTest, AnOfferReadsItsPortAndDurationAndIgnoresTheRest) {
    const struct {
        const char* value;
        std::optional<std::uint16_t> port;
        std::optional<std::int64_t> duration;
    } rows[] = {
        {"port=6697,duration=2592000", 6697, 2592000},
        {"duration=0", std::nullopt, 0},
        {"port=6697", 6697, std::nullopt},
        {"port=0,duration=-5", std::nullopt, std::nullopt},
        {"port=99999,duration=x,preload", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        const StsOffer offer = ParseStsOffer(row.value);
        EXPECT_EQ(offer.port, row.port) << row.value;
        EXPECT_EQ(offer.duration, row.duration) << row.value;
    }
}

} // namespace
} // namespace orvex
