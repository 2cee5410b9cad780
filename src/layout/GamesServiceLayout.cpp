/*
 * Builds the leaderboard and achievements windows from one shared template. Each window gets its
 * frame from ServicesLayout, a fixed number of hidden rows, a status line and a hidden note for
 * the empty case. The rows and labels are stored in the window's view, and the two windows differ
 * in title, ribbon, row count, spacing and whether a row has a medal.
 */
#include "layout/GamesServiceLayout.hpp"

#include <string>

#include "layout/ServicesLayout.hpp"
#include "layout/UIKit.hpp"
#include "platform/GamesService.hpp"
#include "platform/Scene.hpp"
#include "services/UIGamesServiceView.hpp"

namespace {

// Anchors are fractions of the parent with y counted upwards, so offsets down from the top edge
// are negative.
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTopLeft{0.0f, 1.0f};
// ui_list_row.svg: 940 x 150; medallion at (80, 71), text from x 150 at y 71, deep lilac.
const glm::vec2 kRowSize{940.0f, 150.0f};
const engine::Color kRowText = engine::ColorFromHex(0x4B3478u);

// Makes one row with blank texts and returns pointers to its parts. The row starts hidden.
UIServiceRow BuildRow(engine::GameObject& parent, int index, float y, bool withMedal) {
  engine::Image& back = UIKit::Picture(parent, "Row" + std::to_string(index + 1), "ui_list_row.svg", kTop, {0.0f, y}, kRowSize);
  engine::GameObject& row = back.gameObject();
  UIServiceRow parts;
  parts.root = &row;
  // Made before the rank text, which shares its centre and so lies over it. Without a medal the
  // field keeps its initial value.
  if (withMedal) parts.medal = &UIKit::Picture(row, "Medal", "ui_trophy_locked.svg", kTopLeft, {80.0f, -71.0f}, {96.0f, 96.0f});
  parts.medalText = &UIKit::Text(row, "Rank", "", 38.0f, kRowText, kTopLeft, {80.0f, -71.0f}, {130.0f, 60.0f});
  // The offset is to the text's centre: 525 less half of 750 puts its left edge at 150, where the
  // art leaves room for text. The detail line below works the same way.
  parts.text = &UIKit::Text(row, "Text", "", 46.0f, kRowText, kTopLeft, {525.0f, -50.0f}, {750.0f, 60.0f});
  parts.text->align = engine::TextAlign::Left;
  parts.detail = &UIKit::Text(row, "Detail", "", 30.0f, kRowText, kTopLeft, {525.0f, -100.0f}, {750.0f, 44.0f});
  parts.detail->align = engine::TextAlign::Left;
  parts.detail->bold = false;
  row.SetActive(false);
  return parts;
}

// View can be any component with rows, statusText and emptyNote that ServicesLayout::Window
// accepts.
template <class View>
View& BuildWindow(engine::Scene& s, const char* name, const char* title, const char* ribbon, int rows, float pitch,
                  bool withMedal, const char* emptyText) {
  engine::GameObject& root = s.CreateObject(name);
  auto& view = root.AddComponent<View>();
  ServicesLayout::WindowParts parts = ServicesLayout::Window(s, view, title, ribbon);
  engine::GameObject& canvasObject = *parts.canvasObject;
  // Rows run downwards from -380: with a pitch of 148 the first three stand at -380, -528 and
  // -676. The order of view.rows is the order on screen.
  for (int i = 0; i < rows; ++i) view.rows.push_back(BuildRow(canvasObject, i, -380.0f - static_cast<float>(i) * pitch, withMedal));
  view.statusText = &UIKit::Text(canvasObject, "Status", "", 34.0f, UIKit::kPlum, {0.5f, 0.0f}, {0.0f, 80.0f}, {960.0f, 60.0f});
  view.statusText->bold = false;
  engine::GameObject& empty = UIKit::Text(canvasObject, "Empty", emptyText, 46.0f, UIKit::kPlum, kCentre, {0.0f, 0.0f},
                                          {860.0f, 300.0f})
                                  .gameObject();
  empty.SetActive(false);
  view.emptyNote = &empty;
  return view;
}

}  // namespace

void GamesServiceLayout::Build(engine::Scene& s) {
  // One row for each score the games service keeps, so a full list fits.
  BuildWindow<UILeaderboardView>(s, kLeaderboardWindow, "LEADERBOARD", "ui_ribbon_mint.svg",
                                 engine::GamesService::kKeptScores, 148.0f, false,
                                 "No scores yet.\nYour best scores are kept here.");
  auto& achievements = BuildWindow<UIAchievementsView>(s, kAchievementsWindow, "ACHIEVEMENTS", "ui_ribbon.svg", 7, 190.0f,
                                                       true, "");
  achievements.reachedSprite = engine::Sprite{"ui_trophy.svg"};
  achievements.lockedSprite = engine::Sprite{"ui_trophy_locked.svg"};
}
