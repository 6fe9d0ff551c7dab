/*
 * Draws a book entry into the row's three child objects, and again when a row already bound is
 * enabled.
 */
#include "ui/BookRow.h"

#include <utility>

#include "platform/ui/Image.h"
#include "toolkit/Widgets.h"

void BookRow::OnEnable() {
  ListRow::OnEnable();
  // A row not bound yet has no entry to draw.
  if (IsBound()) updateItem();
}

void BookRow::Draw(const engine::Sprite* icon, std::string name, std::string desc, bool owned) {
  toolkit::SetSprite(Icon.get(), icon);
  if (auto* image = Icon ? Icon->GetComponent<engine::ui::Image>() : nullptr)
    image->color = {1, 1, 1, owned ? 1.0f : kDimmed};
  toolkit::SetText(Name.get(), std::move(name));
  toolkit::SetText(Desc.get(), std::move(desc));
}
