/*
 * Checks ReadSetting and WriteSetting on a temporary store: defaults, length limits, hand-edited
 * files, and stores that cannot be read or written. The store is cleared before each test function
 * and data row. Many results are checked twice, in this process and through the settings probe, a
 * second process that can know only what reached the disk. CRegistryKey serves to prepare a key or
 * to look at a stored value without the limits of ReadSetting.
 */
#include "settings/settings_store.h"

#include "settings/registry_key.h"
#include "settings/tests/temporary_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { settings_ = std::make_unique<TemporarySettings>(); }
    void init() { settings_->Clear(); }

    void defaultsWhenNothingIsStored_data();
    void defaultsWhenNothingIsStored();
    void firstWriteCreatesTheKeyAndAStartReadsItBack();
    void lengthLimits_data();
    void lengthLimits();
    void unusableStoreIsReportedAsKeyNotCreated();
    void handEditedFileIsReadAndChangedLater_data();
    void handEditedFileIsReadAndChangedLater();
    void fifoInPlaceOfTheFileIsNotRead();
    void writeThatCannotReachTheDiskIsReported();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void SettingsStoreTest::defaultsWhenNothingIsStored_data() {
    QTest::addColumn<const SettingLocation*>("setting");
    QTest::addColumn<QString>("expected");
    // The column holds pointers; the setting constants have static storage, so they are still
    // valid when the test fetches the row.
    QTest::newRow("log file") << &kLogFileNameSetting << QStringLiteral("FIRDesignLog.txt");
    QTest::newRow("Remez specification file") << &kRemezFilterFileSetting << QString();
    QTest::newRow("window specification file") << &kWindowFilterFileSetting << QString();
}

// Goes through two stages that must give the same default: first no file at all, then a key that
// exists but holds no value.
void SettingsStoreTest::defaultsWhenNothingIsStored() {
    QFETCH(const SettingLocation*, setting);
    QFETCH(QString, expected);
    QCOMPARE(ReadSetting(*setting), expected);
    QVERIFY2(!QFile::exists(settings_->FilePath()), "reading must create nothing");

    // A key that exists without the value gives the default as well.
    QCOMPARE(CRegistryKey::CreateKey(RegistryRoot::CurrentUser, setting->subKey), 1);
    QCOMPARE(ReadSetting(*setting), expected);
}

void SettingsStoreTest::firstWriteCreatesTheKeyAndAStartReadsItBack() {
    QCOMPARE(WriteSetting(kLogFileNameSetting, "/tmp/designs/log.txt"),
             SettingWriteResult::Written);
    QCOMPARE(ReadSetting(kLogFileNameSetting), QStringLiteral("/tmp/designs/log.txt"));
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), QStringLiteral("/tmp/designs/log.txt"));
    // The other settings live under keys of their own.
    QCOMPARE(ReadSetting(kRemezFilterFileSetting), QString());

    // This write meets an existing key and must replace the value, where the first one had to
    // create the key.
    QCOMPARE(WriteSetting(kLogFileNameSetting, "second.txt"), SettingWriteResult::Written);
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), QStringLiteral("second.txt"));
}

void SettingsStoreTest::lengthLimits_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");    // as a reader with room to spare finds it
    QTest::addColumn<QString>("readBack");  // through the 254-byte read
    const QString a253(253, 'a');
    const QString a255(255, 'a');
    const QString uUmlaut127(127, QChar(0x00FC));  // two UTF-8 bytes each
    QTest::newRow("253 characters read back") << a253 << a253 << a253;
    // 254 bytes are within the write limit and are stored whole, but with the terminating zero
    // they need 255 bytes, one more than the read buffer has.
    QTest::newRow("254 characters count as missing")
        << QString(254, 'a') << QString(254, 'a') << "FIRDesignLog.txt";
    // The write buffer of 256 bytes keeps 255 characters and a zero. That is still too long for
    // the read, so the default comes back.
    QTest::newRow("300 characters are cut to 255")
        << QString(300, 'a') << a255 << "FIRDesignLog.txt";
    // 128 characters of two bytes make 256 bytes. A cut at 255 would fall inside the last one, so
    // it is dropped whole and 127 characters, 254 bytes, remain; these are again too long to read
    // back.
    QTest::newRow("a cut never splits a character")
        << uUmlaut127 + QChar(0x00FC) << uUmlaut127 << "FIRDesignLog.txt";
}

void SettingsStoreTest::lengthLimits() {
    QFETCH(QString, written);
    QFETCH(QString, stored);
    QFETCH(QString, readBack);
    // A shortened value still counts as Written: the result tells that the store was reached, not
    // that the text is complete.
    QCOMPARE(WriteSetting(kLogFileNameSetting, written), SettingWriteResult::Written);

    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kLogFileNameSetting.subKey), 1);
    // Large enough for the longest value a write can store, so this shows what is in the store and
    // not what the 254-byte read makes of it.
    std::array<char, 1024> roomy{};
    QCOMPARE(key.QueryString(kLogFileNameSetting.valueName, roomy), 1);
    QCOMPARE(QString::fromUtf8(roomy.data()), stored);

    QCOMPARE(ReadSetting(kLogFileNameSetting), readBack);
}

