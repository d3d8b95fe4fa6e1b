#pragma once

// Sixteen bytes at once (the vector extension of GCC and Clang), for the scans that pass over a
// text a block at a time where none of the bytes they look for is in it.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kelpir {

using Bytes16 = unsigned char __attribute__((vector_size(16)));

inline Bytes16 load16(const void* bytes) {
    Bytes16 block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// Whether any lane of a comparison's result is set.
inline bool any_lane(Bytes16 lanes) {
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The first set lane of a comparison's result, or 16 where none is set. Lane k is byte k of the
// block in memory, the low byte of a little-endian half: callers check the byte order.
inline std::size_t first_lane(Bytes16 lanes) {
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    if (halves[0] != 0) return static_cast<std::size_t>(__builtin_ctzll(halves[0])) / 8;
    if (halves[1] != 0) return 8 + static_cast<std::size_t>(__builtin_ctzll(halves[1])) / 8;
    return 16;
}

}  // namespace kelpir
