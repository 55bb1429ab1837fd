// Test entry point: a headless QApplication for every test program, and a
// watchdog that fails a test left waiting at a window nobody answers.
#include "support/modal_watchdog.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::Install_Modal_Watchdog();
    return RUN_ALL_TESTS();
}
