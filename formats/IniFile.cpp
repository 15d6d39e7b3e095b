/*
 * Keeps a settings file in memory as ordered sections of ordered entries. Loading parses the bytes
 * line by line, the read methods go through find, and the write methods change memory only, until
 * save turns the sections back into text. Lines that are neither a header nor an entry are dropped
 * on loading, so they are gone from the file after a save.
 */
#include "formats/IniFile.h"

#include "common/IntegerText.h"
#include "common/RegularFile.h"

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

IniFile IniFile::load(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path);
    return bytes ? fromBytes(*bytes) : IniFile();
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    // Points into the section list, which may move its elements when it grows. That is fine here
    // because the list grows only in sectionNamed, whose result replaces this pointer at once.
    Section* section = nullptr;
    for (const QString& rawLine : QString::fromUtf8(bytes).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // A header met again, in any letter case, continues the earlier section instead of
            // starting a second one.
            section = &ini.sectionNamed(line.sliced(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Entries before the first header and lines with nothing before the "=" are skipped. Only
        // the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
        if (section && equals > 0)
            section->entries.append(
                {line.left(equals).trimmed(), line.sliced(equals + 1).trimmed()});
    }
    return ini;
}

// The first match wins when a key stands twice in a section. The pointer leads into the stored
// entry, so it must not be kept across a write.
const QString* IniFile::find(const QString& section, const QString& key) const {
    for (const Section& s : sections_)
        if (sameName(s.name, section))
            for (const Entry& e : s.entries)
                if (sameName(e.key, key))
                    return &e.value;
    return nullptr;
}

IniFile::Section& IniFile::sectionNamed(const QString& name) {
    for (Section& s : sections_)
        if (sameName(s.name, name))
            return s;
    sections_.append({name, {}});
    return sections_.last();
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const QString* value = find(section, key);
    return value ? *value : defaultValue;
}

qint32 IniFile::readInteger(const QString& section, const QString& key, qint32 defaultValue) const {
    return integer(section, key).value_or(defaultValue);
}

std::optional<qint32> IniFile::integer(const QString& section, const QString& key) const {
    const QString* value = find(section, key);
    return value ? tryParseInt32(QStringView(*value)) : std::nullopt;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    for (const Section& s : sections_)
        if (sameName(s.name, section))
            for (const Entry& e : s.entries)
                out.append(e.key);
    return out;
}

// Changes the first entry of that name in place, keeping its position and spelling; a new key goes
// to the end of its section.
void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Section& s = sectionNamed(section);
    for (Entry& e : s.entries)
        if (sameName(e.key, key)) {
            e.value = value;
            return;
        }
    s.entries.append({key, value});
}

void IniFile::writeInteger(const QString& section, const QString& key, qint32 value) {
    writeString(section, key, QString::number(value));
}

void IniFile::save(const QString& path) const {
    QString text;
    for (const Section& s : sections_) {
        text += u'[' + s.name + QStringLiteral("]\n");
        for (const Entry& e : s.entries)
            text += e.key + u'=' + e.value + u'\n';
        text += u'\n';
    }
    writeWholeFile(path, text.toUtf8());
}
