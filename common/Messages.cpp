#include "common/Messages.h"

#include <cstdio>

namespace {

class StderrMessages : public MessageHandler {
public:
    void showMessage(const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool askYesNo(const QString& text) override {
        showMessage(text);
        return false;
    }
};

StderrMessages defaultHandler;
MessageHandler* current = &defaultHandler;

} // namespace

void Messages::show(const QString& text) { current->showMessage(text); }

bool Messages::ask(const QString& text) { return current->askYesNo(text); }

MessageHandler* Messages::install(MessageHandler* handler) {
    MessageHandler* previous = current;
    current = handler ? handler : &defaultHandler;
    return previous;
}
