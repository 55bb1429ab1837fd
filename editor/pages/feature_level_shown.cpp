#include "editor/pages/feature_level_shown.h"

#include <QVariant>
#include <QWidget>

namespace pages {

namespace {

// Set on a widget that the feature level hid; a widget shown again since
// (by the level or otherwise) is not hidden by it.
constexpr const char* HIDDEN_BY_LEVEL = "Hidden_By_Feature_Level";

} // namespace

void Show_For_Feature_Level(QWidget* widget, bool shown)
{
    if (!widget)
        return;
    widget->setProperty(HIDDEN_BY_LEVEL, !shown);
    widget->setVisible(shown);
}

bool Hidden_By_Feature_Level(const QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->isHidden() && widget->property(HIDDEN_BY_LEVEL).toBool())
            return true;
    }
    return false;
}

} // namespace pages
