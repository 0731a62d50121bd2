/*
 * Checks where the help document and the viewer program are looked for, how ShowHelp reports that
 * one is missing, and how CHelpWindow moves to a section. The tests put documents beside the test
 * program or into the installed place, and the lookup depends on which of these files exist. That
 * makes the removal after each test essential, since a leftover document would change the paths
 * the next one sees.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <utility>

#include "testing/widget_test_support.h"
#include "ui/help_viewer.h"
#include "ui/help_window.h"
#include "ui/message_box.h"

namespace {

// A help document with one long section per context, so that each section
// starts further down than the one before.
QByteArray SampleDocument() {
    QByteArray html("<html><head><title>Sample Help</title></head><body>");
    // This is the order from top to bottom, not by number. windowShowsEachSection goes through the
    // contexts in the same order and expects the scroll position to grow.
    for (int context : {100, 3, 4, 5}) {
        html += "<h2><a name=\"context-" + QByteArray::number(context) + "\"></a>Section " +
                QByteArray::number(context) + "</h2>";
        // The last section needs its sixty lines too: with little text below its heading, the
        // window could not scroll far enough to tell it from the one before.
        for (int line = 0; line < 60; ++line) {
            html += "<p>Line " + QByteArray::number(line) + "</p>";
        }
    }
    return html + "</body></html>";
}

// Where an installation puts this program's document: share/tapforge/ beside
// the program's folder.
QString InstalledDocumentPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/tapforge/ui_help_viewer_test.html"));
}

// Builds the location the window is given and also reports, for context 3 the document's file URL
// with "#context-3". The path is looked up on each call, so the document should be written first.
QUrl SectionOf(int context) {
    QUrl location = QUrl::fromLocalFile(HelpDocumentPath());
    location.setFragment(HelpAnchor(context));
    return location;
}

}  // namespace

// The help window in this process, and the requests of ShowHelp where no
// viewer program lies beside this test (the viewer's own process is tested
// beside the program, in app/tests/help_process_test.cpp).
class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void documentAndViewerLieBesideTheProgram();
    void documentBesideWinsOverTheInstalledOne_data();
    void documentBesideWinsOverTheInstalledOne();
    void missingDocumentOrViewerIsReported_data();
    void missingDocumentOrViewerIsReported();
    void windowShowsEachSection();
    void recorderSeesTheContexts();

private:
    void WriteDocument();
    QTemporaryDir settings_;
};

void HelpViewerTest::initTestCase() {
    UseTestEnvironment(settings_);
}

// Runs after each test and each data row. Removing a file that is not there just fails, so it does
// not matter which of the two a test created.
void HelpViewerTest::cleanup() {
    QFile::remove(QCoreApplication::applicationDirPath() +
                  QStringLiteral("/ui_help_viewer_test.html"));
    QFile::remove(InstalledDocumentPath());
}

void HelpViewerTest::WriteDocument() {
    // With no installed document present, the path is the one beside the program, so that is where
    // the sample goes. The file is closed, and its content written out, when the function returns.
    QFile document(HelpDocumentPath());
    QVERIFY(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
    document.write(SampleDocument());
}

void HelpViewerTest::documentAndViewerLieBesideTheProgram() {
    const QString folder = QCoreApplication::applicationDirPath();
    QCOMPARE(HelpDocumentPath(), folder + QStringLiteral("/ui_help_viewer_test.html"));
    QCOMPARE(HelpViewerProgramPath(), folder + QStringLiteral("/tapforge-help"));
    QCOMPARE(HelpAnchor(100), QStringLiteral("context-100"));
}

void HelpViewerTest::documentBesideWinsOverTheInstalledOne_data() {
    QTest::addColumn<bool>("besideThere");
    QTest::addColumn<bool>("installedThere");
    QTest::addColumn<bool>("installedFound");
    // With neither file there, the path beside the program is still returned, so the caller has a
    // definite place to find empty.
    QTest::newRow("none: beside, to be reported missing") << false << false << false;
    QTest::newRow("installed only, as in a package") << false << true << true;
    QTest::newRow("beside only, as in the build tree") << true << false << false;
    QTest::newRow("both: the one beside") << true << true << false;
}

void HelpViewerTest::documentBesideWinsOverTheInstalledOne() {
    QFETCH(bool, besideThere);
    QFETCH(bool, installedThere);
    QFETCH(bool, installedFound);
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/ui_help_viewer_test.html");
    const QString installed = InstalledDocumentPath();
    for (const auto& [path, there] :
         {std::pair{beside, besideThere}, {installed, installedThere}}) {
        if (there) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            // An empty file is enough, because only the path is compared and the document is never
            // opened.
            QFile document(path);
            QVERIFY(document.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(HelpDocumentPath(), installedFound ? installed : beside);
}

void HelpViewerTest::missingDocumentOrViewerIsReported_data() {
    QTest::addColumn<bool>("documentThere");
    QTest::newRow("no document") << false;
    QTest::newRow("document, but no viewer program beside this one") << true;
}

void HelpViewerTest::missingDocumentOrViewerIsReported() {
    QFETCH(bool, documentThere);
    // The second row relies on this: with a viewer beside the test, the request would not fail.
    QVERIFY(!QFile::exists(HelpViewerProgramPath()));
    if (documentThere) {
        WriteDocument();
    }
    MessageBoxInterceptor messages;
    QVERIFY(!ShowHelp(100));
    // Both rows end in the same single message, whichever of the two is missing.
    QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Failed to launch help.")});
    QVERIFY(ShownHelpLocation().isEmpty());
}

// Each request scrolls the window to its section; a link inside the document
// (a location in the same document) is reported like a request.
void HelpViewerTest::windowShowsEachSection() {
    WriteDocument();
    CHelpWindow window;
    QSignalSpy shown(&window, &CHelpWindow::locationShown);
    // Starts below zero because the first section may well sit at scroll position 0, which must
    // still count as further down.
    int previousScroll = -1;
    for (int context : {100, 3, 4, 5}) {
        window.ShowLocation(SectionOf(context));
        QVERIFY(window.isVisible());
        // Takes the newest signal off the list; its only argument looked at is the location, which
        // must carry the fragment as well as the file.
        QCOMPARE(shown.takeLast().at(0).toUrl(), SectionOf(context));
        QCOMPARE(window.windowTitle(), QStringLiteral("Sample Help"));
        const int scroll = window.verticalScrollBar()->value();
        QVERIFY2(scroll > previousScroll, qPrintable(QStringLiteral("context %1").arg(context)));
        previousScroll = scroll;
    }
    window.setSource(SectionOf(3));  // what following the link "#context-3" does
    QCOMPARE(shown.takeLast().at(0).toUrl(), SectionOf(3));
    // The loop ended at section 5, and section 3 lies above it, so following the link has to
    // scroll back up.
    QVERIFY(window.verticalScrollBar()->value() < previousScroll);
}

void HelpViewerTest::recorderSeesTheContexts() {
    // While it exists, requests are noted instead of carried out, so they succeed although no
    // document was written.
    HelpRequestRecorder recorder;
    QVERIFY(ShowHelp(3));  // no document needed: nothing is opened
    QVERIFY(ShowHelp(100));
    QCOMPARE(recorder.Contexts(), (std::vector<int>{3, 100}));
    QVERIFY(ShownHelpLocation().isEmpty());
}

TAPFORGE_WIDGET_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
