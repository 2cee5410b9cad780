#include "services/ShareAPI.hpp"

#include "platform/DeviceServices.hpp"
#include "platform/JavaBridge.hpp"

ShareResult ShareAPI::ShareImage(const std::string& title, const std::string& message, const Texture2D& texture) {
  ShareResult result;
  // The screen has no transparency: every pixel goes out opaque, as from a 24-bit texture.
  std::vector<std::uint8_t> rgb = texture.rgba;
  for (std::size_t i = 3; i < rgb.size(); i += 4) rgb[i] = 255;
  const std::vector<std::uint8_t> png = engine::EncodePng(rgb, texture.width, texture.height);
  if (png.empty()) {
    result.error = "Your picture was not saved: the screen could not be turned into a picture.";
    return result;
  }
  // Released when it goes out of scope, whatever the call did.
  engine::JavaClass share(kShareClass);
  const engine::JavaResult answer = share.CallStatic("shareImage", {title, message, engine::Base64Encode(png)});
  result.ok = answer.ok;
  result.where = answer.text;
  result.error = answer.error;
  return result;
}
