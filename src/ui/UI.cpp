#include "ui/UI.hpp"

#include <memory>
#include <utility>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/Tween.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"
#include "ui/UIPage.hpp"

void UI::OnCreate() {
  Instance.Offer(this);
  if (!UICanvas) engine::Log::Write("UI on " + gameObject().name + ": no canvas set; pages are made at the root");
  // The game starts on its first page with nothing over it.
  if (auto* panel = iLoadingPanel.Get()) panel->gameObject().SetActive(false);

  if (engine::GameObject* page = currentActivePage.Get()) {
    page->SetActive(true);
    return;
  }
  if (!menuTemplate) {
    engine::Log::Write("UI on " + gameObject().name + ": no menu template set; starting without a page");
    return;
  }
  ShowNewPage(menuTemplate);
}

void UI::OnStart() {
  if (engine::GameObject* page = currentActivePage.Get()) {
    if (!page->GetComponent<UIPage>()) page->AddComponent<UIPage>();
  }
}

void UI::Show(const engine::Template& UIPageTemplate, bool isToDestroy, bool isToShowLoadingPanel) {
  (void)isToShowLoadingPanel;
  Request request{UIPageTemplate, isToDestroy};
  if (changing_) {
    // Two changes at once would ask one page twice to close and leave two pages behind.
    queued_ = std::move(request);
    return;
  }
  BeginChange(std::move(request));
}

engine::Transform* UI::CanvasTransform() const {
  engine::Canvas* canvas = UICanvas.Get();
  return canvas ? &canvas->transform() : nullptr;
}

float UI::PanelAlpha() const {
  const engine::Image* panel = iLoadingPanel.Get();
  return panel ? panel->color.a : panelAlpha_;
}

void UI::SetPanelAlpha(float alpha) {
  panelAlpha_ = alpha;
  if (auto* panel = iLoadingPanel.Get()) panel->color.a = alpha;
}

void UI::BeginChange(Request request) {
  changing_ = true;
  // The new page's art is made while the panel fades in, so the page shows without a wait.
  // So are the tools of the step it may lead to. The panel itself comes first: it is not kept
  // made between changes, and it is needed a few frames into its fade. A rough copy of it,
  // made in moments, stands in meanwhile (on a first start the whole one takes longer).
  if (engine::RenderSystem* renders = engine::RenderSystem::Current()) {
    if (auto* panel = iLoadingPanel.Get()) {
      renders->Prepare(panel->gameObject(), true, kRoughPanelDetail);
      renders->Prepare(panel->gameObject());
    }
    renders->Prepare(request.page, CanvasTransform());
    renders->PrepareComing(scene());
  }
  if (auto* panel = iLoadingPanel.Get()) {
    engine::GameObject& panelObject = panel->gameObject();
    panelObject.SetActive(true);
    // Last child of the canvas, so it draws above every page.
    if (engine::Transform* canvas = CanvasTransform()) {
      panelObject.transform().SetParent(nullptr);
      panelObject.transform().SetParent(canvas);
      panelObject.transform().SetSiblingIndex(canvas->ChildCount() - 1);
    }
  }
  SetPanelAlpha(0.0f);
  engine::Handle<UI> self(this);
  engine()
      .tweens()
      .To(this, [this] { return PanelAlpha(); }, [this](float a) { SetPanelAlpha(a); }, 1.0f, kFadeSeconds)
      .OnComplete([self, request = std::move(request)] {
        if (UI* ui = self.Get()) ui->CloseCurrentPage(request);
      });
}

void UI::CloseCurrentPage(Request request) {
  engine::GameObject* page = currentActivePage.Get();
  if (!page || page->IsDestroyRequested()) {
    // Nothing to close; showing the new page is better than leaving the panel up for good.
    engine::Log::Write("UI: no current page to close; showing " + request.page.name);
    ShowNewPage(request.page);
    FadeOut();
    return;
  }
  engine::Log::Debug(page->name);
  UIPage* pageComponent = page->GetComponent<UIPage>();
  if (!pageComponent) pageComponent = &page->AddComponent<UIPage>();

  engine::Handle<UI> self(this);
  engine::Handle<engine::GameObject> oldPage(page);
  auto answered = std::make_shared<bool>(false);
  pageComponent->Hide([self, oldPage, answered, request](bool) {
    // The page protocol promises one answer; a page with several answering components must not
    // make two new pages.
    if (*answered) return;
    *answered = true;
    UI* ui = self.Get();
    if (!ui) return;
    if (request.isToDestroy) {
      if (engine::GameObject* old = oldPage.Get()) ui->scene().Destroy(*old);
    }
    ui->ShowNewPage(request.page);
    ui->FadeOut();
  });
}

void UI::ShowNewPage(const engine::Template& page) {
  if (!page) {
    engine::Log::Write("UI: page template \"" + page.name + "\" has no recipe; no page made");
    currentActivePage.Reset();
    return;
  }
  engine::GameObject& copy = scene().Instantiate(page, CanvasTransform());
  // The copy's root already carries the template's scale and rotation; the page fills the area
  // its anchors give it and sits at the canvas origin.
  if (auto* rect = copy.GetComponent<engine::UIRect>()) rect->SetOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
  copy.transform().SetLocalPosition(glm::vec3(0.0f));
  if (!copy.GetComponent<UIPage>()) copy.AddComponent<UIPage>();
  copy.name = page.name;
  currentActivePage = engine::Handle<engine::GameObject>(&copy);
  copy.SetActive(true);
}

void UI::FadeOut() {
  engine::Handle<UI> self(this);
  engine()
      .tweens()
      .To(this, [this] { return PanelAlpha(); }, [this](float a) { SetPanelAlpha(a); }, 0.0f, kFadeSeconds)
      .OnComplete([self] {
        UI* ui = self.Get();
        if (!ui) return;
        if (auto* panel = ui->iLoadingPanel.Get()) panel->gameObject().SetActive(false);
        ui->changing_ = false;
        if (ui->queued_) {
          Request next = std::move(*ui->queued_);
          ui->queued_.reset();
          ui->BeginChange(std::move(next));
        }
      });
}
