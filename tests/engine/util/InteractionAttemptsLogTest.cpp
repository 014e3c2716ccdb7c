/*
 * Checks that attempts are counted per pair of names, whichever name comes first, and that
 * differing names keep separate counts.
 */
#include <gtest/gtest.h>

#include "engine/util/InteractionAttemptsLog.h"

using engine::InteractionAttemptsLog;

TEST(InteractionAttemptsLog, CountsEachUnorderedPairOnce) {
    InteractionAttemptsLog log;
    EXPECT_EQ(log.getAttempts("Fish", "Red"), 0);

    log.logAttempt("Fish", "Red");
    EXPECT_EQ(log.getAttempts("Fish", "Red"), 1);

    // The swapped order must add to the same count, giving 2, and reading it back in either order
    // must agree.
    log.logAttempt("Red", "Fish");
    EXPECT_EQ(log.getAttempts("Fish", "Red"), 2);
    EXPECT_EQ(log.getAttempts("Red", "Fish"), 2);

    // Other pairs, including a pair that shares one name, keep their own counts.
    log.logAttempt("Fish", "Bucket");
    EXPECT_EQ(log.getAttempts("Bucket", "Fish"), 1);
    EXPECT_EQ(log.getAttempts("Fish", "Red"), 2);
}

TEST(InteractionAttemptsLog, NamesCompareExactlyAndMayBeEqual) {
    InteractionAttemptsLog log;
    log.logAttempt("Book", "Book");
    log.logAttempt("Book", "Book");
    EXPECT_EQ(log.getAttempts("Book", "Book"), 2);

    // Case counts: "book" is another name.
    EXPECT_EQ(log.getAttempts("book", "Book"), 0);
    // This pair differs from "Book" with "Book" by case alone, so it starts at 1 and leaves the
    // other count at 2.
    log.logAttempt("book", "Book");
    EXPECT_EQ(log.getAttempts("Book", "book"), 1);
    EXPECT_EQ(log.getAttempts("Book", "Book"), 2);
}
