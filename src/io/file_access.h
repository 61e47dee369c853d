#pragma once
// Whole-file reading and writing for the project and settings files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ziru {

// Far beyond any file the program writes (58 short lines).
inline constexpr std::uintmax_t kLargestFile = 1 << 20;

// The bytes of the file, or nothing when it cannot be opened or read.
// None for a file larger than `largest` bytes: the program's files are
// small, and a huge one is damage, not data.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t largest = kLargestFile);

// Writes `bytes` beside `path` and renames the copy over it once it is
// safely on disk, so that a crash or a full disk leaves either the old file
// or the new one, never a truncated one. Returns the reason of a failure
// (the old file is then untouched), nothing on success.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view bytes);

// The message for the user when a file could not be written.
std::string UnwrittenFileMessage(const std::filesystem::path& path, const std::string& reason);

} // namespace ziru
