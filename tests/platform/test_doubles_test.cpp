// What the tests stand on: a modal window that nobody answers fails the test
// within seconds and is closed instead of hanging the run, and an answer
// queued for a box or file dialog that never came fails the test.
#include "support/modal_watchdog.h"
#include "support/scripted_messages.h"

#include <QDialog>
#include <QElapsedTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(ModalWatchdog, AWindowNobodyAnswersFailsTheTestAndIsClosed)
{
    QElapsedTimer clock;
    clock.start();
    int result = QDialog::Accepted;
    EXPECT_NONFATAL_FAILURE(
        {
            QDialog dialog;
            dialog.setWindowTitle(QStringLiteral("Waiting"));
            result = dialog.exec();
        },
        "A modal window stayed up with nobody to answer it: QDialog \"Waiting\"");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_LT(clock.elapsed(), testsupport::MODAL_LIMIT_MS + 2000);
}

TEST(ScriptedServices, AnAnswerNoBoxOrDialogTookFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedMessages boxes;
            boxes.Answer(platform::MsgAnswer::Yes);
        },
        "1 queued answer(s) no box took");
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedFileDialogs files;
            files.Answer(QStringLiteral("x.cfg"));
        },
        "1 queued path(s) no dialog took");
}
