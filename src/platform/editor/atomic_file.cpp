/*
 * Builds the new content in a temporary file and renames it over the target as the last step that
 * can fail. Errors after the temporary file exists go through one helper that closes, unlinks and
 * reports. A process-wide hook can stop a write just before the rename.
 */
#include "platform/editor/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

std::function<bool(const std::string&)>& Hook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

// Callers pass -1 when no descriptor is open and an empty name when there is nothing to unlink.
// They build `why` beforehand, so errno is read before close or unlink can change it.
bool Fail(std::string* error, const std::string& why, int fd, const std::string& temporary) {
    if (error) *error = why;
    if (fd >= 0) ::close(fd);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return false;
}

}  // namespace

void SetAtomicWriteHookForTests(std::function<bool(const std::string&)> hook) {
    Hook() = std::move(hook);
}

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* error) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // It must share the target's folder because rename cannot cross file systems: data/a.json
    // gives data/.a.json.tmpXXXXXX. mkstemp replaces the X's in place, hence the writable,
    // null-terminated copy below.
    std::string pattern = (folder / ("." + target.filename().string() + ".tmpXXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return Fail(error, "cannot create a temporary file beside " + path + ": " + std::strerror(errno), -1,
                    {});
    const std::string temporary(name.data());

    // Keep the target's permissions; a new file gets the usual ones for authored data.
    struct stat existing {};
    // mkstemp creates the file for its owner only, so the mode is set explicitly; the mask drops
    // the file type bits.
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0)
        return Fail(error, "cannot set the permissions of " + temporary + ": " + std::strerror(errno), fd,
                    temporary);

    std::size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text, so each pass continues after the bytes already
        // accepted.
        const ssize_t step = ::write(fd, text.data() + written, text.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot write " + temporary + ": " + std::strerror(errno), fd, temporary);
        }
        written += static_cast<std::size_t>(step);
    }
    if (::fsync(fd) != 0)
        return Fail(error, "cannot sync " + temporary + ": " + std::strerror(errno), fd, temporary);
    if (::close(fd) != 0)
        return Fail(error, "cannot close " + temporary + ": " + std::strerror(errno), -1, temporary);
    if (Hook() && !Hook()(temporary))
        return Fail(error, "the write of " + path + " was stopped", -1, temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return Fail(error, "cannot replace " + path + ": " + std::strerror(errno), -1, temporary);
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The new file is already in place here, so failing to open the folder does not fail the
    // write.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
