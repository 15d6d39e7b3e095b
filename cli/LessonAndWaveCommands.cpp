// lesson-header and new-wave.

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TextOutput.h"
#include "common/LineReader.h"
#include "formats/TMyTestListKind.h"
#include "formats/WaveFile.h"

#include <QFileInfo>

using namespace TextOutput;

// Checks the options first, then the file's first line, and only then loads the header.
int runLessonHeader(const QStringList& words) {
    const Arguments args(words, {"id", "format"}, {});
    const QString fn = args.positional(0, "файл урока");
    if (!args.has(QStringLiteral("id")))
        throw UsageError(QStringLiteral("Укажите --id, первую строку файлов урока"));
    // Without --format the value is json, so only another format given by the user is refused.
    if (args.option(QStringLiteral("format"), QStringLiteral("json")) != QStringLiteral("json"))
        throw UsageError(QStringLiteral("Заголовок урока выводится только в формате json"));
    const QString id = args.option(QStringLiteral("id"));
    // Only the success of the opening matters here, since LoadCFFromFile is given the name and the
    // id again below. The limits of one line and kFirstLinesBytes keep the check from reading far
    // into a large file that is no lesson.
    if (!LineReader::openWithId(fn, id, LineReader::Encoding::Utf8,
                                {.lines = 1, .bytes = kFirstLinesBytes})) {
        err(QStringLiteral("Файл %1 не найден или его первая строка не %2\n").arg(fn, id));
        return 1;
    }
    TMyTestListKind lesson;
    lesson.LoadCFFromFile(fn, id);
    // The header's texts are AnsiString and the output is Unicode, so each is converted before it
    // is quoted as JSON.
    const auto text = [](const AnsiString& value) { return jsonString(ansiToWide(value)); };
    // The author's password is never printed.
    out(jsonObject({{"MyClass", text(lesson.MyClass)},
                    {"MySubject", text(lesson.MySubject)},
                    {"MyTheme", text(lesson.MyTheme)},
                    {"MySubTheme", text(lesson.MySubTheme)},
                    {"MyScript", text(lesson.MyScript)},
                    {"MyLessonType", QString::number(lesson.MyLessonType)},
                    {"AuthorLesson", text(lesson.AuthorLesson)},
                    {"iSecondForAll", QString::number(lesson.iSecondForAll)},
                    {"sComment", text(lesson.sComment)},
                    {"iRezervField1", QString::number(lesson.iRezervField1)},
                    {"iRezervField2", QString::number(lesson.iRezervField2)},
                    {"sRezervString", text(lesson.sRezervString)}}) +
        u'\n');
    return 0;
}

int runNewWave(const QStringList& words) {
    const Arguments args(words, {}, {"force"});
    const QString fn = args.positional(0, "звуковой файл");
    // The test comes before the write, so a refusal leaves the existing recording untouched. With
    // --force an existing file is no obstacle.
    if (QFileInfo::exists(fn) && !args.has(QStringLiteral("force"))) {
        err(QStringLiteral("Файл %1 уже существует; чтобы заменить его, добавьте --force\n")
                .arg(fn));
        return 1;
    }
    WaveFile::writeEmptyWave(fn);
    out(QStringLiteral("Записан пустой звуковой файл %1\n").arg(fn));
    return 0;
}
