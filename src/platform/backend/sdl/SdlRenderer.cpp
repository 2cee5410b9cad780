#include "platform/backend/sdl/SdlRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <SDL2/SDL_ttf.h>

#include "platform/Log.hpp"
#include "platform/WorldDrawable.hpp"
#include "platform/backend/sdl/FontLibrary.hpp"

namespace engine {
namespace {

SDL_Color ToSdl(const Color& c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr size_t kTextCacheSoftLimit = 256;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer, [this] { Flush(); }) {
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
  RefreshOutputSize();
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, layer] : layers_) {
    for (SDL_Texture* t : {layer.content, layer.mask, layer.result}) {
      if (t) SDL_DestroyTexture(t);
    }
  }
  for (auto& [key, text] : texts_) {
    if (text.texture) SDL_DestroyTexture(text.texture);
  }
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

SdlRenderer::TargetMap SdlRenderer::MapToTarget(const glm::mat4& toScreen) const {
  // Screen y runs up, target rows run down from the target's top edge.
  return TargetMap{glm::vec2(toScreen[3][0] - targetLeftTop_.x, targetLeftTop_.y - toScreen[3][1]),
                   glm::vec2(toScreen[0][0], -toScreen[0][1]), glm::vec2(toScreen[1][0], -toScreen[1][1])};
}

int SdlRenderer::BatchFor(SDL_Texture* texture) {
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  return static_cast<int>(vertices_.size());
}

void SdlRenderer::Flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  if (screenBound_) ClearScreenIfPending();
  if (drawingInto_) MarkDirty(*drawingInto_);
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++flushes_;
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
  const int base = BatchFor(texture);
  vertices_.push_back(SDL_Vertex{map({lo.x, lo.y}), c, SDL_FPoint{uv0.x, uv0.y}});
  vertices_.push_back(SDL_Vertex{map({hi.x, lo.y}), c, SDL_FPoint{uv1.x, uv0.y}});
  vertices_.push_back(SDL_Vertex{map({hi.x, hi.y}), c, SDL_FPoint{uv1.x, uv1.y}});
  vertices_.push_back(SDL_Vertex{map({lo.x, hi.y}), c, SDL_FPoint{uv0.x, uv1.y}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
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
  const int base = BatchFor(texture);
  vertices_.push_back(vertex(glm::vec2(0.0f)));
  for (int i = 0; i < count; ++i) {
    const float a = start + angles[i] * direction;
    const glm::vec2 d(std::cos(a), std::sin(a));
    // Out from the centre to the square's edge.
    vertices_.push_back(vertex(d / std::max(std::abs(d.x), std::abs(d.y))));
    if (i > 0) {
      indices_.push_back(base);
      indices_.push_back(base + i);
      indices_.push_back(base + i + 1);
    }
  }
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const glm::mat4& toScreen, const DrawParams& params) {
  const glm::vec2 size = sprites_.Size(sprite);
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float scale = std::max(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
  if (scale * std::max(size.x, size.y) < 0.25f) return;  // smaller than a pixel
  SDL_Texture* texture = sprites_.Texture(sprite, scale, params.screenSpace);
  if (!texture) return;
  const glm::vec2 lo = -sprite.pivot * size;
  const glm::vec2 hi = (glm::vec2(1.0f) - sprite.pivot) * size;
  // Texture rows run top-down while local y runs up: the bottom edge samples v = 1.
  const glm::vec2 uv0(params.flipX ? 1.0f : 0.0f, params.flipY ? 0.0f : 1.0f);
  const glm::vec2 uv1(params.flipX ? 0.0f : 1.0f, params.flipY ? 1.0f : 0.0f);
  DrawQuad(texture, toScreen, lo, hi, uv0, uv1, params.color, params.fill);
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

void SdlRenderer::ApplyClip() {
  if (inLayer_) return;  // layers are never clipped; the stack applies again after EndLayer
  Flush();
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    SDL_RenderSetClipRect(renderer_, &clips_.back());
  }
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
  clips_.push_back(r);
  ApplyClip();
}

void SdlRenderer::PopClipRect() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::BeginFrame(const Color& clearColor) {
  ++frame_;
  if (inLayer_) EndLayer();
  Flush();
  BindTarget(nullptr, {});
  RefreshOutputSize();
  clips_.clear();
  ApplyClip();
  clearColor_ = ToSdl(clearColor);
  clearColor_.a = 255;
  clearPending_ = true;
  sprites_.EndFrame();
  if (texts_.size() > kTextCacheSoftLimit) {
    std::erase_if(texts_, [this](auto& entry) {
      if (entry.second.lastUsed >= frame_ - 60) return false;
      if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
}

void SdlRenderer::ClearScreenIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Present() {
  Flush();
  ClearScreenIfPending();
  if (captureNext_ || captureEvery_) {
    captureNext_ = false;
    if (!ReadPixels(capture_, captureSize_)) captureSize_ = {0, 0};
  }
  SDL_RenderPresent(renderer_);
}

bool SdlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  if (inLayer_) EndLayer();
  Flush();
  ClearScreenIfPending();
  const glm::ivec2 out = output_;
  if (out.x <= 0 || out.y <= 0) return false;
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

bool SdlRenderer::EnsureLayer(Layer& layer, glm::ivec2 size) {
  if (layer.content && size.x <= layer.capacity.x && size.y <= layer.capacity.y) return true;
  for (SDL_Texture** t : {&layer.content, &layer.mask, &layer.result}) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
  }
  // Round up so a mask that grows a little (a scale tween) does not reallocate every frame.
  const glm::ivec2 capacity = (glm::max(size, layer.capacity) + 63) / 64 * 64;
  for (SDL_Texture** t : {&layer.content, &layer.mask, &layer.result}) {
    *t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, capacity.x, capacity.y);
    if (!*t) {
      Log::Write(std::string("Mask layer texture could not be created: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(*t, SDL_ScaleModeNearest);
  }
  layer.capacity = capacity;
  layer.maskValid = false;
  return true;
}

void SdlRenderer::BindTarget(SDL_Texture* target, glm::ivec4 rect) {
  Flush();
  SDL_SetRenderTarget(renderer_, target);
  screenBound_ = target == nullptr;
  if (target) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    targetLeftTop_ = {static_cast<float>(rect.x), static_cast<float>(rect.y + rect.w)};
  } else {
    targetLeftTop_ = {0.0f, static_cast<float>(output_.y)};
  }
}

bool SdlRenderer::BeginLayer(int id, const glm::ivec4& screenRect, bool clear) {
  if (inLayer_) EndLayer();
  Layer& layer = layers_[id];
  const bool fresh = !layer.content || screenRect.z > layer.capacity.x || screenRect.w > layer.capacity.y;
  if (!EnsureLayer(layer, {screenRect.z, screenRect.w})) return false;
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
  ApplyClip();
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
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  // 1. The union of the masks' alpha, unless the mask texture already holds it. A new mask
  // changes the whole result; the same mask only the pixels drawn since it was last applied.
  SDL_Rect area = layer.dirty;
  if (!layer.maskValid || layer.maskSignature != signature) {
    BindTarget(layer.mask, layer.rect);
    SDL_RenderClear(renderer_);
    for (const MaskShape& shape : masks) DrawSprite(shape.sprite, shape.toScreen, DrawParams{});
    layer.maskSignature = signature;
    layer.maskValid = true;
    area = whole;
  }
  layer.dirty = SDL_Rect{0, 0, 0, 0};
  // 2. result = content × mask alpha (or × its inverse), over `area`: the unmasked copy
  // replaces those pixels outright, so nothing needs clearing first.
  if (!SDL_RectEmpty(&area)) {
    BindTarget(layer.result, layer.rect);
    SDL_SetTextureBlendMode(layer.content, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, layer.content, &area, &area);
    SDL_SetTextureBlendMode(layer.mask, inside ? keepInside_ : keepOutside_);
    SDL_RenderCopy(renderer_, layer.mask, &area, &area);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  inLayer_ = false;
  BindTarget(nullptr, {});
  ApplyClip();
}

void SdlRenderer::CompositeLayer(int id) {
  auto it = layers_.find(id);
  if (it == layers_.end() || !it->second.result) return;
  const Layer& layer = it->second;
  const SDL_Rect source{0, 0, layer.rect.z, layer.rect.w};
  const SDL_Rect dest{layer.rect.x, output_.y - layer.rect.y - layer.rect.w, layer.rect.z, layer.rect.w};
  Flush();
  if (screenBound_) ClearScreenIfPending();
  SDL_SetTextureBlendMode(layer.result, premultiplied_);
  SDL_RenderCopy(renderer_, layer.result, &source, &dest);
}

void SdlRenderer::ReleaseLayer(int id) {
  auto it = layers_.find(id);
  if (it == layers_.end()) return;
  Flush();
  if (drawingInto_ == &it->second) EndLayer();
  for (SDL_Texture* t : {it->second.content, it->second.mask, it->second.result}) {
    if (t) SDL_DestroyTexture(t);
  }
  layers_.erase(it);
}

void SdlRenderer::OnTargetsReset() {
  Flush();
  for (auto& [id, layer] : layers_) layer.maskValid = false;
  ++contentEpoch_;
}

void SdlRenderer::OnDeviceReset() {
  Flush();
  if (inLayer_) EndLayer();
  for (auto& [id, layer] : layers_) {
    for (SDL_Texture* t : {layer.content, layer.mask, layer.result}) {
      if (t) SDL_DestroyTexture(t);
    }
  }
  layers_.clear();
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
    for (SDL_Texture* t : {layer.content, layer.mask, layer.result}) {
      if (!t) continue;
      SDL_SetRenderTarget(renderer_, t);
      SDL_RenderClear(renderer_);
    }
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
