#pragma once

class QCoreApplication;

// Qt's own texts in Russian: the buttons of the standard dialogs (file,
// print, message boxes) and the names of keys. Without Debian's Qt
// translations the texts stay English; the program runs all the same.
void installRussianQtTexts(QCoreApplication& app);
