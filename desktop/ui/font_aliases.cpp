#include "ui/font_aliases.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

void UseFontAliases() {
    // Once per process: the rules would otherwise stand twice in the configuration.
    // The flag is the process's, as fontconfig's configuration is, and it is set
    // before any application object exists that could hold it.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    QFile aliases(QStringLiteral(":/tapforge/fonts/tapforge-fonts.conf"));
    if (!aliases.open(QIODevice::ReadOnly)) {
        qWarning("UseFontAliases: the font alias rules are missing from the resources");
        return;
    }
    const QByteArray rules = aliases.readAll();
    // The rules join the configuration fontconfig has loaded (the system's, or
    // the one the user chose through FONTCONFIG_FILE), the one Qt finds in use.
    // Parsing them from memory needs no file: nothing is left behind when the
    // process is killed, and an unwritable temporary folder changes nothing.
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()),
                                        FcTrue)) {
        qWarning("UseFontAliases: fontconfig refused the font alias rules");
    }
}
