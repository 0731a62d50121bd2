// The log viewer: the file's bytes as they are, read-only, fixed pitch, and
// the message for a log that cannot be read.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>

#include "display/log_view_dialog_template.h"
#include "display/log_view_dlg.h"
#include "testing/widget_test_support.h"
#include "ui/message_box.h"

// The tests that open a viewer first write a log into the shared temporary folder, then inspect
// the viewer's text box. Viewers are held in a QPointer, which turns null when the window is
// freed; a test that does not close its viewer deletes it.
class LogViewDlgTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    // Uses one file name for all logs and truncates, so a second call replaces the first content.
    // The QFile closes on return, so the bytes are on file before a viewer opens the path.
    QString WriteLog(const QByteArray& bytes) {
        const QString path = folder_.filePath(QStringLiteral("log.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }

private slots:
    void initTestCase() { UseTestEnvironment(folder_); }

    void showsTheBytesAsTheyAre_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty file, empty text") << QByteArray() << QString();
        QTest::newRow("carriage return and line feed end lines")
            << QByteArray(";a\r\n;b\r\n") << QStringLiteral(";a\n;b\n");
        // The length is given because the array would otherwise end at the zero byte: 6 + 1 + 5 =
        // 12.
        QTest::newRow("a zero byte ends the text")
            << QByteArray("before\0after", 12) << QStringLiteral("before");
        // The byte b5 alone is not valid UTF-8, so this row fails if the log is decoded as UTF-8
        // instead of byte by byte.
        QTest::newRow("a byte above 127 is one character")
            << QByteArray("5 \xb5s") << QStringLiteral("5 \u00b5s");
    }
    void showsTheBytesAsTheyAre() {
        QFETCH(QByteArray, bytes);
        MessageBoxInterceptor messages;
        QPointer<CLogViewDlg> viewer = OpenLogViewer(WriteLog(bytes), nullptr);
        QVERIFY(viewer);
        QVERIFY(messages.Texts().isEmpty());
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Tapforge"));
        QTEST(viewer->TextBox(kLogViewTextId)->toPlainText(), "shown");
        viewer->Finish(kIdCancel);
        QTRY_VERIFY(viewer.isNull());  // a closed viewer is freed
    }

    // Read-only and unwrapped as its template says (app/tests/dialog_templates_test.cpp).
    void takesNoTypingButSelectsAndIsFixedPitch() {
        QPointer<CLogViewDlg> viewer = OpenLogViewer(WriteLog("; 12\r\n"), nullptr);
        QPlainTextEdit* text = viewer->TextBox(kLogViewTextId);
        text->setFocus();
        QTest::keyClicks(text, "typed");
        QTest::keyClick(text, Qt::Key_Backspace);
        QCOMPARE(text->toPlainText(), QStringLiteral("; 12\n"));
        // The keyboard moves the caret and selects, so the text can be copied.
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        // Four characters and one line end make 5; a carriage return kept in the text would make
        // it 6.
        QCOMPARE(text->textCursor().position(), 5);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        // selectedText gives a line end as U+2029, the paragraph separator, not as a line feed.
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("; 12\u2029"));
        // QFontInfo tells which font is really used, where QFont would only repeat the request.
        const QFontInfo font(text->font());
        QVERIFY(font.fixedPitch());
        QCOMPARE(font.family(), QStringLiteral("Liberation Mono"));
        delete viewer.data();
    }

    // The text is a snapshot: a later design rewriting the log changes nothing.
    void laterChangesOfTheFileAreNotShown() {
        const QString path = WriteLog("first\r\n");
        QPointer<CLogViewDlg> viewer = OpenLogViewer(path, nullptr);
        WriteLog("second\r\n");
        QCOMPARE(viewer->ControlText(kLogViewTextId), QStringLiteral("first\n"));
        delete viewer.data();
    }

    void unreadableLogIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("missing.txt");
        QTest::newRow("a directory") << QStringLiteral("folder");
        QTest::newRow("empty path") << QString();
    }
    void unreadableLogIsReported() {
        QFETCH(QString, name);
        // Needed by the directory row; in later rows the folder exists already and the result of
        // mkdir does not matter.
        QDir(folder_.path()).mkdir(QStringLiteral("folder"));
        MessageBoxInterceptor messages;
        // filePath of an empty name would give the temporary folder itself, so the empty path is
        // passed as it is.
        const QString path = name.isEmpty() ? name : folder_.filePath(name);
        QVERIFY(OpenLogViewer(path, nullptr) == nullptr);
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Cannot open Logfile - Change Settings")});
    }
};

TAPFORGE_WIDGET_TEST_MAIN(LogViewDlgTest)
#include "log_view_dlg_test.moc"
