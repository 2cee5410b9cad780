#include "platform/backend/sdl/SdlRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include <SDL2/SDL_ttf.h>

#include "platform/FreeMemory.hpp"
#include "platform/Log.hpp"
#include "platform/WorldDrawable.hpp"
#include "platform/backend/sdl/FontLibrary.hpp"
#include "platform/backend/sdl/SpriteQuad.hpp"
#include "platform/backend/sdl/TextureTag.hpp"

namespace engine {
namespace {

SDL_Color ToSdl(const Color& c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr size_t kTextCacheSoftLimit = 256;
// Half a second of frames that change: each return costs about a millisecond of a spare core.
constexpr int kDrawnFramesBetweenReturns = 30;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer, [this] { Flush(); }), backBufferAge_(renderer) {
  // Mask multiply: keep the layer (premultiplied) scaled by the mask's alpha, or by its inverse.
  keepInside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                           SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  keepOutside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                            SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Layers hold premultiplied colour (normal blending into a transparent target produces it).
  premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  vertices_.reserve(4096);
  indices_.reserve(6144);
  quad_.reserve(16);
  quadIndices_.reserve(32);
  SDL_RendererInfo info{};
  void (*flush)() = nullptr;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && SDL_GL_GetCurrentContext()) {
    const std::string name = info.name;
    flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    if (name == "opengl") {
      detachTarget_ = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
    } else if (name == "opengles2") {
      detachTarget_ = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    }
  }
  RefreshOutputSize();
  if (flush) {
    // The window's memory is fresh: a clear sent to the driver at once has its threads take it
    // while the game sets up, rather than inside the first frame (about 6 ms of a start here).
    // Nothing is presented until the first frame, which draws the whole window.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
    flush();
  }
}

void SdlRenderer::DestroyTarget(SDL_Texture* target) {
  if (!target) return;
  if (detachTarget_) {
    constexpr unsigned kFramebuffer = 0x8D40, kColorAttachment0 = 0x8CE0, kTexture2D = 0x0DE1;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Binding the target binds the framebuffer object it is attached to (pending draws go first).
    if (SDL_SetRenderTarget(renderer_, target) == 0) detachTarget_(kFramebuffer, kColorAttachment0, kTexture2D, 0, 0);
    SDL_SetRenderTarget(renderer_, previous == target ? nullptr : previous);
    if (!SDL_GetRenderTarget(renderer_)) SDL_RenderSetViewport(renderer_, nullptr);
  }
  SDL_DestroyTexture(target);
}

SdlRenderer::~SdlRenderer() {
  // A run of one frame still tells the next start what to read ahead.
  if (rememberFirstFrame_) sprites_.RememberFirstFrame();
  ReleaseTargets();
  for (auto& [key, text] : texts_) {
    if (text.texture) SDL_DestroyTexture(text.texture);
  }
}

void SdlRenderer::ReleaseTargets() {
  Flush();
  for (auto& [id, layer] : layers_) {
    for (SDL_Texture* t : {layer.content, layer.result}) DestroyTarget(t);
  }
  layers_.clear();
  ReleaseMaskScratch();
  DestroyTarget(kept_);
  kept_ = nullptr;
  keptValid_ = false;
}

void SdlRenderer::RefreshOutputSize() {
  if (inLayer_) return;
  Flush();
  int w = 0, h = 0;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (target) SDL_SetRenderTarget(renderer_, nullptr);
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) output_ = {w, h};
  if (target) SDL_SetRenderTarget(renderer_, target);
  targetLeftTop_ = {0.0f, static_cast<float>(output_.y)};
}

void SdlRenderer::Invalidate() {
  wholeNext_ = true;
  presentedDamage_.clear();
  windowHoldsFrame_ = false;
  keptValid_ = false;
}

size_t SdlRenderer::TargetBytes() const {
  size_t bytes = kept_ ? static_cast<size_t>(keptSize_.x) * static_cast<size_t>(keptSize_.y) * 4u : 0u;
  for (const auto& [id, layer] : layers_) bytes += static_cast<size_t>(layer.capacity.x) * static_cast<size_t>(layer.capacity.y) * 8u;
  if (maskScratch_) bytes += static_cast<size_t>(scratchCapacity_.x) * static_cast<size_t>(scratchCapacity_.y) * 4u;
  return bytes;
}

void SdlRenderer::SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
  SDL_ScaleMode current = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == mode) return;
  // The GL backends apply a texture's filter at once, also to draws still queued.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, mode);
}

SdlRenderer::TargetMap SdlRenderer::MapToTarget(const glm::mat4& toScreen) const {
  // Screen y runs up, target rows run down from the target's top edge.
  return TargetMap{glm::vec2(toScreen[3][0] - targetLeftTop_.x, targetLeftTop_.y - toScreen[3][1]),
                   glm::vec2(toScreen[0][0], -toScreen[0][1]), glm::vec2(toScreen[1][0], -toScreen[1][1])};
}

void SdlRenderer::Emit(SDL_Texture* texture, ScreenFrame::Blend blend, const Layer* grew) {
  if (quad_.empty() || quadIndices_.empty()) return;
  if (inLayer_) {
    if (texture != batchTexture_) {
      Flush();
      batchTexture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), quad_.begin(), quad_.end());
    for (int i : quadIndices_) indices_.push_back(base + i);
    return;
  }
  ScreenFrame::Command c;
  c.texture = texture;
  c.content = TextureTag::Content(texture);
  c.blend = blend;
  if (grew) {
    c.grewFrom = grew->changedFrom;
    c.grewTexels = grew->changed;
  }
  if (!clips_.empty()) {
    c.clipped = true;
    c.clip = clips_.back();
  }
  glm::ivec2 textureSize(0);
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureSize.x, &textureSize.y);
  frames_[now_].Add(c, quad_.data(), static_cast<int>(quad_.size()), quadIndices_.data(), static_cast<int>(quadIndices_.size()),
                    output_, textureSize, texture ? TextureTag::Opaque(texture) : true);
}

