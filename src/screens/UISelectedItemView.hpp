#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

namespace engine {
class Image;
}

// Shows the item last selected in one shop strip (the salon pet on the menu), looked up through
// the purchase manager's item pictures when the page starts.
class UISelectedItemView : public engine::Component {
 public:
  // Set in the scene.
  std::string key;
  std::string defaultItem;
  std::string path;
  engine::Handle<engine::Image> image;

  void Refresh();

 protected:
  void OnStart() override { Refresh(); }
};
