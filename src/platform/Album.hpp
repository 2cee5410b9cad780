#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/WallClock.hpp"

namespace engine {

// The player's album: the pictures the game shares, kept as PNG files in the folder "album" of
// the data directory. Names are made here, never taken from outside ("nail_salon_" + the local
// date and time as YYYYMMDD_HHMMSS, then "_2", "_3"... for more pictures in the same second), and
// files are only ever made new (never overwritten), so two shares in one second keep both
// pictures. A write that fails (a full disk, a folder that cannot be written) leaves no half
// picture behind and says why in a sentence a player can read.
//
// Each picture has a small copy for browsing, made once from it and kept in "album/thumbs".
// Save, List, MakeThumbnail and Texts touch only files and may run on a worker thread (one
// picture at a time); SetDataDirectory is for start-up.
class Album {
 public:
  static constexpr const char* kFolder = "album";
  static constexpr const char* kThumbFolder = "thumbs";
  // Thumbnails are this wide (or the picture's width, when smaller); the height keeps the aspect.
  static constexpr int kThumbWidth = 240;
  // Pictures one second can hold: "_2" … "_999".
  static constexpr int kMaxPerSecond = 999;

  struct Picture {
    std::filesystem::path file;
    // The file name without ".png".
    std::string name;
    int width = 0;
    int height = 0;
  };
  struct SaveResult {
    std::filesystem::path file;
    // Empty when the picture was saved; otherwise a sentence for the player.
    std::string error;
    bool Ok() const { return error.empty(); }
  };

  // The album lives in DIR/album; no directory (the default) means there is nowhere to save.
  static void SetDataDirectory(const std::filesystem::path& dir);
  // DIR/album, or empty without a data directory.
  static std::filesystem::path Directory();

  // Writes `png` as a new picture named for `when`. `texts` go into the file as PNG text chunks
  // (keyword, text), so a picture keeps the message it was shared with.
  static SaveResult Save(std::span<const std::uint8_t> png, const LocalDateTime& when,
                         const std::vector<std::pair<std::string, std::string>>& texts = {});

  // The pictures, newest first: the album's own PNG files (anything else in the folder, and
  // files that do not start like a PNG, are left out). Empty when there is no album yet.
  static std::vector<Picture> List();

  // The kept small copy of `picture`, when it has been made.
  static std::optional<std::filesystem::path> Thumbnail(const Picture& picture);
  // Makes the small copy (once: an existing one is kept). False, with `error`, when the picture
  // cannot be read or the copy cannot be written.
  static bool MakeThumbnail(const Picture& picture, std::string& error);
  // The texts saved into a picture's file.
  static std::vector<std::pair<std::string, std::string>> Texts(const Picture& picture);

  // "nail_salon_20240307_090512" for the first picture of that second, "..._2" for the next.
  static std::string NameFor(const LocalDateTime& when, int count);
  // The sort key of an album name: (date and time, count), or nothing for other names.
  static std::optional<std::pair<std::string, int>> ParseName(const std::string& name);
};

}  // namespace engine
