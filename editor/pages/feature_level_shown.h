#pragma once
// What an ORT's feature level shows and hides. An item the level hides is
// neither shown nor the user's to write while that ORT is open: its fields
// take no text by any way, a screen reader's among them. Other hiding (the
// SDU 2 column of the single view, a closed page) leaves fields taking text.

class QWidget;

namespace pages {

// Shows or hides widget (nothing when it is null) as the ORT's feature
// level asks.
void Show_For_Feature_Level(QWidget* widget, bool shown);

// Whether widget, or a widget around it in its window, is hidden by the
// ORT's feature level.
bool Hidden_By_Feature_Level(const QWidget* widget);

} // namespace pages
