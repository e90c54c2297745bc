#pragma once
// What screen readers are told of a grid (gui::GridWidget), which paints its cells itself: a
// table of text cells whose focus is the current cell, as they were told of the item views.
class QAccessibleInterface;
class QObject;
class QString;

namespace gui {

// The accessibility factory for grids (QAccessible::installFactory); null for other objects.
QAccessibleInterface* gridAccessible(const QString& className, QObject* object);

} // namespace gui
