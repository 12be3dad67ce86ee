/*
 * Checks that deliverguarded passes a handler's own result on and shows nothing, but turns any
 * exception into a shown message and a true result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/guardedapplication.h"
#include "tests/support/fakemessages.h"

namespace {

TEST(GuardedApplication, ExceptionLeavingAHandlerIsShownAndStopsThere)
{
    FakeMessages messages;
    EXPECT_TRUE(deliverguarded(messages, [] { return true; }));
    EXPECT_FALSE(deliverguarded(messages, [] { return false; }));
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_TRUE(deliverguarded(messages, []() -> bool { throw std::runtime_error("Disk on fire"); }));
    // An int carries no message, so the general text is shown instead.
    EXPECT_TRUE(deliverguarded(messages, []() -> bool { throw 42; }));
    EXPECT_EQ(messages.shown, (std::vector<std::string> { "Disk on fire", "An unexpected error occurred." }));
}

} // namespace
