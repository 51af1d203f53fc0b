// The fuzz target's entry, shared by libFuzzer and the release-build replay of slow inputs.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
