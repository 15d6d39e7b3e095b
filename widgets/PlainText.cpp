#include "widgets/PlainText.h"

#include <QLabel>
#include <QTextDocument>

namespace PlainText {

QLabel* label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString asWritten(const QString& text) {
    // Qt's guess, the same that a tool-tip makes; a plain tip keeps its look.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace PlainText
