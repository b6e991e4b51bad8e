#include "seededsource.h"

#include <algorithm>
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

// The same steps as the standard engine's seeding and twist, done a word at a time: a word
// is twisted when its output is drawn, from the words the full twist would read, which
// are by then made and not yet twisted (or, the word 156 before it, twisted).
TLazyMt19937_64::result_type TLazyMt19937_64::operator()()
{
    using E = std::mt19937_64;
    if (next_ == N)
        next_ = 0;
    const std::size_t k = next_++;
    // The seeded words the twist of word k reads: k + 1, and k + M while that is ahead.
    const std::size_t needed = k < N - M ? k + M + 1 : std::min(k + 2, N);
    for (; seeded_ < needed; ++seeded_) {
        const std::uint64_t previous = x_[seeded_ - 1];
        x_[seeded_] = E::initialization_multiplier * (previous ^ (previous >> (E::word_size - 2))) + seeded_;
    }
    constexpr std::uint64_t upper = ~std::uint64_t{0} << E::mask_bits, lower = ~upper;
    const std::uint64_t y = (x_[k] & upper) | (x_[k + 1 == N ? 0 : k + 1] & lower);
    x_[k] = x_[k < N - M ? k + M : k - (N - M)] ^ (y >> 1) ^ ((y & 1) ? E::xor_mask : 0);

    std::uint64_t z = x_[k];
    z ^= (z >> E::tempering_u) & E::tempering_d;
    z ^= (z << E::tempering_s) & E::tempering_b;
    z ^= (z << E::tempering_t) & E::tempering_c;
    z ^= z >> E::tempering_l;
    return z;
}

int TSeededSource::Draw(int n)
{
    if (n < 1)
        throw std::invalid_argument("Draw needs a range of at least one value");
    return static_cast<int>(DrawUniform(engine_, static_cast<std::uint32_t>(n)));
}

} // namespace rlc
