/*
 * Runs CRegistryKey against an INI file in a temporary folder and checks its return codes, error
 * codes, buffers and effect on the file. The folder is set up once, and the store is cleared
 * before each test function and data row, so a test first puts in place what it needs: through
 * CreateKey, through StoreRaw, or by writing the file itself. The key is then opened, used and
 * compared, with 1 for success and 0 for failure. Where it matters that something reached the
 * disk, a second process answers through AskAFreshStart.
 */
#include "settings/registry_key.h"

#include "settings/tests/temporary_settings.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

#include <array>
#include <memory>
#include <string>

namespace {

const std::string kKey = "SOFTWARE\\Mossgate\\Tapforge\\GlobalSettings";
// Counts the terminating zero, so the longest string that fits is 253 bytes.
constexpr std::size_t kBufferSize = 254;

// What the store holds before a query.
enum class Stored { NoKey, EmptyKey, String, List, Bytes };

// Puts a value straight into the store, bypassing the class under test.
void StoreRaw(const QString& name, const QVariant& value) {
    // The QSettings destructor writes pending changes out, so the value is in the file once this
    // function returns. The scope, organization and application names must lead to the file that
    // FilePath() names.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Mossgate", "Tapforge");
    // QSettings separates groups with slashes, so this is kKey spelled its way; the two must
    // change together.
    store.setValue("SOFTWARE/Mossgate/Tapforge/GlobalSettings/" + name, value);
}

// The inode number of the file, or 0 when stat fails. Callers must rule out 0 first, or a missing
// file would pass for a different one.
ino_t FileIdentity(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

// Lets the enum travel through a Qt Test data column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Stored)

class RegistryKeyTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the store is redirected before any key is opened.
    void initTestCase() { settings_ = std::make_unique<TemporarySettings>(); }
    void init() { settings_->Clear(); }

    void queryString_data();
    void queryString();
    void withoutKeyNothingIsTouched();
    void closeReportsWhetherAKeyWasHeld();
    void openReleasesTheKeyHeldBefore();
    void createKeyCreatesTheWholePathAndKeepsValues();
    void emptyKeySurvivesARestart();
    void stringsRoundTrip_data();
    void stringsRoundTrip();
    void unusableStoreFailsEveryOperation_data();
    void unusableStoreFailsEveryOperation();
    void writeReplacesTheFileWhole();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

// The rows separate two kinds of failure: without an open key the buffer keeps its old text, while
// a failed query on an open key leaves an empty string.
void RegistryKeyTest::queryString_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<int>("length");  // of the stored string
    QTest::addColumn<int>("openResult");
    QTest::addColumn<int>("queryResult");
    QTest::addColumn<QByteArray>("buffer");  // after the query
    QTest::addColumn<uint>("lastError");

    const QByteArray chars253(253, 'a');
    // The query after the failed open does not replace the error, so LastError still gives the
    // reason from Open.
    QTest::newRow("key never created: open fails")
        << Stored::NoKey << 0 << 0 << 0 << QByteArray("untouched")
        << uint(registry_error::kNotFound);
    QTest::newRow("value missing: empty buffer")
        << Stored::EmptyKey << 0 << 1 << 0 << QByteArray() << uint(registry_error::kNotFound);
    QTest::newRow("empty string") << Stored::String << 0 << 1 << 1 << QByteArray()
                                  << uint(registry_error::kSuccess);
    // 253 characters and the terminating zero make exactly the 254 bytes of the buffer.
    QTest::newRow("253 characters fill the buffer")
        << Stored::String << 253 << 1 << 1 << chars253 << uint(registry_error::kSuccess);
    // One character more needs 255 bytes. The query fails with an empty buffer instead of handing
    // out a shortened string.
    QTest::newRow("254 characters do not fit")
        << Stored::String << 254 << 1 << 0 << QByteArray() << uint(registry_error::kMoreData);
    QTest::newRow("list value has no bytes")
        << Stored::List << 0 << 1 << 0 << QByteArray() << uint(registry_error::kInvalidData);
    QTest::newRow("binary value reads as its bytes")
        << Stored::Bytes << 4 << 1 << 1 << QByteArray("bin") << uint(registry_error::kSuccess);
}

void RegistryKeyTest::queryString() {
    QFETCH(Stored, stored);
    QFETCH(int, length);
    QFETCH(int, openResult);
    QFETCH(int, queryResult);
    QFETCH(QByteArray, buffer);
    QFETCH(uint, lastError);

    switch (stored) {
        case Stored::NoKey:
            break;
        case Stored::EmptyKey:
            QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
            break;
        case Stored::String:
            StoreRaw("LogFileName", QString(length, QLatin1Char('a')));
            break;
        case Stored::List:
            StoreRaw("LogFileName", QStringList{"a", "b"});
            break;
        case Stored::Bytes:
            // The size of 4 takes in the literal's terminating zero, so the stored bytes end in a
            // zero.
            StoreRaw("LogFileName", QByteArray("bin", 4));
            break;
    }

    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kKey), openResult);
    std::array<char, kBufferSize> text{};
    // Ten characters are the nine letters and the terminating zero, so the buffer starts out as a
    // complete string.
    std::copy_n("untouched", 10, text.begin());
    QCOMPARE(key.QueryString("LogFileName", text), queryResult);
    // The conversion stops at the first zero byte, so an expected empty buffer means only that the
    // first byte is zero.
    QCOMPARE(QByteArray(text.data()), buffer);
    QCOMPARE(uint(key.LastError()), lastError);
    // Checked for the NoKey row alone, since the other rows have created the file themselves.
    QVERIFY2(stored != Stored::NoKey || !QFile::exists(settings_->FilePath()),
             "a failed open must create nothing");
}

