#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The per-user key tree the settings live under.
enum class RegistryRoot { CurrentUser };

// The kinds of value data a key can hold.
enum class RegistryValueType {
    String,  // zero-terminated text; the terminator is part of the data
    Binary,  // raw bytes
};

// Last-error codes, numbered as the Windows registry numbers them so that a
// recorded code means the same on every platform.
namespace registry_error {
inline constexpr std::uint32_t kSuccess = 0;
inline constexpr std::uint32_t kNotFound = 2;       // key or value does not exist
inline constexpr std::uint32_t kAccessDenied = 5;   // store unreadable or unwritable
inline constexpr std::uint32_t kInvalidHandle = 6;  // operation on an object holding no key
inline constexpr std::uint32_t kInvalidData = 13;   // store corrupt, or value not readable as bytes
inline constexpr std::uint32_t kMoreData = 234;     // value larger than the caller's buffer
}  // namespace registry_error

// One open key of the per-user settings store; every operation returns 1 on
// success and 0 on failure, and nothing throws or shows a message.
//
// The store is the registry under HKEY_CURRENT_USER on Windows and an INI file
// in the user's configuration folder elsewhere (<config>/Mossgate/Tapforge.ini).
// Sub-key paths use backslashes ("SOFTWARE\\Mossgate\\Tapforge\\GlobalSettings");
// value names contain neither backslashes nor slashes.
// A key exists from CreateKey on, even while it holds no value, and across
// restarts. An unreadable or corrupt store fails every operation (so reads fall
// back to their defaults and a file we cannot parse is never overwritten); a
// UTF-8 byte-order mark and '#' comment lines are no corruption, but a write
// drops them, as it drops ';' comments. Every write
// reaches the disk at once and replaces the file whole, so a crash leaves the
// old or the new file, never a mixture. Nothing is cached between operations.
class CRegistryKey {
public:
    CRegistryKey();
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Closes any key held, then opens the existing key subKey under root. Never
    // creates a key. On failure holds no key and records the last error.
    int Open(RegistryRoot root, const std::string& subKey);

    // Releases the key. Returns 0 when no key was held.
    int Close();

    // Copies the data of valueName (whatever its type) into buffer. Fails with
    // kMoreData, leaving buffer untouched, when the data is larger than
    // buffer.size() bytes; a string's data counts its terminating zero, so a
    // buffer of n bytes reads strings of up to n - 1 characters.
    int QueryValue(const std::string& valueName, std::span<char> buffer);

    // As QueryValue, but first makes buffer the empty string (when a key is
    // held), so a failed read leaves "" behind. Stores the last error into
    // *lastErrorOut when given.
    int QueryString(const std::string& valueName, std::span<char> buffer,
                    std::uint32_t* lastErrorOut = nullptr);

    // Writes dataSize bytes of data as valueName. For a String the data is
    // taken up to its first zero byte (or all dataSize bytes when none).
    int SetValue(const std::string& valueName, const char* data, RegistryValueType type,
                 std::size_t dataSize);

    // SetValue of text as a String, its terminating zero included.
    int SetString(const std::string& valueName, const char* text,
                  std::uint32_t* lastErrorOut = nullptr);

    // Creates subKey under root with every missing key on its path, or leaves it
    // as it is when it exists. Holds nothing open afterwards.
    static int CreateKey(RegistryRoot root, const std::string& subKey);

    // Where the store lives, for messages: the path of its file (on Windows
    // the registry's root key).
    static std::string StoreLocation();

    // The code recorded by the most recent Open, query or write.
    std::uint32_t LastError() const { return lastError_; }

private:
    bool isOpen_ = false;
    std::string subKey_;  // the held key's path, meaningful while isOpen_
    std::uint32_t lastError_ = registry_error::kSuccess;
};
