#include "files/replacing_file.h"

#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "files/replacing_file_system.h"
#include "files/utf8_path.h"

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
// `create(candidate)` makes the file under that name (kTaken when the name is
// taken, and another is tried). Returns the name, or an empty path when the
// folder takes no new name.
template <class Create>
fs::path NameBeside(const fs::path& target, const Create& create) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        fs::path name = ".";
        name += target.filename();
        name += suffix;
        fs::path candidate = target;
        candidate.replace_filename(name);
        const NewName made = create(candidate);
        if (made == NewName::kMade) {
            return candidate;
        }
        if (made == NewName::kFailed) {
            break;
        }
    }
    return {};
}

// Creates a new, empty file with a name no other writer holds, beside `target`,
// and returns its path; an empty path when the folder takes no new file.
fs::path CreateTemporaryBeside(const fs::path& target) {
    return NameBeside(target, CreateNewFile);
}

// An unnamed file in the folder of `target` (see OpenUnnamedFile), or -1.
int OpenUnnamedBeside(const fs::path& target) {
    return OpenUnnamedFile(target.has_parent_path() ? target.parent_path() : fs::path("."));
}

// Gives the unnamed file open as `descriptor` a name no other writer holds beside
// `target`. Returns the name, or an empty path.
fs::path LinkBeside(int descriptor, const fs::path& target) {
    return NameBeside(target, [descriptor](const fs::path& candidate) {
        return NameUnnamedFile(descriptor, candidate);
    });
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path)
    : path_(std::move(path)), file_(PathFromUtf8(path_)) {}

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
    const fs::file_status status = fs::status(file_, error);
    if (fs::is_directory(status)) {
        return false;
    }
    if (!fs::exists(status) || fs::is_regular_file(status)) {
        target_ = FollowLinks(file_);
        // Replaced only where the followed links name that very file. A path
        // without links is its own file: comparing it with itself would stat it
        // twice, and a concurrent writer's rename in between would make it look
        // like another file and send this write, truncating, to the target.
        if (!fs::exists(status) || target_ == file_ || fs::equivalent(target_, file_, error)) {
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
        const fs::path writable = unnamed_ >= 0 ? UnnamedFilePath(unnamed_) : temporary_;
        if (fs::exists(status)) {
            fs::permissions(writable, status.permissions(), fs::perm_options::replace, error);
        }
        stream_.open(writable, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!stream_.is_open()) {
            DiscardTemporary();
        }
        return stream_.is_open();
    }
    stream_.open(file_, std::ios::binary | std::ios::out | std::ios::trunc);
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
        replaced = ReplaceWithTemporary(temporary_, target_);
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
        CloseUnnamedFile(unnamed_);
        unnamed_ = -1;
    }
}
