/*
 * Fills a scrolling grid of album pictures from a small set of reused cells and makes missing
 * thumbnails in the background. OnOpened reads the album and resets the state; after that each
 * OnUpdate, while the window is open, limits the scroll, lays out the cells and moves the
 * thumbnail work on. pictures_, thumbs_ and broken_ share one index and must keep the same length,
 * while cellPicture_ maps a cell to such an index, or to -1. An empty entry in thumbs_ means the
 * picture still waits, unless broken_ marks it as failed.
 */
#include "services/UIAlbumView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/BackgroundTask.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIRect.hpp"

void UIAlbumView::OnCreate() {
  UIServiceWindow::OnCreate();
  Instance.Offer(this);
  if (engine::GameObject* full = fullView.Get()) full->SetActive(false);
}

// Rebuilds the name's time stamp into the form FormatMoment reads. Digits are taken from positions
// 0 to 7 and 9 to 14, and position 8 is skipped as a separator, so 20240503-140207 becomes
// "2024-05-03 14:02:07" and is shown as "3 May 2024, 14:02".
std::string UIAlbumView::TakenAt(const std::string& name) {
  const auto key = engine::Album::ParseName(name);
  if (!key) return "";
  const std::string& t = key->first;
  return FormatMoment(t.substr(0, 4) + "-" + t.substr(4, 2) + "-" + t.substr(6, 2) + " " + t.substr(9, 2) + ":" +
                      t.substr(11, 2) + ":" + t.substr(13, 2));
}

void UIAlbumView::OnOpened() {
  pictures_ = engine::Album::List();
  thumbs_.assign(pictures_.size(), std::string());
  broken_.assign(pictures_.size(), false);
  // Thumbnails already on the disk are picked up here; an entry left empty is what
  // MakeOneThumbnail later looks for.
  for (size_t i = 0; i < pictures_.size(); ++i) {
    if (auto thumb = engine::Album::Thumbnail(pictures_[i])) thumbs_[i] = thumb->string();
  }
  cellPicture_.assign(cells.size(), -1);
  if (engine::UIRect* c = content.Get()) {
    // Rounds up so that a part-filled last row counts: 7 pictures in 3 columns give (7 + 2) / 3 =
    // 3 rows, and with the default sizes a content height of 60 + 3 * 580 = 1800.
    const int rows = (static_cast<int>(pictures_.size()) + columns - 1) / std::max(columns, 1);
    c->sizeDelta.y = topMargin * 2.0f + static_cast<float>(rows) * pitch.y;
    c->anchoredPosition = {0.0f, 0.0f};
  }
  if (engine::GameObject* note = emptyNote.Get()) note->SetActive(pictures_.empty());
  if (engine::Label* count = countText.Get()) {
    count->text = pictures_.size() == 1 ? "1 picture" : std::to_string(pictures_.size()) + " pictures";
  }
  ClosePicture();
  // No real first row is negative, so -1 makes the next LayOutCells treat the grid as moved and
  // refill each shown cell.
  firstRow_ = -1;
  LayOutCells();
}

void UIAlbumView::OnClosed() {
  ClosePicture();
  // A thumbnail being made is finished by its worker and found on the disk next time.
  job_.reset();
  // The list is read again at the next opening: pictures may be added in between.
  pictures_.clear();
  // Cleared together with pictures_, because the three lists are indexed alike.
  thumbs_.clear();
  broken_.clear();
}

int UIAlbumView::PictureInCell(size_t cell) const { return cell < cellPicture_.size() ? cellPicture_[cell] : -1; }

void UIAlbumView::OnUpdate() {
  if (!IsOpen()) return;
  engine::UIRect* c = content.Get();
  engine::UIRect* v = viewport.Get();
  if (c && v) {
    // The scroll view moves freely; the album stops at its first and last rows.
    const float most = std::max(0.0f, c->sizeDelta.y - v->Size().y);
    // Content 1800 high in a viewport 1500 high may scroll from 0 to 300; content shorter than the
    // viewport stays at 0.
    const float y = std::clamp(c->anchoredPosition.y, 0.0f, most);
    if (y != c->anchoredPosition.y || c->anchoredPosition.x != 0.0f) c->anchoredPosition = {0.0f, y};
  }
  // Laid out before the thumbnail step, which reads cellPicture_ to learn which pictures are in
  // sight.
  LayOutCells();
  MakeOneThumbnail();
}

void UIAlbumView::LayOutCells() {
  const float scrolled = content ? content->anchoredPosition.y : 0.0f;
  // Scrolled by 700 with the default sizes, (700 - 30) / 580 is about 1.16, so row 1 is the first.
  // Near the top the quotient is negative and is raised to 0.
  const int firstRow = std::max(0, static_cast<int>(std::floor((scrolled - topMargin) / pitch.y)));
  const bool moved = firstRow != firstRow_;
  firstRow_ = firstRow;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    engine::UIRect* rect = cell.rect.Get();
    if (!rect) continue;
    // With 3 columns and first row 2, cell 4 lands in row 3, column 1 and shows picture 10.
    const int row = firstRow + static_cast<int>(i) / columns;
    const int column = static_cast<int>(i) % columns;
    const int index = row * columns + column;
    const bool shown = index < static_cast<int>(pictures_.size());
    if (rect->gameObject().ActiveSelf() != shown) rect->gameObject().SetActive(shown);
    if (!shown) {
      cellPicture_[i] = -1;
      continue;
    }
    // A cell is left alone only if the grid has not moved and it already shows this picture with
    // its current thumbnail file. Comparing the file lets a thumbnail that arrived later still
    // reach the cell.
    if (!moved && cellPicture_[i] == index && cell.thumb && cell.thumb->sprite.file == thumbs_[static_cast<size_t>(index)]) {
      continue;
    }
    cellPicture_[i] = index;
    // Columns are centred on x = 0: three of them sit at -340, 0 and 340. Since y grows upwards
    // and the rows go down, row 0 is centred at -(30 + 290) = -320 and row 1 at -900.
    rect->anchoredPosition = {(static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * pitch.x,
                              -(topMargin + (static_cast<float>(row) + 0.5f) * pitch.y)};
    const std::string& thumb = thumbs_[static_cast<size_t>(index)];
    if (engine::Image* image = cell.thumb.Get()) {
      image->sprite = thumb.empty() ? engine::Sprite{} : engine::Sprite{thumb};
      image->color = thumb.empty() ? waitingColor : engine::kWhite;
    }
    if (engine::Label* caption = cell.caption.Get()) caption->text = TakenAt(pictures_[static_cast<size_t>(index)].name);
  }
}

