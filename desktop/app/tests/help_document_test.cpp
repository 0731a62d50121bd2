/*
 * Checks the shipped help text twice over: as raw HTML, by string search, and as parsed by
 * QTextDocument. The first slot loads the source copy into a string shared by the other slots,
 * which look for one section per listed context, a target for each in-page link, and an equal copy
 * in the program's folder.
 */
#include "testing/widget_test_support.h"
#include "ui/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// The help document the program ships: one section per help context, and every
// link inside it leads somewhere.
namespace {

// Collects anchor names fragment by fragment, because Qt's HTML reader keeps them as character
// formatting and not as separate elements. An anchor the reader dropped is therefore absent from
// the list.
QStringList AnchorNames(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            names << fragment.fragment().charFormat().anchorNames();
        }
    }
    return names;
}

}  // namespace

class HelpDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sectionForEveryContext_data();
    void sectionForEveryContext();
    void internalLinksLeadToSections();
    void copiedBesideTheProgram();

private:
    // Decoded source text, filled once in initTestCase and only read afterwards, so the slots
    // don't depend on one another's order.
    QString document_;
};

void HelpDocumentTest::initTestCase() {
    QFile file(QStringLiteral(TAPFORGE_SOURCE_DIR "/desktop/resources/help/tapforge.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    document_ = QString::fromUtf8(file.readAll());
}

void HelpDocumentTest::sectionForEveryContext_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("heading");
    QTest::newRow("launcher and application") << 100 << "Tapforge and its launcher";
    QTest::newRow("Remez dialog") << 3 << "Remez FIR: equiripple design";
    QTest::newRow("Window dialog") << 4 << "Window FIR: window-method design";
    QTest::newRow("display settings dialog") << 5 << "Display settings";
}

void HelpDocumentTest::sectionForEveryContext() {
    QFETCH(int, context);
    QFETCH(QString, heading);
    const QString anchor = QStringLiteral("<a name=\"%1\"></a>").arg(HelpAnchor(context));
    // Exactly one: zero would leave the request without a target, and two would make it ambiguous.
    // A failure returns here, so indexOf below cannot give -1.
    QCOMPARE(document_.count(anchor), 1);
    // The anchor opens the section's heading, so the viewer shows it at the top.
    const qsizetype at = document_.indexOf(anchor);
    QVERIFY(document_.mid(at + anchor.size()).startsWith(heading + QStringLiteral("</h2>")));

    // The viewer's HTML reader keeps the anchor, so it can scroll to it.
    QTextDocument parsed;
    parsed.setHtml(document_);
    QVERIFY(AnchorNames(parsed).contains(HelpAnchor(context)));
}

void HelpDocumentTest::internalLinksLeadToSections() {
    // Captures the part after the hash: href="#context-3" gives context-3, which must then occur
    // as <a name="context-3"></a>. Links without a leading hash are not matched.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(document_)) {
        const QString target = QStringLiteral("<a name=\"%1\"></a>").arg(match.captured(1));
        QVERIFY2(document_.contains(target), qPrintable(match.captured(1)));
        ++links;
    }
    // Without this, a document or pattern that yields no matches would pass with the loop never
    // entered.
    QVERIFY(links > 0);
}

void HelpDocumentTest::copiedBesideTheProgram() {
    const QString besideProgram = QStringLiteral(TAPFORGE_PROGRAM_DIR "/tapforge.html");
    QFile copy(besideProgram);
    QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(besideProgram));
    QCOMPARE(QString::fromUtf8(copy.readAll()), document_);
}

TAPFORGE_WIDGET_TEST_MAIN(HelpDocumentTest)
#include "help_document_test.moc"
