// Saves a result file and a class file over and over, alternating between two
// contents, until it is killed.

#include "formats/TMyClassTableKind.h"
#include "formats/TRezultListsKind.h"
#include "tests/faults/SavedContents.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const QString resultPath = QString::fromLocal8Bit(argv[1]);
    const QString classPath = QString::fromLocal8Bit(argv[2]);
    for (int round = 0;; ++round) {
        const bool second = round % 2 == 1;
        makeResult(second).SaveToFile(resultPath);
        makeClass(second).SaveToFile(classPath);
        // A line a round tells the test how long a round takes here.
        std::puts("saved");
        std::fflush(stdout);
    }
}
