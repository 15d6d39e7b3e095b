#pragma once

#include "common/Messages.h"

// The window form of the Messages seam: a plain box with OK, a question box
// with Yes and No, over the active window.
class MessageBoxHandler : public MessageHandler {
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
};
