/*
 * Follows the log file path from the settings dialog's file chooser to every place that must agree
 * on it: the dialog's text, the application, the settings store and a fresh start. The chooser is
 * scripted, so the script has to exist before the button is clicked. Each test begins from a
 * cleared store, and the failure case shows that a store that can't be written leaves the old path
 * in force.
 */
#include "app/settings_dlg.h"

#include "app/designer_app.h"
#include "settings/settings_store.h"
#include "settings/tests/temporary_settings.h"
#include "testing/widget_test_support.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

class SettingsDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        settings_ = std::make_unique<TemporarySettings>();
        app_ = std::make_unique<CDesignerApp>();
    }
    // Runs before every test function and every data row. Clearing comes first, so the read
    // returns the default, FIRDesignLog.txt, and the shared application object loses the path set
    // by the row before.
    void init() {
        settings_->Clear();
        app_->SetLogFilePath(ReadSetting(kLogFileNameSetting));
    }

    void showsTheLogPathWhenItOpens();
    void logPathChoice_data();
    void logPathChoice();
    void keyThatCannotBeCreatedChangesNothing();

private:
    std::unique_ptr<TemporarySettings> settings_;
    std::unique_ptr<CDesignerApp> app_;
};

// The template's placeholder gives way to the path; the rest of the layout is
// the template's (dialog_templates_test).
void SettingsDlgTest::showsTheLogPathWhenItOpens() {
    CSettingsDlg dialog(app_->Session());
    dialog.ShowModeless();
    QCOMPARE(dialog.ControlText(1068), QStringLiteral("FIRDesignLog.txt"));
    dialog.Finish(1);
}

void SettingsDlgTest::logPathChoice_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");  // relative to a scratch folder
    QTest::addColumn<QString>("stored");
    QTest::newRow("name without extension gets .txt") << false << "designs/mylog"
                                                      << "designs/mylog.txt";
    QTest::newRow("name with extension kept") << false << "designs/filter.log"
                                              << "designs/filter.log";
    // The empty strings are not used: with cancel set, the script chooses nothing and the default
    // name is expected.
    QTest::newRow("cancel leaves everything alone") << true << QString() << QString();
}

void SettingsDlgTest::logPathChoice() {
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QTemporaryDir scratch;
    // Kept for the comparison at the end, since choosing a file in another folder must not move
    // the process there; a relative log name would then point elsewhere.
    const QString workingDirectory = QDir::currentPath();

    CSettingsDlg dialog(app_->Session());
    dialog.ShowModeless();
    FileDialogScript script;
    if (cancel) {
        script.Cancel();
    } else {
        // Makes the name absolute inside the scratch folder, so "designs/mylog" is typed with its
        // full path and expected back with .txt added.
        script.Choose(scratch.filePath(typed));
    }
    QTest::mouseClick(dialog.Button(1067), Qt::LeftButton);

    QCOMPARE(script.Requests().size(), size_t(1));
    const FileDialogRequest& request = script.Requests().front();
    QCOMPARE(request.mode, FileDialogRequest::Mode::kSave);
    QCOMPARE(request.filter, QStringLiteral("FIR Design Logfile (.txt)|*.txt|"));
    QCOMPARE(request.defaultExtension, QStringLiteral(".txt"));
    QCOMPARE(request.initialName, QStringLiteral("FIRDesignLog.txt"));

    const QString expected = cancel ? QStringLiteral("FIRDesignLog.txt") : scratch.filePath(stored);
    QCOMPARE(dialog.ControlText(1068), expected);
    QCOMPARE(app_->LogFilePath(), expected);
    QCOMPARE(ReadSetting(kLogFileNameSetting), expected);
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), expected);
    QCOMPARE(QDir::currentPath(), workingDirectory);
    // Cancel is exempt because the expected path is then the bare default name, which would be
    // looked up in the working directory, where such a file may happen to exist.
    QVERIFY2(!QFile::exists(expected) || cancel, "the log file is only named, not created");
    dialog.Finish(1);
}

void SettingsDlgTest::keyThatCannotBeCreatedChangesNothing() {
    // Done after init has cleared the store and before the click, so the dialog opens normally and
    // only the write meets the folder.
    QVERIFY(QDir().mkpath(settings_->FilePath()));  // a folder where the store's file belongs
    CSettingsDlg dialog(app_->Session());
    dialog.ShowModeless();
    FileDialogScript script;
    script.Choose(QStringLiteral("/tmp/elsewhere.txt"));
    MessageBoxInterceptor messages;
    QTest::mouseClick(dialog.Button(1067), Qt::LeftButton);

    // The message names the file the user has to mend.
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Failure creating key\n\nThe settings file %1 is not a "
                                        "regular file.")
                             .arg(settings_->FilePath())});
    QCOMPARE(dialog.ControlText(1068), QStringLiteral("FIRDesignLog.txt"));
    // The application must not take over a path that could not be stored, or this run and the next
    // would use different log files.
    QCOMPARE(app_->LogFilePath(), QStringLiteral("FIRDesignLog.txt"));
    dialog.Finish(1);
}

TAPFORGE_WIDGET_TEST_MAIN(SettingsDlgTest)
#include "settings_dlg_test.moc"
