#include "testing/widget_test_support.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

// The help viewer as the program runs it: a process of its own beside the
// program (this test lies in the program's folder), started on the first
// request, reused for the next, ended by CloseHelp.
class HelpProcessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void oneViewerServesEveryRequestUntilClosed();
    void viewerGoesWhenItsProgramGoes();

private:
    QTemporaryDir settings_;
};

namespace {

// How many help viewers run now.
int RunningViewers() {
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-x"), QStringLiteral("-P"),
                                          QString::number(QCoreApplication::applicationPid()),
                                          QStringLiteral("tapforge-help")});
    pgrep.waitForFinished();
    return QString::fromUtf8(pgrep.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size();
}

}  // namespace

void HelpProcessTest::initTestCase() {
    UseTestEnvironment(settings_);
    QVERIFY(QFile::exists(HelpViewerProgramPath()));
    QFile document(HelpDocumentPath());
    QVERIFY(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
    document.write(
        "<html><head><title>Help</title></head><body>"
        "<h2><a name=\"context-100\"></a>Launcher</h2><p>one</p>"
        "<h2><a name=\"context-3\"></a>Remez</h2><p>two</p></body></html>");
}

void HelpProcessTest::cleanupTestCase() {
    CloseHelp();
    QFile::remove(HelpDocumentPath());
}

void HelpProcessTest::oneViewerServesEveryRequestUntilClosed() {
    MessageBoxInterceptor messages;
    for (int context : {100, 3, 100}) {
        QVERIFY(ShowHelp(context));
        QTRY_COMPARE(ShownHelpLocation().fragment(), HelpAnchor(context));
        QCOMPARE(ShownHelpLocation().toLocalFile(), HelpDocumentPath());
        QCOMPARE(RunningViewers(), 1);
    }
    CloseHelp();
    QVERIFY(ShownHelpLocation().isEmpty());
    QTRY_COMPARE(RunningViewers(), 0);
    QVERIFY(messages.Texts().isEmpty());
}

// The viewer ends with the end of its input, so a program that goes without
// CloseHelp (killed, crashed) leaves no viewer behind.
void HelpProcessTest::viewerGoesWhenItsProgramGoes() {
    QProcess viewer;
    viewer.start(HelpViewerProgramPath(), QStringList());
    QVERIFY(viewer.waitForStarted());
    QUrl location = QUrl::fromLocalFile(HelpDocumentPath());
    location.setFragment(HelpAnchor(3));
    viewer.write(location.toEncoded() + '\n');
    QTRY_VERIFY(viewer.canReadLine());
    QCOMPARE(viewer.readLine().trimmed(), "shown " + location.toEncoded());
    viewer.closeWriteChannel();
    QVERIFY(viewer.waitForFinished(5000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
}

TAPFORGE_WIDGET_TEST_MAIN(HelpProcessTest)
#include "help_process_test.moc"
