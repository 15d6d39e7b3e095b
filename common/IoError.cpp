/*
 * Keeps the text twice: as UTF-8 for what(), unchanged for message().
 */
#include "common/IoError.h"

IoError::IoError(const QString& message)
    : std::runtime_error(message.toStdString())
    , message_(message) {}
