#include "settings/registry_key.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// A key that exists without a value of its own is kept alive by this entry.
// In the registry it is the key's default value, which every key has anyway.
constexpr const char* kKeyMarker = ".";

QString StoreFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Mossgate/Tapforge.ini");
}

// True when the store's file is there but is no regular file (a FIFO, a device,
// a folder): reading it could block for ever or never end, so it is not read.
bool StoreFileUnusable() {
#ifdef Q_OS_WIN
    return false;
#else
    const QFileInfo file(StoreFilePath());
    return file.exists() && !file.isFile();
#endif
}

// Opens the whole per-user store afresh, so every operation sees the disk as
// it is now; nullptr when its file must not be read (StoreFileUnusable). Writes
// go through a temporary file renamed over the old one. CurrentUser is the
// only root there is.
std::unique_ptr<QSettings> OpenStore(RegistryRoot /*root*/) {
    if (StoreFileUnusable()) {
        return nullptr;
    }
#ifdef Q_OS_WIN
    auto store =
        std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
#else
    auto store =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Mossgate"), QStringLiteral("Tapforge"));
#endif
    store->setAtomicSyncRequired(true);
    return store;
}

// Identifies one version of the store's file on disk.
struct FileVersion {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileVersion&) const = default;
};

FileVersion VersionOf(const QSettings& store) {
    const QFileInfo info(store.fileName());
    return {info.absoluteFilePath(), info.size(), info.lastModified()};
}

// Qt's INI reader takes every value of a file that starts with a UTF-8
// byte-order mark or holds '#' comment lines (both usual after editing it by
// hand), yet calls the file malformed. True when the file at fileName parses
// cleanly once the mark and those lines are left out: then nothing in it is
// lost by reading or rewriting it. The check parses a copy in the temporary
// folder; where no copy can be made the file counts as malformed.
bool OnlyMarkOrCommentsUnparsed(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray content = file.readAll();
    const QByteArray byteOrderMark("\xEF\xBB\xBF");
    if (content.startsWith(byteOrderMark)) {
        content.remove(0, byteOrderMark.size());
    }
    QByteArray kept;
    for (const QByteArray& line : content.split('\n')) {
        if (!line.trimmed().startsWith('#')) {
            kept += line + '\n';
        }
    }
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/tapforge-settings-XXXXXX.ini"));
    if (!copy.open() || copy.write(kept) != kept.size() || !copy.flush()) {
        return false;
    }
    const QSettings parsed(copy.fileName(), QSettings::IniFormat);
    parsed.allKeys();
    return parsed.status() == QSettings::NoError;
}

// The store's state. Qt parses a file only when it has changed since this
// process last read it, so a malformed file is reported once; its version is
// kept here so that it stays malformed until it changes on disk. It is a
// static because it mirrors Qt's own cache of parsed files, which lives for the
// process and not for an application object.
std::uint32_t StoreError(const QSettings* opened) {
    if (opened == nullptr) {
        return registry_error::kAccessDenied;
    }
    const QSettings& store = *opened;
    static FileVersion malformedFile;
    const bool isFile = store.format() == QSettings::IniFormat;
    if (isFile) {
        store.allKeys();  // sections are parsed on first use, and only then are faults seen
    }
    switch (store.status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            return registry_error::kAccessDenied;
        case QSettings::FormatError:
            if (OnlyMarkOrCommentsUnparsed(store.fileName())) {
                break;
            }
            malformedFile = VersionOf(store);
            return registry_error::kInvalidData;
    }
    if (isFile && VersionOf(store) == malformedFile) {
        return registry_error::kInvalidData;
    }
    return registry_error::kSuccess;
}

// "A\\B\\C" -> "A/B/C", the store's own path separator.
QString StorePath(const std::string& subKey) {
    return QString::fromStdString(subKey).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString ValuePath(const std::string& subKey, const std::string& valueName) {
    const QString key = StorePath(subKey);
    const QString name = QString::fromStdString(valueName);
    return key.isEmpty() ? name : key + QLatin1Char('/') + name;
}

// Walks the path one key at a time: a key exists when its parent lists it.
bool KeyExists(QSettings& store, const QString& path) {
    const QStringList keys = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int depth = 0;
    bool exists = true;
    for (const QString& key : keys) {
        if (!store.childGroups().contains(key)) {
            exists = false;
            break;
        }
        store.beginGroup(key);
        ++depth;
    }
    for (; depth > 0; --depth) {
        store.endGroup();
    }
    return exists;
}

// The bytes a value holds: a string's UTF-8 text with its terminating zero, or
// raw bytes. Anything else (lists, numbers) has no byte form here.
bool ValueBytes(const QVariant& value, QByteArray& bytes) {
    switch (value.typeId()) {
        case QMetaType::QString:
            bytes = value.toString().toUtf8();
            bytes.append('\0');
            return true;
        case QMetaType::QByteArray:
            bytes = value.toByteArray();
            return true;
        default:
            return false;
    }
}

}  // namespace

