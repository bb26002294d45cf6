// Stands in for a test program whose tests spoil each other when they share a process, as ours
// would through the subsystems' statics.

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int runs = 0;

TEST(SharedStatic, First) { EXPECT_EQ(++runs, 1); }
TEST(SharedStatic, Second) { EXPECT_EQ(++runs, 1); }
TEST(SharedStatic, DISABLED_Fails) { ADD_FAILURE() << "failed as asked"; }
TEST(SharedStatic, DISABLED_Crashes) { std::abort(); }
TEST(SharedStatic, Skips) { GTEST_SKIP(); }

}  // namespace
