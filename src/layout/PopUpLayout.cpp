#include "layout/PopUpLayout.hpp"

#include <string>

#include "layout/UIKit.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "ui/Navigation.hpp"
#include "ui/PopUp.hpp"
#include "ui/SaveNotice.hpp"

namespace {

const glm::vec2 kCentre{0.5f, 0.5f};

// A pill button of the message box with its caption; the box wires the click itself.
engine::Label& BoxButton(engine::GameObject& box, const char* name, const char* file, glm::vec2 offset,
                         engine::GameObject*& object) {
  engine::Button& button = UIKit::Press(box, name, file, kCentre, offset, {380.0f, 140.0f}, nullptr);
  object = &button.gameObject();
  // The label sits on the face, above the 10 px lip.
  return UIKit::Text(button.gameObject(), "Label", "", 56.0f, UIKit::LabelColourOn(file), kCentre, {0.0f, 5.0f},
                     {340.0f, 110.0f});
}

void BuildPopUp(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("PopUp");
  auto& popUp = root.AddComponent<PopUp>();
  engine::GameObject& canvasObject = s.CreateObject("PopUpCanvas", root);
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = PopUpLayout::kPopUpOrder;

  engine::UIRect& dimRect = UIKit::Fill(canvasObject, "Dim");
  auto& dim = dimRect.gameObject().AddComponent<engine::Image>();
  dim.sprite = engine::Sprite{"ui_white.svg"};
  // A deep plum veil; its alpha is faded to 0.7 while a message is open. It takes taps, so
  // nothing under an open message reacts.
  dim.color = {0.23f, 0.10f, 0.25f, 0.0f};

  // The card: 920 x 760 with a pink title band (y 0..200), the message (y 220..460) and two
  // buttons centred at (250, 590) and (670, 590), counted from its top-left corner.
  engine::Image& card = UIKit::Picture(canvasObject, "Box", "ui_message_box.svg", kCentre, {0.0f, 0.0f}, {920.0f, 760.0f});
  engine::GameObject& box = card.gameObject();
  UIKit::Text(box, "Title", "Nail Salon", 64.0f, UIKit::kOnBlush, kCentre, {0.0f, 280.0f}, {820.0f, 120.0f});
  engine::Label& details = UIKit::Text(box, "Details", "", 52.0f, UIKit::kOnCream, kCentre, {0.0f, 10.0f}, {820.0f, 220.0f});
  // Five stars over the message, for the rating prompt.
  engine::GameObject& stars = UIKit::Element(box, "Stars", kCentre, {0.0f, 128.0f}, {600.0f, 80.0f}).gameObject();
  for (int i = 0; i < 5; ++i) {
    UIKit::Picture(stars, "Star" + std::to_string(i), "ui_star.svg", kCentre, {(static_cast<float>(i) - 2.0f) * 95.0f, 0.0f},
                   {80.0f, 80.0f});
  }
  stars.SetActive(false);
  popUp.picture = &stars;

  engine::GameObject* submit = nullptr;
  engine::GameObject* cancel = nullptr;
  popUp.submitTextValue = &BoxButton(box, "Submit", "ui_button_yes.svg", {-210.0f, -210.0f}, submit);
  popUp.cancelTextValue = &BoxButton(box, "Cancel", "ui_button_no.svg", {210.0f, -210.0f}, cancel);
  popUp.canvas = &canvas;
  popUp.panel = &dim;
  popUp.popUpBox = &box;
  popUp.submit = submit;
  popUp.cancel = cancel;
  popUp.details = &details;
}

// A plum band along the top edge, above the round buttons, with room for two lines.
void BuildSaveNotice(engine::Scene& s) {
  engine::GameObject& canvasObject = s.CreateObject("NoticeCanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = PopUpLayout::kNoticeOrder;
  canvas.widestAspect = UIKit::kWidestAspect;
  auto& notice = canvasObject.AddComponent<SaveNotice>();
  engine::UIRect& band = UIKit::Element(canvasObject, "SaveNotice", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 100.0f});
  band.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  band.pivot = {0.5f, 1.0f};
  auto& backing = band.gameObject().AddComponent<engine::Image>();
  backing.sprite = engine::Sprite{"ui_white.svg"};
  backing.color = {0.34f, 0.16f, 0.33f, 0.9f};
  backing.raycastTarget = false;
  notice.message = &UIKit::Text(band.gameObject(), "Message", "", 32.0f, UIKit::kWhite, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 90.0f});
  band.gameObject().SetActive(false);
  notice.band = &band.gameObject();
}

void BuildNavigation(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("Navigation");
  auto& navigation = root.AddComponent<Navigation>();
  navigation.loadingTime = 0.6f;
  engine::GameObject& canvasObject = s.CreateObject("LoadingCanvas", root);
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = PopUpLayout::kLoadingOrder;
  engine::Image& panel = UIKit::CoverPicture(canvasObject, "Panel", "ui_loading_panel.svg", {1080.0f, 1920.0f});
  panel.raycastTarget = true;
  panel.color.a = 0.0f;
  canvasObject.SetActive(false);
  navigation.canvas = &canvas;
  navigation.panel = &panel;
}

}  // namespace

void PopUpLayout::Build(engine::Scene& s) {
  BuildPopUp(s);
  BuildSaveNotice(s);
  BuildNavigation(s);
}
