/*
 * Checks ShowMessage both with a box on the screen and with a MessageBoxInterceptor answering in
 * its place. Without an interceptor the call blocks until the box is closed, so a timer queued
 * beforehand has to inspect it and press OK from inside its event loop. With one, the call returns
 * at once and the message can be read back from the interceptor.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "testing/widget_test_support.h"
#include "ui/message_box.h"

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }

    void captionIsTheProgramFileName();
    void boxIsModalWithOkAndExclamation();
    void interceptorAnswersAtOnce();
    void responderSeesTheMessageBeforeTheAnswer();
    void newestInterceptorAnswers();

private:
    QTemporaryDir settings_;
};

void MessageBoxTest::captionIsTheProgramFileName() {
    // The expected name is that of this test's own executable, so renaming the build target breaks
    // the test.
    QCOMPARE(ProgramName(), QStringLiteral("ui_message_box_test"));
}

void MessageBoxTest::boxIsModalWithOkAndExclamation() {
    QMessageBox* seen = nullptr;
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(seen != nullptr);
        QCOMPARE(seen->windowTitle(), ProgramName());
        QCOMPARE(seen->text(), QStringLiteral("Failure creating key"));
        QCOMPARE(seen->icon(), QMessageBox::Warning);
        QCOMPARE(seen->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        // Ends the box's event loop; until then ShowMessage below does not return.
        seen->button(QMessageBox::Ok)->click();
    });
    ShowMessage(QStringLiteral("Failure creating key"));
    QVERIFY(seen != nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MessageBoxTest::interceptorAnswersAtOnce() {
    MessageBoxInterceptor messages;
    ShowMessage(QStringLiteral("Cannot open Logfile - Change Settings"));
    ShowMessage(QStringLiteral("Please enter a number."));
    QCOMPARE(messages.Texts(), (QStringList{QStringLiteral("Cannot open Logfile - Change Settings"),
                                            QStringLiteral("Please enter a number.")}));
    QCOMPARE(messages.Messages().back().caption, ProgramName());
    messages.Clear();
    QVERIFY(messages.Texts().isEmpty());
}

// The responder sees each message while the caller still waits for the answer.
void MessageBoxTest::responderSeesTheMessageBeforeTheAnswer() {
    MessageBoxInterceptor messages;
    bool answered = false;
    QString seen;
    messages.SetResponder([&](const MessageBoxInterceptor::Message& message) {
        // The flag is set only after ShowMessage has returned, so a responder called late would
        // find it true.
        QVERIFY(!answered);
        seen = message.text;
    });
    ShowMessage(QStringLiteral("Failed to launch help."));
    answered = true;
    QCOMPARE(seen, QStringLiteral("Failed to launch help."));
}

void MessageBoxTest::newestInterceptorAnswers() {
    MessageBoxInterceptor outer;
    {
        // Takes over from the outer one until the end of this block, after which the outer answers
        // again.
        MessageBoxInterceptor inner;
        ShowMessage(QStringLiteral("inner"));
        QCOMPARE(inner.Texts(), QStringList{QStringLiteral("inner")});
    }
    ShowMessage(QStringLiteral("outer"));
    // The list holds "outer" alone, so the inner message was not passed on.
    QCOMPARE(outer.Texts(), QStringList{QStringLiteral("outer")});
}

TAPFORGE_WIDGET_TEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
