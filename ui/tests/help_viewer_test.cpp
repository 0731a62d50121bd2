/*
 * Checks the help viewer against a real HTML file written beside the test program: where it is
 * looked for, what happens without it, and how requests, closing and recording behave. Tests that
 * open the viewer write the document first, and cleanup closes the window and removes the file, so
 * that no test inherits either from the one before.
 */
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>

#include "ui/help_viewer.h"
#include "ui/message_box.h"
#include "ui/tests/widget_test_support.h"

namespace {

// A help document with one long section per context, so that each section
// starts further down than the one before.
QByteArray SampleDocument() {
    QByteArray html("<html><head><title>Sample Help</title></head><body>");
    for (int context : {100, 3, 4, 5}) {
        html += "<h2><a name=\"context-" + QByteArray::number(context) + "\"></a>Section " +
                QByteArray::number(context) + "</h2>";
        // Sixty paragraphs a section give the viewer something to scroll, so the scroll position
        // can tell one section from the next.
        for (int line = 0; line < 60; ++line) {
            html += "<p>Line " + QByteArray::number(line) + "</p>";
        }
    }
    return html + "</body></html>";
}

QList<QTextBrowser*> OpenViewers() {
    QList<QTextBrowser*> viewers;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden browsers are left out, because a closed one can linger among the top-level
        // widgets until it is deleted.
        if (auto* browser = qobject_cast<QTextBrowser*>(window); browser && browser->isVisible()) {
            viewers.append(browser);
        }
    }
    return viewers;
}

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void documentLiesBesideTheProgram();
    void missingDocumentIsReported();
    void eachContextOpensItsSection();
    void closingReleasesTheViewer();
    void recorderSeesTheContexts();

private:
    void WriteDocument();
    // A member, because QTemporaryDir deletes its folder when destroyed and the environment is set
    // up once for all tests.
    QTemporaryDir settings_;
};

void HelpViewerTest::initTestCase() {
    UseTestEnvironment(settings_);
}

void HelpViewerTest::cleanup() {
    CloseHelp();
    // Closing deletes the window only when events are processed, so this waits instead of checking
    // once.
    QTRY_VERIFY(ShownHelpLocation().isEmpty());
    QFile::remove(HelpDocumentPath());
}

void HelpViewerTest::WriteDocument() {
    QFile document(HelpDocumentPath());
    QVERIFY(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is flushed and closed when the function returns, before the caller asks for help.
    document.write(SampleDocument());
}

void HelpViewerTest::documentLiesBesideTheProgram() {
    // The expected name is that of this test's own executable, so renaming the program breaks the
    // check.
    QCOMPARE(HelpDocumentPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/ui_help_viewer_test.html"));
    QCOMPARE(HelpAnchor(100), QStringLiteral("context-100"));
}

void HelpViewerTest::missingDocumentIsReported() {
    QFile::remove(HelpDocumentPath());
    // Without the interceptor the modal message box would wait for a user and block the test.
    MessageBoxInterceptor messages;
    QVERIFY(!ShowHelp(100));
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Failed to launch help.")});
    QVERIFY(ShownHelpLocation().isEmpty());
    QVERIFY(OpenViewers().isEmpty());
}

// One viewer serves every request and stands at the requested section.
void HelpViewerTest::eachContextOpensItsSection() {
    WriteDocument();
    // Starts below any real scroll position, so the first section passes even at 0. The contexts
    // are requested in document order, so each position must exceed the last.
    int previousScroll = -1;
    for (int context : {100, 3, 4, 5}) {
        QVERIFY(ShowHelp(context));
        const QUrl shown = ShownHelpLocation();
        QCOMPARE(shown.toLocalFile(), HelpDocumentPath());
        QCOMPARE(shown.fragment(), HelpAnchor(context));
        const QList<QTextBrowser*> viewers = OpenViewers();
        QCOMPARE(viewers.size(), 1);
        QCOMPARE(viewers.front()->windowTitle(), QStringLiteral("Sample Help"));
        // Section 5 is the last heading, so finding it shows that the document was loaded to its
        // end.
        QVERIFY(viewers.front()->toPlainText().contains(QStringLiteral("Section 5")));
        const int scroll = viewers.front()->verticalScrollBar()->value();
        QVERIFY2(scroll > previousScroll, qPrintable(QStringLiteral("context %1").arg(context)));
        previousScroll = scroll;
    }
}

void HelpViewerTest::closingReleasesTheViewer() {
    WriteDocument();
    QVERIFY(ShowHelp(4));
    QVERIFY(!ShownHelpLocation().isEmpty());
    CloseHelp();
    QTRY_VERIFY(ShownHelpLocation().isEmpty());
    QVERIFY(OpenViewers().isEmpty());
}

void HelpViewerTest::recorderSeesTheContexts() {
    HelpRequestRecorder recorder;
    QVERIFY(ShowHelp(3));  // no document needed: nothing is opened
    QVERIFY(ShowHelp(100));
    QCOMPARE(recorder.Contexts(), (std::vector<int>{3, 100}));
    QVERIFY(ShownHelpLocation().isEmpty());
}

TAPFORGE_WIDGET_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
