/*
 * Drives ChooseFile and its helpers QtFileFilter and WithDefaultExtension in two ways: with
 * answers queued in a FileDialogScript, and through the QFileDialog that comes up when there is no
 * script. Tests of the second kind queue a zero-length timer before they call ChooseFile, because
 * that call returns only after the dialog has closed. The timer's callback then runs inside the
 * dialog's event loop, finds the dialog as the active modal widget, acts as the user and ends it.
 * Paths are built in the temporary folder that the test environment also uses.
 */
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>

#include "testing/widget_test_support.h"
#include "ui/file_dialog.h"

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test, so the environment is in place for all of them.
    void initTestCase() { UseTestEnvironment(settings_); }

    void convertsBarFilters_data();
    void convertsBarFilters();
    void addsTheDefaultExtension_data();
    void addsTheDefaultExtension();
    void scriptAnswersInOrder();
    void addsTheChosenFilterExtension_data();
    void addsTheChosenFilterExtension();
    void realDialogShowsTheRequest();
    void realDialogAddsTheChosenFilterExtension();
    void nextRequestStartsAfresh();
    void headerIconIsTheSameEveryTime();
    void nameCompletionGoesWithTheDialog();

private:
    // Lives as long as the test object, so paths made from it stay valid across the tests; the
    // folder is deleted with the object.
    QTemporaryDir settings_;
};

void FileDialogTest::convertsBarFilters_data() {
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("qt");
    // The description may carry an extension in parentheses of its own. It is kept as it stands,
    // and the pattern follows in a second pair: "Remez Filter (.fir)" and "*.fir" give "Remez
    // Filter (.fir) (*.fir)".
    QTest::newRow("one entry") << "Remez Filter (.fir)|*.fir|"
                               << "Remez Filter (.fir) (*.fir)";
    QTest::newRow("without the closing bar") << "Logs|*.txt"
                                             << "Logs (*.txt)";
    // Bars separate descriptions and patterns alternately, so four fields make two entries, which
    // Qt wants joined by ";;".
    QTest::newRow("two entries") << "Window Filter (.wfir)|*.wfir|All Files|*.*|"
                                 << "Window Filter (.wfir) (*.wfir);;All Files (*.*)";
    // Patterns within one entry are split by semicolons in the bar form but by spaces in Qt's.
    QTest::newRow("several patterns") << "Text|*.txt;*.log|"
                                      << "Text (*.txt *.log)";
    QTest::newRow("empty") << ""
                           << "";
}

void FileDialogTest::convertsBarFilters() {
    QFETCH(QString, bars);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(bars), qt);
}

void FileDialogTest::addsTheDefaultExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("result");
    QTest::newRow("name without extension") << "/tmp/log"
                                            << ".txt"
                                            << "/tmp/log.txt";
    QTest::newRow("extension given without point") << "/tmp/log"
                                                   << "txt"
                                                   << "/tmp/log.txt";
    QTest::newRow("name with its own extension") << "/tmp/log.dat"
                                                 << ".txt"
                                                 << "/tmp/log.dat";
    // Only the part after the last slash decides whether a name has an extension. The point in
    // "a.b" must not count, or "log" would stay without ".txt".
    QTest::newRow("point only in the folder") << "/tmp/a.b/log"
                                              << ".txt"
                                              << "/tmp/a.b/log.txt";
    // An empty default means that nothing is appended, not even a lone point.
    QTest::newRow("no default extension") << "/tmp/spec"
                                          << ""
                                          << "/tmp/spec";
}

void FileDialogTest::addsTheDefaultExtension() {
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(QString, result);
    QCOMPARE(WithDefaultExtension(path, extension), result);
}

// Queues three answers but makes four calls, so that both the order of the answers and the end of
// the script are covered.
void FileDialogTest::scriptAnswersInOrder() {
    FileDialogScript script;
    script.Choose(settings_.filePath(QStringLiteral("mylog")));
    script.Cancel();
    script.Choose(QStringLiteral("relative.fir"));
    const FileDialogRequest save{FileDialogRequest::Mode::kSave,
                                 QStringLiteral("FIR Design Logfile (.txt)|*.txt|"),
                                 QStringLiteral(".txt"), QStringLiteral("FIRDesignLog.txt")};
    const FileDialogRequest open{FileDialogRequest::Mode::kOpen,
                                 QStringLiteral("Remez Filter (.fir)|*.fir|"), QString(),
                                 QString()};

    // The scripted name goes through the same completion as a typed one: "mylog" with the default
    // ".txt" comes back as "mylog.txt".
    QCOMPARE(ChooseFile(save), std::optional(settings_.filePath(QStringLiteral("mylog.txt"))));
    QCOMPARE(ChooseFile(save), std::nullopt);
    // A typed relative name comes back as a full path.
    QCOMPARE(ChooseFile(open),
             std::optional(QDir::current().absoluteFilePath(QStringLiteral("relative.fir"))));
    // Past the end of the script the user cancels.
    QCOMPARE(ChooseFile(open), std::nullopt);

    // The fourth call found no answer left but is recorded all the same.
    QCOMPARE(script.Requests().size(), std::size_t{4});
    QCOMPARE(script.Requests()[0].initialName, QStringLiteral("FIRDesignLog.txt"));
    QCOMPARE(script.Requests()[0].mode, FileDialogRequest::Mode::kSave);
    // Requests are numbered from 0 in call order: two saves, then two opens, so index 2 is the
    // first open. The filter is recorded in its bar form, not in Qt's.
    QCOMPARE(script.Requests()[2].filter, QStringLiteral("Remez Filter (.fir)|*.fir|"));
}

