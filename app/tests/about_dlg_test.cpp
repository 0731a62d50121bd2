/*
 * Checks that the About box is laid out as template 100 and that Enter, Escape and the close box
 * each end its modal run with the right result. A fresh dialog is built for each data row, and
 * expected places are worked out with that dialog's own base units, so both sides of a comparison
 * share one scale.
 */
#include "app/about_dlg.h"

#include "app/tests/dialog_layout.h"
#include "ui/tests/widget_test_support.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

class AboutDlgTest : public QObject {
    Q_OBJECT

private slots:
    void builtFromTemplate100_data();
    void builtFromTemplate100();
    void everyWayOutClosesIt_data();
    void everyWayOutClosesIt();
};

void AboutDlgTest::builtFromTemplate100_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("units");  // x, y, w, h in dialog units
    QTest::newRow("OK") << 1 << "OK" << QRect(178, 7, 50, 14);
    // An id of -1 makes FindControl search the labels for this text instead.
    QTest::newRow("version") << -1 << "Tapforge Version 2.50" << QRect(40, 10, 119, 8);
}

void AboutDlgTest::builtFromTemplate100() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QRect, units);
    CAboutDlg dialog;
    QCOMPARE(dialog.TemplateNumber(), 100);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Tapforge"));
    QCOMPARE(dialog.size(), ExpectedPlace(dialog, 0, 0, 235, 55).size());

    QWidget* control = FindControl(dialog, id, text);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(),
             ExpectedPlace(dialog, units.x(), units.y(), units.width(), units.height()));

    // The icon stands at 11, 17 in its natural size.
    bool iconFound = false;
    for (auto* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            // Width and height are 0 because only the corner is compared; the size comes from the
            // picture.
            iconFound = label->pos() == ExpectedPlace(dialog, 11, 17, 0, 0).topLeft();
        }
    }
    QVERIFY(iconFound);
}

void AboutDlgTest::everyWayOutClosesIt_data() {
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::addColumn<int>("result");
    QTest::newRow("Enter presses OK") << int(Qt::Key_Return) << 1;
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << 2;
    QTest::newRow("close box cancels") << 0 << 2;
}

void AboutDlgTest::everyWayOutClosesIt() {
    QFETCH(int, key);
    QFETCH(int, result);
    CAboutDlg dialog;
    // DoModal blocks, so the way out is queued first and fires inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        if (key == 0) {
            dialog.close();
        } else {
            QTest::keyClick(&dialog, Qt::Key(key));
        }
    });
    QCOMPARE(dialog.DoModal(), result);
}

TAPFORGE_WIDGET_TEST_MAIN(AboutDlgTest)
#include "about_dlg_test.moc"
