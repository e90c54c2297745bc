#pragma once
// The program's application style: the platform's own, whose pictures for the extension button
// that every menu bar and tool bar makes are read when the button is first drawn. The button
// shows only when the menus do not fit, and reading its pictures at once costs the start the
// loading of every image format plugin.
#include <QProxyStyle>

namespace gui {

class ProgramStyle : public QProxyStyle {
public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes ProgramStyle the application's style; called before the first widget is made.
void useProgramStyle();

} // namespace gui
