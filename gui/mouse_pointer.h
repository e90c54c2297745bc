#pragma once
// The mouse pointer over the program's windows: the hourglass while the program says it is busy.

namespace ui {
class Application;
}

namespace gui {

class MousePointer {
public:
  MousePointer() = default;
  ~MousePointer() { restore(); }
  MousePointer(const MousePointer&) = delete;
  MousePointer& operator=(const MousePointer&) = delete;

  // Shows the pointer the application asks for (none known yet: the system's own).
  void follow(const ui::Application* app);
  // The system's own pointer again.
  void restore();

private:
  bool overridden_ = false;
};

} // namespace gui
