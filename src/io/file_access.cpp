#include "io/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ziru {
namespace {

std::string lastError() {
    return std::strerror(errno);
}

// Writes every byte, going on after interrupted or partial writes.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t largest) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largest) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view bytes) {
    std::filesystem::path copy = path;
    copy += ".tmp";
    int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return lastError();
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        std::string reason = lastError();
        ::close(fd);
        ::unlink(copy.c_str());
        return reason;
    }
    if (::close(fd) != 0 || ::rename(copy.c_str(), path.c_str()) != 0) {
        std::string reason = lastError();
        ::unlink(copy.c_str());
        return reason;
    }
    // The folder is not synced: the settings file is written after every
    // change, and the new file's content is on disk before the rename, so a
    // crash leaves the old file or the new one, never a truncated one.
    return std::nullopt;
}

std::string UnwrittenFileMessage(const std::filesystem::path& path, const std::string& reason) {
    return path.string() + " could not be written: " + reason;
}

} // namespace ziru
