#include "widgets/MessageBoxHandler.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A carriage return in a message starts a new line.
QString withLineBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace

void MessageBoxHandler::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title_, withLineBreaks(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // messages name files and pupils
    box.exec();
}

bool MessageBoxHandler::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, title_, withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}
