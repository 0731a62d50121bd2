/*
 * Checks the settings dialog: its layout, the choice of a log file, a store that cannot be
 * written, and the ways to leave. A chosen path has to agree in the dialog, the application
 * object, the store and a newly started process. File dialogs and message boxes are answered or
 * caught by helper objects, which must exist before the click that would open them. The
 * application object and the store are shared by the tests, so init resets both each time.
 */
#include "app/settings_dlg.h"

#include "app/designer_app.h"
#include "app/settings_store.h"
#include "app/tests/dialog_layout.h"
#include "app/tests/temporary_settings.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/tests/widget_test_support.h"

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
        // The store is redirected before the application object exists, so it cannot pick up the
        // user's own settings.
        settings_ = std::make_unique<TemporarySettings>();
        app_ = std::make_unique<CDesignerApp>();
    }
    // Runs before each test function and each data row. With the store emptied, ReadSetting gives
    // the default, FIRDesignLog.txt, and setting it here undoes a path that an earlier row left in
    // the application object.
    void init() {
        settings_->Clear();
        app_->SetLogFilePath(ReadSetting(kLogFileNameSetting));
    }

    void builtFromTemplate146_data();
    void builtFromTemplate146();
    void logPathChoice_data();
    void logPathChoice();
    void keyThatCannotBeCreatedChangesNothing();
    void everyWayOutJustCloses_data();
    void everyWayOutJustCloses();

private:
    std::unique_ptr<TemporarySettings> settings_;
    std::unique_ptr<CDesignerApp> app_;
};

void SettingsDlgTest::builtFromTemplate146_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("units");  // x, y, w, h in dialog units
    QTest::newRow("OK") << 1 << "OK" << QRect(259, 21, 50, 14);
    QTest::newRow("Log-Path") << 1067 << "Log-Path" << QRect(259, 51, 50, 15);
    // Holds because init has just emptied the store, so the dialog shows the default name.
    QTest::newRow("path shown, no settings yet")
        << 1068 << "FIRDesignLog.txt" << QRect(7, 52, 246, 13);
    QTest::newRow("explanation")
        << -1
        << "The log-path specifies the path and filename of the logfile that is written during "
           "each filter design. The logfile can be used by third party programs for the "
           "convolution of the designed filter with audio, video or other signals."
        << QRect(7, 16, 233, 36);  // moved up from 7, 20, 233 x 28: room for a fourth line
}

void SettingsDlgTest::builtFromTemplate146() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QRect, units);
    CSettingsDlg dialog;
    dialog.ShowModeless();
    QCOMPARE(dialog.TemplateNumber(), 146);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(dialog.size(), ExpectedPlace(dialog, 0, 0, 316, 92).size());

    QWidget* control = FindControl(dialog, id, text);
    QVERIFY(control != nullptr);
    // A row without an id was found by its text, so only rows with one need the text compared.
    if (id != -1) {
        QCOMPARE(dialog.ControlText(id), text);
    }
    QCOMPARE(control->geometry(),
             ExpectedPlace(dialog, units.x(), units.y(), units.width(), units.height()));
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
    QTest::newRow("cancel leaves everything alone") << true << QString() << QString();
}

void SettingsDlgTest::logPathChoice() {
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QTemporaryDir scratch;
    // Choosing a file elsewhere must not move the process there, as a relative name such as
    // FIRDesignLog.txt depends on the working directory.
    const QString workingDirectory = QDir::currentPath();

    CSettingsDlg dialog;
    dialog.ShowModeless();
    // The answer has to be in place before the click, because the file dialog is asked for and
    // answered before mouseClick returns.
    FileDialogScript script;
    if (cancel) {
        script.Cancel();
    } else {
        script.Choose(scratch.filePath(typed));
    }
    QTest::mouseClick(dialog.Button(1067), Qt::LeftButton);

    QCOMPARE(script.Requests().size(), size_t(1));
    const FileDialogRequest& request = script.Requests().front();
    QCOMPARE(request.mode, FileDialogRequest::Mode::kSave);
    QCOMPARE(request.filter, QStringLiteral("FIR Design Logfile (.txt)|*.txt|"));
    QCOMPARE(request.defaultExtension, QStringLiteral(".txt"));
    QCOMPARE(request.initialName, QStringLiteral("FIRDesignLog.txt"));

    // Both columns are relative to the scratch folder: typing designs/mylog there must give
    // designs/mylog.txt in the same folder. After a cancel the default remains, since init left
    // nothing stored.
    const QString expected = cancel ? QStringLiteral("FIRDesignLog.txt") : scratch.filePath(stored);
    QCOMPARE(dialog.ControlText(1068), expected);
    QCOMPARE(app_->LogFilePath(), expected);
    QCOMPARE(ReadSetting(kLogFileNameSetting), expected);
    // A second process shares no memory with this one, so finding a chosen path there shows that
    // it reached the store's file.
    QCOMPARE(AskAFreshStart({QStringLiteral("log-path")}), expected);
    QCOMPARE(QDir::currentPath(), workingDirectory);
    // After a cancel the expected name is relative, and a file of that name may happen to lie in
    // the working directory, so that row is let off.
    QVERIFY2(!QFile::exists(expected) || cancel, "the log file is only named, not created");
    dialog.Finish(1);
}

void SettingsDlgTest::keyThatCannotBeCreatedChangesNothing() {
    // With a directory under the file's name the store cannot create its file. Clear removes the
    // directory again before the next test, which is why it deletes recursively as well as
    // removing a plain file.
    QVERIFY(QDir().mkpath(settings_->FilePath()));  // a folder where the store's file belongs
    CSettingsDlg dialog;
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
    // When the write fails the choice is dropped as a whole: the path shown and the path in use
    // both stay at the default.
    QCOMPARE(dialog.ControlText(1068), QStringLiteral("FIRDesignLog.txt"));
    QCOMPARE(app_->LogFilePath(), QStringLiteral("FIRDesignLog.txt"));
    dialog.Finish(1);
}

void SettingsDlgTest::everyWayOutJustCloses_data() {
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("close box") << 0;
}

void SettingsDlgTest::everyWayOutJustCloses() {
    QFETCH(int, key);
    CSettingsDlg dialog;
    // Queued first, as DoModal does not return until the dialog ends.
    QTimer::singleShot(0, &dialog, [&] {
        if (key == 0) {
            dialog.close();
        } else {
            QTest::keyClick(&dialog, Qt::Key(key));
        }
    });
    QTimer failsafe;
    // If the key or the close box does not end the dialog, this does so after 5000 ms with -1,
    // which the check below counts as a failure. Without it the test would hang.
    failsafe.callOnTimeout(&dialog, [&] { dialog.Finish(-1); });
    failsafe.start(5000);
    QVERIFY(dialog.DoModal() != -1);
    QCOMPARE(app_->LogFilePath(), QStringLiteral("FIRDesignLog.txt"));
}

TAPFORGE_WIDGET_TEST_MAIN(SettingsDlgTest)
#include "settings_dlg_test.moc"
