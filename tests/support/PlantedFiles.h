#pragma once

// A results folder as a hostile pupil or a careless testing station leaves
// it: beside ordinary results, files that must neither hang, crash nor fool
// whatever reads the folder.

#include <QString>
#include <QStringList>

struct PlantedFolder {
    QString folder;
    // Ordinary results of one lesson, "Физика — Механика — Законы Ньютона"
    // of 8В, read as ever: four pupils, the first of them twice.
    QStringList ordinary;
    QString fifo;       // a named pipe called *.rsl: no writer ever comes
    QString deviceLink; // a link *.rsl to /dev/zero: endless zeros
    QString sparse;     // an ordinary result of the lesson grown to 100 GB, holes only
    QString endless;    // the id, a class, then one line without end
    QString nulBytes;   // a result of the lesson whose texts hold NUL bytes
    QString htmlName;   // a result of the lesson whose texts look like HTML
    QString heavy;      // a result of the lesson with weights of 2^31 − 1
    QString cutLongAgo; // cut in its second question block a year ago
    QString writing;    // cut in its second question block a moment ago

    // Results a scan lists: the ordinary ones, those with odd texts, the one
    // cut long ago and the sparse one, which reads as a result by its
    // header.
    QStringList listed() const;
    // What no reader can take: named as unreadable, never listed.
    QStringList unreadable() const { return {fifo, deviceLink, endless}; }
};

// The name and lesson texts of htmlName's result.
inline constexpr char16_t kHtmlName[] = u"Иванов <b>жирный</b> <img src=\"/dev/zero\"> &amp;";

// Plants the files in folder. Every file but writing is dated an hour ago,
// as results settled long since are; endlessBytes is the size of the
// endless one.
PlantedFolder plantFiles(const QString& folder, qint64 endlessBytes = qint64(80) << 20);
