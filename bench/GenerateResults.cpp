// ./bench/run generate FOLDER COUNT [--demo]: writes a results tree. With
// --demo, short lessons dated over the last month, as the bundled demo holds.
// ./bench/run generate FOLDER --demo-class [--class-file FILE]: writes only
// the demo's parallel classes 8 "А", "Б" and "В" on two lessons, and with
// --class-file the class file of 8 "В", the same files every time.
// ./bench/run generate FOLDER --demo-term [--class-folder DIR]: writes only
// the second term of that parallel in Химия and Русский язык, and with
// --class-folder the class files of the three classes into DIR, the same
// files every time.

#include "bench/ResultTreeGenerator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The argument after the option, empty when the option is not given; false
// when it is given without one.
bool valueAfter(const QStringList& args, const QString& option, QString& value) {
    const qsizetype at = args.indexOf(option);
    if (at < 0)
        return true;
    if (at + 1 >= args.size() || args[at + 1].startsWith(QStringLiteral("--")))
        return false;
    value = args[at + 1];
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool demoClass = args.contains(QStringLiteral("--demo-class"));
    const bool demoTerm = args.contains(QStringLiteral("--demo-term"));
    QString classFile;
    QString classFolder;
    const bool valuesGiven = valueAfter(args, QStringLiteral("--class-file"), classFile) &&
                             valueAfter(args, QStringLiteral("--class-folder"), classFolder);
    if (args.size() < 3 || !valuesGiven || (demoClass && demoTerm) ||
        (!classFile.isEmpty() && !demoClass) || (!classFolder.isEmpty() && !demoTerm)) {
        std::fprintf(stderr, "usage: generate FOLDER COUNT [--demo] | generate FOLDER "
                             "--demo-class [--class-file FILE] | generate FOLDER --demo-term "
                             "[--class-folder DIR]\n");
        return 2;
    }
    // A text a station cannot write would come out as "?": nothing is written.
    if (const QStringList misfits = ResultTreeGenerator::termTextsOutsideCodePage();
        demoTerm && !misfits.isEmpty()) {
        std::fprintf(stderr, "Windows-1251 lacks a character of:\n%s\n",
                     qPrintable(misfits.join(u'\n')));
        return 1;
    }
    ResultTreeGenerator::Options options;
    options.firstDay = QDate::currentDate().addDays(-240);
    if (args.contains(QStringLiteral("--demo"))) {
        options.questionsMin = 5;
        options.questionsMax = 8;
        options.firstDay = QDate::currentDate().addDays(-30);
        options.days = 31;
    }
    ResultTreeGenerator generator(options);
    const QStringList written = demoClass  ? generator.writeClassLessons(args[1])
                                : demoTerm ? generator.writeTermLessons(args[1])
                                           : generator.writeTree(args[1], args[2].toInt());
    std::printf("wrote %lld result files under %s\n", static_cast<long long>(written.size()),
                qPrintable(args[1]));
    if (!classFile.isEmpty()) {
        generator.writeClassFile(classFile);
        std::printf("wrote the class file %s\n", qPrintable(classFile));
    }
    if (!classFolder.isEmpty())
        for (const QString& path : generator.writeClassFiles(classFolder))
            std::printf("wrote the class file %s\n", qPrintable(path));
    return 0;
}
