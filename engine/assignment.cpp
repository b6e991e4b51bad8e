/*
 * Turns an assignment into a short code to be typed by hand and back, and generates its exercises
 * from the seed. Encoding packs the fields into one integer, writes it as nine base-31 digits and
 * adds a check digit; decoding undoes this in reverse, refusing at the first fault with an error
 * that names its kind. Both directions share the bit layout and CheckSum, so a change to either
 * makes codes already given out unreadable or changes their meaning.
 */
#include "assignment.h"

#include "seededsource.h"

#include <array>
#include <vector>

namespace rlc {
namespace {

constexpr int Base = static_cast<int>(AssignmentAlphabet.size());
static_assert(Base == 31, "the check needs a prime number of characters");
constexpr int DataLength = AssignmentCodeLength - 1;

// The fields lie side by side without gaps: seed in bits 0 to 31, count in 32 to 38, circuits in
// 39 and 40, then the two permissions.
constexpr std::uint64_t SeedBits = 32;
constexpr std::uint64_t CountShift = 32, CountMask = 0x7F;
constexpr std::uint64_t CircuitsShift = 39, CircuitsMask = 0x3;
constexpr std::uint64_t ViewBit = std::uint64_t{1} << 41;
constexpr std::uint64_t SolutionBit = std::uint64_t{1} << 42;
constexpr std::uint64_t LayoutBits = 44; // bit 43 and above: unknown layouts

// 31^9 is about 26.4 trillion and 2^44 about 17.6 trillion, so nine digits hold any number of the
// layout.
constexpr std::uint64_t DataRange()
{
    std::uint64_t p = 1;
    for (int i = 0; i < DataLength; ++i)
        p *= Base;
    return p;
}
static_assert(DataRange() >= (std::uint64_t{1} << LayoutBits), "the layout must fit");

using TDigits = std::array<int, AssignmentCodeLength>;

// Weights run from 1 to 10 and a valid code sums to 0 modulo 31. One wrong digit shifts the sum by
// weight times difference, a swap by the difference of weights times that of digits; with 31 prime
// neither product can be a multiple of it. Leading digits 3, 5 add 13, swapped they add 11.
int CheckSum(const TDigits& digits)
{
    int sum = 0;
    for (int i = 0; i < AssignmentCodeLength; ++i)
        sum += (i + 1) * digits[static_cast<std::size_t>(i)];
    return sum % Base;
}

// A digit's value is its index in the alphabet, so reordering the alphabet would change every
// code. Small letters count as capitals; -1 means not in it.
int DigitOf(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    const auto at = AssignmentAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsLookAlike(std::string_view c)
{
    return c.size() == 1 && std::string_view("0Oo1IiLl").find(c[0]) != std::string_view::npos;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// For Length, position carries the number of characters typed; for LookAlike and Character it is
// the 1-based place without the dash, so 7 reads as group 2, character 2.
std::string Message(TAssignmentCodeErrorKind kind, int position, const std::string& character)
{
    const std::string where = "group " + std::to_string(position <= AssignmentGroupLength ? 1 : 2) + ", character " +
                              std::to_string((position - 1) % AssignmentGroupLength + 1);
    switch (kind) {
    case TAssignmentCodeErrorKind::Empty: return "No assignment code was given.";
    case TAssignmentCodeErrorKind::Length:
        return "An assignment code has 10 characters; this one has " + std::to_string(position) + ".";
    case TAssignmentCodeErrorKind::Dash:
        return "The dash of an assignment code stands only between its two groups of five.";
    case TAssignmentCodeErrorKind::LookAlike:
        return "\"" + character + "\" (" + where +
               ") is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike.";
    case TAssignmentCodeErrorKind::Character:
        return "\"" + character + "\" (" + where + ") is not used in assignment codes.";
    case TAssignmentCodeErrorKind::Check:
        return "The assignment code is mistyped: a character is wrong or two are swapped.";
    case TAssignmentCodeErrorKind::Fields: return "The assignment code is mistyped: it holds no assignment.";
    case TAssignmentCodeErrorKind::Unknown:
        return "The assignment code was made by a newer version of the program, or is mistyped.";
    }
    return "Invalid assignment code.";
}

} // namespace

// The base is initialised before the members, so Message still reads character before it is moved
// from.
EAssignmentCodeError::EAssignmentCodeError(TAssignmentCodeErrorKind kind, int position, std::string character)
    : std::runtime_error(Message(kind, position, character)), Kind(kind), Position(position),
      Character(std::move(character))
{}

TCircuitEnabled CircuitEnabledOf(TAssignmentCircuits circuits)
{
    const int bits = static_cast<int>(circuits);
    return TCircuitEnabled{{(bits & 1) != 0, (bits & 2) != 0}};
}

std::string_view CircuitsWord(TAssignmentCircuits circuits)
{
    switch (circuits) {
    case TAssignmentCircuits::Series: return "series";
    case TAssignmentCircuits::Parallel: return "parallel";
    case TAssignmentCircuits::Both: return "both";
    }
    throw std::invalid_argument("no such circuits of an assignment");
}

// The source is built afresh from the seed and set to exercise k, so no state carries over from
// exercises generated before. The range check comes first because a negative k would turn into a
// huge unsigned number.
TExercise GenerateAssignmentExercise(const TAssignment& assignment, int k, TValues& Values, TAnswers& Answers)
{
    if (k < 1 || k > assignment.Count)
        throw std::out_of_range("no such exercise in the assignment");
    TSeededSource source(assignment.Seed);
    source.StartExercise(static_cast<std::uint64_t>(k));
    return GenerateExercise(CircuitEnabledOf(assignment.Circuits), source, Values, Answers);
}

std::string EncodeAssignment(const TAssignment& a)
{
    const auto circuits = static_cast<std::uint64_t>(a.Circuits);
    // A count beyond seven bits would spill into the circuits' bits.
    if (a.Count < 1 || a.Count > MaxAssignmentCount)
        throw std::invalid_argument("an assignment has 1 to 99 exercises");
    if (circuits < 1 || circuits > 3)
        throw std::invalid_argument("an assignment poses series, parallel or both circuits");
    // Above the seed, count 20 with circuits 3 gives 20 + 3 * 128 = 404; viewing adds 512 and the
    // solution 1024.
    std::uint64_t n =
        std::uint64_t{a.Seed} | static_cast<std::uint64_t>(a.Count) << CountShift | circuits << CircuitsShift;
    if (a.ViewAllowed)
        n |= ViewBit;
    if (a.SolutionAllowed)
        n |= SolutionBit;

    TDigits digits{};
    // Filled from the right, so small numbers keep leading zero digits and the length stays fixed:
    // 100 ends in the digits 3, 7.
    for (int i = DataLength - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<int>(n % Base);
        n /= Base;
    }
    // The check character's weight is 10; try each digit rather than invert it.
    for (int d = 0; d < Base; ++d) {
        digits[DataLength] = d;
        if (CheckSum(digits) == 0)
            break;
    }
    std::string code;
    for (int i = 0; i < AssignmentCodeLength; ++i) {
        if (i == AssignmentGroupLength)
            code += '-';
        code += AssignmentAlphabet[static_cast<std::size_t>(digits[static_cast<std::size_t>(i)])];
    }
    return code;
}

TAssignment DecodeAssignment(std::string_view typed)
{
    using K = TAssignmentCodeErrorKind;
    while (!typed.empty() && IsBlank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && IsBlank(typed.back()))
        typed.remove_suffix(1);
    if (typed.empty())
        throw EAssignmentCodeError(K::Empty, 0, {});

    // Each character with its lead byte and continuation bytes, so that "é" is quoted whole;
    // a run of dashes and blanks is one separator, remembered by the characters before it.
    std::vector<std::string> characters;
    std::vector<std::size_t> separators;
    // Only blanks were trimmed, so a leading dash is recorded as a separator after 0 characters
    // and refused below.
    for (std::size_t i = 0; i < typed.size();) {
        if (typed[i] == '-' || IsBlank(typed[i])) {
            if (separators.empty() || separators.back() != characters.size())
                separators.push_back(characters.size());
            ++i;
            continue;
        }
        // Starting one past i takes even a stray continuation byte as a character, so the loop
        // always advances.
        std::size_t end = i + 1;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            ++end;
        characters.emplace_back(typed.substr(i, end - i));
        i = end;
    }
    // This must precede the digit loop, which indexes ten characters unchecked.
    if (characters.size() != AssignmentCodeLength)
        throw EAssignmentCodeError(K::Length, static_cast<int>(characters.size()), {});
    // A code without a separator passes, and a blank between the groups serves as well as a dash.
    if (separators.size() > 1 || (separators.size() == 1 && separators[0] != AssignmentGroupLength))
        throw EAssignmentCodeError(K::Dash, 0, {});

    TDigits digits{};
    for (int i = 0; i < AssignmentCodeLength; ++i) {
        const std::string& c = characters[static_cast<std::size_t>(i)];
        const int digit = c.size() == 1 ? DigitOf(c[0]) : -1;
        if (digit < 0)
            throw EAssignmentCodeError(IsLookAlike(c) ? K::LookAlike : K::Character, i + 1, c);
        digits[static_cast<std::size_t>(i)] = digit;
    }
    if (CheckSum(digits) != 0)
        throw EAssignmentCodeError(K::Check, 0, {});

    std::uint64_t n = 0;
    for (int i = 0; i < DataLength; ++i)
        n = n * Base + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)]);
    // A correct check digit does not rule this out: nine digits reach beyond 2^43, the first
    // number outside the known fields.
    if (n >> (LayoutBits - 1) != 0)
        throw EAssignmentCodeError(K::Unknown, 0, {});
    TAssignment a;
    a.Seed = static_cast<std::uint32_t>(n & ((std::uint64_t{1} << SeedBits) - 1));
    a.Count = static_cast<int>(n >> CountShift & CountMask);
    const auto circuits = static_cast<int>(n >> CircuitsShift & CircuitsMask);
    // Seven bits can hold 0 and values above the maximum, and two bits can hold 0, none of which
    // EncodeAssignment writes.
    if (a.Count < 1 || a.Count > MaxAssignmentCount || circuits == 0)
        throw EAssignmentCodeError(K::Fields, 0, {});
    a.Circuits = static_cast<TAssignmentCircuits>(circuits);
    a.ViewAllowed = (n & ViewBit) != 0;
    a.SolutionAllowed = (n & SolutionBit) != 0;
    return a;
}

} // namespace rlc
