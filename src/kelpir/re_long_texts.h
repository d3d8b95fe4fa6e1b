// What a compiled pattern keeps for its scans of long texts: compiling plans them (re_compile.cpp)
// and searching uses them (re_search.cpp); nothing else includes this header.
//
//   "(^|[^а-я])(\d+) км"    -> a start filter: its body "(\d+) км" is looked for first
//   a sign in every match   -> a sign filter: found sixteen bytes at a time, the engine asked near it
//   "^\d+"                  -> the plain scan: the engine tries the text's start once
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

#include "kelpir/re.h"
#include "kelpir/sign_filter.h"
#include "kelpir/start_filter.h"

namespace kelpir {

struct StartFilter {
    const StartFilterPlan& plan;
    CompiledPattern body;
    std::bitset<256> body_starts;      // the bytes a match of the body can start with
    std::bitset<256> boundary_starts;  // the bytes a match of the boundary can start with
};

// The scans of a pattern over long texts besides the plain one, planned with the pattern (a look
// at its text). The start filter is compiled only when a scan first needs it (a text longer
// than a short line), since many patterns only ever meet short ones.
enum class LongScan : std::uint8_t { plain, body, sign };

// Texts shorter than this (a word or two) are scanned plainly. Past it the filtered scans pay
// for themselves: the plain scan of a boundary-led pattern tries every character, while the
// filtered ones try a few places near a sign or a body (on lines of real text the plain scan
// took two fifths of all the work of normalize). Both kinds of scan find the same matches.
constexpr std::size_t kLongTextFrom = 64;

// The search for the bytes of a sign every match needs (re_search.cpp).
class SignBytes;

struct LongTextSearch {
    std::optional<StartFilterPlan> plan;
    std::optional<SignFilterPlan> sign;
    std::once_flag once;
    const StartFilter* built = nullptr;
    // The scan a long text starts with, chosen from the pattern's shape when it is compiled (see
    // choose_long_scan); each scan then hands over to the plain one where the text makes it pay
    // less. All find the same matches, so the choice changes only the time a scan takes, and the
    // same text costs the same in any process.
    LongScan scan = LongScan::plain;
    // The search for the sign's bytes, made from `sign` when a scan first needs it and shared by
    // every scan after it.
    std::once_flag sign_once;
    const SignBytes* sign_bytes = nullptr;

    ~LongTextSearch();
};

}  // namespace kelpir
