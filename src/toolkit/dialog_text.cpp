/*
 * Normalises the line breaks of dialog messages and splits a file filter string into description
 * and pattern entries.
 */
#include "toolkit/dialog_text.h"

namespace ziru {

std::string plainLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            out += c;
            continue;
        }
        out += '\n';
        // The pair of a line break, in either order, counts once.
        const char pair = c == '\n' ? '\r' : '\n';
        // Only a break of the other kind is swallowed: "\r\n" or "\n\r" gives one line, while
        // "\n\n" gives two.
        if (i + 1 < text.size() && text[i + 1] == pair) {
            ++i;
        }
    }
    return out;
}

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // When no separator remains, end is npos and substr takes the rest, so the last piece is
        // always kept, even when empty: "a|" yields {"a", ""}.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

} // namespace

std::vector<FileFilterEntry> parseFileFilter(std::string_view filter) {
    std::vector<FileFilterEntry> entries;
    if (filter.empty()) {
        return entries;
    }
    const std::vector<std::string> parts = split(filter, '|');
    // Parts are paired as parts[i] and parts[i + 1]; with three parts only the first pair becomes
    // an entry.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        entries.push_back({parts[i], split(parts[i + 1], ';')});
    }
    return entries;
}

} // namespace ziru
