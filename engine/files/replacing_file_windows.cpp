#include <windows.h>

#include "files/replacing_file_system.h"

namespace fs = std::filesystem;

NewName CreateNewFile(const fs::path& path) {
    // The wide name, so that any name opens whatever the ANSI code page; shared,
    // so that another writer trying the same name meets ERROR_FILE_EXISTS.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewName::kTaken
                                                                           : NewName::kFailed;
    }
    ::CloseHandle(file);
    return NewName::kMade;
}

// Windows refuses to replace a file that another program holds open, if only for
// a moment: another writer's rename of the same target, a reader, a virus
// scanner. Such a refusal is waited out for up to a second; any other failure,
// or one that lasts, is final.
bool ReplaceWithTemporary(const fs::path& temporary, const fs::path& target) {
    constexpr int kAttempts = 100;
    constexpr DWORD kPauseMilliseconds = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (::MoveFileExW(temporary.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
            return false;
        }
        ::Sleep(kPauseMilliseconds);
    }
    return false;
}

// Windows has no unnamed files: the temporary file has a name from the start, and
// the other three are never reached.
int OpenUnnamedFile(const fs::path&) {
    return -1;
}

fs::path UnnamedFilePath(int) {
    return {};
}

NewName NameUnnamedFile(int, const fs::path&) {
    return NewName::kFailed;
}

void CloseUnnamedFile(int) {}
