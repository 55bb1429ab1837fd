#pragma once
// The windows of the program that the user goes between, so that a command
// can tell which window he came from. A window counts as one he went to when
// it becomes the active window or comes up (a window shown over another one
// takes him away from it, whether or not the window system makes it active).
// The boxes and dialogs that a command opens modally belong to that command
// and do not count, nor do menus, drop-down lists and tooltips.

class QWidget;

namespace pages {

// Starts following the windows; later calls do nothing. Needs the
// application object.
void Follow_Windows();

// The window the user was in before he went to window, when window is the
// last window he went to; nullptr otherwise or when that is not known.
QWidget* Window_Left_For(const QWidget* window);

// The last window the user went to; nullptr when that is not known.
QWidget* Last_Window_Gone_To();

} // namespace pages
