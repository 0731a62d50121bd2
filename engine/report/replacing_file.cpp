#include "report/replacing_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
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

// Creates a new, empty file with a name no other writer holds, beside `target`,
// and returns its path; an empty path when the folder takes no new file.
fs::path CreateTemporaryBeside(const fs::path& target) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char name[24];
        std::snprintf(name, sizeof name, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        fs::path candidate = target;
        candidate.replace_filename(std::string(".").append(target.filename().string()).append(name));
        // "x": fails when the name exists, so two writers never share a file.
        if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
            std::fclose(file);
            return candidate;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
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
            temporary_ = CreateTemporaryBeside(target_);
        }
    }
    if (!temporary_.empty()) {
        if (fs::exists(status)) {
            fs::permissions(temporary_, status.permissions(), fs::perm_options::replace, error);
        }
        stream_.open(temporary_, std::ios::binary | std::ios::out | std::ios::trunc);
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
    if (temporary_.empty()) {
        return written;
    }
    if (written) {
        std::error_code error;
        fs::rename(temporary_, target_, error);
        if (!error) {
            temporary_.clear();
            return true;
        }
    }
    DiscardTemporary();
    return false;
}

void ReplacingFile::DiscardTemporary() {
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
        temporary_.clear();
    }
}
