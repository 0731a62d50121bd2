// Tapforge, the desktop program: designs linear-phase FIR filters.
#include "app/designer_app.h"
#include "ui/font_aliases.h"
#include "ui/number_locale.h"
#include "ui/version_option.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (AnswerVersionRequest("tapforge", argc, argv)) {
        return 0;
    }
    UseFontAliases();
    QApplication application(argc, argv);
    // On Unix the QApplication constructor sets the C locale from the environment, so this has to
    // come after it to have the last word.
    KeepCNumberFormatting();
    CDesignerApp designerApp;
    designerApp.InitInstance();
    return 0;
}
