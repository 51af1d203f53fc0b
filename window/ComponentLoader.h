// Loads a component module by its file name from the program's folder and calls its
// registration entry.
#pragma once

#include <cstdint>
#include <optional>

// The rich-text control component, which lies beside the program.
inline constexpr const char* RichTextComponentFile = "RICHTX32.OCX";

// The status DllRegisterServer returns, or nothing when the module or its entry is missing.
std::optional<std::int32_t> CallDllRegisterServer(const char* moduleFile);