// With a folder in the file's place the write already fails at creating the key, hence
// KeyNotCreated and not NotStored. Reading gives no error, just the default.
void SettingsStoreTest::unusableStoreIsReportedAsKeyNotCreated() {
    QVERIFY(QDir().mkpath(settings_->FilePath()));  // a folder where the file belongs
    QCOMPARE(WriteSetting(kLogFileNameSetting, "x.txt"), SettingWriteResult::KeyNotCreated);
    QCOMPARE(ReadSetting(kLogFileNameSetting), QStringLiteral("FIRDesignLog.txt"));
}

// Files edited by hand: Qt's reader calls them malformed, yet every value in
// them is readable, so start-up takes the stored path and later changes work.
void SettingsStoreTest::handEditedFileIsReadAndChangedLater_data() {
    QTest::addColumn<QByteArray>("fileContent");
    // Below the [SOFTWARE] section the rest of the key path is part of the entry's name, with
    // backslashes between the groups.
    const QByteArray value("Mossgate\\Tapforge\\GlobalSettings\\LogFileName=/tmp/kept.txt\n");
    QTest::newRow("'#' comment line first") << "# my settings\n[SOFTWARE]\n" + value;
    // Also covers leading blanks and a CRLF line end among LF ones.
    QTest::newRow("'#' comment inside a section") << "[SOFTWARE]\n  # indented\r\n" + value;
    // The last hex escape ends at the bracket because that is no hex digit; a letter from a to f
    // in its place would be read as part of the escape.
    QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF[SOFTWARE]\n" + value;
    QTest::newRow("mark and comment") << "\xEF\xBB\xBF#x\n[SOFTWARE]\n" + value;
}

void SettingsStoreTest::handEditedFileIsReadAndChangedLater() {
    QFETCH(QByteArray, fileContent);
    QVERIFY(QDir().mkpath(QFileInfo(settings_->FilePath()).absolutePath()));
    QFile file(settings_->FilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(fileContent), fileContent.size());
    // Flushes the content to the disk, where the second process looks for it.
    file.close();

    // Asked before the first write, while the file is still exactly as edited by hand.
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), QStringLiteral("/tmp/kept.txt"));
    QCOMPARE(ReadSetting(kLogFileNameSetting), QStringLiteral("/tmp/kept.txt"));
    QCOMPARE(WriteSetting(kLogFileNameSetting, "changed.txt"), SettingWriteResult::Written);
    // Goes to a different key, so the checks below also show that a later write keeps the value
    // stored before it.
    QCOMPARE(WriteSetting(kRemezFilterFileSetting, "a.fir"), SettingWriteResult::Written);
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), QStringLiteral("changed.txt"));
    QCOMPARE(ReadSetting(kRemezFilterFileSetting), QStringLiteral("a.fir"));
}

// Reading a FIFO would wait for a writer for ever: start-up must go on with
// the default, and a write is refused.
void SettingsStoreTest::fifoInPlaceOfTheFileIsNotRead() {
    QVERIFY(QDir().mkpath(QFileInfo(settings_->FilePath()).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(settings_->FilePath()).constData(), 0600), 0);
    // Both calls run in the probe, so a blocking read cannot hang this process: AskAFreshStart
    // gives up after ten seconds and its answer then fails the comparison.
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), QStringLiteral("FIRDesignLog.txt"));
    QCOMPARE(AskAFreshStart({QStringLiteral("store-log-path"), QStringLiteral("x.txt")}),
             QStringLiteral("not written"));
    // The refused write must not have put a regular file in place of the FIFO.
    QVERIFY(!QFileInfo(settings_->FilePath()).isFile());
}

// A store the user may read but not write (read-only file and folder): the
// change is reported, and the next start still has the old path. Root writes
// anywhere, so as root the write runs in a probe as the user "nobody".
void SettingsStoreTest::writeThatCannotReachTheDiskIsReported() {
    // Puts the old path in place while the store is still writable.
    QCOMPARE(WriteSetting(kLogFileNameSetting, "old.txt"), SettingWriteResult::Written);
    const QString folder = QFileInfo(settings_->FilePath()).absolutePath();
    QStringList command{QStringLiteral(SETTINGS_PROBE_PATH), QStringLiteral("store-log-path"),
                        QStringLiteral("new.txt")};
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
            QSKIP("running as root without setpriv: no user to whom the store is read-only");
        }
        // Everyone may reach and read the store; only root may change it.
        for (QString path = folder; path != QDir::tempPath() && path != QStringLiteral("/");
             path = QFileInfo(path).absolutePath()) {
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        }
        QVERIFY(::chmod(QFile::encodeName(settings_->FilePath()).constData(), 0644) == 0);
        // Clearing the supplementary groups makes sure that no group inherited from root still
        // grants write access.
        command = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")} +
                  command;
        command.prepend(QStringLiteral("setpriv"));
    } else {
        // The file's mode alone would not stop a write that renames a new file over the old one,
        // since that needs permission on the folder; so both become read-only.
        QVERIFY(::chmod(QFile::encodeName(settings_->FilePath()).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    }
    QProcess probe;
    // start takes the argument list by reference, so takeFirst has already removed the program
    // name when start reads it. The child inherits the environment, and with it the temporary
    // settings folder.
    probe.start(command.takeFirst(), command);
    QVERIFY(probe.waitForFinished(10000));
    // The answer is kept while the modes are put back, because a failing QCOMPARE leaves the
    // function at once, and Clear could not delete the file from a read-only folder.
    const QString answer = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(settings_->FilePath()).constData(), 0644);
    QCOMPARE(answer, QStringLiteral("not written"));
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), QStringLiteral("old.txt"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
