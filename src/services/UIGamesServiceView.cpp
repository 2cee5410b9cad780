/*
 * Fills the leaderboard and achievement windows when they open. The shared OnOpened hides the
 * rows, lets the derived Fill show those it needs, and then asks for the connection state, whose
 * answer arrives through a callback.
 */
#include "services/UIGamesServiceView.hpp"

#include "platform/GameObject.hpp"
#include "platform/GamesService.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "services/CNetwork.hpp"
#include "services/SocialService.hpp"
#include "util/CMath.hpp"

namespace {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.Get()) l->text = text;
}

}  // namespace

void UIGamesServiceView::OnOpened() {
  // Fill only switches rows on, so rows left from a longer earlier list must be hidden first.
  for (UIServiceRow& row : rows) {
    if (engine::GameObject* root = row.root.Get()) root->SetActive(false);
  }
  Fill();
  // Written before the check is started, so that the answer replaces this text and not the other
  // way round.
  SetText(statusText, "Checking the connection...");
  // The view may be gone when the answer comes; the handle then yields null and the callback does
  // nothing.
  engine::Handle<UIGamesServiceView> self(this);
  CNetwork::CheckInternet(*this, [self](bool online) {
    UIGamesServiceView* view = self.Get();
    if (!view) return;
    SetText(view->statusText, online ? "Online" : "Offline: everything is kept on this device");
  });
}

void UILeaderboardView::OnCreate() {
  UIGamesServiceView::OnCreate();
  Instance.Offer(this);
}

void UILeaderboardView::Fill() {
  SocialService* social = SocialService::Instance.Get();
  const std::vector<engine::GamesService::Score> scores =
      social ? engine::GamesService::Scores(social->leaderboardId) : std::vector<engine::GamesService::Score>{};
  // Stops at the shorter of the two lists: scores beyond the last row are not shown, and spare
  // rows stay hidden. Ranks are counted from 1 in the order the service returns.
  for (size_t i = 0; i < rows.size() && i < scores.size(); ++i) {
    UIServiceRow& row = rows[i];
    if (engine::GameObject* root = row.root.Get()) root->SetActive(true);
    SetText(row.medalText, CMath::GetIndexPostFix(static_cast<int>(i) + 1));
    SetText(row.text, CMath::FormatNumberWithK(static_cast<double>(scores[i].score)) + " points");
    SetText(row.detail, FormatMoment(scores[i].date));
  }
  if (engine::GameObject* note = emptyNote.Get()) note->SetActive(scores.empty());
}

void UIAchievementsView::OnCreate() {
  UIGamesServiceView::OnCreate();
  Instance.Offer(this);
}

void UIAchievementsView::Fill() {
  SocialService* social = SocialService::Instance.Get();
  size_t i = 0;
  if (social) {
    for (const auto& [score, id] : social->ACHIEVEMENT_IDS) {
      // Achievements that find no row left are skipped.
      if (i >= rows.size()) break;
      UIServiceRow& row = rows[i++];
      if (engine::GameObject* root = row.root.Get()) root->SetActive(true);
      const auto reached = engine::GamesService::ReachedAt(id);
      if (engine::Image* medal = row.medal.Get()) medal->sprite = reached ? reachedSprite : lockedSprite;
      SetText(row.medalText, "");
      SetText(row.text, "Score " + CMath::FormatNumberWithK(score));
      if (!reached) {
        SetText(row.detail, "Reach a score of " + CMath::FormatNumberWithK(score));
      } else {
        // An achievement can be reached without a recorded moment, which shows as plain "Reached".
        SetText(row.detail, reached->empty() ? "Reached" : "Reached " + FormatMoment(*reached));
      }
    }
  }
  // i counts the rows filled, so the note also appears when there is no social service.
  if (engine::GameObject* note = emptyNote.Get()) note->SetActive(i == 0);
}