void SdlRenderer::Flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  if (drawingInto_) MarkDirty(*drawingInto_);
  // Replays may have left a texture unblended or unfiltered; layer draws always blend and filter.
  if (batchTexture_) {
    SetScaleMode(batchTexture_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++stats_.geometryCalls;
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::MarkDirty(Layer& layer) const {
  if (vertices_.empty()) return;
  glm::vec2 lo(vertices_.front().position.x, vertices_.front().position.y), hi = lo;
  for (const SDL_Vertex& v : vertices_) {
    lo = glm::min(lo, glm::vec2(v.position.x, v.position.y));
    hi = glm::max(hi, glm::vec2(v.position.x, v.position.y));
  }
  // A pixel of margin for the edge pixels a quad only partly covers.
  SDL_Rect drawn{static_cast<int>(std::floor(lo.x)) - 1, static_cast<int>(std::floor(lo.y)) - 1, 0, 0};
  drawn.w = static_cast<int>(std::ceil(hi.x)) + 1 - drawn.x;
  drawn.h = static_cast<int>(std::ceil(hi.y)) + 1 - drawn.y;
  const SDL_Rect whole{0, 0, layer.rect.z, layer.rect.w};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&drawn, &whole, &inside)) return;
  if (SDL_RectEmpty(&layer.dirty)) {
    layer.dirty = inside;
  } else {
    SDL_UnionRect(&layer.dirty, &inside, &layer.dirty);
  }
}

void SdlRenderer::DrawQuad(SDL_Texture* texture, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0,
                           glm::vec2 uv1, const Color& color, const FillSpec& fill) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (fill.method != FillMethod::None && !(amount > 0.0f)) return;
  const TargetMap map = MapToTarget(toScreen);
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    if (fill.origin == 0) {
      hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * amount;
      uv1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * amount;
    } else {
      lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * amount;
      uv0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * amount;
    }
  } else if (fill.method == FillMethod::Radial360 && amount < 1.0f) {
    DrawRadial(texture, map, lo, hi, uv0, uv1, c, fill);
    return;
  }
  quad_.clear();
  quadIndices_.clear();
  quad_.push_back(SDL_Vertex{map({lo.x, lo.y}), c, SDL_FPoint{uv0.x, uv0.y}});
  quad_.push_back(SDL_Vertex{map({hi.x, lo.y}), c, SDL_FPoint{uv1.x, uv0.y}});
  quad_.push_back(SDL_Vertex{map({hi.x, hi.y}), c, SDL_FPoint{uv1.x, uv1.y}});
  quad_.push_back(SDL_Vertex{map({lo.x, hi.y}), c, SDL_FPoint{uv0.x, uv1.y}});
  for (int i : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(i);
  Emit(texture, ScreenFrame::Blend::Normal);
}

