#pragma once
// The program's working folder for one scenario run: the folder asked for
// (created when missing), or a fresh empty temporary folder that is removed
// again at the end, so that every run starts from the defaults.

#include <filesystem>
#include <optional>
#include <string>

namespace ziru {

class WorkFolder {
public:
    // Throws std::filesystem::filesystem_error when the folder cannot be made.
    explicit WorkFolder(const std::optional<std::string>& requested);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool temporary_ = false;
};

} // namespace ziru
