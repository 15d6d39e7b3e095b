#pragma once

#include <QString>
#include <QStringList>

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

// While it lives, the messages of the thread that made it are kept instead of
// shown, and questions answered No: a worker thread cannot show a window, so
// its caller shows what it kept once the work is done.
class KeptOnThisThread : private MessageHandler {
public:
    KeptOnThisThread();
    ~KeptOnThisThread() override;
    KeptOnThisThread(const KeptOnThisThread&) = delete;
    KeptOnThisThread& operator=(const KeptOnThisThread&) = delete;

    const QStringList& messages() const { return messages_; }

private:
    void showMessage(const QString& text) override { messages_.append(text); }
    bool askYesNo(const QString& text) override;

    QStringList messages_;
    MessageHandler* outer_;
};

} // namespace Messages
