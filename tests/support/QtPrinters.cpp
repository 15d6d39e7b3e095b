/*
 * Shows Qt strings in quotes and byte arrays percent-encoded in GoogleTest's failure messages.
 */
#include "tests/support/QtPrinters.h"

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Letters, digits, ~ and the listed characters stay readable; other bytes become %XX, so CR LF
// prints as %0D%0A.
void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << "bytes \"" << bytes.toPercentEncoding(" .,:;_-+$").toStdString() << '"';
}
