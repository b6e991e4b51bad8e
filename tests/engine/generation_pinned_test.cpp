// Exercises drawn from a seed are stored as seed and number alone and drawn again later,
// so the generator's output for a seed may never move, not by one bit, whatever is done to
// its speed. These were written with printf's %a from the generator itself.
#include "seededsource.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ios>

namespace rlc {
namespace {

// The first flag switches series circuits on and the second parallel ones, so {{true, true}}
// leaves the type to the draw. The three constants are defined ahead of the table because its rows
// refer to them.
const TCircuitEnabled Both{{true, true}};
const TCircuitEnabled SeriesOnly{{true, false}};
const TCircuitEnabled ParallelOnly{{false, true}};

// One exercise as the generator must give it back: the inputs that select it (Seed, Exercise,
// Enabled) followed by everything expected of it. Rows are filled by position, so a field moved or
// inserted here has to be moved in every row too. The values are written as hexadecimal floating
// constants because these name a double exactly, with no decimal rounding between the table and
// the comparison.
struct TPinned {
    // Full 64-bit unsigned fields: the table goes up to seed 18446744073709551615, which is 2^64 -
    // 1 and would not fit a signed type.
    std::uint64_t Seed, Exercise;
    // A reference, not a copy: each row points at one of the three constants above, which live as
    // long as the table does.
    const TCircuitEnabled& Enabled;
    TCircuitType CircuitType;
    TGivenCase GivenCase;
    // Pinned as well, so a change that reaches the same values with a different count still fails.
    // The table runs from 1 up to 324, the latter for seed 18446744073709551615, exercise 6.
    int Attempts;
    // In field order: VS, R, L, C, XL, XC, Z, fr, I, Q, BW, fL, fH, VL or IL, VC or IC.
    double Values[15];
};

// Three seeds for each type and case, then a session with one type enabled whose first
// type draw falls on the other.
// clang-format off
const TPinned Pinned[] = {
    {1u, 13, Both, ctSeries, 1, 2,
     {0x1.4p+3, 0x1.18p+6, 0x1.999999999999ap-2, 0x1.ep+4, 0x1.cde155cb14fdcp+6,
      0x1.cde155cb14fdep+6, 0x1.18p+6, 0x1.6fbd30bd68c37p+5, 0x1.2492492492492p-3, 0x1.a64a5d1172471p+0,
      0x1.bddc209c88f7dp+4, 0x1.0046289646858p+5, 0x1.df3438e48b016p+5, 0x1.07ee7a2ae76c7p+4, 0x1.07ee7a2ae76c8p+4}},
    {20261222u, 10, Both, ctSeries, 1, 32,
     {0x1.9p+6, 0x1.68p+6, 0x1.3333333333333p-2, 0x1.ep+4, 0x1.9000000000001p+6,
      0x1.9p+6, 0x1.68p+6, 0x1.a8a0e21b2d1cdp+5, 0x1.1c71c71c71c72p+0, 0x1.1c71c71c71c72p+0,
      0x1.7e2a65187566bp+5, 0x1.d3175f1de4d2fp+4, 0x1.33db0a53b3e81p+6, 0x1.bc71c71c71c73p+6, 0x1.bc71c71c71c72p+6}},
    {18446744073709551615u, 3, Both, ctSeries, 1, 1,
     {0x1.7cp+7, 0x1.54p+7, 0x1.3333333333333p-2, 0x1.ep+4, 0x1.9000000000001p+6,
      0x1.9p+6, 0x1.54p+7, 0x1.a8a0e21b2d1cdp+5, 0x1.1e1e1e1e1e1e2p+0, 0x1.2d2d2d2d2d2d4p-1,
      0x1.68ef2697198bap+6, 0x1.fd8ddc209c898p+2, 0x1.88c8045923544p+6, 0x1.bf0f0f0f0f0f2p+6, 0x1.bf0f0f0f0f0f1p+6}},
    {1u, 8, Both, ctSeries, 2, 2,
     {0x1.68p+7, 0x1.c2p+8, 0x1.3333333333333p-2, 0x1.d877a9914bc2fp+0, 0x1.932d0e5604189p+8,
      0x1.932d0e560418ap+8, 0x1.c2p+8, 0x1.acp+7, 0x1.999999999999ap-2, 0x1.cab98580964bcp-1,
      0x1.ddb4fe5e92c07p+7, 0x1.7a4b01a16d3f9p+6, 0x1.4d6d3f97a4b02p+8, 0x1.428a71de69ad4p+7, 0x1.428a71de69ad5p+7}},
    {20261222u, 1, Both, ctSeries, 2, 3,
     {0x1.68p+7, 0x1.ep+4, 0x1p-1, 0x1.20dab866d7a04p+4, 0x1.4cd70a3d70a3ep+7,
      0x1.4cd70a3d70a3dp+7, 0x1.ep+4, 0x1.a8p+5, 0x1.8p+2, 0x1.63078263ab597p+2,
      0x1.31bb8413911fp+3, 0x1.81c88f7d8ddc2p+5, 0x1.ce3770827223ep+5, 0x1.f3428f5c28f5dp+9, 0x1.f3428f5c28f5cp+9}},
    {18446744073709551615u, 4, Both, ctSeries, 2, 2,
     {0x1.a4p+7, 0x1.22p+9, 0x1.999999999999ap-1, 0x1.ff14b1fbd0e9bp+0, 0x1.3c83126e978d6p+9,
      0x1.3c83126e978d5p+9, 0x1.22p+9, 0x1.f8p+6, 0x1.72c234f72c235p-2, 0x1.176758a83f29dp+0,
      0x1.cdc88f7d8ddc1p+6, 0x1.111bb8413912p+6, 0x1.6f7223df6377p+7, 0x1.ca658d7407a0ap+7, 0x1.ca658d7407a08p+7}},
    {1u, 2, Both, ctSeries, 3, 63,
     {0x1.4p+4, 0x1.ep+4, 0x1.9c22b6074692dp-4, 0x1.18p+8, 0x1.2f4e585c8df01p+4,
      0x1.2f4e585c8dfp+4, 0x1.ep+4, 0x1.ep+4, 0x1.5555555555555p-1, 0x1.4386c4a6fdccep-1,
      0x1.7bd07c84b5dcbp+5, 0x1.90be0ded288d4p+2, 0x1.ade83e425aee6p+5, 0x1.946875d0bd401p+3, 0x1.946875d0bd4p+3}},
    {20261222u, 2, Both, ctSeries, 3, 289,
     {0x1.a4p+7, 0x1.5ep+8, 0x1.408cc6776fc78p-1, 0x1.4p+4, 0x1.61db6716a5981p+7,
      0x1.61db6716a598p+7, 0x1.5ep+8, 0x1.68p+5, 0x1.3333333333333p-1, 0x1.02d236ebfe3d8p-1,
      0x1.641374bc6a7eep+6, 0x1.f645a1cac09p-2, 0x1.6609ba5e353f7p+6, 0x1.a8a0e21b2d1cep+6, 0x1.a8a0e21b2d1cdp+6}},
    {18446744073709551615u, 6, Both, ctSeries, 3, 324,
     {0x1.9p+7, 0x1.18p+6, 0x1.3cf331bcd8662p-1, 0x1.4p+3, 0x1.f19c88f7d8dddp+7,
      0x1.f19c88f7d8dddp+7, 0x1.18p+6, 0x1p+6, 0x1.6db6db6db6db7p+1, 0x1.c6f5848ad4e81p+1,
      0x1.2018a43bb40b3p+4, 0x1.b7f9d6f112fd3p+5, 0x1.2403148776816p+6, 0x1.636fcf8c76555p+9, 0x1.636fcf8c76555p+9}},
    {1u, 4, Both, ctParallel, 1, 3,
     {0x1.b8p+6, 0x1.18p+8, 0x1.999999999999ap-1, 0x1.4p+5, 0x1.1ad7bc01366b8p+7,
      0x1.1ad7bc01366b8p+7, 0x1.18p+8, 0x1.c262f0ab82ae7p+4, 0x1.9249249249249p-2, 0x1.fadaa8f7eed51p+0,
      0x1.c6f5848ad4e81p+3, 0x1.50a58f88cd747p+4, 0x1.1a1028e71bf44p+5, 0x1.8e3e170bf282ep-1, 0x1.8e3e170bf282ep-1}},
    {20261222u, 4, Both, ctParallel, 1, 1,
     {0x1.18p+6, 0x1.aep+8, 0x1p-1, 0x1.4p+3, 0x1.bf36ae31d6e48p+7,
      0x1.bf36ae31d6e45p+7, 0x1.adfffffffffffp+8, 0x1.1cd973d7ffe7fp+6, 0x1.4d653594d6536p-3, 0x1.ec4af01618614p+0,
      0x1.28409dbf9c7f6p+5, 0x1.a59298d031903p+5, 0x1.66e99b47e707cp+6, 0x1.40900d7398ce3p-2, 0x1.40900d7398ce6p-2}},
    {18446744073709551615u, 2, Both, ctParallel, 1, 5,
     {0x1.4p+3, 0x1.18p+6, 0x1.999999999999ap-4, 0x1.86p+8, 0x1.00347de682bb4p+4,
      0x1.00347de682bb4p+4, 0x1.18p+6, 0x1.97f84608543f6p+4, 0x1.2492492492492p-3, 0x1.17c6a20f2c747p+2,
      0x1.754cbb859bp+2, 0x1.694eae97a0df6p+4, 0x1.c6a1dd79079f6p+4, 0x1.3fbe701157608p-1, 0x1.3fbe701157608p-1}},
    {1u, 1, Both, ctParallel, 2, 2,
     {0x1.ep+4, 0x1.5ep+9, 0x1.999999999999ap-4, 0x1.bf2b02ac0aecdp+0, 0x1.de89374bc6a8p+7,
      0x1.de89374bc6a8p+7, 0x1.5ep+9, 0x1.7dp+8, 0x1.5f15f15f15f16p-5, 0x1.7679b94a5c319p+1,
      0x1.0475d6c8545abp+7, 0x1.3be28a4deae95p+8, 0x1.be1d75b21516bp+8, 0x1.00c87f0e6b1abp-3, 0x1.00c87f0e6b1abp-3}},
    {20261222u, 5, Both, ctParallel, 2, 1,
     {0x1.9p+6, 0x1.6dp+9, 0x1.999999999999ap-4, 0x1.65af84bd70a47p+0, 0x1.0b872b020c49cp+8,
      0x1.0b872b020c49bp+8, 0x1.6dp+9, 0x1.aap+8, 0x1.188c46231188cp-3, 0x1.5d4598165a785p+1,
      0x1.383cf7fb6066ep+7, 0x1.5bf0c20127e64p+8, 0x1.f80f3dfed819cp+8, 0x1.7ec380187f333p-2, 0x1.7ec380187f334p-2}},
    {18446744073709551615u, 1, Both, ctParallel, 2, 1,
     {0x1.54p+7, 0x1.54p+7, 0x1.3333333333333p-2, 0x1.c749ca50ddcap+2, 0x1.9ab645a1cac08p+7,
      0x1.9ab645a1cac08p+7, 0x1.54p+7, 0x1.b4p+6, 0x1p+0, 0x1.a7d96cbad530fp-1,
      0x1.0756c0390e0cp+7, 0x1.59527f8de3e8p+5, 0x1.5dab601c8706p+7, 0x1.a7d96cbad530fp-1, 0x1.a7d96cbad530fp-1}},
    {1u, 17, Both, ctParallel, 3, 8,
     {0x1.b8p+7, 0x1.9fp+9, 0x1.a69997a675dd8p-4, 0x1.ep+5, 0x1.4bbdb0a53b3e9p+5,
      0x1.4bbdb0a53b3e8p+5, 0x1.9efffffffffffp+9, 0x1p+6, 0x1.0f6bf3a9a3785p-2, 0x1.403ff69014b59p+4,
      0x1.9947ca830fb92p+1, 0x1.f335c1abe7823p+5, 0x1.06651f2a0c3eep+6, 0x1.538ac18f81e89p+2, 0x1.538ac18f81e8ap+2}},
    {20261222u, 6, Both, ctParallel, 3, 22,
     {0x1.4p+7, 0x1.4p+8, 0x1.2a082ce368fc2p-2, 0x1.4p+4, 0x1.e28846c1ca898p+6,
      0x1.e28846c1ca898p+6, 0x1.4p+8, 0x1.08p+6, 0x1p-1, 0x1.538ac18f81e8ap+1,
      0x1.8e16d3f97a4bp+4, 0x1.ac7a4b01a16d4p+5, 0x1.39c2da7f2f496p+6, 0x1.538ac18f81e8ap+0, 0x1.538ac18f81e8ap+0}},
    {18446744073709551615u, 7, Both, ctParallel, 3, 7,
     {0x1.54p+7, 0x1.0ep+8, 0x1.23f31c4c7bbd8p-3, 0x1.ep+4, 0x1.13bb9625984e9p+6,
      0x1.13bb9625984e9p+6, 0x1.0ep+8, 0x1.34p+6, 0x1.425ed097b425fp-1, 0x1.f55ae1cde5d18p+1,
      0x1.3a8a22becc155p+4, 0x1.0caebba8267d5p+6, 0x1.5b514457d982bp+6, 0x1.3baafff36ac64p+1, 0x1.3baafff36ac64p+1}},
    {7u, 2, SeriesOnly, ctSeries, 2, 2,
     {0x1.b8p+7, 0x1.b8p+7, 0x1.3333333333333p-1, 0x1.8d603bd9e1503p+0, 0x1.36dc28f5c28f6p+9,
      0x1.36dc28f5c28f5p+9, 0x1.b8p+7, 0x1.4ap+7, 0x1p+0, 0x1.69ba5e353f7cfp+1,
      0x1.d3175f1de4d2ep+5, 0x1.0f9d141c4365ap+7, 0x1.8462ebe3bc9a6p+7, 0x1.36dc28f5c28f6p+9, 0x1.36dc28f5c28f5p+9}},
    {7u, 1, ParallelOnly, ctParallel, 1, 2,
     {0x1.9p+6, 0x1.09p+9, 0x1.3333333333333p-2, 0x1.ep+6, 0x1.9000000000001p+5,
      0x1.9p+5, 0x1.09p+9, 0x1.a8a0e21b2d1cdp+4, 0x1.826a439f656f2p-3, 0x1.5333333333332p+3,
      0x1.40796bda8c4fcp+1, 0x1.94994b5d8457dp+4, 0x1.bca878d8d5e1dp+4, 0x1.fffffffffffffp+0, 0x1p+1}},
};
// clang-format on

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Builds each row's exercise from nothing but its seed, number and enabled types, then compares
// type, case, attempts and all fifteen values. A failure means that the same seed and number now
// give another exercise. Pasting the new numbers into the table would silence the test while
// exercises already stored by seed and number changed.
TEST(GenerateExercise, DrawsFromASeedTheSameBitsAsEver)
{
    for (const TPinned& want : Pinned) {
        // The checks below report at most a value's position, so the trace adds which row failed.
        // No two rows share the same pair of seed and exercise.
        SCOPED_TRACE(testing::Message() << "seed " << want.Seed << ", exercise " << want.Exercise);
        // A new source for every row, placed directly at the wanted exercise: number 13 of seed 1
        // is reached without generating 1 to 12 first. Rows therefore don't depend on their order
        // in the table.
        TSeededSource source(want.Seed, want.Exercise);
        // Leftovers of another exercise stand in the fields, as in the window.
        TValues v{.L = 0.7, .C = 123, .fr = 77};
        TAnswers a;
        // Fills both v and a. Were a leftover in v read before being overwritten, for instance L =
        // 0.7, the results would depend on the previous exercise and the comparisons below would
        // show it.
        const TExercise got = GenerateExercise(want.Enabled, source, v, a);
        // EXPECT rather than ASSERT, so that a row with the wrong type still reports its case,
        // attempts and values in the same run.
        EXPECT_EQ(got.CircuitType, want.CircuitType);
        EXPECT_EQ(got.GivenCase, want.GivenCase);
        EXPECT_EQ(got.Attempts, want.Attempts);
        // Must keep the order of the table's columns. VIL and VIC hold voltages in a series row
        // and currents in a parallel one, which is why one pair of columns serves both types.
        const double values[] = {v.VS, v.R, v.L, v.C, v.XL, v.XC, v.Z, v.fr, v.I, v.Q, v.BW, v.fL, v.fH, v.VIL, v.VIC};
        // Positions count from 1 as in TAnswers, while both plain arrays count from 0, hence pos -
        // 1: position 1 is VS at index 0, position 15 is VIC at index 14.
        for (int pos = 1; pos <= 15; ++pos) {
            // Compares bit patterns because neighbouring doubles matter here: in the last row VIL
            // is 0x1.fffffffffffffp+0, one step below the 2 of VIC, and a tolerance would take
            // them for equal. Comparing bits also tells 0.0 from -0.0. The message prints in
            // hexadecimal so that it can be held against the table digit by digit.
            EXPECT_EQ(Bits(values[pos - 1]), Bits(want.Values[pos - 1]))
                << "value " << pos << " came out as " << std::hexfloat << values[pos - 1];
            // The answers are held to the same pinned numbers as the fields of v, so the two
            // outputs must also agree with each other to the last bit.
            EXPECT_EQ(Bits(a[pos]), Bits(want.Values[pos - 1]))
                << "answer " << pos << " came out as " << std::hexfloat << a[pos];
        }
    }
}

} // namespace
} // namespace rlc
