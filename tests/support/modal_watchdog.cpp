/*
 * A gtest listener that polls the active modal window during each test. If the same window stays
 * up for MODAL_LIMIT_MS, the test fails and the window is rejected or closed. OnTestStart makes a
 * fresh timer for each test and OnTestEnd destroys it, so polling runs only inside a test and only
 * while the Qt event loop turns.
 */
#include "support/modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

namespace {

constexpr int LOOK_EVERY_MS = 100;

class Modal_Watchdog final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        seen_ = nullptr;
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(LOOK_EVERY_MS);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { Look(); });
        timer_->start();
    }

    void OnTestEnd(const ::testing::TestInfo&) override { timer_.reset(); }

private:
    void Look()
    {
        QWidget* const modal = QApplication::activeModalWidget();
        // A new window, a changed window or no window restarts the clock. With a 100 ms poll, the
        // same window must be seen for about 5000 ms before the test fails.
        if (modal != seen_) {
            seen_ = modal;
            up_since_.start();
            return;
        }
        if (!modal || up_since_.elapsed() < MODAL_LIMIT_MS)
            return;
        ADD_FAILURE() << "A modal window stayed up with nobody to answer it: "
                      << modal->metaObject()->className() << " \""
                      << modal->windowTitle().toStdString() << "\" (object name \""
                      << modal->objectName().toStdString() << "\")";
        // Clearing seen_ makes the next poll start a fresh clock, so one stuck window does not
        // fail the test on every poll.
        seen_ = nullptr;
        if (auto* const dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    std::unique_ptr<QTimer> timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer up_since_;
};

} // namespace

void Install_Modal_Watchdog()
{
    // The listener list owns the watchdog.
    ::testing::UnitTest::GetInstance()->listeners().Append(new Modal_Watchdog);
}

} // namespace testsupport
