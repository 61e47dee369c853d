// libFuzzer target: the command line of ziru-calc, run whole. The input is
// the list of arguments, separated by NUL bytes. Whatever the arguments,
// the run ends with one of the documented exit statuses, a refusal says why,
// and no figure printed is a NaN or an infinity.
//
// The run happens in an empty folder of its own, and arguments holding a
// "/" are skipped: `open FILE` then reads nothing outside it. Give the
// corpus folders and the artifact prefix as absolute paths (scripts/fuzz
// does).

#include "cli/calc_app.h"
#include "fuzz_check.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace ziru;

constexpr size_t kMaxArguments = 24;

void check(bool condition, const char* what) {
    require(condition, "calc_options_fuzz", what);
}

// Whether `text` holds the word `word` (case ignored) on its own.
bool holdsWord(std::string_view text, std::string_view word) {
    auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    for (size_t at = 0; at + word.size() <= text.size(); ++at) {
        bool same = true;
        for (size_t i = 0; i < word.size() && same; ++i) {
            same = lower(text[at + i]) == word[i];
        }
        const bool startsWord = at == 0 || !letter(text[at - 1]);
        const bool endsWord = at + word.size() == text.size() || !letter(text[at + word.size()]);
        if (same && startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "calc_options_fuzz.XXXXXX").string();
    check(mkdtemp(folder.data()) != nullptr, "cannot make a folder to run in");
    std::filesystem::current_path(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments{"ziru-calc"};
    size_t start = 0;
    while (start <= input.size() && arguments.size() <= kMaxArguments) {
        const size_t end = std::min(input.find('\0', start), input.size());
        arguments.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& a : arguments) {
        if (a.find('/') != std::string::npos) {
            return 0;
        }
        argv.push_back(a.c_str());
    }
    argv.push_back(nullptr);

    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCalc(static_cast<int>(arguments.size()), argv.data(), out, err);
    check(status == 0 || status == 1 || status == 2, "an exit status that is not documented");
    check(status != 1 || !err.str().empty(), "a refusal without a reason");
    for (const std::string_view word : {"nan", "inf", "infinity"}) {
        check(!holdsWord(out.str(), word), "a figure printed is not finite");
    }
    return 0;
}
