#include "ui/UIPage.hpp"

#include <vector>

#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "ui/UIDisabling.hpp"

void UIPage::Hide(std::function<void(bool)> isFinished) {
  // Collected first: a page answering at once may have the manager destroy or change this object.
  std::vector<engine::Handle<engine::Component>> receivers;
  for (const auto& c : gameObject().Components()) {
    if (dynamic_cast<UIDisabling*>(c.get())) receivers.emplace_back(c.get());
  }
  if (receivers.empty()) {
    engine::Log::Write("Page " + gameObject().name + " has no component that answers a close request");
    return;
  }
  for (auto& r : receivers) {
    if (auto* page = dynamic_cast<UIDisabling*>(r.Get())) page->OnUIDisabling(isFinished);
  }
}
