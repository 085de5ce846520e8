#!/usr/bin/env python3
"""Follows docs/architecture.md's recipe for a new level in a copy of the source
tree and shows that the game then has that level: an eleventh level, made from
the tenth, is added by editing only the files the recipe lists, its scene is
generated, the game builds, its content check passes, and the built-in player
finishes the new level headless.

    python3 scripts/try_level_recipe.py [--keep] [--jobs N]

The copy goes to a temporary folder (removed afterwards unless --keep) and is
built there, so the tree the script runs from is never touched. The build uses
ccache when it is installed (CCACHE_BASEDIR is set to the copy, so a second run
reuses the first one's objects). The game's tests are not built in the copy:
their hand-written tables are the second opinion on each level and a new
level's rows in them are written from its design, which a script cannot do.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

NEW = 11          # the level the recipe adds
MODEL = NEW - 1   # the level whose values it starts from
SELECTION_SCENE = "content/scenes/01_level_selection.json"
# The selection lays its buttons out in rows of five; the new one opens a row
# below, as close under the last row as the buttons' height allows.
SELECTION_ROW_GAP = 1.5
# The recipe's files: written by hand, then made by the scene generator.
HAND_EDITED = {
    f"src/game/levels/level_{NEW:02d}.cpp",
    "src/game/levels/level_list.hpp",
    "src/game/state/game_manager.hpp",
    "src/game/state/game_manager.cpp",
    SELECTION_SCENE,
}
MOST_HAND_EDITED = 5
GENERATED = {f"content/scenes/{NEW + 2:02d}_level_{NEW}.json"}
# The built-in player has this long to finish the new level, as for the others.
PLAY_SECONDS = 200


def fail(message):
    sys.exit(f"try_level_recipe: {message}")


def run(command, cwd, **keys):
    shown = " ".join(str(part) for part in command)
    print(f"+ {shown}", flush=True)
    done = subprocess.run([str(part) for part in command], cwd=cwd, check=False, **keys)
    if done.returncode != 0:
        fail(f"'{shown}' failed with exit code {done.returncode}")
    return done


def copy_tree(into):
    """The files git knows of (committed or not), as they are on disk."""
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            cwd=ROOT, capture_output=True, check=True).stdout.split(b"\0")
    for name in filter(None, listed):
        source = ROOT / name.decode()
        if source.is_file():
            target = into / name.decode()
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)


def edit(tree, path, change):
    file = tree / path
    before = file.read_text() if file.exists() else None
    after = change(before)
    if after == before:
        fail(f"{path}: the recipe's edit changed nothing")
    file.write_text(after)


def replace_once(text, old, new, path):
    if text.count(old) != 1:
        fail(f"{path}: expected one '{old}'")
    return text.replace(old, new)


# --- the recipe's steps -------------------------------------------------------

def level_file(_):
    """The new level's values, from the tenth's, and its two classes."""
    text = (ROOT / f"src/game/levels/level_{MODEL:02d}.cpp").read_text()
    path = f"level_{NEW:02d}.cpp"
    # The tenth's classes are declared in levels.hpp for the tests that call them
    # by type; the new level declares its own where it is the only user.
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
        ('.trash_prefix = "du"', '.trash_prefix = "dx"'),
        (f'.tag = "trash{MODEL}"', f'.tag = "trash{NEW}"'),
        ("&GameManager::Objects10Counter", "&GameManager::Objects11Counter"),
        ("&GameManager::ObjectsCounter11", "&GameManager::ObjectsCounter12"),
        ('.time_of_day = "evening"', '.time_of_day = "night"'),
    ]
    for old, new in renames:
        if old not in text:
            fail(f"{path}: the model level has no '{old}'")
        text = text.replace(old, new)
    return text


def level_list(text):
    path = "level_list.hpp"
    text = replace_once(text, f"LevelData level_{MODEL:02d}();\n",
                        f"LevelData level_{MODEL:02d}();\nLevelData level_{NEW:02d}();\n", path)
    return replace_once(text, f"&level_{MODEL:02d}}}", f"&level_{MODEL:02d}, &level_{NEW:02d}}}", path)


def counters_declared(text):
    path = "game_manager.hpp"
    return replace_once(text, "  std::int32_t ObjectsCounter11 = 0;\n",
                        "  std::int32_t ObjectsCounter11 = 0;\n"
                        "  std::int32_t Objects11Counter = 0;\n"
                        "  std::int32_t ObjectsCounter12 = 0;\n", path)


def counters_reported(text):
    path = "game_manager.cpp"
    return replace_once(text, '{"ObjectsCounter11", ObjectsCounter11},',
                        '{"ObjectsCounter11", ObjectsCounter11},\n'
                        '      {"Objects11Counter", Objects11Counter}, '
                        '{"ObjectsCounter12", ObjectsCounter12},', path)


def selection_button(text):
    """The new level's button and lock, a row below the last, and the selection's fields."""
    scene = json.loads(text)
    objects = scene["objects"]
    by_name = {o.get("name"): o for o in objects}
    model_button, model_lock = by_name[f"LevelButton{MODEL}"], by_name[f"LockImage{MODEL}"]
    button = json.loads(json.dumps(model_button).replace(f"LevelNumber{MODEL}", f"LevelNumber{NEW}"))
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
    fields = by_name["Selection"]["behaviours"][0]["fields"]
    fields[f"Lock{NEW - 1}"] = f"LevelButton{NEW}"
    fields[f"lock{NEW - 1}Image"] = f"LockImage{NEW}"
    return json.dumps(scene, indent=1) + "\n"


RECIPE = [
    (f"src/game/levels/level_{NEW:02d}.cpp", level_file),
    ("src/game/levels/level_list.hpp", level_list),
    ("src/game/state/game_manager.hpp", counters_declared),
    ("src/game/state/game_manager.cpp", counters_reported),
    (SELECTION_SCENE, selection_button),
]


# --- checks -------------------------------------------------------------------

def changed_files(original, tree):
    """Files of `tree` that are new or differ from `original`, relative paths."""
    changed = set()
    for file in tree.rglob("*"):
        relative = file.relative_to(tree)
        if relative.parts[0] == "build" or not file.is_file():
            continue
        source = original / relative
        if not source.is_file() or source.read_bytes() != file.read_bytes():
            changed.add(relative.as_posix())
    return changed


def build(tree, jobs):
    build_dir = tree / "build"
    configure = ["cmake", "-S", tree, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                 "-DPOOL_WERROR=ON", "-DBUILD_TESTING=OFF", "-DPOOL_BENCHMARKS=OFF"]
    env = dict(os.environ)
    if shutil.which("ccache"):
        configure += ["-DCMAKE_C_COMPILER_LAUNCHER=ccache", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"]
        env["CCACHE_BASEDIR"] = str(tree)
        env["CCACHE_NOHASHDIR"] = "1"
    run(configure, tree, env=env, stdout=subprocess.DEVNULL)
    run(["cmake", "--build", build_dir, "--parallel", str(jobs), "--target", "pool-cleanup",
         "pool-level-table"], tree, env=env, stdout=subprocess.DEVNULL)
    return build_dir


def play_new_level(tree, game):
    dump, log = tree / "dump.json", tree / "run.log"
    run([game, "--headless", "--content", tree / "content", "--scene", NEW + 2, "--autoplay",
         "--seconds", PLAY_SECONDS, "--dump", dump, "--log", log], tree)
    score = json.loads(dump.read_text())["state"]["GameManager"]["ScoreCounter"]
    table = json.loads(run([tree / "build" / "pool-level-table"], tree, capture_output=True,
                           text=True).stdout)
    entry = next(lv for lv in table["levels"] if lv["level"] == NEW)
    if entry["controller"] != f"Level{NEW}" or entry["scene"] != NEW + 2:
        fail(f"the level table's level {NEW} is {entry['controller']} in scene {entry['scene']}")
    if " Reload Scene " in log.read_text():
        fail(f"level {NEW} ran out of time and started again")
    return score


def main():
    parser = argparse.ArgumentParser(description="Adds a level by the recipe in a copy and plays it.")
    parser.add_argument("--keep", action="store_true", help="keep the copy and print where it is")
    parser.add_argument("--jobs", type=int, default=4, help="parallel build jobs")
    args = parser.parse_args()

    tree = Path(tempfile.mkdtemp(prefix="pool-level-recipe-"))
    try:
        copy_tree(tree)
        for path, change in RECIPE:
            edit(tree, path, change)
        build_dir = build(tree, args.jobs)
        run([sys.executable, tree / "scripts" / "make_level_scenes.py", "--table",
             build_dir / "pool-level-table"], tree)

        changed = changed_files(ROOT, tree)
        if changed != HAND_EDITED | GENERATED:
            fail("the recipe changed other files than it lists: " +
                 ", ".join(sorted(changed ^ (HAND_EDITED | GENERATED))))
        if len(HAND_EDITED) > MOST_HAND_EDITED:
            fail(f"the recipe edits {len(HAND_EDITED)} files by hand, more than {MOST_HAND_EDITED}")

        game = build_dir / "pool-cleanup"
        run([game, "--check-content", "--content", tree / "content"], tree)
        score = play_new_level(tree, game)
        print(f"level {NEW}: added by editing {len(HAND_EDITED)} files by hand and generating "
              f"{len(GENERATED)}; the built-in player finished it with {score} points")
    finally:
        if args.keep:
            print(f"the copy: {tree}")
        else:
            shutil.rmtree(tree, ignore_errors=True)


if __name__ == "__main__":
    main()
