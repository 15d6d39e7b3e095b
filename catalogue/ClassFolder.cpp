/*
 * Loads the class files of a folder and finds a class's list through ClassList's own comparison.
 * read throws at the first failure, while readOrTell turns that, or a clash, into a message.
 */
#include "catalogue/ClassFolder.h"

#include "common/IoError.h"

#include <QDir>
#include <QFileInfo>

ClassFolder ClassFolder::read(const QString& folder) {
    const QDir dir(folder);
    // Checked first because listing a folder that is not there gives no names, which would look
    // like a folder without lists.
    if (!QFileInfo(folder).isDir())
        throw IoError(QStringLiteral("Папка списков классов %1 не найдена").arg(folder));
    ClassFolder classes;
    // Unreadable ones too: ClassList::read names what stops it.
    const QStringList files = dir.entryList({QStringLiteral("*.cls")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
        classes.lists_.push_back(ClassList::read(dir.filePath(name)));
    return classes;
}

// failure must not be null: it is written on success too, as empty.
std::optional<ClassFolder> ClassFolder::readOrTell(const QString& folder, QString* failure) {
    try {
        ClassFolder classes = read(folder);
        *failure = classes.clash();
        if (failure->isEmpty())
            return classes;
    } catch (const IoError& error) {
        *failure = error.message();
    }
    return std::nullopt;
}

QString ClassFolder::clash() const {
    for (size_t i = 0; i < lists_.size(); ++i)
        for (size_t j = i + 1; j < lists_.size(); ++j)
            if (lists_[j].isOfClass(lists_[i].MyClass, lists_[i].MyClassLitera))
                return QStringLiteral("Два файла списка класса %1: %2 и %3; оставьте один")
                    .arg(lists_[i].className(), lists_[i].file, lists_[j].file);
    return {};
}

// The pointer is into lists_, so it must not outlive this object.
const ClassList* ClassFolder::of(const AnsiString& MyClass, const AnsiString& letter) const {
    for (const ClassList& list : lists_)
        if (list.isOfClass(MyClass, letter))
            return &list;
    return nullptr;
}
