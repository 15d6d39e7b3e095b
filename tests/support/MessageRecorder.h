#pragma once

#include "common/Messages.h"
#include "tests/support/QtPrinters.h"

#include <QList>
#include <QStringList>

// Installed for its lifetime: keeps every message and question, answers
// questions from a script (No once the script runs out), so no test blocks.
class MessageRecorder : public MessageHandler {
public:
    MessageRecorder();
    ~MessageRecorder() override;

    QStringList shown;
    QStringList asked;
    QList<bool> answers;

    void showMessage(const QString& text) override { shown.append(text); }
    bool askYesNo(const QString& text) override;

private:
    MessageHandler* previous_;
};
