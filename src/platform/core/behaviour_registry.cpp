/*
 * Creates behaviours from registered names and maps types back to names. Lookups take a
 * string_view without building a string, thanks to the map's transparent comparison.
 */
#include "platform/core/behaviour_registry.hpp"

#include "platform/core/behaviour.hpp"

namespace platform {

// Each call makes a new instance; an unknown name gives null.
std::unique_ptr<Behaviour> BehaviourRegistry::create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

bool BehaviourRegistry::has(std::string_view name) const {
  return factories_.contains(name);
}

std::string BehaviourRegistry::name_of(std::type_index type) const {
  auto it = names_.find(type);
  return it == names_.end() ? std::string(type.name()) : it->second;
}

// Sorted by name, as the map keeps its keys ordered.
std::vector<std::string> BehaviourRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(factories_.size());
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace platform
