#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

// The program's name as message boxes show it in their caption: the program
// file's name without its extension ("tapforge").
QString ProgramName();

// Shows `text` in a modal message box with an exclamation icon and one OK
// button, captioned with ProgramName(), and returns once it is dismissed.
// `parent` is the window it belongs to (nullptr: none). While a
// MessageBoxInterceptor exists, the box is recorded there instead and the call
// returns at once as if OK had been pressed.
void ShowMessage(const QString& text, QWidget* parent = nullptr);

// Test hook: while an object of this class exists, every ShowMessage is
// recorded here and answered with OK at once, after the responder (if any) has
// seen it while the caller still waits, as a user would read the box before
// pressing OK. Interceptors nest; the newest one answers. The running
// application holds it (ui/application_owned.h), so one must run.
class MessageBoxInterceptor : public QObject {
    Q_OBJECT

public:
    struct Message {
        QString caption;
        QString text;
    };

    MessageBoxInterceptor();

    // Every message seen so far, oldest first.
    const std::vector<Message>& Messages() const { return messages_; }
    // The texts alone, oldest first.
    QStringList Texts() const;
    void Clear() { messages_.clear(); }

    // Called for every message before it is answered.
    void SetResponder(std::function<void(const Message&)> responder) {
        responder_ = std::move(responder);
    }

    void Record(const QString& caption, const QString& text);

private:
    std::vector<Message> messages_;
    std::function<void(const Message&)> responder_;
};
