// Guards the build flags: every multiply and add must round on its own.
#include <gtest/gtest.h>

#include <cmath>

namespace {

double MultiplyAdd(double a, double b, double c) { return a * b + c; }

TEST(FloatingPointBuild, NoMultiplyAddIsFused)
{
    // (1 + 2^-27)(1 - 2^-27) = 1 - 2^-54 rounds to 1 on its own; a fused
    // multiply-add would keep the -2^-54.
    volatile double a = 1 + std::ldexp(1.0, -27), b = 1 - std::ldexp(1.0, -27), c = -1;
    EXPECT_EQ(MultiplyAdd(a, b, c), 0.0);
}

} // namespace
