#include "ui/font_aliases.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtGlobal>

namespace {

// Folder of the process's font configuration; removed when the process ends.
QTemporaryDir& ConfigFolder() {
    static QTemporaryDir folder;
    return folder;
}

bool CopyResource(const QString& resource, const QString& target) {
    QFile::remove(target);
    return QFile::copy(resource, target);
}

}  // namespace

void UseFontAliases() {
    // Once per process: a second wrapper would include the first.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    QTemporaryDir& folder = ConfigFolder();
    if (!folder.isValid()) {
        return;
    }
    const QString aliases = folder.filePath(QStringLiteral("tapforge-fonts.conf"));
    if (!CopyResource(QStringLiteral(":/tapforge/fonts/tapforge-fonts.conf"), aliases)) {
        return;
    }
    // The system's configuration first (or the one the user already chose), so
    // our aliases only add to it.
    const QByteArray previous = qgetenv("FONTCONFIG_FILE");
    const QString system =
        previous.isEmpty() ? QStringLiteral("fonts.conf") : QString::fromLocal8Bit(previous);
    const QString wrapper = folder.filePath(QStringLiteral("tapforge-fontconfig.conf"));
    QFile file(wrapper);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    QTextStream out(&file);
    out << "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n"
        << "  <include ignore_missing=\"yes\">" << system.toHtmlEscaped() << "</include>\n"
        << "  <include>" << aliases.toHtmlEscaped() << "</include>\n"
        << "</fontconfig>\n";
    out.flush();
    file.close();
    qputenv("FONTCONFIG_FILE", wrapper.toLocal8Bit());
}
