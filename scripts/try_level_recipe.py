#!/usr/bin/env python3
"""Follows docs/architecture.md's recipe for a new level in a copy of the source
tree and shows that the game then has that level: an eleventh level, made from
the tenth, is added by editing only the files the recipe lists, its scene is
generated, the game builds, its content check passes, and the built-in player
finishes the new level headless.

    python3 scripts/try_level_recipe.py [--keep] [--jobs N]

The copy goes to a temporary folder (removed afterwards unless --keep) and is
built there with its tests, which then run on eleven levels: the recipe writes
the new level's rows in their hand-written tables as its design gives them.
"""

import json
import re

from recipe_tree import ROOT, Recipe, autoplay, fail, follow, level_table, replace_once

LAST = 10         # the game's last level, after which the new one comes
NEW = LAST + 1    # the level the recipe adds
MODEL = 9         # the level whose values it starts from: one that ends on "Next"
SELECTION_SCENE = "content/scenes/01_level_selection.json"
# The selection lays its buttons out in rows of five; the new one opens a row
# below, as close under the last row as the buttons' height allows.
SELECTION_ROW_GAP = 1.5
# The recipe's edits are the files it writes by hand; the scene generator makes the other.
MOST_HAND_EDITED = 5
GENERATED = {f"content/scenes/{NEW + 2:02d}_level_{NEW}.json"}
# The built-in player has this long to finish the new level, as for the others.
PLAY_SECONDS = 200


# --- the recipe's steps -------------------------------------------------------

def level_file(_):
    """The new level's values, from the model's, and its two classes. It ends on
    "Next" like the model but unlocks nothing; its looks are its own."""
    text = (ROOT / f"src/game/levels/level_{MODEL:02d}.cpp").read_text()
    path = f"level_{NEW:02d}.cpp"
    # The ten levels' classes are declared in levels.hpp for the tests that call
    # them by type; the new level declares its own where it is the only user.
    text = re.sub(r"Level%d::Level%d\(\) : LevelController\(%d\) \{\}\n"
                  r"void Level%d::T%dMove\(platform::GameObject& trash\) \{\n  land_trash\(trash\);\n\}\n"
                  % ((MODEL,) * 5),
                  f"class Level{NEW} : public LevelController {{\n public:\n"
                  f"  Level{NEW}() : LevelController({NEW}) {{}}\n"
                  f"  void T{NEW}Move(platform::GameObject& trash) {{ land_trash(trash); }}\n}};\n\n"
                  f"class ReplaceObject{NEW} : public ObjectReplacement {{\n public:\n"
                  f"  ReplaceObject{NEW}() : ObjectReplacement({NEW}) {{}}\n}};\n", text)
    renames = [
        (f"Level {MODEL}:", f"Level {NEW}:"),
        (f"level_{MODEL:02d}()", f"level_{NEW:02d}()"),
        (f".level = {MODEL},", f".level = {NEW},"),
        (f"Level{MODEL}", f"Level{NEW}"),
        (f"T{MODEL}Move", f"T{NEW}Move"),
        (f"ReplaceObject{MODEL}", f"ReplaceObject{NEW}"),
        ('.trash_prefix = "bs"', '.trash_prefix = "dx"'),
        (f'.tag = "trash{MODEL}"', f'.tag = "trash{NEW}"'),
        ("&GameManager::Objects9Counter", "&GameManager::Objects11Counter"),
        ("&GameManager::ObjectsCounter10", "&GameManager::ObjectsCounter12"),
        ('.time_of_day = "bright afternoon"', '.time_of_day = "dusk"'),
        (".sky_tint = {1, 0.98f, 0.92f}", ".sky_tint = {0.96f, 0.9f, 0.9f}"),
        (".tile_tint = {0.8f, 0.95f, 0.98f}", ".tile_tint = {0.88f, 0.96f, 0.86f}"),
    ]
    for old, new in renames:
        if old not in text:
            fail(f"{path}: the model level has no '{old}'")
        text = text.replace(old, new)
    unlocking = re.compile(r",\s*\.unlocks = %d\}" % (MODEL + 1))
    if len(unlocking.findall(text)) != 1:
        fail(f"{path}: the model level's end unlocks no level {MODEL + 1}")
    return unlocking.sub("}", text)


def level_list(text):
    path = "level_list.hpp"
    text = replace_once(text, f"LevelData level_{LAST:02d}();\n",
                        f"LevelData level_{LAST:02d}();\nLevelData level_{NEW:02d}();\n", path)
    return replace_once(text, f"&level_{LAST:02d}}}", f"&level_{LAST:02d}, &level_{NEW:02d}}}", path)


