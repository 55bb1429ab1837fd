#pragma once
// A button of the main window that shows a page (ShowGeneral, ShowPower,
// ...). Screen readers press it as the mouse does (pages::Button_Face): a
// button that is not shown, since its page has nothing of the open ORT,
// opens nothing. The window's own code may still click it.

#include <QPushButton>
#include <QString>

class QWidget;

namespace main_window {

class Page_Button final : public QPushButton {
    Q_OBJECT
public:
    Page_Button(const QString& caption, QWidget* parent);
};

} // namespace main_window
