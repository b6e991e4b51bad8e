// Exercises reproducible from a seed: exercise k of a session is drawn from a generator
// seeded from the session's seed and k alone, the same on every machine and library.
#pragma once

#include "generation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>

namespace rlc {

// An integer in 0 to n-1 from the raw 64-bit output of a generator. The method is fixed
// here, not left to a library's distribution, so that a seed gives the same draws
// everywhere: the 2^64 mod n lowest outputs, which would favour the low results, are
// drawn again, and the rest is taken modulo n. n must be at least 1.
template <typename Engine>
std::uint32_t DrawUniform(Engine& engine, std::uint32_t n)
{
    static_assert(Engine::min() == 0 && Engine::max() == UINT64_MAX);
    if (n == 0)
        throw std::invalid_argument("DrawUniform needs a range of at least one value");
    const std::uint64_t range = n;
    for (;;) {
        // The rejected outputs are fewer than n: one at least n is never one of them, and
        // the division that counts them is left out.
        const std::uint64_t x = engine();
        if (x >= range || x >= (0 - range) % range)
            return static_cast<std::uint32_t>(x % range);
    }
}

// The outputs of std::mt19937_64 seeded with one value, bit for bit, with its state made
// only as far as the draws need it: a fresh seed per exercise, and an exercise takes a few
// dozen outputs of the 312 that the standard engine seeds and twists at once.
class TLazyMt19937_64 {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }
    explicit TLazyMt19937_64(result_type value = std::mt19937_64::default_seed) { seed(value); }
    void seed(result_type value)
    {
        x_[0] = value;
        seeded_ = 1;
        next_ = 0;
    }
    result_type operator()();

private:
    static constexpr std::size_t N = std::mt19937_64::state_size, M = std::mt19937_64::shift_size;
    std::array<std::uint64_t, N> x_;
    std::size_t seeded_ = 0; // words of the seeded state made; N once all are
    std::size_t next_ = 0;   // the word the next output twists and tempers
};

// The generator's seed for exercise `exercise` of a session seeded with `seed`.
std::uint64_t ExerciseSeed(std::uint64_t seed, std::uint64_t exercise);

class TSeededSource final : public TRandomSource {
public:
    explicit TSeededSource(std::uint64_t seed, std::uint64_t exercise = 1) : seed_(seed) { StartExercise(exercise); }
    std::uint64_t SessionSeed() const { return seed_; }
    // Every draw from now on belongs to exercise `exercise` (1 for the first of a session),
    // whatever was drawn before.
    void StartExercise(std::uint64_t exercise) { engine_.seed(ExerciseSeed(seed_, exercise)); }
    int Draw(int n) override;

private:
    std::uint64_t seed_;
    TLazyMt19937_64 engine_;
};

} // namespace rlc
