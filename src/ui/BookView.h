#pragma once
// A book of the full-screen layer (the buff book, the achievement book): a list of
// every row of a table, with a close button "ButtonX" that closes the layer.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RecyclingScrollList.h"

class BookView : public engine::Component {
 public:
  // Binds "ButtonX" to Close and takes the list.
  void Awake() override;
  // Closes the full-screen layer.
  void Close();

  engine::Handle<engine::ui::RecyclingScrollList> scrollView;

 protected:
  void CountList(int count);
};
