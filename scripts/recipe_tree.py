"""What the recipe scripts share: a copy of the source tree that a recipe's
edits are made in, the check that they touched only the files the recipe
lists, and the copy's build and tests. The tree the scripts run from is never
touched."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def fail(message):
    sys.exit(f"{Path(sys.argv[0]).stem}: {message}")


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


@contextmanager
def copied_tree(prefix, keep):
    """A copy of the tree in a temporary folder, removed afterwards unless kept."""
    tree = Path(tempfile.mkdtemp(prefix=prefix))
    # Readable by others, as a checkout is: a test runs the copy's program as
    # another user (a store in a folder it may not write).
    tree.chmod(0o755)
    try:
        copy_tree(tree)
        yield tree
    finally:
        if keep:
            print(f"the copy: {tree}")
        else:
            shutil.rmtree(tree, ignore_errors=True)


def edit(tree, path, change):
    """Applies one of the recipe's edits; `change` gets the file's text (None
    for a new file) and returns the new text."""
    file = tree / path
    before = file.read_text() if file.exists() else None
    after = change(before)
    if after == before:
        fail(f"{path}: the recipe's edit changed nothing")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(after)


def replace_once(text, old, new, path):
    if text.count(old) != 1:
        fail(f"{path}: expected one '{old}'")
    return text.replace(old, new)


def changed_files(tree):
    """Files of the copy that are new or differ from the tree it was copied from."""
    changed = set()
    for file in tree.rglob("*"):
        relative = file.relative_to(tree)
        if relative.parts[0] == "build" or not file.is_file():
            continue
        source = ROOT / relative
        if not source.is_file() or source.read_bytes() != file.read_bytes():
            changed.add(relative.as_posix())
    return changed


def check_edits(tree, hand_edited, generated, most_hand_edited):
    """Fails unless the recipe changed exactly the files it lists, and no more
    by hand than it promises."""
    changed = changed_files(tree)
    if changed != hand_edited | generated:
        fail("the recipe changed other files than it lists: " +
             ", ".join(sorted(changed ^ (hand_edited | generated))))
    if len(hand_edited) > most_hand_edited:
        fail(f"the recipe edits {len(hand_edited)} files by hand, more than {most_hand_edited}")


def build(tree, jobs):
    """Configures and builds the copy with its tests; ccache, when
    installed, is keyed to the copy so that a second run reuses the first's objects."""
    build_dir = tree / "build"
    configure = ["cmake", "-S", tree, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                 "-DPOOL_WERROR=ON", "-DPOOL_BENCHMARKS=OFF"]
    env = dict(os.environ)
    if shutil.which("ccache"):
        configure += ["-DCMAKE_C_COMPILER_LAUNCHER=ccache", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"]
        env["CCACHE_BASEDIR"] = str(tree)
        env["CCACHE_NOHASHDIR"] = "1"
    run(configure, tree, env=env, stdout=subprocess.DEVNULL)
    run(["cmake", "--build", build_dir, "--parallel", str(jobs)], tree, env=env,
        stdout=subprocess.DEVNULL)
    return build_dir


def generate_scenes(tree, build_dir):
    run([sys.executable, tree / "scripts" / "make_level_scenes.py", "--table",
         build_dir / "pool-level-table"], tree)


def run_tests(tree, jobs):
    """Every test of the copy but the recipes and the browser's."""
    tests = ["ctest", "--parallel", str(jobs), "--output-on-failure", "-LE", "recipe|web"]
    print("+ " + " ".join(tests), flush=True)
    done = subprocess.run(tests, cwd=tree / "build", capture_output=True, text=True, check=False)
    if done.returncode != 0:
        # Only what failed, so that the reason is in the log of whoever ran it.
        print("\n".join(line for line in done.stdout.splitlines()
                        if "Passed" not in line and not line.lstrip().startswith("Start")))
        fail(f"the copy's tests failed (exit code {done.returncode})")


def autoplay(tree, scene, seconds):
    """Lets the copy's built-in player play a level scene headless; returns its
    score, and fails if the level ran out of time and started again."""
    dump, log = tree / "dump.json", tree / "run.log"
    run([tree / "build" / "pool-cleanup", "--headless", "--content", tree / "content", "--scene",
         scene, "--autoplay", "--seconds", seconds, "--dump", dump, "--log", log], tree)
    if " Reload Scene " in log.read_text():
        fail(f"scene {scene} ran out of time and started again")
    return json.loads(dump.read_text())["state"]["GameManager"]["ScoreCounter"]


def level_table(tree):
    """The copy's level table, as its pool-level-table exports it."""
    return json.loads(run([tree / "build" / "pool-level-table"], tree, capture_output=True,
                          text=True).stdout)


class Recipe:
    """A recipe as a script follows it: its edits (a path and a change of the
    file's text), the files it edits by hand and those the scene generator
    makes, how many hand edits it promises at the most, and what it plays to
    show the result (a function of the copy that returns what it saw)."""

    def __init__(self, what, edits, generated, most_hand_edited, play):
        self.what = what
        self.edits = edits
        self.hand_edited = {path for path, _ in edits}
        self.generated = generated
        self.most_hand_edited = most_hand_edited
        self.play = play


def follow(recipe, prefix):
    """Follows the recipe in a copy: edits, build, scenes, the check of what it
    touched, the content check, the play and the copy's tests."""
    parser = argparse.ArgumentParser(description=f"Adds {recipe.what} by the recipe in a copy and plays it.")
    parser.add_argument("--keep", action="store_true", help="keep the copy and print where it is")
    parser.add_argument("--jobs", type=int, default=4, help="parallel build jobs")
    args = parser.parse_args()

    with copied_tree(prefix, args.keep) as tree:
        for path, change in recipe.edits:
            edit(tree, path, change)
        build_dir = build(tree, args.jobs)
        generate_scenes(tree, build_dir)
        check_edits(tree, recipe.hand_edited, recipe.generated, recipe.most_hand_edited)
        run([build_dir / "pool-cleanup", "--check-content", "--content", tree / "content"], tree)
        seen = recipe.play(tree)
        run_tests(tree, args.jobs)
        print(f"{recipe.what}: added by editing {len(recipe.hand_edited)} files by hand and "
              f"generating {len(recipe.generated)}; {seen}, and the copy's tests pass")