// On an object that never opened a key, queries return 0 without writing to the buffer or to the
// error variable; the 99 is there to show that. SetString fails too and brings no file into being.
void RegistryKeyTest::withoutKeyNothingIsTouched() {
    CRegistryKey key;
    std::array<char, kBufferSize> text{};
    std::copy_n("untouched", 10, text.begin());
    std::uint32_t lastError = 99;
    QCOMPARE(key.QueryString("LogFileName", text, &lastError), 0);
    QCOMPARE(key.QueryValue("LogFileName", text), 0);
    QCOMPARE(QByteArray(text.data()), QByteArray("untouched"));
    QCOMPARE(lastError, 99u);
    QCOMPARE(key.SetString("LogFileName", "x"), 0);
    QVERIFY(!QFile::exists(settings_->FilePath()));
}

// Close returns 1 only when it let go of a key, so a second call gives 0. After it SetString fails
// although the key still exists in the store.
void RegistryKeyTest::closeReportsWhetherAKeyWasHeld() {
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
    CRegistryKey key;
    QCOMPARE(key.Close(), 0);
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kKey), 1);
    QCOMPARE(key.Close(), 1);
    QCOMPARE(key.Close(), 0);
    QCOMPARE(key.SetString("LogFileName", "x"), 0);
}

// Open gives up the old key even when the new one is missing. Otherwise the SetString after a
// failed Open would land in the key opened earlier.
void RegistryKeyTest::openReleasesTheKeyHeldBefore() {
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kKey), 1);
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, "SOFTWARE\\Mossgate\\Missing"), 0);
    QCOMPARE(key.SetString("LogFileName", "x"), 0);
    QCOMPARE(key.Close(), 0);
}

void RegistryKeyTest::createKeyCreatesTheWholePathAndKeepsValues() {
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, "SOFTWARE\\Mossgate"), 1);
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, "SOFTWARE\\Mossgate\\Tapforge"), 1);
    // A sibling that was never created must stay closed, which shows that Open does not accept
    // just any path below an existing key. The failure also drops the held key, hence the Open
    // that follows.
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, "SOFTWARE\\Mossgate\\Tapforge\\KilnRemezDlg"), 0);
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kKey), 1);
    QCOMPARE(key.SetString("LogFileName", "kept.txt"), 1);

    // Creating an existing key again leaves what it holds alone.
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
    std::array<char, kBufferSize> text{};
    QCOMPARE(key.QueryString("LogFileName", text), 1);
    QCOMPARE(QByteArray(text.data()), QByteArray("kept.txt"));
}

