/*
 * Passes messages and questions to a handler chosen anew at each call: the one the calling thread
 * keeps for itself, else the one shared by the process. install() changes only the shared one.
 */
#include "common/Messages.h"

#include <cstdio>

namespace {

class StderrMessages : public MessageHandler {
public:
    // A carriage return in a message starts a new line.
    void showMessage(const QString& text) override {
        QString lines = text;
        // The pair is replaced first, or "\r\n" would become two line breaks.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        std::fprintf(stderr, "%s\n", lines.toUtf8().constData());
    }
    bool askYesNo(const QString& text) override {
        showMessage(text);
        return false;
    }
};

StderrMessages defaultHandler;
MessageHandler* current = &defaultHandler;
thread_local MessageHandler* threadHandler = nullptr;

MessageHandler* handler() { return threadHandler ? threadHandler : current; }

} // namespace

void Messages::show(const QString& text) { handler()->showMessage(text); }

bool Messages::ask(const QString& text) { return handler()->askYesNo(text); }

Messages::KeptOnThisThread::KeptOnThisThread()
    : outer_(threadHandler) {
    threadHandler = this;
}

// Puts back the handler found at construction, so nested keepers must end in reverse order, on the
// thread that made them.
Messages::KeptOnThisThread::~KeptOnThisThread() { threadHandler = outer_; }

bool Messages::KeptOnThisThread::askYesNo(const QString& text) {
    messages_.append(text);
    return false;
}

// Only the pointer is stored: the caller still owns the handler and must keep it alive while it is
// installed.
MessageHandler* Messages::install(MessageHandler* handler) {
    MessageHandler* previous = current;
    current = handler ? handler : &defaultHandler;
    return previous;
}
