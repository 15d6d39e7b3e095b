#pragma once

#include <QString>

class QLabel;
class QWidget;

// Texts from files (a pupil's name, a lesson, a file's name) are shown as
// written. Anyone may write into a results folder, and a text that Qt takes
// for HTML can hang the window: an image in it is read from whatever file it
// names.
namespace PlainText {

// A label that never takes its text for HTML.
QLabel* label(const QString& text, QWidget* parent);
// Text as parts that guess HTML from the text take it (tool-tips): unchanged
// when they would show it as written, else HTML that shows it so.
QString asWritten(const QString& text);

} // namespace PlainText
