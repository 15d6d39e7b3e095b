// ./bench/run generate FOLDER COUNT [--demo]: writes a results tree. With
// --demo, short lessons dated over the last month, as the bundled demo holds.
// ./bench/run generate FOLDER --demo-class [--class-file FILE]: writes only
// the demo's parallel classes 8 "А", "Б" and "В" on two lessons, and with
// --class-file the class file of 8 "В", the same files every time.

#include "bench/ResultTreeGenerator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool demoClass = args.contains(QStringLiteral("--demo-class"));
    const qsizetype classFileAt = args.indexOf(QStringLiteral("--class-file"));
    if (args.size() < 3 || (classFileAt > 0 && (!demoClass || classFileAt + 1 >= args.size()))) {
        std::fprintf(stderr, "usage: generate FOLDER COUNT [--demo] | generate FOLDER "
                             "--demo-class [--class-file FILE]\n");
        return 2;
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
    const QStringList written = demoClass ? generator.writeClassLessons(args[1])
                                          : generator.writeTree(args[1], args[2].toInt());
    std::printf("wrote %lld result files under %s\n", static_cast<long long>(written.size()),
                qPrintable(args[1]));
    if (classFileAt > 0) {
        generator.writeClassFile(args[classFileAt + 1]);
        std::printf("wrote the class file %s\n", qPrintable(args[classFileAt + 1]));
    }
    return 0;
}