void SdlRenderer::DrawRadial(SDL_Texture* texture, const TargetMap& map, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0,
                             glm::vec2 uv1, SDL_Color color, const FillSpec& fill) {
  constexpr float kPi = std::numbers::pi_v<float>;
  if (!(hi.x > lo.x) || !(hi.y > lo.y)) return;
  // Angles are measured on the image as a unit square (a wide timer still reaches its corners at
  // the eighths), so the fan is built in normalised coordinates q in [-1, 1]² and mapped back.
  static const float kOriginAngle[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
  const float start = kOriginAngle[std::clamp(fill.origin, 0, 3)];
  const float direction = fill.clockwise ? -1.0f : 1.0f;
  const float sweep = 2.0f * kPi * std::clamp(fill.amount, 0.0f, 1.0f);
  // The sweep's ends plus every square corner inside it, so each fan edge runs along one side.
  float angles[6];
  int count = 0;
  angles[count++] = 0.0f;
  for (float corner : {kPi / 4, 3 * kPi / 4, -3 * kPi / 4, -kPi / 4}) {
    // Offset of the corner from the start along the sweep direction, in [0, 2π).
    float offset = (corner - start) * direction;
    offset = std::fmod(std::fmod(offset, 2 * kPi) + 2 * kPi, 2 * kPi);
    if (offset > 0.0f && offset < sweep) angles[count++] = offset;
  }
  angles[count++] = sweep;
  // At most four corners lie between the ends: a plain insertion sort (std::sort on this tiny
  // array trips a false out-of-bounds warning in optimised builds).
  for (int i = 2; i < count - 1; ++i) {
    for (int j = i; j > 1 && angles[j - 1] > angles[j]; --j) std::swap(angles[j - 1], angles[j]);
  }
  const glm::vec2 centre = (lo + hi) * 0.5f;
  const glm::vec2 half = (hi - lo) * 0.5f;
  auto vertex = [&](glm::vec2 q) {
    const glm::vec2 local = centre + q * half;
    const glm::vec2 uv = uv0 + (q * 0.5f + 0.5f) * (uv1 - uv0);
    return SDL_Vertex{map(local), color, SDL_FPoint{uv.x, uv.y}};
  };
  quad_.clear();
  quadIndices_.clear();
  quad_.push_back(vertex(glm::vec2(0.0f)));
  for (int i = 0; i < count; ++i) {
    const float a = start + angles[i] * direction;
    const glm::vec2 d(std::cos(a), std::sin(a));
    // Out from the centre to the square's edge.
    quad_.push_back(vertex(d / std::max(std::abs(d.x), std::abs(d.y))));
    if (i > 0) {
      quadIndices_.push_back(0);
      quadIndices_.push_back(i);
      quadIndices_.push_back(i + 1);
    }
  }
  Emit(texture, ScreenFrame::Blend::Normal);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const glm::mat4& toScreen, const DrawParams& params) {
  const glm::vec2 size = sprites_.Size(sprite);
  if (size.x <= 0.0f || size.y <= 0.0f || ToSdl(params.color).a == 0) return;
  const float scale = std::max(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
  if (scale * std::max(size.x, size.y) < 0.25f) return;  // smaller than a pixel
  const glm::vec2 lo = -sprite.pivot * size;
  const glm::vec2 hi = (glm::vec2(1.0f) - sprite.pivot) * size;
  const glm::vec4 visible = SpriteQuad::VisiblePart(toScreen, lo, hi, params.flipX, params.flipY, output_);
  if (!(visible.z > visible.x) || !(visible.w > visible.y)) return;  // off the screen
  SvgSpriteCache::View view;
  SvgSpriteCache::Ticket ticket;
  const SvgSpriteCache::Found found = sprites_.Find(sprite, scale, params.screenSpace, visible, view, ticket, !inLayer_ && !exactFrame_);
  if (found == SvgSpriteCache::Found::Missing) return;
  if (found == SvgSpriteCache::Found::Pending && !view.texture) {
    // Art barely seen (the first frames of a fade-in) shows once it is made instead of holding
    // the frame up: a page change's full-screen panel need not be kept made ahead.
    if (!inLayer_ && !exactFrame_ && params.color.a < kFaintAlpha) return;
    if (!inLayer_) {
      // Nothing to draw yet: the frame's end waits for it, unless something opaque hides it.
      pending_.push_back(PendingSprite{frames_[now_].Commands().size(), ticket, toScreen, lo, hi, params,
                                       clips_.empty() ? std::optional<SDL_Rect>() : std::optional<SDL_Rect>(clips_.back())});
      return;
    }
    // What goes into a layer stays there (stamps are appended to it): it waits for its art.
    std::vector<SvgSpriteCache::View> views;
    sprites_.Resolve({ticket}, views);
    if (views.empty() || !views[0].texture) return;
    view = views[0];
  }
  DrawView(view, toScreen, lo, hi, params);
}

void SdlRenderer::PrefetchSprites(const std::vector<SpriteRequest>& requests, bool soon) {
  for (const SpriteRequest& r : requests) {
    const glm::vec2 size = sprites_.Size(r.sprite);
    if (size.x <= 0.0f || size.y <= 0.0f) continue;
    const glm::vec2 lo = -r.sprite.pivot * size;
    const glm::vec2 hi = (glm::vec2(1.0f) - r.sprite.pivot) * size;
    const glm::vec4 visible = SpriteQuad::VisiblePart(r.toScreen, lo, hi, false, false, output_);
    if (!(visible.z > visible.x) || !(visible.w > visible.y)) continue;
    sprites_.Request(r.sprite, r.pixelsPerSvgUnit, r.screenSpace, soon ? RasterPool::Priority::Soon : RasterPool::Priority::Idle,
                     visible);
  }
}

void SdlRenderer::DrawView(const SvgSpriteCache::View& view, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi,
                           const DrawParams& params) {
  // A fill measures the whole image, so only unfilled art drops its transparent margins.
  SpriteQuad quad;
  if (!SpriteQuad::Of(view, lo, hi, params.flipX, params.flipY, params.fill.method == FillMethod::None, quad)) return;
  DrawQuad(view.texture, toScreen, quad.lo, quad.hi, quad.uv0, quad.uv1, params.color, params.fill);
}

void SdlRenderer::DrawRect(glm::vec2 size, glm::vec2 pivot, const glm::mat4& toScreen, const DrawParams& params) {
  const glm::vec2 lo = -pivot * size;
  DrawQuad(nullptr, toScreen, lo, lo + size, glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 0.0f), params.color, params.fill);
}

SdlRenderer::TextTexture* SdlRenderer::Text(const std::string& text, int pixels, bool bold, int wrap, TextAlign align) {
  std::string key = text;
  key += '\x1f';
  key += std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrap) + std::to_string(static_cast<int>(align));
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = FontLibrary::Instance().Font(pixels, bold);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
  TextTexture entry;
  entry.lastUsed = frame_;
  if (surface) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      TextureTag::Tag(entry.texture, false);
    }
  }
  return &texts_.emplace(std::move(key), entry).first->second;
}

void SdlRenderer::DrawText(const TextParams& params, const glm::mat4& toScreen) {
  if (params.text.empty() || params.color.a <= 0.0f) return;
  const int pixels = static_cast<int>(std::lround(params.fontSize));
  if (pixels < 1) return;
  const glm::vec2 scale(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
  if (scale.x <= 1e-6f || scale.y <= 1e-6f) return;
  const int wrap = params.rectSize.x > 0.0f ? std::max(1, static_cast<int>(params.rectSize.x * scale.x)) : 0;
  TextTexture* text = Text(params.text, pixels, params.bold, wrap, params.align);
  if (!text || !text->texture) return;
  // Lay the rendered pixels out in local units so rotation and non-uniform scale carry through.
  const glm::vec2 size = glm::vec2(text->size) / scale;
  const glm::vec2 box = params.rectSize * 0.5f;
  glm::vec2 lo;
  lo.x = params.align == TextAlign::Left ? -box.x : params.align == TextAlign::Right ? box.x - size.x : -size.x * 0.5f;
  lo.y = params.valign == TextVAlign::Top ? box.y - size.y : params.valign == TextVAlign::Bottom ? -box.y : -size.y * 0.5f;
  DrawQuad(text->texture, toScreen, lo, lo + size, glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 0.0f), params.color, FillSpec{});
}

glm::vec2 SdlRenderer::MeasureText(const std::string& text, float fontSize, bool bold) {
  return FontLibrary::Instance().Measure(text, std::max(1, static_cast<int>(std::lround(fontSize))), bold);
}

void SdlRenderer::PushClipRect(const glm::vec4& rect) {
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(output_.y - rect.y - rect.w)),
             static_cast<int>(std::ceil(rect.z)), static_cast<int>(std::ceil(rect.w))};
  if (!clips_.empty()) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = SDL_Rect{0, 0, 0, 0};
    r = both;
  }
  // SDL treats an empty clip rectangle as "no clipping"; a 0-size push must hide everything.
  if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};
  // Screen draws carry the clip they were made under; layers are never clipped.
  clips_.push_back(r);
}

