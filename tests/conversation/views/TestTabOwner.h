// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/TabBar.h"
#include "conversation/views/TabSet.h"
#include "platform/html/HtmlView.h"
#include "tests/support/TestTabOwner.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orvex {

using test::TestTabOwner;

// A set as main window creation leaves it: the strip, then "System" shown.
class TabSetFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitializeHtmlViewClass());
        ASSERT_NE(owner.commands, nullptr);
        // The strip is made before any tab is opened, so the opening and the switch below reach a
        // strip that already exists.
        CreateTabBar(tabs, &owner, ControlId::TabStrip);
        ASSERT_TRUE(list.Open("System"));
        ASSERT_TRUE(list.SwitchTo(0));
        owner.show();
        // Timers started while the set was built and shown are dropped here, so a test sees those
        // its own steps start.
        owner.timers.clear();
    }

    void CreateShownLater(std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(list.Open(name)) << name;
        list.SwitchTo(0);
        owner.timers.clear();
    }

    TestTabOwner owner;
    TabList list;
    // Declared last, since it is bound to owner and list: both are built before it and destroyed
    // after it.
    TabSet tabs{owner, list};
};

} // namespace orvex
