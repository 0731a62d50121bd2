#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A file that other programs only ever see whole: the design log (whose end
// another program reads the coefficients from), specification files, exported
// coefficients and pictures.
//
// The new content goes to a temporary file in the target's folder, which is
// renamed over the target once it is complete and flushed. A reader therefore
// sees the old file or the new one, never a mix of two writers or a truncated
// file, and a writer stopped half-way leaves the old file as it was.
// - On Linux the temporary file has no name until Commit links it into the
//   folder just before the rename, so even a writer killed before Commit leaves
//   nothing behind. Where the system or the filesystem has no unnamed files, the
//   temporary file is named from the start, and a killed writer leaves it.
// - A symbolic link is followed: the file it names is replaced, the link stays.
// - A target that a rename cannot replace (a device such as /dev/null, a pipe,
//   standard output named as /dev/stdout), or one in a folder where no
//   temporary file can be made, is written directly, as an ordinary truncating
//   write would.
// - A replaced file keeps its permission bits; a new one gets the usual
//   0666 less the process's umask.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string path);
    // Removes the temporary file of a write that was never committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens the file to write to. False when nothing can be opened (a missing
    // folder, a directory as the target, no permission); the target is untouched.
    bool Open();

    // The binary stream to write to once Open has succeeded: bytes reach the file
    // unchanged ("\r\n" stays "\r\n").
    std::ostream& Stream() { return stream_; }

    // Flushes and closes the stream and puts the new content in place. False when
    // a write, the close or the rename failed: the target then keeps its old
    // content (unless it was written directly, see above).
    bool Commit();

    const std::string& Path() const { return path_; }

private:
    // Removes the named temporary file and closes the unnamed one, if any.
    void DiscardTemporary();

    std::string path_;                 // as the caller gave it (UTF-8), for messages
    std::filesystem::path file_;       // path_ as the system names it
    int unnamed_ = -1;                 // descriptor of the unnamed temporary file, or -1
    std::filesystem::path temporary_;  // the named temporary file, or empty
    std::filesystem::path target_;     // path_ with symbolic links followed, when replacing
    std::ofstream stream_;
};
