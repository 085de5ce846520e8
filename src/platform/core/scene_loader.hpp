#pragma once

#include <string>

namespace platform {

class SceneTree;

/// Makes the objects of a scene, by number, in a scene tree. The tree asks
/// its loader on every scene load, with the creation steps of new behaviours
/// held until the whole scene exists; the engine installs the one that reads
/// scene files, so the tree needs to know nothing of files, prefabs or the
/// components a scene may hold. A loader throws ContentError for a scene it
/// cannot make.
class SceneLoader {
 public:
  SceneLoader() = default;
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;
  virtual ~SceneLoader() = default;

  virtual void load(SceneTree& tree, int number) = 0;
  /// The scene of a file under content/scenes that has no number of its own
  /// (the fault screen shown in place of a scene that failed).
  virtual void load_named(SceneTree& tree, const std::string& file_name) = 0;
};

}  // namespace platform
