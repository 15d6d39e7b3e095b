// ./bench/run generate FOLDER COUNT [--demo]: writes a results tree. With
// --demo, short lessons dated over the last month, as the bundled demo holds.
// ./bench/run generate FOLDER --demo-class: writes only the demo's class 8 "В"
// on two lessons, the same files every time.

#include "bench/ResultTreeGenerator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool demoClass = args.contains(QStringLiteral("--demo-class"));
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: generate FOLDER COUNT [--demo] | generate FOLDER --demo-class\n");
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
    return 0;
}
