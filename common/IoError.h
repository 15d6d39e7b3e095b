#pragma once

#include <QString>

#include <stdexcept>

// The one exception of the system: a file that exists but cannot be opened,
// read, created or written. Window handlers catch it and show its text.
class IoError : public std::runtime_error {
public:
    explicit IoError(const QString& message);

    QString message() const { return message_; }

private:
    QString message_;
};
