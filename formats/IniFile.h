#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The settings file of a program: sections of "key=value" lines, in UTF-8.
// Sections and keys are written in the order they are first set, and found
// again without regard to letter case, as on the programs' home platform.
class IniFile {
public:
    // A missing file reads as an empty one; IoError when it cannot be read.
    static IniFile load(const QString& path);
    static IniFile fromBytes(const QByteArray& bytes);

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // The default also when the value does not read as an integer.
    qint32 readInteger(const QString& section, const QString& key, qint32 defaultValue) const;
    // Nothing when the key is missing or its value is no integer.
    std::optional<qint32> integer(const QString& section, const QString& key) const;
    // The keys of a section, in the file's order; none for a missing one.
    QStringList keys(const QString& section) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, qint32 value);

    // Replaces the file whole; IoError when that fails.
    void save(const QString& path) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    const QString* find(const QString& section, const QString& key) const;
    Section& sectionNamed(const QString& name);

    QList<Section> sections_;
};