void SdlRenderer::PopClipRect() {
  if (!clips_.empty()) clips_.pop_back();
}

void SdlRenderer::BeginFrame(const Color& clearColor) {
  ++frame_;
  // Written a frame late, so the first frame is not kept from the window by a file.
  if (rememberFirstFrame_) {
    rememberFirstFrame_ = false;
    sprites_.RememberFirstFrame();
  }
  ++stats_.frames;
  if (inLayer_) EndLayer();
  Flush();
  BindTarget(nullptr, {});
  RefreshOutputSize();
  clips_.clear();
  clearColor_ = ToSdl(clearColor);
  clearColor_.a = 255;
  // A frame begun before the last one was finished replaces it.
  frames_[now_].Clear();
  pending_.clear();
  sprites_.SetScreenSize(output_);
  finished_ = false;
  drewThisFrame_ = false;
  exactFrame_ = exactNext_ || captureNext_ || captureEvery_;
  exactNext_ = false;
  sprites_.EndFrame();
  if (texts_.size() > kTextCacheSoftLimit) {
    std::erase_if(texts_, [this](auto& entry) {
      if (entry.second.lastUsed >= frame_ - 60) return false;
      if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
}

bool SdlRenderer::EnsureKept() {
  if (keptFailed_) return false;
  if (kept_ && keptSize_ == output_) return true;
  DestroyTarget(kept_);
  keptValid_ = false;
  kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output_.x, output_.y);
  if (!kept_) {
    // Every frame is then drawn whole onto the window, which is always right.
    keptFailed_ = true;
    Log::Write(std::string("No kept copy of the screen (") + SDL_GetError() + "); changed frames are drawn whole");
    return false;
  }
  SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  keptSize_ = output_;
  return true;
}

void SdlRenderer::ResolvePending() {
  if (pending_.empty()) return;
  ScreenFrame& frame = frames_[now_];
  const auto& commands = frame.Commands();
  std::vector<SvgSpriteCache::Ticket> tickets;
  std::vector<size_t> shown;
  for (size_t i = 0; i < pending_.size(); ++i) {
    const PendingSprite& p = pending_[i];
    // The whole quad, a pixel wider: the raster's trimmed quad lies within it.
    const TargetMap map = MapToTarget(p.toScreen);
    glm::vec2 a(1e30f), b(-1e30f);
    for (glm::vec2 corner : {p.lo, p.hi, glm::vec2(p.lo.x, p.hi.y), glm::vec2(p.hi.x, p.lo.y)}) {
      const SDL_FPoint q = map(corner);
      a = glm::min(a, glm::vec2(q.x, q.y));
      b = glm::max(b, glm::vec2(q.x, q.y));
    }
    SDL_Rect bounds{static_cast<int>(std::floor(a.x)) - 1, static_cast<int>(std::floor(a.y)) - 1,
                    static_cast<int>(std::ceil(b.x - a.x)) + 3, static_cast<int>(std::ceil(b.y - a.y)) + 3};
    const SDL_Rect screen{0, 0, output_.x, output_.y};
    SDL_IntersectRect(&bounds, &screen, &bounds);
    if (p.clip) SDL_IntersectRect(&bounds, &*p.clip, &bounds);
    bool hidden = bounds.w <= 0 || bounds.h <= 0;
    for (size_t k = p.before; k < commands.size() && !hidden; ++k) hidden = ScreenFrame::Contains(commands[k].cover, bounds);
    if (!hidden) {
      tickets.push_back(p.ticket);
      shown.push_back(i);
    }
  }
  std::vector<SvgSpriteCache::View> views;
  if (!tickets.empty()) {
    ++stats_.waited;
    sprites_.Resolve(tickets, views, true, [this] { ReadyTexturedDraws(); });
  }
  // The list again, with the draws that show in their places.
  ScreenFrame recorded = std::move(frame);
  frame.Clear();
  const std::vector<SDL_Rect> clips = clips_;
  size_t next = 0;
  auto drawUpTo = [&](size_t index) {
    for (; next < shown.size() && pending_[shown[next]].before <= index; ++next) {
      const PendingSprite& p = pending_[shown[next]];
      clips_.clear();
      if (p.clip) clips_.push_back(*p.clip);
      if (next < views.size() && views[next].texture) DrawView(views[next], p.toScreen, p.lo, p.hi, p.params);
    }
  };
  for (size_t k = 0; k < recorded.Commands().size(); ++k) {
    drawUpTo(k);
    frame.AddCopy(recorded, recorded.Commands()[k]);
  }
  drawUpTo(recorded.Commands().size());
  clips_ = clips;
  pending_.clear();
}

void SdlRenderer::FinishFrame() {
  if (finished_) return;
  finished_ = true;
  if (inLayer_) EndLayer();
  Flush();
  ResolvePending();
  frames_[now_].DropHidden();
  const ScreenFrame& now = frames_[now_];
  const ScreenFrame& shown = frames_[1 - now_];
  const SDL_Rect whole{0, 0, output_.x, output_.y};
  const bool sameClear = shownClear_.r == clearColor_.r && shownClear_.g == clearColor_.g && shownClear_.b == clearColor_.b;
  damage_.clear();
  if (wholeNext_ || !haveShown_ || shownSize_ != output_ || !sameClear) {
    damage_.push_back(whole);
  } else {
    ScreenFrame::Damage(shown, now, output_, damage_);
  }
  if (!damage_.empty() && output_.x > 0 && output_.y > 0) {
    long long area = 0;
    for (const SDL_Rect& r : damage_) area += ScreenFrame::Area(r);
    stats_.lastFramePixels = 0;
    stats_.lastOpaqueDraws = 0;
    stats_.lastExactDraws = 0;
    stats_.lastCleared = false;
    // The window's back buffer may hold an earlier frame: then what changed since is all that
    // needs drawing onto it.
    const int age = useBackBufferAge_ && !damage_.empty() && !(damage_.size() == 1 && ScreenFrame::Contains(damage_[0], whole))
                        ? backBufferAge_.Query()
                        : 0;
    const bool aged = age >= 1 && static_cast<size_t>(age - 1) <= presentedDamage_.size();
    if (aged) {
      for (int i = 0; i + 1 < age; ++i) {
        for (const SDL_Rect& r : presentedDamage_[static_cast<size_t>(i)]) ScreenFrame::AddRect(damage_, r);
      }
      area = 0;
      for (const SDL_Rect& r : damage_) area += ScreenFrame::Area(r);
    }
    // Most of the screen changed: drawing it straight onto the window saves the copy.
    const bool most = area * 10 >= ScreenFrame::Area(whole) * 6;
    stats_.lastPartial = !most;
    if (aged && !most) {
      BindTarget(nullptr, {});
      Replay(now, damage_);
      keptValid_ = false;
      stats_.lastIntoKept = false;
      windowDamage_ = damage_;
    } else if (!most && EnsureKept()) {
      if (!keptValid_) damage_.assign(1, whole);
      BindTarget(kept_, glm::ivec4(0, 0, output_.x, output_.y));
      Replay(now, damage_);
      keptValid_ = true;
      BindTarget(nullptr, {});
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
      stats_.lastFramePixels += ScreenFrame::Area(whole);
      stats_.lastIntoKept = true;
      windowDamage_.assign(1, whole);
    } else {
      BindTarget(nullptr, {});
      damage_.assign(1, whole);
      Replay(now, damage_);
      keptValid_ = false;
      stats_.lastIntoKept = false;
      stats_.lastPartial = false;
      windowDamage_.assign(1, whole);
    }
    windowHoldsFrame_ = true;
    drewThisFrame_ = true;
    ++stats_.drawn;
    haveShown_ = true;
    wholeNext_ = false;
    shownClear_ = clearColor_;
    shownSize_ = output_;
  }
  // A frame that changed nothing ends a zoom's hold on art sizes: the zoom has come to rest.
  if (damage_.empty()) sprites_.HoldSizes(false);
  // The finished frame is the one shown now (also when it drew the same as the last).
  if (haveShown_) now_ = 1 - now_;
}

namespace {

// What a draw is made of, as a driver tells its ways of drawing apart.
constexpr int kDrawSources = 4;  // no texture, art (RGBA), text (ARGB), a layer (ARGB target)
constexpr int kDrawBlends = 5;   // none, normal, premultiplied, mask inside, mask outside
constexpr int kDrawScales = 2;   // nearest, linear
constexpr int kDrawTargets = 2;  // the window, a layer
// Texture sides that are powers of two or not (a software driver builds other code for them).
constexpr int kDrawShapes = 4;
// Ways made ready per quiet frame: each may cost a software driver tens of milliseconds once.
constexpr int kDrawingPerFrame = 1;

}  // namespace

int SdlRenderer::DrawingKinds() { return kDrawSources * kDrawBlends * kDrawScales * kDrawShapes * kDrawTargets; }

bool SdlRenderer::PrepareDrawing() {
  if (drawingStep_ >= DrawingKinds() || inLayer_) return drawingStep_ < DrawingKinds();
  Flush();
  // Tiny textures, their sides three (not a power of two) or four (one).
  const int shape = (drawingStep_ / (kDrawSources * kDrawBlends * kDrawScales)) % kDrawShapes;
  auto make = [&](Uint32 format, int access, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, access, w, h);
    if (t && access == SDL_TEXTUREACCESS_STATIC) {
      const std::uint32_t pixels[16] = {};
      SDL_UpdateTexture(t, nullptr, pixels, w * 4);
    }
    return t;
  };
  const int w = shape & 1 ? 4 : 3, h = shape & 2 ? 4 : 3;
  SDL_Texture* sources[kDrawSources] = {nullptr, make(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h),
                                        make(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h),
                                        make(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)};
  SDL_Texture* layer = make(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 3, 3);
  const SDL_BlendMode blends[kDrawBlends] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, premultiplied_, keepInside_, keepOutside_};
  // A triangle of no area: the driver readies the way of drawing it and draws no pixel, so the
  // window keeps the frame it shows.
  SDL_Vertex none[3];
  for (SDL_Vertex& v : none) v = SDL_Vertex{{1.0f, 1.0f}, {255, 255, 255, 255}, {0.5f, 0.5f}};
  for (int done = 0; done < kDrawingPerFrame && drawingStep_ < DrawingKinds(); ++drawingStep_) {
    int k = drawingStep_;
    const int source = k % kDrawSources;
    k /= kDrawSources;
    const int blend = k % kDrawBlends;
    k /= kDrawBlends;
    const int scale = k % kDrawScales;
    k /= kDrawScales;
    // The textures are made for one shape at a time: a step of another shape waits for the next call.
    if (k % kDrawShapes != shape) break;
    const int target = k / kDrawShapes;
    // Untextured draws have no filter or shape: one of each is enough.
    if (source == 0 && (scale == 1 || shape != 0)) continue;
    SDL_Texture* texture = sources[source];
    if (source != 0 && !texture) continue;
    if (target == 1 && !layer) continue;
    SDL_SetRenderTarget(renderer_, target == 1 ? layer : nullptr);
    if (texture) {
      SDL_SetTextureBlendMode(texture, blends[blend]);
      SDL_SetTextureScaleMode(texture, scale == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blends[blend]);
    }
    SDL_RenderGeometry(renderer_, texture, none, 3, nullptr, 0);
    ++done;
  }
  SDL_RenderFlush(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (int i = 0; i < kDrawSources - 1; ++i) {
    if (sources[i]) SDL_DestroyTexture(sources[i]);
  }
  DestroyTarget(sources[kDrawSources - 1]);
  DestroyTarget(layer);
  targetLeftTop_ = {0.0f, static_cast<float>(output_.y)};
  return drawingStep_ < DrawingKinds();
}

void SdlRenderer::ReadyTexturedDraws() {
  if (texturedReady_) return;
  texturedReady_ = true;
  // The driver builds its code for drawing textures on the first such draw, about 10 ms that
  // cannot be cached; the frame's own draws then find it made. A triangle of no area changes no
  // pixel, whatever the target.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 3, 3);
  if (!texture) return;
  const std::uint32_t pixels[9] = {};
  SDL_UpdateTexture(texture, nullptr, pixels, 3 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_Vertex none[3];
  for (SDL_Vertex& v : none) v = SDL_Vertex{{1.0f, 1.0f}, {255, 255, 255, 255}, {0.5f, 0.5f}};
  SDL_RenderGeometry(renderer_, texture, none, 3, nullptr, 0);
  SDL_RenderFlush(renderer_);
  SDL_DestroyTexture(texture);
}

bool SdlRenderer::LastFrameQuiet() const {
  if (!finished_) return false;
  // Under an eighth of the screen changed.
  long long area = 0;
  for (const SDL_Rect& r : damage_) area += ScreenFrame::Area(r);
  return area * 8 < static_cast<long long>(output_.x) * output_.y;
}

void SdlRenderer::Replay(const ScreenFrame& frame, const std::vector<SDL_Rect>& rects) {
  const auto& commands = frame.Commands();
  const auto& vertices = frame.Vertices();
  const auto& indices = frame.Indices();
  for (const SDL_Rect& area : rects) {
    // Nothing under the last draw that covers the whole area opaquely shows, the clear included.
    size_t first = 0;
    bool covered = false;
    for (size_t k = commands.size(); k-- > 0;) {
      if (ScreenFrame::Contains(commands[k].cover, area)) {
        first = k;
        covered = true;
        break;
      }
    }
    if (!covered) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, 255);
      // The whole target clears faster than any rectangle fills.
      if (area.x == 0 && area.y == 0 && area.w == output_.x && area.h == output_.y) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
      } else {
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_RenderFillRect(renderer_, &area);
      }
      stats_.lastFramePixels += ScreenFrame::Area(area);
      stats_.lastCleared = true;
    }
    for (size_t k = first; k < commands.size(); ++k) {
      const ScreenFrame::Command& c = commands[k];
      SDL_Rect clip;
      if (!SDL_IntersectRect(&c.bounds, &area, &clip)) continue;
      const SDL_BlendMode blend = c.blend == ScreenFrame::Blend::Premultiplied ? premultiplied_
                                  : c.opaque                                   ? SDL_BLENDMODE_NONE
                                                                               : SDL_BLENDMODE_BLEND;
      const SDL_ScaleMode scale = c.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
      // The batch's clip is the area within the draw's own clip; the bounds lie inside both.
      SDL_Rect batchClip = area;
      if (c.clipped && !SDL_IntersectRect(&c.clip, &area, &batchClip)) continue;
      if (c.texture != replayTexture_ || blend != replayBlend_ || scale != replayScale_ ||
          std::memcmp(&batchClip, &replayClip_, sizeof batchClip) != 0) {
        SubmitReplayBatch();
        replayTexture_ = c.texture;
        replayBlend_ = blend;
        replayScale_ = scale;
        replayClip_ = batchClip;
      }
      const int base = static_cast<int>(replayVertices_.size());
      replayVertices_.insert(replayVertices_.end(), vertices.begin() + c.firstVertex, vertices.begin() + c.firstVertex + c.vertexCount);
      for (int i = 0; i < c.indexCount; ++i) replayIndices_.push_back(base + indices[static_cast<size_t>(c.firstIndex + i)]);
      stats_.lastFramePixels += ScreenFrame::Area(clip);
      if (c.opaque) ++stats_.lastOpaqueDraws;
      if (c.exact) ++stats_.lastExactDraws;
    }
    SubmitReplayBatch();
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::SubmitReplayBatch() {
  if (replayIndices_.empty()) {
    replayVertices_.clear();
    return;
  }
  SDL_RenderSetClipRect(renderer_, &replayClip_);
  if (replayTexture_) {
    SetScaleMode(replayTexture_, replayScale_);
    SDL_SetTextureBlendMode(replayTexture_, replayBlend_);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, replayBlend_);
  }
  SDL_RenderGeometry(renderer_, replayTexture_, replayVertices_.data(), static_cast<int>(replayVertices_.size()),
                     replayIndices_.data(), static_cast<int>(replayIndices_.size()));
  ++stats_.geometryCalls;
  replayVertices_.clear();
  replayIndices_.clear();
  replayTexture_ = nullptr;
}