def counters(text):
    """The new level's pair: objects released, objects put back, and their names in dumps."""
    path = "game_manager.hpp"
    text = replace_once(text, "  std::int32_t ObjectsCounter11 = 0;\n",
                        "  std::int32_t ObjectsCounter11 = 0;\n"
                        "  std::int32_t Objects11Counter = 0;\n"
                        "  std::int32_t ObjectsCounter12 = 0;\n", path)
    named = re.compile(r'^(\s*)\{"ObjectsCounter11", &GameManager::ObjectsCounter11\},\n', re.M)
    if len(named.findall(text)) != 1:
        fail(f"{path}: expected one name of ObjectsCounter11")
    return named.sub(lambda m: m.group(0) + "".join(
        f'{m.group(1)}{{"{name}", &GameManager::{name}}},\n'
        for name in ("Objects11Counter", "ObjectsCounter12")), text)


def selection_button(text):
    """The new level's button (its star among its children) and lock, a row below the last,
    and the selection's fields naming them."""
    scene = json.loads(text)
    objects = scene["objects"]
    by_name = {o.get("name"): o for o in objects}
    model_button, model_lock = by_name[f"LevelButton{LAST}"], by_name[f"LockImage{LAST}"]
    button = json.loads(json.dumps(model_button).replace(f"LevelNumber{LAST}", f"LevelNumber{NEW}")
                        .replace(f"LevelStar{LAST}", f"LevelStar{NEW}"))
    button["name"] = f"LevelButton{NEW}"
    button["ui_button"]["argument"] = NEW
    button["children"][0]["text"]["text"] = str(NEW)
    lock = dict(model_lock, name=f"LockImage{NEW}")
    first_of_row = by_name["LevelButton1"]["position"][0] - model_button["position"][0]
    for thing in (button, lock):
        x, y = thing["position"][:2]
        thing["position"] = [round(x + first_of_row, 3), round(y - SELECTION_ROW_GAP, 3)]
    at = objects.index(model_lock) + 1
    objects[at:at] = [button, lock]
    behaviours = {b["class"]: b["fields"] for b in by_name["Selection"]["behaviours"]}
    locks, progress = behaviours["SelectionS"], behaviours["LevelProgress"]
    locks[f"Lock{NEW - 1}"] = f"LevelButton{NEW}"
    locks[f"lock{NEW - 1}Image"] = f"LockImage{NEW}"
    progress[f"button{NEW}"] = f"LevelButton{NEW}"
    progress[f"star{NEW}"] = f"LevelStar{NEW}"
    return json.dumps(scene, indent=1) + "\n"


def expectations(text):
    """The new level's row in each of the tests' tables, after the last level's: its
    design is the model's again, under its own names."""
    def row_of(level):
        return re.compile(r"^\s*\{%d,\s.*\n" % level, re.M)

    models, lasts = row_of(MODEL).findall(text), row_of(LAST).findall(text)
    if not models or len(models) != len(lasts):
        fail(f"tests' tables: not one row of level {MODEL} and one of level {LAST} in each")
    for model, last in zip(models, lasts):
        row = (model.replace("{%d," % MODEL, "{%d," % NEW, 1).replace('"bs",', '"dx",')
               .replace(f'"trash{MODEL}"', f'"trash{NEW}"'))
        text = text.replace(last, last + row, 1)
    return text


RECIPE = [
    (f"src/game/levels/level_{NEW:02d}.cpp", level_file),
    ("src/game/level_data/level_list.hpp", level_list),
    ("src/game/state/game_manager.hpp", counters),
    (SELECTION_SCENE, selection_button),
    ("tests/content/level_scene_table.hpp", expectations),
]


# --- checks -------------------------------------------------------------------

def play_new_level(tree):
    """The built-in player finishes the new level, which the level table lists."""
    score = autoplay(tree, NEW + 2, PLAY_SECONDS)
    entry = next(lv for lv in level_table(tree)["levels"] if lv["level"] == NEW)
    if entry["controller"] != f"Level{NEW}" or entry["scene"] != NEW + 2:
        fail(f"the level table's level {NEW} is {entry['controller']} in scene {entry['scene']}")
    return f"the built-in player finished it with {score} points"


def main():
    follow(Recipe(f"level {NEW}", RECIPE, GENERATED, MOST_HAND_EDITED, play_new_level),
           "pool-level-recipe-")

if __name__ == "__main__":
    main()
