#include "gui/adapter.h"

#include <QLabel>
#include <QPixmap>

#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// Images and picture boxes (which also hold controls); clicks come through the event filter.
struct ImageAdapter : AdapterFor<ui::Image, QLabel> {
  QLabel* make(const Wiring& wiring, ui::Image& model, Item&) const override {
    auto* picture = new QLabel(wiring.holder());
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (model.kind() == ui::Kind::PictureBox) picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return picture;
  }
  void show(const Wiring&, ui::Image& model, QLabel* label, Item& item) const override {
    if (model.Picture() != item.picture) {
      item.picture = model.Picture();
      item.pixmap = item.picture.empty() ? QPixmap() : QPixmap(hostFile(item.picture));
      if (item.pixmap.isNull()) label->clear();
      else label->setPixmap(item.pixmap);
    }
    label->setScaledContents(model.Stretch());
  }
  // An image that does not stretch takes the size of its picture.
  QSize size(ui::Control& control, const Item& item, QSize given) const override {
    if (control.kind() == ui::Kind::Image && !item.pixmap.isNull() && !static_cast<ui::Image&>(control).Stretch())
      return item.pixmap.size();
    return given;
  }
};

} // namespace

const QtHost::Adapter& imageAdapter() {
  static const ImageAdapter adapter;
  return adapter;
}

} // namespace gui