// Without a script the user sees a file dialog showing the filter and the
// initial name; a typed name without extension gets the default one, and the
// working directory stays where it was.
namespace {
// Three entries, counted from 0: C header, CSV, all files. The scripted test picks them by this
// index, the dialog test by the Qt form of the text.
const QString kExportFilter = QStringLiteral("C Header (.h)|*.h|CSV (.csv)|*.csv|All Files|*.*|");
}

void FileDialogTest::addsTheChosenFilterExtension_data() {
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("first entry") << ".h" << 0 << "taps"
                                 << "taps.h";
    // Entry 1 has the pattern "*.csv", which goes before the default ".h", so "taps" becomes
    // "taps.csv".
    QTest::newRow("second entry") << ".h" << 1 << "taps"
                                  << "taps.csv";
    QTest::newRow("typed extension wins") << ".h" << 1 << "taps.json"
                                          << "taps.json";
    // "*.*" names no extension to append, so the default ".h" steps in.
    QTest::newRow("wildcard entry: the default") << ".h" << 2 << "taps"
                                                 << "taps.h";
    // The default also acts as the switch: when it is empty, even entry 1 with its "*.csv" adds
    // nothing.
    QTest::newRow("no default: nothing added") << "" << 1 << "taps"
                                               << "taps";
}

// A name typed without extension gets the one of the filter entry chosen.
void FileDialogTest::addsTheChosenFilterExtension() {
    QFETCH(QString, defaultExtension);
    QFETCH(int, filterIndex);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    FileDialogScript script;
    // The second argument is the index of the filter entry the scripted user leaves selected.
    script.Choose(settings_.filePath(typed), filterIndex);
    const std::optional<QString> chosen =
        ChooseFile({FileDialogRequest::Mode::kSave, kExportFilter, defaultExtension, QString()});
    QCOMPARE(chosen, std::optional(settings_.filePath(result)));
}

// Does with the dialog itself what the "second entry" row does with a script, so the two ways of
// answering are held to the same rule.
void FileDialogTest::realDialogAddsTheChosenFilterExtension() {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        // The dialog knows its entries by their converted text, so this string must match what
        // QtFileFilter makes of the CSV entry in kExportFilter.
        dialog->selectNameFilter(QStringLiteral("CSV (.csv) (*.csv)"));
        // This is the object name that Qt's own widget dialog gives its name field, so the test
        // depends on that dialog being used rather than a native one.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(settings_.filePath(QStringLiteral("taps")));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<QString> chosen = ChooseFile(
        {FileDialogRequest::Mode::kSave, kExportFilter, QStringLiteral(".h"), QString()});
    QCOMPARE(chosen, std::optional(settings_.filePath(QStringLiteral("taps.csv"))));
}

