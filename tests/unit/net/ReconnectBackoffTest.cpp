/*
 * Feeds chosen random numbers to the back-off, so each delay can be checked exactly against
 * doubling, jitter, cap and reset.
 */
#include <gtest/gtest.h>

#include "engine/net/ReconnectBackoff.h"

namespace {

// Delays the reference client's back-off gives for the same random numbers.
TEST(ReconnectBackoffTest, DoublesJittersAndCapsAsTheReferenceClient) {
    engine::ReconnectBackoff backoff(1, 5, 0.5);
    struct Step {
        double random;
        double delay;
    };
    // The bases are 1, 2, 4, 8 and 16. For 0.25 the jitter is 0.25 * 0.5 * 2 = 0.25, taken off to
    // give 1.75; for 0.15 it is 0.15 * 0.5 * 4 = 0.3, added to give 4.3. The cap of 5 applies
    // after the jitter.
    const Step steps[] = {{0.0, 1.0}, {0.25, 1.75}, {0.15, 4.3}, {0.99, 5.0}, {0.0, 5.0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(backoff.Attempts());
        EXPECT_DOUBLE_EQ(backoff.Next(s.random), s.delay);
    }
    EXPECT_EQ(backoff.Attempts(), 5);
    backoff.Reset();
    EXPECT_EQ(backoff.Attempts(), 0);
    EXPECT_DOUBLE_EQ(backoff.Next(0.15), 1.075);
}

// The third delay would be 0.8 and is cut to the cap of 0.5.
TEST(ReconnectBackoffTest, WithoutJitterTheDelaysAreExact) {
    engine::ReconnectBackoff backoff(0.2, 0.5, 0);
    EXPECT_DOUBLE_EQ(backoff.Next(0.7), 0.2);
    EXPECT_DOUBLE_EQ(backoff.Next(0.7), 0.4);
    EXPECT_DOUBLE_EQ(backoff.Next(0.7), 0.5);
}

}  // namespace
