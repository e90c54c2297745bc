#pragma once
// A window: its controls, its handlers and its life (load, show, hide, unload).
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class Menu;

// The window's system menu, as far as the program uses it: the Close item, with its command
// id and its state. While the item is greyed (or no longer has the close command's id), the
// window cannot be closed from its frame.
class SystemMenu {
public:
  struct Item {
    int id;
    unsigned state;    // 1 greyed, 2 disabled
    std::string text;
  };
  SystemMenu();
  std::vector<Item>& Items() { return items_; }
  const std::vector<Item>& Items() const { return items_; }
  // The item that closes the window, whatever its id now is.
  const Item& CloseItem() const { return items_.back(); }

private:
  std::vector<Item> items_;
};

// What a window's outer size (Width and Height) counts around its design area, in twips: the
// fixed dialog frame's borders and caption bar, and the menu bar where the window has one. The
// layouts size their windows with these, and a host shows the design area inside them.
constexpr int kFrameWidth = 90;
constexpr int kFrameHeight = 510;
constexpr int kMenuBarHeight = 300;

class Form : public Container {
public:
  Form(Application& app, std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& App() const { return app_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }     // twips
  int Height() const { return height_; }
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void Move(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }
  Form* Owner() const { return owner_; }
  enum WindowStates { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
  int WindowState() const { return windowState_; }
  void setWindowState(int state);
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Where the window first appears: where Left and Top say, centred over the window that
  // showed it, centred on the screen, or where the system puts a new window. Afterwards it comes
  // back where it was.
  enum StartUpPositions { vbStartUpManual = 0, vbStartUpOwner = 1, vbStartUpScreen = 2, vbStartUpWindowsDefault = 3 };
  int StartUpPosition() const { return startUpPosition_; }
  void setStartUpPosition(int position) { startUpPosition_ = position; }
  // The window's frame. A fixed one keeps the window's size: the user cannot resize or maximize
  // it. A fixed dialog has no minimize and no maximize button; the others have them as
  // MinButton and MaxButton say (a fixed single border never offers maximize).
  enum BorderStyles { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3 };
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  bool MinButton() const { return minButton_; }
  void setMinButton(bool value);
  bool MaxButton() const { return maxButton_; }
  void setMaxButton(bool value);
  bool FixedSize() const { return borderStyle_ != vbSizable; }
  // The form sees keys before its controls.
  void setKeyPreview(bool value) { keyPreview_ = value; }

  bool IsLoaded() const { return loaded_; }
  // Runs Form_Load once; showing or hiding a form that is not loaded loads it first.
  void Load();
  enum ShowStyle { vbModeless = 0, vbModal = 1 };
  // Modal: returns when the form is hidden or unloaded. Showing modally a form that is already
  // visible is error 400; showing a visible form modelessly brings it to the front.
  void Show(int style = vbModeless, Form* owner = nullptr);
  void Hide();
  // Repaints at once (the splash window is painted before the main window loads).
  void Refresh();

  // The user closing the window from its frame. Refused while the Close item is greyed;
  // otherwise it unloads the form (QueryUnload may cancel). Returns whether it closed.
  bool userClose();
  bool CloseBoxEnabled() const;
  SystemMenu& SysMenu() { return sysMenu_; }
  // Redraws the frame (the close button follows the system menu).
  void RedrawFrame();

  // A user's key on the form: Enter presses the Default button, Escape the Cancel button;
  // otherwise the key goes to the focused control.
  void userKey(int keyAscii);
  // A user releasing a mouse button over the window's background, not over a control
  // (button 1 left, 2 right; x and y in twips).
  void userMouseUp(int button, int x = 0, int y = 0);

  const std::vector<Control*>& Controls() const { return controls_; }
  // The controls in the order Tab visits them (TabIndex); those that cannot take the focus are
  // passed over when the user tabs.
  const std::vector<Control*>& TabOrder() const { return tabOrder_; }
  // Puts these controls first in the tab order, in this order; the others follow as they were.
  void setTabOrder(const std::vector<Control*>& first);
  // Puts these controls last in the tab order, in this order.
  void setTabOrderLast(const std::vector<Control*>& last);
  Control* Find(const std::string& name, int index = -1) const;
  std::vector<Menu*> TopMenus() const;
  Control* ActiveControl() const { return active_; }

protected:
  // The window's own handlers.
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    (void)unloadMode;
  }
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
  virtual void Form_MouseUp(int button, int shift, int x, int y) {
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
  }

public:
  // Reasons for unloading, as QueryUnload receives them.
  enum UnloadModes { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

  // Called by the application; not for the program's own code.
  bool runUnloadHandlers(int unloadMode);
  void markUnloaded();

private:
  friend class Control;
  void addControl(Control& control);
  void removeControl(Control& control);
  void moveInTabOrder(Control& control, int index);
  void setActive(Control* control) { active_ = control; }
  void changed();

  Application& app_;
  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  bool visible_ = false;
  bool modal_ = false;
  Form* owner_ = nullptr;
  int windowState_ = vbNormal;
  int mousePointer_ = 0;
  bool enabled_ = true;
  int startUpPosition_ = vbStartUpWindowsDefault;
  int borderStyle_ = vbSizable;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool keyPreview_ = false;
  bool loaded_ = false;
  bool loading_ = false;
  SystemMenu sysMenu_;
  std::vector<Control*> controls_;
  std::vector<Control*> tabOrder_;
  Control* active_ = nullptr;
};

} // namespace ui
