#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>

// What the desktop keeps for as long as the application object lives (test
// hooks, the shared file dialogs, the help viewer's process, the kept windows)
// is held by that object as its direct children, so that nothing of it lives
// outside the application: it is found again through QCoreApplication and goes
// with it.

// The newest direct child of type T (a QObject class with Q_OBJECT) of the
// running application, optionally only among those named `name`; nullptr when
// there is none or no application runs.
template <class T>
T* NewestApplicationChild(const QString& name = QString()) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return nullptr;
    }
    const QList<T*> children = application->findChildren<T*>(name, Qt::FindDirectChildrenOnly);
    return children.isEmpty() ? nullptr : children.last();
}
