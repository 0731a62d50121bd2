#include "report/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The file a chain of symbolic links ends at (the path itself when it is no
// link). A dangling link gives the path of the file it would name, so that the
// write creates it; a loop gives the last link seen, which then fails to open.
fs::path FollowLinks(fs::path path) {
    constexpr int kMaxLinks = 40;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            break;
        }
        const fs::path link = fs::read_symlink(path, error);
        if (error) {
            break;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// Gives a new file beside `target` a name that no other writer holds:
// `create(candidate)` makes the file under that name, or returns false with errno
// set (EEXIST when the name is taken, and another is tried). Returns the name, or
// an empty path when the folder takes no new name.
template <class Create>
fs::path NameBeside(const fs::path& target, const Create& create) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char name[24];
        std::snprintf(name, sizeof name, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        fs::path candidate = target;
        candidate.replace_filename(std::string(".").append(target.filename().string()).append(name));
        if (create(candidate)) {
            return candidate;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

// Creates a new, empty file with a name no other writer holds, beside `target`,
// and returns its path; an empty path when the folder takes no new file.
fs::path CreateTemporaryBeside(const fs::path& target) {
    return NameBeside(target, [](const fs::path& candidate) {
        // "x": fails when the name exists, so two writers never share a file.
        std::FILE* file = std::fopen(candidate.c_str(), "wbx");
        if (file == nullptr) {
            return false;
        }
        std::fclose(file);
        return true;
    });
}

// The name under which the kernel reaches the file open as `descriptor`, even
// when that file has no name of its own.
fs::path DescriptorPath(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// Opens a file without a name in the folder of `target` (Linux's O_TMPFILE) and
// returns its descriptor. The file vanishes with its last descriptor, so a writer
// killed before it names the file leaves nothing behind. -1 where no such file
// can be made: another system, a kernel or filesystem without unnamed files
// (EISDIR, EOPNOTSUPP, EINVAL), a folder that takes no file at all, or no /proc
// to reopen and name the file through.
int OpenUnnamedBeside([[maybe_unused]] const fs::path& target) {
#ifdef O_TMPFILE
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return -1;
    }
    std::error_code error;
    if (!fs::exists(DescriptorPath(descriptor), error)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
#else
    return -1;
#endif
}

// Gives the unnamed file open as `descriptor` a name no other writer holds beside
// `target` (a hard link through /proc, which needs no privilege, unlike linking
// the descriptor itself with AT_EMPTY_PATH). Returns the name, or an empty path.
fs::path LinkBeside(int descriptor, const fs::path& target) {
    const fs::path source = DescriptorPath(descriptor);
    return NameBeside(target, [&source](const fs::path& candidate) {
        return ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) ==
               0;
    });
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {}

ReplacingFile::~ReplacingFile() {
    if (stream_.is_open()) {
        stream_.close();
    }
    DiscardTemporary();
}

bool ReplacingFile::Open() {
    // The kernel's view of what the path names: it also resolves the links of
    // /proc/self/fd and /dev/stdout, whose text names no file when they lead to
    // a pipe or a terminal.
    std::error_code error;
    const fs::file_status status = fs::status(path_, error);
    if (fs::is_directory(status)) {
        return false;
    }
    if (!fs::exists(status) || fs::is_regular_file(status)) {
        target_ = FollowLinks(path_);
        // Replaced only where the followed links name that very file. A path
        // without links is its own file: comparing it with itself would stat it
        // twice, and a concurrent writer's rename in between would make it look
        // like another file and send this write, truncating, to the target.
        if (!fs::exists(status) || target_ == fs::path(path_) ||
            fs::equivalent(target_, path_, error)) {
            unnamed_ = OpenUnnamedBeside(target_);
            if (unnamed_ < 0) {
                temporary_ = CreateTemporaryBeside(target_);
            }
        }
    }
    if (unnamed_ >= 0 || !temporary_.empty()) {
        // The unnamed file is written through a second descriptor, opened by name
        // like the named one, so that the permission bits set here refuse the
        // write alike (a read-only target stays unwritten).
        const fs::path writable = unnamed_ >= 0 ? DescriptorPath(unnamed_) : temporary_;
        if (fs::exists(status)) {
            fs::permissions(writable, status.permissions(), fs::perm_options::replace, error);
        }
        stream_.open(writable, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!stream_.is_open()) {
            DiscardTemporary();
        }
        return stream_.is_open();
    }
    stream_.open(path_, std::ios::binary | std::ios::out | std::ios::trunc);
    return stream_.is_open();
}

bool ReplacingFile::Commit() {
    if (!stream_.is_open()) {
        return false;
    }
    stream_.flush();
    bool written = static_cast<bool>(stream_);
    stream_.close();
    written = written && static_cast<bool>(stream_);
    if (unnamed_ < 0 && temporary_.empty()) {
        return written;
    }
    if (written && unnamed_ >= 0) {
        // Named only now, so that the name lives for no longer than the rename.
        temporary_ = LinkBeside(unnamed_, target_);
    }
    bool replaced = false;
    if (written && !temporary_.empty()) {
        std::error_code error;
        fs::rename(temporary_, target_, error);
        replaced = !error;
        if (replaced) {
            temporary_.clear();  // the name is now the target's
        }
    }
    DiscardTemporary();
    return replaced;
}

void ReplacingFile::DiscardTemporary() {
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
        temporary_.clear();
    }
    if (unnamed_ >= 0) {
        ::close(unnamed_);
        unnamed_ = -1;
    }
}