// One thumbnail being made. The index and picture are set before the task starts; the worker
// writes `made` and `error`, which may be read only after the task reports Done.
struct UIAlbumView::ThumbnailJob {
  int index = -1;
  engine::Album::Picture picture;
  bool made = false;
  std::string error;
  std::shared_ptr<engine::BackgroundTask> task;
};

// Collects the finished job, if there is one, then starts the next in the same call. job_ holds
// the single running job, so a call made while it is still working returns at once.
void UIAlbumView::MakeOneThumbnail() {
  if (job_) {
    if (!job_->task->Done()) return;
    const std::shared_ptr<ThumbnailJob> job = std::move(job_);
    job_.reset();
    const auto at = static_cast<size_t>(job->index);
    // The list may have been read again meanwhile: the result counts only for the same picture.
    if (at < pictures_.size() && pictures_[at].file == job->picture.file) {
      if (job->made) {
        if (auto thumb = engine::Album::Thumbnail(pictures_[at])) thumbs_[at] = thumb->string();
      } else {
        // Keeps a failed picture from being chosen again in every frame; the mark lasts until the
        // list is next read.
        broken_[at] = true;
        engine::Log::Write("Album: " + job->error);
      }
      // The layout has already run in this frame, so the cell showing this picture is updated
      // directly. The loop does not run when no thumbnail file was found.
      for (size_t i = 0; i < cells.size() && !thumbs_[at].empty(); ++i) {
        if (cellPicture_[i] != job->index) continue;
        if (engine::Image* image = cells[i].thumb.Get()) {
          image->sprite = engine::Sprite{thumbs_[at]};
          image->color = engine::kWhite;
        }
      }
    }
  }
  // The pictures in sight first, then the rest in album order.
  int next = -1;
  // cellPicture_ can hold -1 for hidden cells, so the index is checked before it is used.
  for (int index : cellPicture_) {
    if (index >= 0 && thumbs_[static_cast<size_t>(index)].empty() && !broken_[static_cast<size_t>(index)]) {
      next = index;
      break;
    }
  }
  for (size_t i = 0; next < 0 && i < pictures_.size(); ++i) {
    if (thumbs_[i].empty() && !broken_[i]) next = static_cast<int>(i);
  }
  if (next < 0) return;
  auto job = std::make_shared<ThumbnailJob>();
  job->index = next;
  job->picture = pictures_[static_cast<size_t>(next)];
  ThumbnailJob* work = job.get();
  // The worker keeps the job alive (the window may close meanwhile); the job is read back only
  // once its task is done.
  job->task = engine::BackgroundTask::Start(
      [keep = job, work] { work->made = engine::Album::MakeThumbnail(work->picture, work->error); });
  job_ = std::move(job);
}

void UIAlbumView::OnCellClicked(size_t cell) {
  const int index = PictureInCell(cell);
  if (index < 0) return;
  PlayButtonSound();
  OpenPicture(index);
}

void UIAlbumView::OpenPicture(int index) {
  // Also turns away clicks after closing: the cells keep their old indexes then, but pictures_ is
  // empty.
  if (index < 0 || index >= static_cast<int>(pictures_.size())) return;
  const engine::Album::Picture& picture = pictures_[static_cast<size_t>(index)];
  openPicture_ = index;
  if (engine::Image* image = fullPicture.Get()) {
    image->sprite = engine::Sprite{picture.file.string()};
    image->preserveAspect = true;
  }
  if (engine::Label* caption = fullCaption.Get()) {
    std::string text = TakenAt(picture.name);
    for (const auto& [keyword, value] : engine::Album::Texts(picture)) {
      // Each description goes on a line of its own, without a leading line break when the name
      // gave no date.
      if (keyword == "Description") text += (text.empty() ? "" : "\n") + value;
    }
    caption->text = text;
  }
  if (engine::GameObject* full = fullView.Get()) full->SetActive(true);
}

void UIAlbumView::ClosePicture() {
  openPicture_ = -1;
  if (engine::GameObject* full = fullView.Get()) full->SetActive(false);
  if (engine::Image* image = fullPicture.Get()) image->sprite = engine::Sprite{};
}

// Failed pictures do not count as waiting, so this becomes false even if some thumbnails could not
// be made.
bool UIAlbumView::IsMakingThumbnails() const {
  if (job_) return true;
  for (size_t i = 0; i < pictures_.size(); ++i) {
    if (thumbs_[i].empty() && !broken_[i]) return true;
  }
  return false;
}

bool UIAlbumView::IsPictureOpen() const { return openPicture_ >= 0; }

// Steps back one level at a time: an open picture returns to the grid, and only the next press
// closes the window.
void UIAlbumView::CloseFromBackKey() {
  if (IsPictureOpen()) {
    ClosePicture();
    return;
  }
  Close();
}
