#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Album.hpp"
#include "platform/Color.hpp"
#include "platform/Handle.hpp"
#include "services/UIServiceWindow.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
class UIRect;
}  // namespace engine

// The album window: the saved pictures as thumbnails in a scrolling grid, newest first; a tap
// opens one full size (a tap on it, or the back key, returns to the grid).
//
// The grid keeps a few cells only, enough to fill the view, and moves them to the rows in sight
// as the player scrolls, so a frame costs the same with 3 pictures or 3,000. A picture's
// thumbnail is made once and kept beside the album: one at a time, the ones in sight first, on a
// worker thread (reading a screen-sized picture takes longer than a frame); a cell shows a plain
// card until its thumbnail is there.
class UIAlbumView : public UIServiceWindow {
 public:
  struct Cell {
    engine::Handle<engine::UIRect> rect;
    engine::Handle<engine::Image> thumb;
    engine::Handle<engine::Label> caption;
  };

  static inline engine::InstanceSlot<UIAlbumView> Instance;

  // Set in the scene.
  // The scrolling area; its content is anchored to the viewport's top and grows downwards.
  engine::Handle<engine::UIRect> viewport;
  engine::Handle<engine::UIRect> content;
  // The reusable cells, `columns` to a row.
  std::vector<Cell> cells;
  int columns = 3;
  // Distance between cell centres, and the margin above the first row.
  glm::vec2 pitch{340.0f, 580.0f};
  float topMargin = 30.0f;
  // Shown when there is no picture.
  engine::Handle<engine::GameObject> emptyNote;
  engine::Handle<engine::Label> countText;
  // The full-size view over the grid.
  engine::Handle<engine::GameObject> fullView;
  engine::Handle<engine::Image> fullPicture;
  engine::Handle<engine::Label> fullCaption;
  // The colour a cell shows while its thumbnail is being made, and for a picture that cannot be.
  engine::Color waitingColor{0.93f, 0.88f, 0.96f, 1.0f};

  const std::vector<engine::Album::Picture>& Pictures() const { return pictures_; }
  // The picture shown in cell `cell`, or -1 for a cell with none.
  int PictureInCell(size_t cell) const;
  void OnCellClicked(size_t cell);
  void OpenPicture(int index);
  void ClosePicture();
  bool IsPictureOpen() const;
  int OpenPictureIndex() const { return openPicture_; }

  // Some picture of the open album still waits for its thumbnail (or one is being made).
  bool IsMakingThumbnails() const;

  void CloseFromBackKey() override;
  // "3 May 2024, 14:02" from an album name; empty for other names.
  static std::string TakenAt(const std::string& name);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnOpened() override;
  void OnClosed() override;

 private:
  void LayOutCells();
  void MakeOneThumbnail();

  std::vector<engine::Album::Picture> pictures_;
  // Per picture: its thumbnail file once made, and whether making it failed.
  std::vector<std::string> thumbs_;
  std::vector<bool> broken_;
  std::vector<int> cellPicture_;
  struct ThumbnailJob;
  std::shared_ptr<ThumbnailJob> job_;
  int firstRow_ = -1;
  int openPicture_ = -1;
};
