#pragma once

// Shared start of the widget tests: the font aliases must be in place before the
// QApplication exists, and every test runs in the C locale with its settings in
// a folder of its own.

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ui/font_aliases.h"
#include "ui/number_locale.h"
#include "ui/template_dlg.h"

#include <QPushButton>
#include <QTimer>

// Points the per-user settings of this process into `folder` and makes the C
// locale the default; call from initTestCase.
inline void UseTestEnvironment(const QTemporaryDir& folder) {
    QLocale::setDefault(QLocale::c());
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

// How a user leaves a dialog.
enum class WayOut { OkButton, CancelButton, EnterKey, EscapeKey, CloseBox };

// Runs `dialog` with DoModal and, once it is up, leaves it `way`. Returns what
// DoModal returned, or -1 when the dialog was still running after 5 s.
inline int RunAndLeave(CTemplateDlg& dialog, WayOut way) {
    QTimer::singleShot(0, &dialog, [&dialog, way] {
        switch (way) {
            case WayOut::OkButton:
                QTest::mouseClick(dialog.Button(kIdOk), Qt::LeftButton);
                break;
            case WayOut::CancelButton:
                QTest::mouseClick(dialog.Button(kIdCancel), Qt::LeftButton);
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
    failsafe.callOnTimeout(&dialog, [&dialog] { dialog.Finish(-1); });
    failsafe.start(5000);
    return dialog.DoModal();
}

#define TAPFORGE_WIDGET_TEST_MAIN(TestClass)    \
    int main(int argc, char** argv) {           \
        UseFontAliases();                       \
        QApplication app(argc, argv);           \
        KeepCNumberFormatting();                \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
