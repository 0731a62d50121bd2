#pragma once

#include <QString>

#include <cstddef>

// Where one persistent setting lives in the per-user store, and what a read
// yields when it is missing or unreadable.
struct SettingLocation {
    const char* subKey;
    const char* valueName;
    const char* defaultValue;
};

// The design log file's path; the default is relative to the working directory.
inline constexpr SettingLocation kLogFileNameSetting{"SOFTWARE\\Mossgate\\Tapforge\\GlobalSettings",
                                                     "LogFileName", "FIRDesignLog.txt"};
// Whether the design dialogs open with "Live" checked: "1", else unchecked.
inline constexpr SettingLocation kLiveDesignSetting{"SOFTWARE\\Mossgate\\Tapforge\\GlobalSettings",
                                                    "LiveDesign", "0"};
// The .fir file last chosen in the Remez dialog's Load or Save.
inline constexpr SettingLocation kRemezFilterFileSetting{
    "SOFTWARE\\Mossgate\\Tapforge\\KilnRemezDlg", "DefaultFilterFileName", ""};
// The .wfir file last chosen in the Window dialog's Load or Save.
inline constexpr SettingLocation kWindowFilterFileSetting{
    "SOFTWARE\\Mossgate\\Tapforge\\KilnWindowDlg", "DefaultFilterFileName", ""};

// A read goes through a buffer of this many bytes, so stored strings of up to
// 253 bytes read back; longer ones count as missing.
inline constexpr std::size_t kSettingReadBufferSize = 254;
// A write copies the string into a buffer of this many bytes: at most 255
// bytes are stored, the excess is cut off.
inline constexpr std::size_t kSettingWriteBufferSize = 256;

// The setting's stored value, or its default when the key or the value is
// missing, too long or unreadable. Creates nothing.
QString ReadSetting(const SettingLocation& setting);

enum class SettingWriteResult {
    Written,        // the value is in the store, on the disk
    KeyNotCreated,  // the key was missing and could not be created: the caller tells the user
    KeyNotOpened,   // the key was created but would not open: nothing written, nothing said
    NotStored,      // the key is there but the value did not reach the disk (a read-only
                    // file or folder): the caller tells the user as for KeyNotCreated
};

// Names the store and says why a write could not reach it, for the message the
// caller shows after KeyNotCreated or NotStored ("The settings file ... cannot
// be read.").
QString DescribeStoreFault();

// Stores value (its UTF-8 form cut to at most 255 bytes, never inside a
// character), creating the key with its whole path when it is missing.
SettingWriteResult WriteSetting(const SettingLocation& setting, const QString& value);