CRegistryKey::CRegistryKey() = default;

CRegistryKey::~CRegistryKey() {
    Close();
}

int CRegistryKey::Open(RegistryRoot root, const std::string& subKey) {
    Close();
    const auto store = OpenStore(root);
    lastError_ = StoreError(store.get());
    if (lastError_ != registry_error::kSuccess) {
        return 0;
    }
    if (!KeyExists(*store, StorePath(subKey))) {
        lastError_ = registry_error::kNotFound;
        return 0;
    }
    subKey_ = subKey;
    isOpen_ = true;
    return 1;
}

int CRegistryKey::Close() {
    if (!isOpen_) {
        return 0;
    }
    isOpen_ = false;
    subKey_.clear();
    return 1;
}

int CRegistryKey::QueryValue(const std::string& valueName, std::span<char> buffer) {
    if (!isOpen_) {
        return 0;
    }
    const auto store = OpenStore(RegistryRoot::CurrentUser);
    lastError_ = StoreError(store.get());
    if (lastError_ != registry_error::kSuccess) {
        return 0;
    }
    const QVariant value = store->value(ValuePath(subKey_, valueName));
    QByteArray bytes;
    if (!value.isValid()) {
        lastError_ = registry_error::kNotFound;
    } else if (!ValueBytes(value, bytes)) {
        lastError_ = registry_error::kInvalidData;
    } else if (static_cast<std::size_t>(bytes.size()) > buffer.size()) {
        lastError_ = registry_error::kMoreData;
    } else {
        std::copy(bytes.cbegin(), bytes.cend(), buffer.begin());
        return 1;
    }
    return 0;
}

int CRegistryKey::QueryString(const std::string& valueName, std::span<char> buffer,
                              std::uint32_t* lastErrorOut) {
    if (!isOpen_) {
        return 0;
    }
    if (!buffer.empty()) {
        buffer[0] = '\0';
    }
    const int result = QueryValue(valueName, buffer);
    if (lastErrorOut != nullptr) {
        *lastErrorOut = lastError_;
    }
    return result;
}

int CRegistryKey::SetValue(const std::string& valueName, const char* data, RegistryValueType type,
                           std::size_t dataSize) {
    if (!isOpen_) {
        return 0;
    }
    const auto store = OpenStore(RegistryRoot::CurrentUser);
    lastError_ = StoreError(store.get());
    if (lastError_ != registry_error::kSuccess) {
        return 0;
    }
    const QString path = ValuePath(subKey_, valueName);
    if (type == RegistryValueType::String) {
        const std::size_t length = strnlen(data, dataSize);
        store->setValue(path, QString::fromUtf8(data, static_cast<qsizetype>(length)));
    } else {
        store->setValue(path, QByteArray(data, static_cast<qsizetype>(dataSize)));
    }
    store->sync();
    lastError_ = StoreError(store.get());
    return lastError_ == registry_error::kSuccess ? 1 : 0;
}

int CRegistryKey::SetString(const std::string& valueName, const char* text,
                            std::uint32_t* lastErrorOut) {
    if (!isOpen_) {
        return 0;
    }
    const int result = SetValue(valueName, text, RegistryValueType::String, std::strlen(text) + 1);
    if (lastErrorOut != nullptr) {
        *lastErrorOut = lastError_;
    }
    return result;
}

std::string CRegistryKey::StoreLocation() {
#ifdef Q_OS_WIN
    return "HKEY_CURRENT_USER";
#else
    return QDir::toNativeSeparators(StoreFilePath()).toStdString();
#endif
}

int CRegistryKey::CreateKey(RegistryRoot root, const std::string& subKey) {
    const auto store = OpenStore(root);
    if (StoreError(store.get()) != registry_error::kSuccess) {
        return 0;
    }
    const QString path = StorePath(subKey);
    if (KeyExists(*store, path)) {
        return 1;
    }
    store->setValue(ValuePath(subKey, kKeyMarker), QString());
    store->sync();
    return StoreError(store.get()) == registry_error::kSuccess ? 1 : 0;
}