// A key without values has to leave a trace in the file, because the second process knows only
// what is on the disk. The first question proves that the key was absent before.
void RegistryKeyTest::emptyKeySurvivesARestart() {
    const QString subKey = QString::fromStdString(kKey);
    QCOMPARE(AskAFreshStart({"open", subKey}), QStringLiteral("0"));
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
    QCOMPARE(AskAFreshStart({"open", subKey}), QStringLiteral("1"));
    QCOMPARE(AskAFreshStart({"open", "SOFTWARE\\Mossgate\\Tapforge"}), QStringLiteral("1"));
}

void RegistryKeyTest::stringsRoundTrip_data() {
    QTest::addColumn<QString>("text");
    // Characters the INI file format gives a meaning of its own.
    QTest::newRow("commas would make a list") << QStringLiteral("/home/a,b/log.txt");
    // In an INI file a semicolon can begin a comment, and quotes and backslashes are part of the
    // value syntax, so they need escaping.
    QTest::newRow("quotes and semicolons") << QStringLiteral("C:\\\"logs\";x=1.txt");
    QTest::newRow("leading at sign marks a variant") << QStringLiteral("@Variant(x)");
    QTest::newRow("blanks at both ends") << QStringLiteral("  log.txt  ");
    QTest::newRow("non-ASCII path") << QStringLiteral("/home/jürgen/Filterprotokoll.txt");
}

void RegistryKeyTest::stringsRoundTrip() {
    QFETCH(QString, text);
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kKey), 1);
    QCOMPARE(key.SetString("LogFileName", text.toUtf8().constData()), 1);

    // A second object reads the value, so the result cannot come from state kept in the one that
    // wrote it.
    CRegistryKey reader;
    QCOMPARE(reader.Open(RegistryRoot::CurrentUser, kKey), 1);
    std::array<char, kBufferSize> buffer{};
    QCOMPARE(reader.QueryString("LogFileName", buffer), 1);
    QCOMPARE(QString::fromUtf8(buffer.data()), text);
}

void RegistryKeyTest::unusableStoreFailsEveryOperation_data() {
    QTest::addColumn<QByteArray>("fileContent");  // empty: a folder stands where the file belongs
    QTest::addColumn<uint>("lastError");
    QTest::newRow("unreadable: a folder in the file's place")
        << QByteArray() << uint(registry_error::kAccessDenied);
    QTest::newRow("corrupt: section header without its bracket")
        << QByteArray("[SOFTWARE\nMossgate\\Tapforge\\GlobalSettings\\LogFileName=\"x\n")
        << uint(registry_error::kInvalidData);
}

void RegistryKeyTest::unusableStoreFailsEveryOperation() {
    QFETCH(QByteArray, fileContent);
    QFETCH(uint, lastError);
    // Opening a file for writing does not create its folder, and after Clear the folder may not
    // exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(settings_->FilePath()).path()));
    if (fileContent.isEmpty()) {
        QVERIFY(QDir().mkpath(settings_->FilePath()));
    } else {
        // The file object ends with this block, which flushes and closes it before the key reads
        // the content.
        QFile file(settings_->FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    }

    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kKey), 0);
    QCOMPARE(uint(key.LastError()), lastError);
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 0);
    if (!fileContent.isEmpty()) {
        QFile file(settings_->FilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), fileContent);  // a file we cannot parse is never overwritten
    }
}

void RegistryKeyTest::writeReplacesTheFileWhole() {
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, kKey), 1);
    // While the new file waits to be renamed the old one still exists, so the two cannot share an
    // inode number; an unchanged number would mean a rewrite in place.
    const ino_t before = FileIdentity(settings_->FilePath());
    QVERIFY(before != 0);
    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kKey), 1);
    QCOMPARE(key.SetString("LogFileName", "new.txt"), 1);
    // A new file renamed over the old one, never the old one rewritten in place.
    QVERIFY(FileIdentity(settings_->FilePath()) != before);
    // Hidden entries are listed as well, so a temporary file with a leading dot would show up.
    // Clear removes only the settings file, so remains from earlier tests in this run count too.
    const QStringList leftovers =
        QDir(QFileInfo(settings_->FilePath()).path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(leftovers, QStringList{"Tapforge.ini"});
}

QTEST_GUILESS_MAIN(RegistryKeyTest)
#include "registry_key_test.moc"
