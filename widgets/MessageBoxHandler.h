#pragma once

#include "common/Messages.h"

#include <QString>

#include <utility>

// The window form of the Messages seam: a plain box with OK, a question box
// with Yes and No, over the active window, titled with the program's title.
class MessageBoxHandler : public MessageHandler {
public:
    explicit MessageBoxHandler(QString title)
        : title_(std::move(title)) {}

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;

private:
    QString title_;
};