void FileDialogTest::realDialogShowsTheRequest() {
    const QString before = QDir::currentPath();
    const QString folder = settings_.path();
    QFileDialog* seen = nullptr;
    // Capturing locals by reference works because ChooseFile does not return before the callback
    // has closed the dialog.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(seen != nullptr);
        QCOMPARE(seen->nameFilters(),
                 QStringList{QStringLiteral("FIR Design Logfile (.txt) (*.txt)")});
        QCOMPARE(seen->acceptMode(), QFileDialog::AcceptSave);
        // Both sides go through QDir so that the same folder written differently still compares
        // equal.
        QCOMPARE(QDir(seen->directory()).absolutePath(), QDir(folder).absolutePath());
        auto* name = seen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        // The initial path is taken apart: its folder becomes the dialog's directory and only
        // "old.txt" stands in the name field.
        QCOMPARE(name->text(), QStringLiteral("old.txt"));
        name->setText(QStringLiteral("chosen"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const FileDialogRequest request{FileDialogRequest::Mode::kSave,
                                    QStringLiteral("FIR Design Logfile (.txt)|*.txt|"),
                                    QStringLiteral(".txt"), folder + QStringLiteral("/old.txt")};
    const std::optional<QString> chosen = ChooseFile(request);
    // Shows that the callback did run and found a dialog; its checks would otherwise have been
    // skipped unnoticed.
    QVERIFY(seen != nullptr);
    QCOMPARE(chosen, std::optional(QDir(folder).absoluteFilePath(QStringLiteral("chosen.txt"))));
    // Relative names are resolved against the working directory, so browsing in the dialog must
    // not move it.
    QCOMPARE(QDir::currentPath(), before);
}

// The dialog object serves request after request; what the user did in one
// (another name typed, another folder) must not show in the next.
void FileDialogTest::nextRequestStartsAfresh() {
    QFileDialog* first = nullptr;
    QTimer::singleShot(0, [&] {
        first = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(first != nullptr);
        // Leaves traces on purpose, another folder and another name, for the second request to
        // clear away.
        first->setDirectory(QDir::rootPath());
        auto* name = first->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(QStringLiteral("typed but cancelled"));
        first->reject();
    });
    QCOMPARE(ChooseFile({FileDialogRequest::Mode::kSave, QStringLiteral("Logs|*.txt|"),
                         QStringLiteral(".txt"), settings_.filePath(QStringLiteral("old.txt"))}),
             std::nullopt);

    QFileDialog* second = nullptr;
    QString shownName;
    QTimer::singleShot(0, [&] {
        second = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(second != nullptr);
        QCOMPARE(second->nameFilters(), QStringList{QStringLiteral("Pictures (*.png)")});
        // A request without an initial name starts in the working directory, not in the root
        // folder the first one ended in.
        QCOMPARE(QDir(second->directory()).absolutePath(), QDir::currentPath());
        shownName = second->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        second->reject();
    });
    QCOMPARE(ChooseFile({FileDialogRequest::Mode::kSave, QStringLiteral("Pictures|*.png|"),
                         QStringLiteral(".png"), QString()}),
             std::nullopt);
    // The same object must have served both requests; with a fresh dialog the checks on folder and
    // name would prove nothing about resetting.
    QCOMPARE(second, first);
    QCOMPARE(shownName, QString());
}

// Qt's file system model answers the name column's header icon with a new image
// on every call, and each one went into the global pixmap cache under a new key
// whenever the header was painted. The dialog's views must get one icon, the
// same every time.
void FileDialogTest::headerIconIsTheSameEveryTime() {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        // Rejected before the checks, because a failed check leaves the callback at once and the
        // dialog would then stay open. The dialog and its model remain usable until the callback
        // returns.
        dialog->reject();
        const QAbstractItemModel* model = dialog->proxyModel();
        QVERIFY(model != nullptr);
        const QVariant first = model->headerData(0, Qt::Horizontal, Qt::DecorationRole);
        const QVariant second = model->headerData(0, Qt::Horizontal, Qt::DecorationRole);
        // Needed before the keys are compared: two values that hold no icon would both convert to
        // a null icon, and their keys would be equal.
        QCOMPARE(first.typeId(), QMetaType::QIcon);
        // Copies of one icon share a cache key while icons built separately differ, so equal keys
        // mean that no new image was made.
        QCOMPARE(second.value<QIcon>().cacheKey(), first.value<QIcon>().cacheKey());
    });
    QCOMPARE(
        ChooseFile({FileDialogRequest::Mode::kOpen, QStringLiteral("Remez Filter (.fir)|*.fir|"),
                    QString(), settings_.filePath(QStringLiteral("design.fir"))}),
        std::nullopt);
}

// The dialog outlives the request. Its name field's completion list, which
// pops up as a path is typed (again when the folder's listing arrives late),
// must not stay on the screen after the dialog: a popup takes every click, and
// the first one given to the window below would only close it.
void FileDialogTest::nameCompletionGoesWithTheDialog() {
    const QString folder = settings_.filePath(QStringLiteral("completion"));
    QVERIFY(QDir().mkpath(folder));
    // Two names with the same beginning, so that the prefix "kai" has something to offer.
    for (const char* name : {"kaiser.wfir", "kaiser2.wfir"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QAbstractItemView* completions = nullptr;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QCompleter* completer = name != nullptr ? name->completer() : nullptr;
        if (completer != nullptr) {
            // Setting the text from code does not start completion as typing does, so the prefix
            // is set and the list opened by hand.
            name->setText(QDir(folder).filePath(QStringLiteral("kaiser.wfir")));
            completer->setCompletionPrefix(QDir(folder).filePath(QStringLiteral("kai")));
            completer->complete();
            completions = completer->popup();
            // Noted while the dialog is still open, since the list should be gone by the time
            // ChooseFile returns.
            shown = completions->isVisible();
        }
        // QFileDialog's accept is protected, so it is reached by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");  // as the Open button does
    });
    const std::optional<QString> chosen =
        ChooseFile({FileDialogRequest::Mode::kOpen,
                    QStringLiteral("Window FIR Filter (.wfir)|*.wfir|"), QString(), QString()});
    QCOMPARE(chosen, std::optional(QDir(folder).filePath(QStringLiteral("kaiser.wfir"))));
    // Must come before the popup is used below: it is true only if the pointer was set, and a list
    // that never opened could not show that closing works.
    QVERIFY(shown);
    // Keeps events running for a while, so that a list opened again by a late folder listing would
    // be noticed.
    QTest::qWait(200);
    QVERIFY(!completions->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// The class with Q_OBJECT is declared in a source file, so its generated code has to be included
// after it.
TAPFORGE_WIDGET_TEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