bool SdlRenderer::EnsureWindowHoldsFrame() {
  if (windowHoldsFrame_) return true;
  if (!haveShown_) return false;
  BindTarget(nullptr, {});
  if (keptValid_ && kept_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
  } else {
    Replay(frames_[1 - now_], std::vector<SDL_Rect>{SDL_Rect{0, 0, output_.x, output_.y}});
  }
  windowHoldsFrame_ = true;
  return true;
}

void SdlRenderer::Present() {
  if (inLayer_) EndLayer();
  Flush();
  FinishFrame();
  if (captureNext_ || captureEvery_) {
    captureNext_ = false;
    if (!ReadPixels(capture_, captureSize_)) captureSize_ = {0, 0};
  }
  // The window still shows the last frame: nothing new to present.
  if (!drewThisFrame_) return;
  if (finishEachFrame_) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  }
  SDL_RenderPresent(renderer_);
  if (++stats_.presented == 1) rememberFirstFrame_ = true;
  // A window that keeps its pixels still holds the frame; others hold an older one, if any.
  windowHoldsFrame_ = backBufferAge_.Preserved() && useBackBufferAge_;
  presentedDamage_.push_front(windowDamage_);
  if (presentedDamage_.size() > 4) presentedDamage_.pop_back();
  if (++drawnSinceReturn_ >= kDrawnFramesBetweenReturns && CanReturnFreeMemory() && (!returning_ || returning_->Done())) {
    drawnSinceReturn_ = 0;
    ++stats_.busyReturns;
    returning_ = BackgroundTask::Start(ReturnFreeMemory);
  }
}

