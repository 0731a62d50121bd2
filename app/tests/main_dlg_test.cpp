#include "app/main_dlg.h"

#include "app/about_dlg.h"
#include "app/designer_app.h"
#include "app/settings_dlg.h"
#include "app/tests/dialog_layout.h"
#include "app/tests/temporary_settings.h"
#include "ui/help_viewer.h"
#include "ui/tests/widget_test_support.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs `action` on the modal dialog that opens next, once it is on the screen.
void WhenModalOpens(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        action(QApplication::activeModalWidget());
    });
}

// How the user leaves the launcher.
enum class WayOut { QuitButton, EnterKey, EscapeKey, CloseBox };

}  // namespace

Q_DECLARE_METATYPE(WayOut)

class MainDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        settings_ = std::make_unique<TemporarySettings>();
        app_ = std::make_unique<CDesignerApp>();
    }

    void builtFromTemplate102_data();
    void builtFromTemplate102();
    void windowAndTabOrder();
    void quitEscapeAndCloseBoxEndIt_data();
    void quitEscapeAndCloseBoxEndIt();
    void hiddenWhileADialogRuns_data();
    void hiddenWhileADialogRuns();
    void helpButtonAndF1OpenContext100();
    void contextMenuOpensAbout();

private:
    std::unique_ptr<TemporarySettings> settings_;
    std::unique_ptr<CDesignerApp> app_;
};

void MainDlgTest::builtFromTemplate102_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("units");  // x, y, w, h in dialog units
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Quit") << 1 << "Quit" << QRect(7, 7, 77, 14) << true;
    QTest::newRow("Help") << 57670 << "&Help" << QRect(7, 35, 77, 14) << true;
    QTest::newRow("Settings") << 1065 << "Settings" << QRect(7, 51, 77, 14) << true;
    // No design dialog exists yet: its button is there but cannot be pressed.
    QTest::newRow("Remez FIR") << 1000 << "Remez FIR" << QRect(7, 80, 77, 14) << true;
    QTest::newRow("Window FIR") << 1001 << "Window FIR" << QRect(7, 96, 77, 14) << true;
}

void MainDlgTest::builtFromTemplate102() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QRect, units);
    QFETCH(bool, enabled);
    CMainDlg dialog;
    dialog.ShowModeless();
    QPushButton* button = dialog.Button(id);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->geometry(),
             ExpectedPlace(dialog, units.x(), units.y(), units.width(), units.height()));
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->isDefault(), id == 1);
}

void MainDlgTest::windowAndTabOrder() {
    CMainDlg dialog;
    QCOMPARE(dialog.TemplateNumber(), 102);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tapforge"));
    QCOMPARE(dialog.size(), ExpectedPlace(dialog, 0, 0, 95, 114).size());
    QVERIFY(!dialog.windowIcon().isNull());

    QList<int> tabOrder;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        for (int id : {1, 57670, 1000, 1001, 1065}) {
            if (dialog.Control(id) == w) {
                tabOrder << id;
            }
        }
    }
    QCOMPARE(tabOrder, (QList<int>{1, 57670, 1000, 1001, 1065}));
}

void MainDlgTest::quitEscapeAndCloseBoxEndIt_data() {
    QTest::addColumn<WayOut>("way");
    QTest::newRow("Quit") << WayOut::QuitButton;
    QTest::newRow("Enter presses Quit") << WayOut::EnterKey;
    QTest::newRow("Escape") << WayOut::EscapeKey;
    QTest::newRow("close box") << WayOut::CloseBox;
}

void MainDlgTest::quitEscapeAndCloseBoxEndIt() {
    QFETCH(WayOut, way);
    CMainDlg dialog;
    QTimer::singleShot(0, &dialog, [&] {
        switch (way) {
            case WayOut::QuitButton:
                QTest::mouseClick(dialog.Button(1), Qt::LeftButton);
                break;
            case WayOut::EnterKey:
                QTest::keyClick(&dialog, Qt::Key_Return);
                break;
            case WayOut::EscapeKey:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
            case WayOut::CloseBox:
                dialog.close();
                break;
        }
    });
    QTimer failsafe;
    failsafe.callOnTimeout(&dialog, [&] { dialog.Finish(-1); });
    failsafe.start(5000);
    QVERIFY(dialog.DoModal() != -1);
    QVERIFY(!dialog.isVisible());
}

void MainDlgTest::hiddenWhileADialogRuns_data() {
    QTest::addColumn<int>("buttonId");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("closingButtonId");  // -1: the close box
    QTest::newRow("Settings closed with OK") << 1065 << "Settings" << 1;
    QTest::newRow("Settings closed with the close box") << 1065 << "Settings" << -1;
    QTest::newRow("Remez FIR closed with Cancel") << 1000 << "Remez FIR" << 2;
    QTest::newRow("Window FIR closed with the close box") << 1001 << "Window FIR" << -1;
}

void MainDlgTest::hiddenWhileADialogRuns() {
    QFETCH(int, buttonId);
    QFETCH(QString, caption);
    QFETCH(int, closingButtonId);
    CMainDlg dialog;
    dialog.ShowModeless();
    const QPoint place = dialog.pos();

    QString opened;
    bool launcherVisibleMeanwhile = true;
    WhenModalOpens([&](QWidget* modal) {
        auto* child = qobject_cast<CTemplateDlg*>(modal);
        if (child == nullptr) {
            return;
        }
        opened = child->windowTitle();
        launcherVisibleMeanwhile = dialog.isVisible();
        if (closingButtonId == -1) {
            child->close();
        } else {
            QTest::mouseClick(child->Button(closingButtonId), Qt::LeftButton);
        }
    });
    QTest::mouseClick(dialog.Button(buttonId), Qt::LeftButton);

    QCOMPARE(opened, caption);
    QVERIFY(!launcherVisibleMeanwhile);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.pos(), place);
}

void MainDlgTest::helpButtonAndF1OpenContext100() {
    CMainDlg dialog;
    dialog.ShowModeless();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    HelpRequestRecorder recorder;
    QTest::mouseClick(dialog.Button(57670), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(recorder.Contexts(), (std::vector<int>{100, 100}));
}

void MainDlgTest::contextMenuOpensAbout() {
    CMainDlg dialog;
    dialog.ShowModeless();

    QStringList entries;
    bool sawAbout = false;
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions()) {
            entries << action->text();
        }
        WhenModalOpens([&](QWidget* modal) {
            sawAbout = qobject_cast<CAboutDlg*>(modal) != nullptr;
            modal->close();
        });
        menu->setActiveAction(menu->actions().constLast());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            dialog.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&dialog, &event);

    QCOMPARE(entries, QStringList{"&About Tapforge..."});
    QTRY_VERIFY(sawAbout);
}

TAPFORGE_WIDGET_TEST_MAIN(MainDlgTest)
#include "main_dlg_test.moc"
