// The main of sound tests: the private sound server first, then one
// application object for all the tests. Listing the tests starts nothing.

#include "tests/support/SoundServer.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QString whyNot;
    if (!SoundServer::start(whyNot))
        std::fprintf(stderr, "No sound server: %s\n", qPrintable(whyNot));
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    SoundServer::stop();
    // Qt Multimedia's PulseAudio connection is otherwise torn down by static
    // destructors, against a server that has just gone, which can abort a run
    // whose tests all passed. Nothing is left to do but leave.
    std::fflush(nullptr);
    std::_Exit(result);
}
