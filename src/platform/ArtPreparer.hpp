#pragma once

namespace engine {

class RenderSystem;

// A component that will make objects with art of their own later (from templates: the next
// step's tools, a page not shown yet) and can say which. While frames show nothing new the
// render system asks every one in the scene, active or not, to prepare that art
// (RenderSystem::Prepare), so it shows without a wait when it comes.
class ArtPreparer {
 public:
  virtual ~ArtPreparer() = default;
  virtual void PrepareArt(RenderSystem& renders) = 0;
};

}  // namespace engine
