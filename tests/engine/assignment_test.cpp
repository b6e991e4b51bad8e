/*
 * Tests the ten-character code that carries an assignment's seed, exercise count, circuits and two
 * permissions, and the exercises drawn from those fields. Encoding and decoding are checked
 * against a fixed table, against each other, and against CodeOfNumber, a second way of making a
 * code from the number that NumberOf packs. The same two helpers build codes with a right check
 * digit but impossible fields. SomeCodes feeds the mistyping tests, where Refusal turns the thrown
 * error into its kind. The random engines start from constants, so each run sees the same codes.
 */
#include "assignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace rlc {
namespace {

using K = TAssignmentCodeErrorKind;
using C = TAssignmentCircuits;

// Decodes and returns the kind of refusal; fails the test when the code is accepted.
K Refusal(const std::string& typed)
{
    try {
        const TAssignment a = DecodeAssignment(typed);
        // ADD_FAILURE records the failure but does not leave the function, so control goes on to
        // the return at the end.
        ADD_FAILURE() << "accepted \"" << typed << "\" as seed " << a.Seed << ", " << a.Count << " exercises";
    } catch (const EAssignmentCodeError& e) {
        return e.Kind;
    }
    // Reached only after an accepted code. The value just satisfies the return type, as the test
    // has already failed by then.
    return K::Empty;
}

// A code made from a raw data number, written apart from the encoder (the check digit by
// the inverse of 10 modulo 31, which is 28), to build codes that no TAssignment gives.
std::string CodeOfNumber(std::uint64_t n)
{
    // Nine base-31 digits hold the data and a tenth character is the check. 31^9 is more than
    // 2^44, so each 44-bit number fits; a number of 31^9 or more would lose its top digit here.
    std::string digits(9, ' ');
    int sum = 0;
    // Filled from the right, since the remainder gives the lowest digit first. The digit at index
    // i weighs i + 1, so the weights run from 1 to 9 from left to right.
    for (int i = 8; i >= 0; --i) {
        const int d = static_cast<int>(n % 31);
        n /= 31;
        digits[static_cast<std::size_t>(i)] = AssignmentAlphabet[static_cast<std::size_t>(d)];
        sum += (i + 1) * d;
    }
    // Chosen so that sum + 10 * check is a multiple of 31. For n = 1 only the last digit is set,
    // so sum is 9, check is 22 * 28 % 31 = 27, and 9 + 270 = 279 = 9 * 31.
    const int check = ((31 - sum % 31) % 31) * 28 % 31;
    return digits.substr(0, 5) + "-" + digits.substr(5) + AssignmentAlphabet[static_cast<std::size_t>(check)];
}

// Packs the fields without checking their ranges, so that tests can also build numbers the encoder
// refuses. Count must stay below 128 and circuits below 4, or they run into the bits of the next
// field.
std::uint64_t NumberOf(std::uint32_t seed, std::uint64_t count, std::uint64_t circuits, bool view, bool solution)
{
    // Seed takes bits 0 to 31, count 32 to 38, circuits 39 and 40, view 41 and solution 42. The
    // bools are widened before the shift because they would otherwise be shifted as int, which is
    // too narrow for 41 places.
    return seed | count << 32 | circuits << 39 | std::uint64_t{view} << 41 | std::uint64_t{solution} << 42;
}

// Codes handed out once must read the same in every later version: never change this table,
// only add to it.
struct TFixed {
    const char* Code;
    TAssignment Fields;
};
// Add new rows at the end: another test takes a row from here by its index. Seeds of 2^31 and
// above are included to show that the seed is kept as an unsigned number.
const TFixed FixedCodes[] = {
    {"2P6AQ-3XEPK", {0, 1, C::Series, false, false}},
    {"C7CJY-PEANK", {4294967295u, 99, C::Both, true, true}},
    {"42AXA-XAMVH", {42, 15, C::Both, false, false}},
    {"BS487-XS739", {42, 15, C::Both, true, true}},
    {"5AGN8-GHEQ3", {20261222, 10, C::Series, true, false}},
    {"8HDUH-KAKA3", {20261222, 10, C::Parallel, false, true}},
    {"B33VA-6BDJ7", {1, 2, C::Parallel, true, true}},
    {"8B8NZ-7RCD4", {2147483648u, 98, C::Series, false, true}},
    {"6PKEJ-XMSKP", {123456789, 30, C::Both, true, false}},
    {"3C7B8-53SFF", {3141592653u, 7, C::Parallel, false, false}},
    {"2PB5Q-QW7S8", {4294967295u, 1, C::Series, false, false}},
    {"C77QY-2FHJX", {0, 99, C::Both, true, true}},
};

TEST(AssignmentCode, FixedCodesKeepTheirFields)
{
    for (const TFixed& fixed : FixedCodes) {
        SCOPED_TRACE(fixed.Code);
        // Both directions are needed. A round trip alone would still pass if encoder and decoder
        // changed their layout together, while codes already handed out would stop working.
        EXPECT_EQ(DecodeAssignment(fixed.Code), fixed.Fields);
        EXPECT_EQ(EncodeAssignment(fixed.Fields), fixed.Code);
    }
}

TEST(AssignmentCode, TheAlphabetHasNoLookAlikesAndAPrimeSize)
{
    // The check digit relies on 31 being prime: a product of two factors between 1 and 30 is then
    // never a multiple of 31.
    EXPECT_EQ(AssignmentAlphabet.size(), 31u);
    for (const char c : std::string("0O1IL"))
        EXPECT_EQ(AssignmentAlphabet.find(c), std::string_view::npos) << c;
    // Sorting puts equal characters side by side, so finding no equal neighbours proves that no
    // character occurs twice.
    std::string sorted(AssignmentAlphabet);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(AssignmentCode, EveryFieldRoundTripsAtItsLimits)
{
    for (const std::uint32_t seed : {0u, 1u, 2147483647u, 2147483648u, 4294967294u, 4294967295u})
        for (const int count : {1, 2, 98, 99})
            for (const C circuits : {C::Series, C::Parallel, C::Both})
                for (const bool view : {false, true})
                    for (const bool solution : {false, true}) {
                        const TAssignment a{seed, count, circuits, view, solution};
                        const std::string code = EncodeAssignment(a);
                        SCOPED_TRACE(code);
                        EXPECT_EQ(DecodeAssignment(code), a);
                        // Compares with the separately built code, which pins the bit position of
                        // each field and the check digit, not just that decoding undoes encoding.
                        EXPECT_EQ(code, CodeOfNumber(NumberOf(seed, static_cast<std::uint64_t>(count),
                                                              static_cast<std::uint64_t>(circuits), view, solution)));
                    }
}

TEST(AssignmentCode, FieldsOutOfRangeAreNotEncoded)
{
    EXPECT_THROW(EncodeAssignment({1, 0, C::Both, true, true}), std::invalid_argument);
    EXPECT_THROW(EncodeAssignment({1, 100, C::Both, true, true}), std::invalid_argument);
    EXPECT_THROW(EncodeAssignment({1, -1, C::Both, true, true}), std::invalid_argument);
    // Valid circuits are 1 to 3. A 4 would not fit the two bits and would land on the view bit, so
    // it has to be refused before packing.
    EXPECT_THROW(EncodeAssignment({1, 5, static_cast<C>(0), true, true}), std::invalid_argument);
    EXPECT_THROW(EncodeAssignment({1, 5, static_cast<C>(4), true, true}), std::invalid_argument);
}

TAssignment RandomAssignment(std::mt19937_64& random)
{
    // Each draw has its own statement, which fixes the order of the draws and so the assignment
    // that a given engine state yields.
    TAssignment a;
    a.Seed = static_cast<std::uint32_t>(random());
    a.Count = static_cast<int>(random() % 99) + 1;
    a.Circuits = static_cast<C>(random() % 3 + 1);
    a.ViewAllowed = random() % 2 != 0;
    a.SolutionAllowed = random() % 2 != 0;
    return a;
}

TEST(AssignmentCode, RandomCodesRoundTrip)
{
    std::mt19937_64 random(25);
    for (int i = 0; i < 100000; ++i) {
        const TAssignment a = RandomAssignment(random);
        const std::string code = EncodeAssignment(a);
        // Ten characters and the dash. ASSERT stops at the first bad code instead of reporting up
        // to 100000 of them.
        ASSERT_EQ(code.size(), 11u);
        ASSERT_EQ(code[5], '-');
        ASSERT_EQ(DecodeAssignment(code), a) << code;
    }
}

// The codes every typo test runs over: the fixed table and random ones.
std::vector<std::string> SomeCodes()
{
    std::vector<std::string> codes;
    for (const TFixed& fixed : FixedCodes)
        codes.emplace_back(fixed.Code);
    std::mt19937_64 random(2026);
    for (int i = 0; i < 500; ++i)
        codes.push_back(EncodeAssignment(RandomAssignment(random)));
    return codes;
}

// Index in the typed code of character i (0 to 9), past the dash.
std::size_t At(int i) { return static_cast<std::size_t>(i < 5 ? i : i + 1); }

TEST(AssignmentCode, EverySingleCharacterTypoIsRefused)
{
    for (const std::string& code : SomeCodes())
        for (int i = 0; i < AssignmentCodeLength; ++i)
            for (const char c : AssignmentAlphabet) {
                // A typo adds its weight (1 to 10) times a difference of at most 30 to the
                // weighted sum. With 31 prime that is never a multiple of 31, so the check catches
                // each one.
                std::string typo = code;
                if (typo[At(i)] == c)
                    continue;
                typo[At(i)] = c;
                ASSERT_EQ(Refusal(typo), K::Check) << code << " typed " << typo;
            }
}

TEST(AssignmentCode, EverySwapOfNeighboursIsRefused)
{
    // Across the dash too: the fifth and sixth characters are neighbours as typed.
    for (const std::string& code : SomeCodes())
        for (int i = 0; i + 1 < AssignmentCodeLength; ++i) {
            // Neighbouring weights differ by 1, so a swap shifts the weighted sum by the
            // difference of the two digits, 1 to 30. For i = 4 the swapped indexes are 4 and 6,
            // with the dash left in place.
            std::string swapped = code;
            std::swap(swapped[At(i)], swapped[At(i + 1)]);
            // Equal neighbours, such as the 77 in C77QY-2FHJX, give the same code again, which is
            // rightly accepted.
            if (swapped == code)
                continue;
            ASSERT_EQ(Refusal(swapped), K::Check) << code << " typed " << swapped;
        }
}

TEST(AssignmentCode, LowerCaseBlanksAndAMissingDashReadTheSame)
{
    const TAssignment want = FixedCodes[3].Fields; // BS487-XS739
    for (const char* typed : {"bs487-xs739", "Bs487-xS739", "BS487XS739", "bs487xs739", "BS487 XS739",
                              "  BS487-XS739\t", "BS487 - XS739", "BS487--XS739"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(DecodeAssignment(typed), want);
    }
}

TEST(AssignmentCode, LookAlikesAreNamedWhereTheyStand)
{
    // 42AXA-XAMVH with a look-alike typed for one character.
    const struct {
        std::string Typed;
        int Position;
        // The character as typed, so a lower-case i is reported as i, not as I.
        std::string Character;
    } cases[] = {
        {"O2AXA-XAMVH", 1, "O"}, {"o2AXA-XAMVH", 1, "o"}, {"02AXA-XAMVH", 1, "0"}, {"42AXA-XAMV1", 10, "1"},
        {"42AXA-XIMVH", 7, "I"}, {"42AXA-XiMVH", 7, "i"}, {"42AXL-XAMVH", 5, "L"}, {"42AXl-XAMVH", 5, "l"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        try {
            DecodeAssignment(c.Typed);
            ADD_FAILURE() << "accepted";
        } catch (const EAssignmentCodeError& e) {
            EXPECT_EQ(e.Kind, K::LookAlike);
            EXPECT_EQ(e.Position, c.Position);
            EXPECT_EQ(e.Character, c.Character);
        }
    }
}

TEST(AssignmentCode, RefusalsSayWhatIsWrong)
{
    const struct {
        std::string Typed;
        K Kind;
        // Depends on the kind: the place of the character for LookAlike and Character, the number
        // of characters found for Length, and 0 for the others.
        int Position;
        std::string Message;
    } cases[] = {
        {"", K::Empty, 0, "No assignment code was given."},
        {" \t ", K::Empty, 0, "No assignment code was given."},
        {"-", K::Length, 0, "An assignment code has 10 characters; this one has 0."},
        {"42AXA-XAMV", K::Length, 9, "An assignment code has 10 characters; this one has 9."},
        {"42AXA-XAMVHH", K::Length, 11, "An assignment code has 10 characters; this one has 11."},
        {"42AX-AXAMVH", K::Dash, 0, "The dash of an assignment code stands only between its two groups of five."},
        {"42AXA-XAMVH-", K::Dash, 0, "The dash of an assignment code stands only between its two groups of five."},
        {"4-2AXA-XAMVH", K::Dash, 0, "The dash of an assignment code stands only between its two groups of five."},
        {"42AXA-XAMV0", K::LookAlike, 10,
         "\"0\" (group 2, character 5) is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike."},
        {"42#XA-XAMVH", K::Character, 3, "\"#\" (group 1, character 3) is not used in assignment codes."},
        {"42AXA-X\xC3\xA9MVH", K::Character, 7, "\"\xC3\xA9\" (group 2, character 2) is not used in assignment codes."},
        {"42AXA-XAMVJ", K::Check, 0, "The assignment code is mistyped: a character is wrong or two are swapped."},
    };
    // The rows also fix what counts as what: a lone dash is a code of length 0, not an empty one,
    // and the two bytes of \xC3\xA9 count as one character at position 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        try {
            DecodeAssignment(c.Typed);
            ADD_FAILURE() << "accepted";
        } catch (const EAssignmentCodeError& e) {
            EXPECT_EQ(e.Kind, c.Kind);
            EXPECT_EQ(e.Position, c.Position);
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

TEST(AssignmentCode, CodesThatPassTheCheckButHoldNoAssignmentAreRefused)
{
    const std::uint64_t seed = 777;
    // Seven bits can hold counts up to 127 and two bits can hold circuits 0, so a right check
    // digit does not yet mean valid fields. 0 and 100 lie just outside the range 1 to 99.
    EXPECT_EQ(Refusal(CodeOfNumber(NumberOf(seed, 0, 3, true, true))), K::Fields);
    EXPECT_EQ(Refusal(CodeOfNumber(NumberOf(seed, 100, 3, true, true))), K::Fields);
    EXPECT_EQ(Refusal(CodeOfNumber(NumberOf(seed, 127, 3, true, true))), K::Fields);
    EXPECT_EQ(Refusal(CodeOfNumber(NumberOf(seed, 5, 0, true, true))), K::Fields);
    // The bit no layout uses yet, and data numbers beyond 44 bits.
    EXPECT_EQ(Refusal(CodeOfNumber(NumberOf(seed, 5, 3, true, true) | std::uint64_t{1} << 43)), K::Unknown);
    // Nine digits reach past 2^44, so such numbers can be typed. They must be refused, not cut
    // down to their low 44 bits.
    EXPECT_EQ(Refusal(CodeOfNumber(std::uint64_t{1} << 44)), K::Unknown);
    EXPECT_EQ(Refusal(CodeOfNumber(26439622160670u)), K::Unknown); // 31^9 - 1
}

TEST(AssignmentCode, CircuitsGiveTheEnabledTypesAndTheirWords)
{
    EXPECT_EQ(CircuitEnabledOf(C::Series), (TCircuitEnabled{{true, false}}));
    EXPECT_EQ(CircuitEnabledOf(C::Parallel), (TCircuitEnabled{{false, true}}));
    EXPECT_EQ(CircuitEnabledOf(C::Both), (TCircuitEnabled{{true, true}}));
    EXPECT_EQ(CircuitsWord(C::Series), "series");
    EXPECT_EQ(CircuitsWord(C::Parallel), "parallel");
    EXPECT_EQ(CircuitsWord(C::Both), "both");
}

TEST(AssignmentCode, ExerciseKIsExerciseKOfItsSeed)
{
    // The first exercises of seed 20261222 as --seed poses them (the seeded source's own
    // table), and for series only the same draws restricted to series.
    const TAssignment both = DecodeAssignment(EncodeAssignment({20261222, 4, C::Both, false, false}));
    // Exercise 3 is left out and 4 is asked for straight after 2, so the result must follow from
    // seed and number, not from the calls before.
    const struct {
        int K;
        TCircuitType Type;
        TGivenCase Case;
        double VS, R;
    } want[] = {{1, ctSeries, 2, 180, 30}, {2, ctSeries, 3, 210, 350}, {4, ctParallel, 1, 70, 430}};
    for (const auto& w : want) {
        TValues v;
        TAnswers a;
        const TExercise ex = GenerateAssignmentExercise(both, w.K, v, a);
        EXPECT_EQ(ex.CircuitType, w.Type) << w.K;
        EXPECT_EQ(ex.GivenCase, w.Case) << w.K;
        EXPECT_EQ(v.VS, w.VS) << w.K;
        EXPECT_EQ(v.R, w.R) << w.K;
    }
    TValues v;
    TAnswers a;
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(GenerateAssignmentExercise({20261222, 20, C::Parallel, true, true}, k, v, a).CircuitType, ctParallel);
    // Valid numbers are 1 to Count, here 4; 0 and 5 are the nearest on either side.
    EXPECT_THROW(GenerateAssignmentExercise(both, 0, v, a), std::out_of_range);
    EXPECT_THROW(GenerateAssignmentExercise(both, 5, v, a), std::out_of_range);
}

} // namespace
} // namespace rlc
