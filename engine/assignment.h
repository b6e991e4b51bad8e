// Assignment codes: ten characters a teacher writes on the board, which fix the exercises
// of a class and what its students may see while they answer them.
#pragma once

#include "generation.h"
#include "quantities.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rlc {

// The layout of a code. It must never change: a code on last year's worksheet still has
// to pose the same exercises.
//
//   The code is ten characters of AssignmentAlphabet, written in two groups of five
//   (K7Q2M-4XD9P). The alphabet has 31 characters, without the look-alikes 0, O, 1, I
//   and L; each character is its index in the alphabet, a digit 0 to 30.
//
//   Characters 1 to 9 are the data: one number N in base 31, most significant first.
//   31^9 > 2^44, so N holds 44 bits:
//     bits  0-31  seed (the --seed value of the exercises)
//     bits 32-38  number of exercises, 1 to 99
//     bits 39-40  circuits: 1 series, 2 parallel, 3 both
//     bit  41     View allowed
//     bit  42     Solution allowed
//     bit  43     0; a later layout may set it
//   N of 2^44 and more is no code either.
//
//   Character 10 is the check: the sum of i * digit i over all ten characters, i = 1 to
//   10, is 0 modulo 31. 31 is prime and the weights 1 to 10 are distinct and non-zero
//   modulo 31, so changing any one character, or swapping any two (neighbours included),
//   always changes the sum.
inline constexpr std::string_view AssignmentAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int AssignmentCodeLength = 10;
inline constexpr int AssignmentGroupLength = 5;
inline constexpr int MaxAssignmentCount = 99;

enum class TAssignmentCircuits : int { Series = 1, Parallel = 2, Both = 3 };

struct TAssignment {
    std::uint32_t Seed = 0;
    int Count = 1; // exercises, 1 to MaxAssignmentCount
    TAssignmentCircuits Circuits = TAssignmentCircuits::Both;
    bool ViewAllowed = true;     // Options > View exercise results
    bool SolutionAllowed = true; // Options > Solution after a Check

    friend bool operator==(const TAssignment&, const TAssignment&) = default;
};

TCircuitEnabled CircuitEnabledOf(TAssignmentCircuits circuits);
// "series", "parallel", "both": the words of the command line.
std::string_view CircuitsWord(TAssignmentCircuits circuits);

// Exercise k (1 to Count) of the assignment: exercise k of its seed, as --seed poses it,
// drawn from its circuits only. std::out_of_range for k outside 1 to Count.
TExercise GenerateAssignmentExercise(const TAssignment& assignment, int k, TValues& Values, TAnswers& Answers);

// The code with its dash, "K7Q2M-4XD9P". std::invalid_argument when a field is out of range.
std::string EncodeAssignment(const TAssignment& assignment);

// Why a typed code was refused. Position counts the code's characters from 1, the dash
// left out; Character is the typed character (UTF-8, one code point).
enum class TAssignmentCodeErrorKind {
    Empty,     // nothing but blanks
    Length,    // not ten characters; Position is the number typed
    Dash,      // a dash or blank elsewhere than between the two groups
    LookAlike, // 0, O, 1, I or L, which codes leave out
    Character, // any other character outside the alphabet
    Check,     // the check character does not match: a typo or a swap
    Fields,    // passes the check but holds no assignment (more than one typo)
    Unknown,   // a layout this version does not know
};

struct EAssignmentCodeError : std::runtime_error {
    EAssignmentCodeError(TAssignmentCodeErrorKind kind, int position, std::string character);
    TAssignmentCodeErrorKind Kind;
    int Position;
    std::string Character;
};

// Reads a typed code: blanks around it are ignored, the dash between the groups is
// optional (a blank may stand for it), and lower case reads as upper case.
// EAssignmentCodeError for anything that is not a code made by EncodeAssignment.
TAssignment DecodeAssignment(std::string_view typed);

} // namespace rlc
