// Random drawing of an accepted exercise of an enabled circuit type.
#pragma once

#include "quantities.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace rlc {

// Uniform integers in 0 to n-1. Virtual so that tests can script the draws.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    virtual int Draw(int n) = 0;
};

class TStdRandomSource final : public TRandomSource {
public:
    explicit TStdRandomSource(std::uint64_t seed = 0) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Seeds from the system's millisecond clock, so that exercises differ between runs.
    void SeedFromClock();
    int Draw(int n) override;

private:
    std::mt19937_64 engine_;
};

// Inline, so that the attempt loop makes one call per draw.
inline double RandomVS(TRandomSource& rnd) { return (rnd.Draw(22) + 1) * 10; }  // 10, 20, ..., 220 volt
inline double RandomR(TRandomSource& rnd) { return (rnd.Draw(100) + 1) * 10; }  // 10, 20, ..., 1000 ohm
inline double RandomF(TRandomSource& rnd) { return rnd.Draw(476) + 25; }        // 25, 26, ..., 500 hertz
inline double RandomL(TRandomSource& rnd) { return (rnd.Draw(10) + 1) / 10.0; } // 0.1, 0.2, ..., 1.0 henry
inline double RandomC(TRandomSource& rnd) { return (rnd.Draw(47) + 1) * 10; }   // 10, 20, ..., 470 microfarad

inline constexpr TByCircuit<std::string_view> CircuitNames{{"series RLC", "parallel RLC"}};
inline constexpr TByCircuit<std::string_view> CircuitFiles{{"RLC1", "RLC2"}};

using TCircuitEnabled = TByCircuit<bool>;

// The bounds an exercise must meet, all inclusive.
bool IsAcceptable(const TValues& v);

struct TExercise {
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    std::string_view Title; // one of two constant texts
    int Attempts = 0;       // attempts drawn until one was accepted
};

// Draws until the computed circuit meets the bounds; Answers is written once, after
// acceptance. At least one type must be enabled (std::invalid_argument otherwise).
TExercise GenerateExercise(const TCircuitEnabled& CircuitEnabled, TRandomSource& rnd, TValues& Values,
                           TAnswers& Answers);

} // namespace rlc
