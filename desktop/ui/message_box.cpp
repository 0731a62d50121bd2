/*
 * Shows warnings in a modal box, unless an interceptor hanging from the application takes the
 * caption and text instead and no window opens.
 */
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "ui/application_owned.h"

QString ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void ShowMessage(const QString& text, QWidget* parent) {
    if (auto* interceptor = NewestApplicationChild<MessageBoxInterceptor>()) {
        interceptor->Record(ProgramName(), text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, ProgramName(), text, QMessageBox::Ok, parent);
    box.exec();
}

MessageBoxInterceptor::MessageBoxInterceptor() : QObject(QCoreApplication::instance()) {}

QStringList MessageBoxInterceptor::Texts() const {
    QStringList texts;
    for (const Message& message : messages_) {
        texts.append(message.text);
    }
    return texts;
}

void MessageBoxInterceptor::Record(const QString& caption, const QString& text) {
    messages_.push_back(Message{caption, text});
    if (responder_) {
        // The message is stored first, so the responder finds it in Messages(). Its reference
        // points into the vector: a Clear or further Record may invalidate it.
        responder_(messages_.back());
    }
}
