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

// Points the per-user settings of this process into `folder` and makes the C
// locale the default; call from initTestCase.
inline void UseTestEnvironment(const QTemporaryDir& folder) {
    QLocale::setDefault(QLocale::c());
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

#define TAPFORGE_WIDGET_TEST_MAIN(TestClass)    \
    int main(int argc, char** argv) {           \
        UseFontAliases();                       \
        QApplication app(argc, argv);           \
        KeepCNumberFormatting();                \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
