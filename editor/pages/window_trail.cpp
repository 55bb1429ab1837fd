/*
 * Follows the last two top-level, non-modal windows or dialogs the user went to. An event filter
 * on the application object counts each activation or show of such a window as a move. The free
 * functions read it through g_trail and answer nullptr until Follow_Windows has run.
 */
#include "editor/pages/window_trail.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace pages {

namespace {

class Window_Trail final : public QObject {
public:
    explicit Window_Trail(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

    QWidget* Left_For(const QWidget* window) const
    {
        // Only the current window has a known predecessor; asking about any other window gives
        // nullptr.
        return window && window == current_ ? previous_.data() : nullptr;
    }
    QWidget* Current() const { return current_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::WindowActivate || type == QEvent::Show) && watched->isWidgetType())
            Went_To(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static bool Counts(const QWidget* window)
    {
        if (!window->isWindow() || window->isModal())
            return false;
        const Qt::WindowType kind = window->windowType();
        return kind == Qt::Window || kind == Qt::Dialog;
    }

    void Went_To(QWidget* window)
    {
        if (window == current_ || !Counts(window))
            return;
        // Both QPointer members turn null on their own if their window is destroyed.
        previous_ = current_;
        current_ = window;
    }

    QPointer<QWidget> previous_;
    QPointer<QWidget> current_;
};

// Owned by the application object; gone with it.
QPointer<Window_Trail> g_trail;

} // namespace

void Follow_Windows()
{
    if (!g_trail && qApp)
        g_trail = new Window_Trail(qApp);
}

QWidget* Window_Left_For(const QWidget* window)
{
    return g_trail ? g_trail->Left_For(window) : nullptr;
}

QWidget* Last_Window_Gone_To() { return g_trail ? g_trail->Current() : nullptr; }

} // namespace pages
