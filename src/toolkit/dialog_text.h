#pragma once
// Helpers that turn the program's dialog texts into what a platform shows.

#include <string>
#include <string_view>
#include <vector>

namespace ziru {

// A message with each line break (LineBreak, the characters 10 and 13, or
// either one alone) as a single "\n".
std::string plainLineBreaks(std::string_view text);

// One entry of a file filter: "all (*.zlc)" with its patterns {"*.zlc"}.
struct FileFilterEntry {
    std::string description;
    std::vector<std::string> patterns;

    bool operator==(const FileFilterEntry&) const = default;
};

// "description|pattern;pattern|description|pattern..." as entries; a
// description without its pattern is dropped.
std::vector<FileFilterEntry> parseFileFilter(std::string_view filter);

} // namespace ziru
