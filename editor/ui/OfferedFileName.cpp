#include "editor/ui/OfferedFileName.h"

#include <QRegularExpression>

namespace {

// Characters no file name may hold on the teachers' systems, the folder
// separators among them.
bool forbiddenInFileName(QChar c) {
    return QStringLiteral("\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control;
}

// Names that Windows takes for devices, whatever the extension.
bool isDeviceName(const QString& stem) {
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM\\d|LPT\\d)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(stem).hasMatch();
}

QString classFileName(const AnsiString& myClass, const AnsiString& letter) {
    QString stem = ansiToWide(myClass + letter);
    for (QChar& c : stem)
        if (forbiddenInFileName(c))
            c = u'_';
    // Windows drops blanks and dots at the end; a leading dot hides the file.
    while (!stem.isEmpty() && (stem.front().isSpace() || stem.front() == u'.'))
        stem.remove(0, 1);
    while (!stem.isEmpty() && (stem.back().isSpace() || stem.back() == u'.'))
        stem.chop(1);
    if (stem.isEmpty() || isDeviceName(stem))
        return kNoFileName;
    return stem + QStringLiteral(".cls");
}

} // namespace

QString offeredFileName(SaveCommand command, const QString& currentFile, bool classChosen,
                        const AnsiString& myClass, const AnsiString& letter) {
    if (currentFile != kNoFileName)
        return command == SaveCommand::Save ? currentFile : QString();
    return classChosen ? classFileName(myClass, letter) : kNoFileName;
}
