#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "files/replacing_file_system.h"

namespace fs = std::filesystem;

namespace {

NewName FromErrno() {
    return errno == EEXIST ? NewName::kTaken : NewName::kFailed;
}

}  // namespace

NewName CreateNewFile(const fs::path& path) {
    // "x": fails when the name exists.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (file == nullptr) {
        return FromErrno();
    }
    std::fclose(file);
    return NewName::kMade;
}

// rename() replaces the target atomically, whoever has it open.
bool ReplaceWithTemporary(const fs::path& temporary, const fs::path& target) {
    std::error_code error;
    fs::rename(temporary, target, error);
    return !error;
}

// Linux's O_TMPFILE. Where the kernel or the filesystem has no unnamed files
// (EISDIR, EOPNOTSUPP, EINVAL), the folder takes no file at all, or there is no
// /proc to reopen and name the file through, there is none.
int OpenUnnamedFile([[maybe_unused]] const fs::path& folder) {
#ifdef O_TMPFILE
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return -1;
    }
    std::error_code error;
    if (!fs::exists(UnnamedFilePath(descriptor), error)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
#else
    return -1;
#endif
}

// The kernel reaches every open file through /proc, even one without a name.
fs::path UnnamedFilePath(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// A hard link through /proc, which needs no privilege, unlike linking the
// descriptor itself with AT_EMPTY_PATH.
NewName NameUnnamedFile(int descriptor, const fs::path& path) {
    const fs::path source = UnnamedFilePath(descriptor);
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return NewName::kMade;
    }
    return FromErrno();
}

void CloseUnnamedFile(int descriptor) {
    ::close(descriptor);
}