bool SdlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  if (inLayer_) EndLayer();
  Flush();
  FinishFrame();
  const glm::ivec2 out = output_;
  if (out.x <= 0 || out.y <= 0 || !EnsureWindowHoldsFrame()) return false;
  rgba.resize(static_cast<size_t>(out.x) * static_cast<size_t>(out.y) * 4u);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), out.x * 4) != 0) {
    Log::Write(std::string("Reading the frame back failed: ") + SDL_GetError());
    return false;
  }
  size = out;
  return true;
}

bool SdlRenderer::LastCapture(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const {
  if (captureSize_.x <= 0) return false;
  rgba = capture_;
  size = captureSize_;
  return true;
}

bool SdlRenderer::EnsureLayer(Layer& layer, glm::ivec2 size, bool& made) {
  made = false;
  // Round up so a mask that grows a little (a scale tween) does not reallocate every frame.
  const glm::ivec2 fitting = (glm::max(size, glm::ivec2(1)) + 63) / 64 * 64;
  const long long fittingArea = static_cast<long long>(fitting.x) * fitting.y;
  const long long capacityArea = static_cast<long long>(layer.capacity.x) * layer.capacity.y;
  // A layer keeps its size while the mask shrinks a little, and gives it up once it would fit
  // four times over (a zoom back out of a finger): two textures of a zoomed nail held after
  // the zoom are megabytes of nothing.
  const bool fits = size.x <= layer.capacity.x && size.y <= layer.capacity.y;
  if (layer.content && fits && capacityArea <= kLayerSlack * fittingArea) return true;
  for (SDL_Texture** t : {&layer.content, &layer.result}) {
    DestroyTarget(*t);
    *t = nullptr;
  }
  const glm::ivec2 capacity = fits ? fitting : glm::max(fitting, layer.capacity);
  made = true;
  for (SDL_Texture** t : {&layer.content, &layer.result}) {
    *t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, capacity.x, capacity.y);
    if (!*t) {
      Log::Write(std::string("Mask layer texture could not be created: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(*t, SDL_ScaleModeNearest);
    TextureTag::Tag(*t, false);
  }
  layer.capacity = capacity;
  layer.maskValid = false;
  return true;
}

bool SdlRenderer::MaskInScratch(const Layer& layer, std::uint64_t signature, const std::vector<MaskShape>& masks, const SDL_Rect& area) {
  // As large as the largest layer, each side: one scratch serves them all without being made
  // again as they take turns, and follows them down once it would hold the largest four times.
  glm::ivec2 largest(0);
  for (const auto& [id, other] : layers_) largest = glm::max(largest, other.capacity);
  const long long largestArea = static_cast<long long>(largest.x) * largest.y;
  const long long scratchArea = static_cast<long long>(scratchCapacity_.x) * scratchCapacity_.y;
  const bool fits = layer.rect.z <= scratchCapacity_.x && layer.rect.w <= scratchCapacity_.y;
  if (!maskScratch_ || !fits || scratchArea > kLayerSlack * largestArea) {
    ReleaseMaskScratch();
    const glm::ivec2 capacity = glm::max(largest, glm::ivec2(layer.rect.z, layer.rect.w));
    maskScratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, capacity.x, capacity.y);
    if (!maskScratch_) {
      Log::Write(std::string("Mask texture could not be created: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(maskScratch_, SDL_ScaleModeNearest);
    TextureTag::Tag(maskScratch_, false);
    scratchCapacity_ = capacity;
  }
  SDL_Rect draw = area;
  if (scratchSignature_ == signature && !SDL_RectEmpty(&scratchHolds_)) {
    SDL_Rect both{};
    SDL_UnionRect(&scratchHolds_, &area, &both);
    // Already there: nothing to draw.
    if (SDL_RectEquals(&both, &scratchHolds_)) return true;
    draw = both;
  }
  // Clearing and drawing only `draw` leaves the rest as it was: the clip rectangle bounds the
  // draws, and a fill (unlike a clear) keeps to it.
  BindTarget(maskScratch_, layer.rect);
  SDL_RenderSetClipRect(renderer_, &draw);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &draw);
  for (const MaskShape& shape : masks) DrawSprite(shape.sprite, shape.toScreen, DrawParams{});
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  scratchSignature_ = signature;
  scratchHolds_ = draw;
  return true;
}

void SdlRenderer::ReleaseMaskScratch() {
  Flush();
  DestroyTarget(maskScratch_);
  maskScratch_ = nullptr;
  scratchCapacity_ = {0, 0};
  scratchHolds_ = SDL_Rect{0, 0, 0, 0};
}

void SdlRenderer::BindTarget(SDL_Texture* target, glm::ivec4 rect) {
  Flush();
  SDL_SetRenderTarget(renderer_, target);
  // Back on the window, SDL restores the viewport it had; a resize it has not heard of yet would
  // leave it the old size, so it is set to the whole output.
  if (!target) SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (target) {
    targetLeftTop_ = {static_cast<float>(rect.x), static_cast<float>(rect.y + rect.w)};
  } else {
    targetLeftTop_ = {0.0f, static_cast<float>(output_.y)};
  }
}

bool SdlRenderer::BeginLayer(int id, const glm::ivec4& screenRect, bool clear) {
  if (inLayer_) EndLayer();
  Layer& layer = layers_[id];
  ++stats_.layersDrawn;
  bool fresh = false;
  if (!EnsureLayer(layer, {screenRect.z, screenRect.w}, fresh)) return false;
  layer.rect = screenRect;
  inLayer_ = true;
  BindTarget(layer.content, screenRect);
  if (clear || fresh) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    layer.dirty = SDL_Rect{0, 0, screenRect.z, screenRect.w};
  }
  drawingInto_ = &layer;
  return true;
}

void SdlRenderer::EndLayer() {
  if (!inLayer_) return;
  Flush();
  drawingInto_ = nullptr;
  inLayer_ = false;
  BindTarget(nullptr, {});
}

void SdlRenderer::ApplyLayerMask(int id, const std::vector<MaskShape>& masks, bool inside) {
  if (inLayer_) EndLayer();
  auto it = layers_.find(id);
  if (it == layers_.end() || !it->second.content) return;
  Layer& layer = it->second;
  const SDL_Rect whole{0, 0, layer.rect.z, layer.rect.w};
  std::uint64_t signature = HashMix(0, (static_cast<std::uint64_t>(layer.rect.x) << 32) ^ static_cast<std::uint32_t>(layer.rect.y));
  signature = HashMix(signature, (static_cast<std::uint64_t>(layer.rect.z) << 32) ^ static_cast<std::uint32_t>(layer.rect.w));
  for (const MaskShape& shape : masks) {
    signature = HashFloats(signature, &shape.toScreen[0][0], 16);
    signature = HashFloats(signature, &shape.sprite.pivot.x, 2);
    signature = HashMix(signature, std::hash<std::string>{}(shape.sprite.file) ^ static_cast<std::uint64_t>(shape.sprite.variant));
  }
  Flush();
  inLayer_ = true;
  // A new mask changes the whole result; the same mask only the pixels drawn since it was last
  // applied.
  SDL_Rect area = layer.dirty;
  if (!layer.maskValid || layer.maskSignature != signature) {
    layer.maskSignature = signature;
    layer.maskValid = true;
    area = whole;
  }
  layer.dirty = SDL_Rect{0, 0, 0, 0};
  // 1. The union of the masks' alpha over `area`, in the scratch (unless it holds it already).
  // 2. result = content × mask alpha (or × its inverse), over `area`: the unmasked copy
  // replaces those pixels outright, so nothing needs clearing first.
  if (!SDL_RectEmpty(&area) && !MaskInScratch(layer, signature, masks, area)) {
    // Without the masks the result stays as it was, and the layer is masked whole when it is
    // next masked.
    layer.maskValid = false;
    area = SDL_Rect{0, 0, 0, 0};
  }
  if (!SDL_RectEmpty(&area)) {
    BindTarget(layer.result, layer.rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(layer.content, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, layer.content, &area, &area);
    SDL_SetTextureBlendMode(maskScratch_, inside ? keepInside_ : keepOutside_);
    SDL_RenderCopy(renderer_, maskScratch_, &area, &area);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  inLayer_ = false;
  BindTarget(nullptr, {});
  // A stamp changes a few of the layer's pixels; the screen redraws just those. Masked again with
  // nothing new, the result is as it was.
  if (!SDL_RectEmpty(&area)) {
    layer.changedFrom = TextureTag::Content(layer.result);
    layer.changed = area;
    TextureTag::Tag(layer.result, false);
  }
}

void SdlRenderer::CompositeLayer(int id, const glm::mat4& reframe) {
  auto it = layers_.find(id);
  if (it == layers_.end() || !it->second.result || inLayer_) return;
  const Layer& layer = it->second;
  // Moved, it stands in while the camera moves (and is filtered, as the drawn quad is no longer
  // pixel for pixel).
  if (reframe != glm::mat4(1.0f)) ++stats_.layersMoved;
  const float u1 = static_cast<float>(layer.rect.z) / static_cast<float>(layer.capacity.x);
  const float v1 = static_cast<float>(layer.rect.w) / static_cast<float>(layer.capacity.y);
  const SDL_Color white{255, 255, 255, 255};
  // The layer's corners on the screen (y up), then in target rows (y down).
  auto corner = [&](int dx, int dy) {
    const glm::vec4 p = reframe * glm::vec4(static_cast<float>(layer.rect.x + dx), static_cast<float>(layer.rect.y + dy), 0.0f, 1.0f);
    return SDL_FPoint{p.x, static_cast<float>(output_.y) - p.y};
  };
  quad_.clear();
  quadIndices_.clear();
  quad_.push_back(SDL_Vertex{corner(0, 0), white, SDL_FPoint{0.0f, v1}});
  quad_.push_back(SDL_Vertex{corner(layer.rect.z, 0), white, SDL_FPoint{u1, v1}});
  quad_.push_back(SDL_Vertex{corner(layer.rect.z, layer.rect.w), white, SDL_FPoint{u1, 0.0f}});
  quad_.push_back(SDL_Vertex{corner(0, layer.rect.w), white, SDL_FPoint{0.0f, 0.0f}});
  for (int i : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(i);
  Emit(layer.result, ScreenFrame::Blend::Premultiplied, &layer);
}

void SdlRenderer::ReleaseLayer(int id) {
  auto it = layers_.find(id);
  if (it == layers_.end()) return;
  Flush();
  if (drawingInto_ == &it->second) EndLayer();
  for (SDL_Texture* t : {it->second.content, it->second.result}) DestroyTarget(t);
  layers_.erase(it);
  if (layers_.empty()) ReleaseMaskScratch();
}

void SdlRenderer::OnTargetsReset() {
  Flush();
  for (auto& [id, layer] : layers_) layer.maskValid = false;
  scratchHolds_ = SDL_Rect{0, 0, 0, 0};
  ++contentEpoch_;
  // The kept copy of the screen is a render target too.
  Invalidate();
}

void SdlRenderer::OnDeviceReset() {
  Flush();
  if (inLayer_) EndLayer();
  ReleaseTargets();
  Invalidate();
  for (auto& [key, text] : texts_) {
    if (text.texture) SDL_DestroyTexture(text.texture);
  }
  texts_.clear();
  sprites_.Clear();
  captureSize_ = {0, 0};
  ++contentEpoch_;
}

void SdlRenderer::ForgetLayerPixels() {
  Flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  for (auto& [id, layer] : layers_) {
    for (SDL_Texture* t : {layer.content, layer.result}) {
      if (!t) continue;
      SDL_SetRenderTarget(renderer_, t);
      SDL_RenderClear(renderer_);
    }
  }
  if (maskScratch_) {
    SDL_SetRenderTarget(renderer_, maskScratch_);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
