/*
 * Picks the run's working folder in the constructor. The destructor deletes the folder and its
 * contents only when the constructor made it with mkdtemp.
 */
#include "script/work_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ziru {

WorkFolder::WorkFolder(const std::optional<std::string>& requested) {
    if (requested) {
        path_ = std::filesystem::absolute(*requested);
        std::filesystem::create_directories(path_);
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "ziru-script-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so afterwards pattern holds the
    // path it created.
    if (!mkdtemp(pattern.data())) {
        throw std::filesystem::filesystem_error("cannot create a temporary folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    path_ = pattern;
    temporary_ = true;
}

WorkFolder::~WorkFolder() {
    if (temporary_) {
        std::error_code ignored; // a folder left behind in the temporary area does no harm
        std::filesystem::remove_all(path_, ignored);
    }
}

} // namespace ziru
