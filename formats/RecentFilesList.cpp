/*
 * Keeps file names in order of use, each once by exact spelling, and moves them to and from a file
 * with one name a line.
 */
#include "formats/RecentFilesList.h"

#include "common/LineReader.h"
#include "common/LineWriter.h"
#include "common/RegularFile.h"

void RecentFilesList::add(const QString& name) {
    // Removing before prepending moves a known name instead of doubling it: adding C to A, B, C
    // gives C, A, B.
    names_.removeAll(name);
    names_.prepend(name);
}

void RecentFilesList::removeAt(int index) {
    if (index >= 0 && index < names_.size())
        names_.removeAt(index);
}

void RecentFilesList::load(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path);
    loadBytes(bytes.value_or(QByteArray()));
}

void RecentFilesList::loadBytes(const QByteArray& bytes) {
    names_.clear();
    LineReader in(bytes);
    while (!in.atEnd()) {
        const QString name = ansiToWide(in.readLine());
        if (!names_.contains(name))
            names_.append(name);
    }
}

void RecentFilesList::save(const QString& path) const {
    if (names_.isEmpty())
        return;
    LineWriter out;
    for (const QString& name : names_.mid(0, kKeptInFile))
        out.write(QStringView(name));
    out.save(path);
}
