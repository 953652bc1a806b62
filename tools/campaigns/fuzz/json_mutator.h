#pragma once

// Included once by a fuzzer whose input is JSON lines. libFuzzer finds the function by its name.

#include <algorithm>

#include "campaigns/json_lines.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

/// One change in four is to the bytes, and the others keep the types.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const auto changed = seed % 4 == 0 ? std::nullopt : pellowin::WithOddValue({data, size}, seed);
    if (!changed || changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*changed, data);
    return changed->size();
}
