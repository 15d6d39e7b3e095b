#pragma once

#include <QStringList>

// The recently used class files, the most recent first. While the program
// runs the list has no length limit; its file keeps the first six.
class RecentFilesList {
public:
    static constexpr int kKeptInFile = 6;

    const QStringList& names() const { return names_; }

    // Puts name on top; another entry of exactly that name goes.
    void add(const QString& name);
    void removeAt(int index);

    // Reads the list file: its lines in order, a name met twice kept at its
    // first place. A missing file gives an empty list; IoError when it cannot
    // be read.
    void load(const QString& path);
    void loadBytes(const QByteArray& bytes);
    // Writes the first six names, one a line, in the code page of the class
    // files; an empty list leaves the file as it is. IoError when it fails.
    void save(const QString& path) const;

private:
    QStringList names_;
};
