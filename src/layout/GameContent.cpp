#include "layout/GameContent.hpp"

#include "platform/AppInfo.hpp"
#include "platform/Assets.hpp"
#include "platform/Fonts.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "services/SoundRecipes.hpp"

namespace {

// Builds made from a source tree may find their art there; packaged builds never look.
#ifdef NAIL_SOURCE_ASSET_DIR
constexpr const char* kSourceTree = NAIL_SOURCE_ASSET_DIR;
#else
constexpr const char* kSourceTree = "";
#endif

void RegisterSkinTones(engine::SpriteLibrary& sprites) {
  // The placeholder colours of the skin sprites and their replacements (assets/README.md).
  sprites.RegisterVariant(GameContent::kSkinBrown,
                          {{"#F6CFB5", "#C98D66"}, {"#D9A282", "#95603F"}, {"#FBE3D3", "#DDAA87"}});
  sprites.RegisterVariant(GameContent::kSkinDark,
                          {{"#F6CFB5", "#7E4F36"}, {"#D9A282", "#553221"}, {"#FBE3D3", "#9C6A4D"}});
}

}  // namespace

const char* GameContent::Version() { return NAIL_VERSION; }

bool GameContent::Register(std::string& error) {
  static bool registered = false;
  static std::string registerError;
  if (registered) {
    error = registerError;
    return registerError.empty();
  }
  registered = true;
  engine::AppInfo::Register({"nail-salon-studio", "nail-salon", "Nail salon", Version()});

  engine::AssetSearch search;
  search.environmentVariable = kAssetsVariable;
  search.besideExecutable = "../share/nail-salon";
  search.sourceTree = kSourceTree;
  search.probe = "sprites/hand.svg";
  engine::Assets::Locate(search, registerError);

  engine::SpriteLibrary& sprites = engine::SpriteLibrary::Instance();
  sprites.SetSearchDirs({engine::Assets::Path("sprites")});
  RegisterSkinTones(sprites);
  // The installed game carries its own Comfortaa (copied from the system's font package when it
  // is built); from a source tree it comes from fontconfig.
  engine::RegisterFontFaces({{"Comfortaa", "fonts/Comfortaa-Regular.ttf", "fonts/Comfortaa-Bold.ttf", "fonts-comfortaa"},
                             {"DejaVu Sans", "", "", "fonts-dejavu-core"}});
  SoundRecipes::Register(engine::ClipLibrary::Shared());
  error = registerError;
  return registerError.empty();
}

void GameContent::PrepareLaunchSounds() { engine::ClipLibrary::Shared().PrepareInBackground({SoundRecipes::kMenuMusic}); }
