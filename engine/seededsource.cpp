#include "seededsource.h"

#include <stdexcept>

namespace rlc {
namespace {

// One step of SplitMix64: a bijection that spreads neighbouring inputs over the whole
// range, so seeds 1, 2, 3 and exercises 1, 2, 3 do not start correlated generators.
constexpr std::uint64_t SplitMix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

} // namespace

std::uint64_t ExerciseSeed(std::uint64_t seed, std::uint64_t exercise)
{
    return SplitMix64(seed ^ SplitMix64(exercise));
}

int TSeededSource::Draw(int n)
{
    if (n < 1)
        throw std::invalid_argument("Draw needs a range of at least one value");
    return static_cast<int>(DrawUniform(engine_, static_cast<std::uint32_t>(n)));
}

} // namespace rlc
