#pragma once

#include <QString>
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
// answered with OK at once and recorded here. Interceptors nest; the newest
// one answers.
class MessageBoxInterceptor {
public:
    struct Message {
        QString caption;
        QString text;
    };

    MessageBoxInterceptor();
    ~MessageBoxInterceptor();
    MessageBoxInterceptor(const MessageBoxInterceptor&) = delete;
    MessageBoxInterceptor& operator=(const MessageBoxInterceptor&) = delete;

    // Every message seen so far, oldest first.
    const std::vector<Message>& Messages() const { return messages_; }
    // The texts alone, oldest first.
    QStringList Texts() const;
    void Clear() { messages_.clear(); }

    void Record(const QString& caption, const QString& text);

private:
    std::vector<Message> messages_;
    MessageBoxInterceptor* previous_;
};
