/*
 * Checks how single settings are read and written: defaults, the first write, length limits and a
 * store that cannot be created. WriteSetting reports its outcome, while ReadSetting falls back to
 * the default when it cannot deliver a value. Some checks go round these two, through CRegistryKey
 * or a second process, to see what was really stored. The store is emptied before each test and
 * data row.
 */
#include "app/settings_store.h"

#include "app/registry_key.h"
#include "app/tests/temporary_settings.h"

#include <QFile>
#include <QtTest>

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

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void SettingsStoreTest::defaultsWhenNothingIsStored_data() {
    QTest::addColumn<const SettingLocation*>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("log file") << &kLogFileNameSetting << QStringLiteral("FIRDesignLog.txt");
    QTest::newRow("Remez specification file") << &kRemezFilterFileSetting << QString();
    QTest::newRow("window specification file") << &kWindowFilterFileSetting << QString();
}

void SettingsStoreTest::defaultsWhenNothingIsStored() {
    QFETCH(const SettingLocation*, setting);
    QFETCH(QString, expected);
    QCOMPARE(ReadSetting(*setting), expected);
    // Has to come before the key is created below, since the file may exist from then on.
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

    // The key exists by now, so this write covers replacing a value, where the first one covered
    // creating it.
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
    // 253 bytes and the terminating zero just fill the 254-byte read. One byte more no longer
    // fits, so the next row is stored whole and yet reads back as the default.
    QTest::newRow("253 characters read back") << a253 << a253 << a253;
    QTest::newRow("254 characters count as missing")
        << QString(254, 'a') << QString(254, 'a') << "FIRDesignLog.txt";
    QTest::newRow("300 characters are cut to 255")
        << QString(300, 'a') << a255 << "FIRDesignLog.txt";
    // 128 characters of two bytes make 256 bytes, one over the limit of 255. A cut at 255 would
    // leave half a character, so the last one goes entirely and 127 characters, 254 bytes, are
    // stored. That is still too long for the read, hence the default.
    QTest::newRow("a cut never splits a character")
        << uUmlaut127 + QChar(0x00FC) << uUmlaut127 << "FIRDesignLog.txt";
}

void SettingsStoreTest::lengthLimits() {
    QFETCH(QString, written);
    QFETCH(QString, stored);
    QFETCH(QString, readBack);
    // A value that had to be cut still counts as Written, so the result does not tell the caller
    // about the cut.
    QCOMPARE(WriteSetting(kLogFileNameSetting, written), SettingWriteResult::Written);

    CRegistryKey key;
    QCOMPARE(key.Open(RegistryRoot::CurrentUser, kLogFileNameSetting.subKey), 1);
    // Far larger than the 255 bytes a stored value can have, so this read shows what the store
    // holds and not what ReadSetting has room for.
    std::array<char, 1024> roomy{};
    QCOMPARE(key.QueryString(kLogFileNameSetting.valueName, roomy), 1);
    QCOMPARE(QString::fromUtf8(roomy.data()), stored);

    QCOMPARE(ReadSetting(kLogFileNameSetting), readBack);
}

void SettingsStoreTest::unusableStoreIsReportedAsKeyNotCreated() {
    QVERIFY(QDir().mkpath(settings_->FilePath()));  // a folder where the file belongs
    QCOMPARE(WriteSetting(kLogFileNameSetting, "x.txt"), SettingWriteResult::KeyNotCreated);
    // The reader does not report the unusable store; it gives the default, as for a missing value.
    QCOMPARE(ReadSetting(kLogFileNameSetting), QStringLiteral("FIRDesignLog.txt"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
