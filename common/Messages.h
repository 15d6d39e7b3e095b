#pragma once

#include <QString>

// Where messages and Yes/No questions go. The programs install a message box
// form, tests a recorder; no layer below the windows knows which.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual void showMessage(const QString& text) = 0;
    virtual bool askYesNo(const QString& text) = 0;
};

namespace Messages {

// A plain message with an OK button.
void show(const QString& text);
// A confirmation with Yes and No; true for Yes.
bool ask(const QString& text);

// Returns the handler that was installed before; nullptr restores the
// default, which prints to the error stream and answers No.
MessageHandler* install(MessageHandler* handler);

} // namespace Messages
