/*
 * Replaces the message handler and restores the former one on destruction, so nested recorders
 * must end in reverse order.
 */
#include "tests/support/MessageRecorder.h"

MessageRecorder::MessageRecorder()
    : previous_(Messages::install(this)) {}

MessageRecorder::~MessageRecorder() { Messages::install(previous_); }

bool MessageRecorder::askYesNo(const QString& text) {
    asked.append(text);
    return answers.isEmpty() ? false : answers.takeFirst();
}
