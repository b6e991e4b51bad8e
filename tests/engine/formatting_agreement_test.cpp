// FormatValue writes whole hundredths from 1 to 10^15 straight from the rounded integer;
// its text must be byte for byte that of the general path, for every value of every
// magnitude that the direct writing takes, and around its edges.
// QUORVEL_FORMAT_SAMPLES=10000000 runs a longer sample than the default 100000.
#include "errors.h"
#include "formatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace rlc {
namespace {

const TNumberFormat Formats[] = {{".", ","}, {",", "."}, {"\xD9\xAB", "\xD9\xAC"}}; // U+066B

// The text, or the message of the error raised.
std::string Outcome(double x, const TNumberFormat& fmt, bool direct)
{
    try {
        return direct ? FormatValue(x, 2, fmt) : detail::FormatValueThroughGeneralForm(x, 2, fmt);
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

void ExpectAgreement(double x, const TNumberFormat& fmt, int& failures)
{
    const std::string direct = Outcome(x, fmt, true);
    const std::string general = Outcome(x, fmt, false);
    if (direct != general && ++failures <= 20)
        ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << " (" << x << "): direct \"" << direct
                      << "\", general \"" << general << "\"";
}

long long SampleCount()
{
    const char* text = std::getenv("QUORVEL_FORMAT_SAMPLES");
    const long long count = text ? std::atoll(text) : 0;
    return count > 0 ? count : 100000;
}

TEST(FormatValueDirectDigits, AgreeWithTheGeneralPathOverEveryMagnitude)
{
    const long long samples = SampleCount();
    std::mt19937_64 engine(0x5eed);
    std::uniform_int_distribution<int> decade(0, 14); // of the number of hundredths
    std::uniform_real_distribution<double> unit(0, 1);
    int failures = 0;
    for (long long i = 0; i < samples; ++i) {
        const int d = decade(engine);
        const double low = std::pow(10.0, d), high = std::pow(10.0, d + 1);
        double hundredths;
        switch (i % 4) {
        case 0: // anywhere within the decade
            hundredths = low * std::pow(10.0, unit(engine));
            break;
        case 1: // a whole number of hundredths
            hundredths = std::floor(low + unit(engine) * (high - low));
            break;
        default: // a half, where the product's last bits decide the rounding
            hundredths = std::floor(low + unit(engine) * (high - low)) + 0.5;
            break;
        }
        double x = hundredths / 100;
        if (i % 4 == 3)
            x = std::nextafter(x, (i / 4) % 2 ? 0.0 : 1e300);
        if (i % 2)
            x = -x;
        ExpectAgreement(x, Formats[i % 3], failures);
    }
    EXPECT_EQ(failures, 0) << "of " << samples << " values";
}

TEST(FormatValueDirectDigits, AgreeAtTheEdgesOfTheDirectRange)
{
    const double edges[] = {
        0.005,
        0.015,
        0.01,
        0.0049999999999999999,
        0.0050000000000000001,
        0.006,
        0.125,
        0.375,
        2.345,
        1.005,
        12,
        12.5,
        1234.5678,
        223.60679774997902,
        0.1,
        0.2,
        0.3,
        0.7,
        0.07,
        0.99,
        1e13,
        std::nextafter(1e13, 0),
        std::nextafter(1e13, 1e14),
        1e13 + 0.005,
        1e13 + 0.01,
        9999999999999.99,
        9999999999999.995,
        99999999999999.9,
        1e14,
        1e16,
        1e17,
        9.3e16,
        1e300,
        1e307,
        3E-12,
        0.00445,
        0,
        -0.0,
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(),
    };
    int failures = 0;
    for (const TNumberFormat& fmt : Formats)
        for (double x : edges)
            for (double signedX : {x, -x})
                for (double y :
                     {signedX, std::nextafter(signedX, 0.0), std::nextafter(signedX, signedX < 0 ? -1e308 : 1e308)})
                    ExpectAgreement(y, fmt, failures);
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace rlc
