#include "game/state/game_manager.hpp"

#include "platform/engine/engine.hpp"

namespace game {

GameManager& GameManager::Instance(platform::Engine& engine) {
  return engine.run_singleton<GameManager>();
}

void GameManager::report(platform::StateWriter& out) const {
  const std::pair<const char*, std::int32_t> fields[] = {
      {"ObjectsCounter", ObjectsCounter},     {"ObjectsCounter2", ObjectsCounter2},
      {"Objects2Counter", Objects2Counter},   {"ObjectsCounter33", ObjectsCounter33},
      {"Objects3Counter", Objects3Counter},   {"ObjectsCounter44", ObjectsCounter44},
      {"Objects4Counter", Objects4Counter},   {"ObjectsCounter55", ObjectsCounter55},
      {"Objects5Counter", Objects5Counter},   {"ObjectsCounter66", ObjectsCounter66},
      {"Objects6Counter", Objects6Counter},   {"ObjectsCounter77", ObjectsCounter77},
      {"Objects7Counter", Objects7Counter},   {"ObjectsCounter88", ObjectsCounter88},
      {"Objects8Counter", Objects8Counter},   {"ObjectsCounter99", ObjectsCounter99},
      {"Objects9Counter", Objects9Counter},   {"ObjectsCounter10", ObjectsCounter10},
      {"Objects10Counter", Objects10Counter}, {"ObjectsCounter11", ObjectsCounter11},
      {"ScoreCounter", ScoreCounter},         {"SelectionJ", SelectionJ},
  };
  for (const auto& [name, value] : fields) out.field(name, value);
}

}  // namespace game
