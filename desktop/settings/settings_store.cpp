#include "settings/settings_store.h"

#include "settings/registry_key.h"

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// The first bytes of utf8 that fit into maxBytes without splitting a character.
QByteArray CutToWholeCharacters(const QByteArray& utf8, qsizetype maxBytes) {
    if (utf8.size() <= maxBytes) {
        return utf8;
    }
    qsizetype end = maxBytes;
    // Continuation bytes look like 10xxxxxx: back off to the start of the character.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
        --end;
    }
    return utf8.left(end);
}

}  // namespace

QString ReadSetting(const SettingLocation& setting) {
    CRegistryKey key;
    if (!key.Open(RegistryRoot::CurrentUser, setting.subKey)) {
        return QString::fromUtf8(setting.defaultValue);
    }
    std::array<char, kSettingReadBufferSize> buffer{};
    if (!key.QueryString(setting.valueName, buffer)) {
        return QString::fromUtf8(setting.defaultValue);
    }
    return QString::fromUtf8(buffer.data());
}

QString DescribeStoreFault() {
    const QString location = QString::fromStdString(CRegistryKey::StoreLocation());
    const QFileInfo file(location);
    if (file.exists() && !file.isFile()) {
        return QStringLiteral("The settings file %1 is not a regular file.").arg(location);
    }
    CRegistryKey probe;
    probe.Open(RegistryRoot::CurrentUser, "");
    if (probe.LastError() == registry_error::kAccessDenied ||
        probe.LastError() == registry_error::kInvalidData) {
        return QStringLiteral("The settings file %1 cannot be read.").arg(location);
    }
    return QStringLiteral("The settings file %1 cannot be written.").arg(location);
}

SettingWriteResult WriteSetting(const SettingLocation& setting, const QString& value) {
    CRegistryKey key;
    if (!key.Open(RegistryRoot::CurrentUser, setting.subKey)) {
        if (!CRegistryKey::CreateKey(RegistryRoot::CurrentUser, setting.subKey)) {
            return SettingWriteResult::KeyNotCreated;
        }
        if (!key.Open(RegistryRoot::CurrentUser, setting.subKey)) {
            return SettingWriteResult::KeyNotOpened;
        }
    }
    std::array<char, kSettingWriteBufferSize> buffer{};
    const QByteArray text = CutToWholeCharacters(value.toUtf8(), kSettingWriteBufferSize - 1);
    std::copy(text.cbegin(), text.cend(), buffer.begin());
    // A change that never reached the disk must not look stored: the next
    // start would quietly have the old value.
    return key.SetString(setting.valueName, buffer.data()) ? SettingWriteResult::Written
                                                           : SettingWriteResult::NotStored;
}
