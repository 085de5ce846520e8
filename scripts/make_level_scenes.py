#!/usr/bin/env python3
"""Writes the level scenes (content/scenes/03_level_1.json, ...), one per level of the
game's level table.

Every level has the same furniture (the prefabs in content/prefabs) and differs in
the values of its level file (src/game/levels/level_NN.cpp), which the game plays
by and which the program pool-level-table writes out: object names and counts,
where the bin, the tools, the pump and the hose come to rest and where they leave
to, where the stage buttons leave to, where the end buttons arrive, which arrow
points at what. From those the script lays out the rest: the tools, buttons and
bin start off screen on the side they come in from, the arrows sit over what they
point at, and the trash, water spots, displaced things and their places are put on
free patio spots, clear of the pool, the bin's drop zone and the buttons. The
layout is deterministic; after editing a level file, build (scripts/build), run
the script and commit its output with the table.

    python3 scripts/make_level_scenes.py [--check] [--table PROGRAM]

--check only verifies that the level scenes on disk are exactly what the table
makes, and that there is none the table does not make. --table names the program
that writes the table (default: build/pool-level-table).
"""

import argparse
import json
import math
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "content" / "scenes"
PREFABS = ROOT / "content" / "prefabs"

# --- the level table ---------------------------------------------------------
# The levels' values come from the game's level table, which the program
# pool-level-table writes as JSON (one object per level; see
# src/game/content_check/level_table_export.hpp). Of each level the layout
# reads: the names and counts of its trash, leaves, water spots and displaced
# things; the bin's drop rectangle (x-min, x-max, y-min, y-max) and its own
# children; where the bin, the tools, the pump and the pipe come to rest ("at")
# and where they go when their stage is over ("parked"; some stay half on
# screen, so nothing that is touched later may lie under them); where the stage
# buttons leave to at the end of the vacuum stage; the end buttons and where
# they arrive; which arrow points at what; the mud patch and the potted palm's
# foot; the level's looks (its setting, the tints of its backdrop and tiles,
# its sky's decorations). A level that plays a cleaning tool with a stage of
# its own ("added_stages", one entry per visit) gives the tool's names, its
# prefab, picture and dirt, how many spots of its dirt lie out, where the tool
# comes to rest ("at") and leaves to ("parked") and where its stage button
# leaves to ("button"). Beside the levels the table gives each setting's
# backdrop pictures.
DEFAULT_TABLE_PROGRAM = ROOT / "build" / "pool-level-table"

# The end buttons of the last level and their pictures ("Next" has its own prefab).
END_BUTTON_IMAGES = {"Home": "btn_home", "Reply": "btn_replay", "Rate": "btn_rate"}

# Each stage button, its picture, its operation and the tool it calls in (whose
# send-off ticks the button).
STAGE_BUTTONS = [("Btn1", "btn_mop", "clickMop", "Mop"), ("Btn2", "btn_net", "clickNet", "Net"),
                 ("Btn3", "btn_vacuum", "clickVaccume", "Vaccume")]
ARROW_COUNT = 6               # "Arrow1" to "Arrow6" in every level
BIN_PREFAB_CHILDREN = 1       # the bin prefab's front copy
# A bin with one more child of its own wears a star badge on its front.
BIN_WITH_BADGE = [
    {"name": "BinFront", "sprite": {"image": "sprites/bin.svg", "size": [1.4, 1.6], "order": 17}},
    {"name": "BinStar", "position": [0.36, -0.3],
     "sprite": {"image": "sprites/star.svg", "size": [0.34, 0.34], "order": 18}}]

TRASH_KINDS = ["bottle", "can", "paper", "banana", "chips", "apple", "juice", "news", "cup", "straw"]
# The displaced things' pictures. A level takes as many consecutive ones as it has
# things, starting at a level-dependent offset, so no level may have more things
# than there are pictures: two equal things would leave the child guessing which
# place is whose.
THING_KINDS = ["toy_ball", "toy_ring", "toy_duck", "towel", "flipflops", "sunglasses", "bucket",
               "pot_flower", "sunhat", "book", "water_gun", "goggles", "kickboard", "bottle_sun",
               "basket_toys", "toy_boat", "pool_noodle", "frisbee", "cooler_box", "beach_bag",
               "watering_can", "kite"]

# --- each level's own look ------------------------------------------------------
# A level's file chooses its setting (the pictures of its backdrop, from the
# table), its light (a tint of the backdrop), the colour of its tiles (a tint of
# the basin) and which of these decorate its sky.
SKY_DECORATIONS = {
    # picture, size, position, how it drifts (world units a second, none: it hangs)
    "bunting": ("bunting", (16.8, 0.7), (0.0, 2.05), None),
    "lights": ("string_lights", (16.8, 0.7), (0.0, 2.05), None),
    "birds": ("birds", (1.2, 0.6), (-2.0, 3.25), 0.35),
    "balloons": ("balloons", (0.9, 1.3), (4.2, 2.6), None),
    "butterflies": ("butterfly", (0.45, 0.36), (1.5, 1.3), 0.25),
}
SKY_DECORATION_ORDER = -95    # over the backdrop, under the clouds of the sky and all else

# Where the patio is full, displaced things stand above the ground line, on the
# fence: they stand on a wooden shelf there, one plank under each row of
# neighbours and a bracket under each thing, over the backdrop and under all
# that is touched.
SHELF_PLANK_HEIGHT = 0.18
SHELF_BRACKET_SIZE = (0.22, 0.26)
SHELF_ORDER = -10

# --- the fixed furniture --------------------------------------------------------
POOL_CENTRE = (0.0, -0.2)
BASIN_SIZE = (5.712, 3.128)   # pool_basin prefab
WATER_SIZE = (5.304, 2.72)    # pool_water prefab
LEAF_MARGIN = 0.45            # leaves keep this far inside the water's edge
OFF_SCREEN_X = 8.2            # tools wait here, beyond the screen edge
PUMP_OFF_SCREEN_X = 8.6
PIPE_OFF_SCREEN_X = 9.6
BIN_OFF_SCREEN_Y = -5.0
BUTTON_OFF_SCREEN_Y = -4.5    # "Next" and the end buttons wait below the screen
BUTTON_INSET = 0.5            # stage buttons start this far inside where they leave to
BUTTON_SPACING = 1.15         # stage buttons' centres at least this far apart, top to bottom,
                              # so that their hit areas (1.12 across) never touch
NOZZLE_OFFSET = (2.15, 1.08)  # the sprinkler head's face from the hose's centre, away from the reel
NOZZLE_FACING = 225           # degrees: the face looks down and away from the reel
PIPE_TAP_OFFSET = (0.8, 0.55) # the hose's tap area from its centre, towards the head (pipe prefab)
PIPE_CUE_OFFSET = (2.1, 1.13) # the ring that asks for the stopping tap, on the head (pipe prefab)
ARROW_LIFT = 0.72             # an arrow's centre above the point it shows
# The hose's stream is aimed into the water (aim_stream): the candidates tried,
# and the particle system's own spread of speeds and lifetimes.
STREAM_INSET = 0.2            # drops end at least this far inside the water's edge
STREAM_SPREAD = 12
STREAM_MIN_THROW = 1.5          # a drop at full speed carries at least this far: a stream, not a dribble
STREAM_GRAVITIES = (-7.0, -4.0)
STREAM_LIFETIMES = (0.8, 0.7, 0.6, 0.5)
STREAM_SPEEDS = [1.5 + 0.25 * i for i in range(31)]
STREAM_AIM_RANGE = 60         # degrees either side of the pool's centre
STREAM_AIM_STEP = 2
STREAM_FACING_STEP = 10       # degrees off the nozzle's own direction that count alike
STREAM_SPEED_FACTORS = (0.5, 0.625, 0.75, 0.875, 1.0)
STREAM_LIFE_FACTORS = (0.7, 0.85, 1.0)
BIN_MOUTH_LIFT = 0.49         # the bin's open top above its centre

# Sizes of the pictures at rest, for keeping things apart (world units).
SIZES = dict(mop=(1.0, 2.6), net=(1.4, 2.6), vacuum=(1.4, 2.6), pump=(1.6, 1.4),
             pipe=(2.6, 1.0), bin=(1.4, 1.6), button=(1.0, 1.0), plant=(1.1, 1.73),
             hint=(0.9, 0.9))
HINT_POSITION = (5.85, 3.05)          # hint prefab
NET_PICTURE_OFFSET = (-0.35, 0.478)   # the net's picture centre from its pivot (the bag)
NET_FRAME_OFFSET = (-0.35, -0.22)     # the frame that skims, from the pivot
TOOL_HEAD_DROP = 0.97                 # mop and vacuum heads below the tool's centre

# Free spots are taken from a grid over the patio and the garden's edge.
GRID_STEP = 0.9
GRID_X = [-5.85 + GRID_STEP * i for i in range(14)]
GRID_Y = [-3.15 + GRID_STEP * j for j in range(7)]
SLOT = (0.8, 0.8)
TOP_BAND_Y = 2.7              # above: the clock and score panels
PATIO_TOP_Y = 0.8             # the backdrop's patio ends here
GROUND_TOP_Y = 1.4            # things stand on the patio or the flower strip; higher up they
                              # would hang on the fence and bunting (only where the ground is full)
STINK_REACH = (0.5, 1.0)      # a piece of trash's smell lines: this far to each side and up
MIN_TRASH_GAP = 1.25
MIN_SPOT_GAP = 1.3
MIN_THING_GAP = 0.85          # displaced things and their places never overlap
MIN_PLACE_DISTANCE = 1.2      # a thing's place is at least this far from where it lies
# What comes in over the patio once the level is done, where it comes to rest:
# the end buttons (pictures of the next_button and end_button prefabs) and the
# cheering mascot (celebration and cheer_mascot prefabs). A thing put back must
# stay in sight, so no place lies under them.
NEXT_BUTTON_SIZE = (1.8, 0.9)
END_BUTTON_SIZE = (1.2, 1.2)
MASCOT_AT, MASCOT_SIZE = (0.0, 2.25), (3.8, 3.8)  # with the rays behind it
MOST_PLACE_COVERED = 0.15     # of a place's slot, by what comes in at the end
# An added stage's picture on the hint card, laid out as the mop's (hint_panel prefab):
# its dirt, the scrub lines, the tool held aslant and the hand, each at its place, size
# (or height) and turn, drawn in this order.
HINT_DIRT_AT, HINT_DIRT_WIDTH, HINT_DIRT_ORDER = (0.0, -0.85), 2.2, 401
HINT_SCRUB_AT, HINT_SCRUB_SIZE, HINT_SCRUB_ORDER = (0.0, -1.1), (2.2, 0.85), 403
HINT_TOOL_AT, HINT_TOOL_HEIGHT, HINT_TOOL_TURN, HINT_TOOL_ORDER = (0.25, 0.35), 2.35, -20, 402
HINT_HAND_AT, HINT_HAND_SIZE, HINT_HAND_TURN, HINT_HAND_ORDER = (0.3, 0.45), (0.8, 1.1), -30, 405
# An added stage's button: the round frame without an icon, with the tool's picture on
# it, fitted into the frame's inner circle and turned like the mop's icon.
BLANK_STAGE_BUTTON = "btn_blank"
BUTTON_PICTURE_FIT = 0.62     # the longer side of the tool's picture on the button
BUTTON_PICTURE_TURN = -30
BUTTON_PICTURE_ORDER = 46     # over the frame, under the lock and the tick


def prefab_file(name):
    path = PREFABS / f"{name}.json"
    if not path.is_file():
        sys.exit(f"no prefab {path.relative_to(ROOT)}")
    return json.loads(path.read_text())


def prefab_sprite(name):
    """A prefab's own sprite, which must give its picture and its size (world units)."""
    sprite = prefab_file(name).get("sprite", {})
    if "image" not in sprite or "size" not in sprite:
        sys.exit(f"prefab {name}: no sprite with an image and a size")
    return sprite


def prefab_child_at(name, child):
    """Where a child of a prefab lies from the prefab's centre."""
    for c in prefab_file(name).get("children", []):
        if c.get("name") == child:
            return point(c.get("position", (0, 0)))
    sys.exit(f"prefab {name}: no child {child}")


def rect(centre, size, grow=0.0):
    (x, y), (w, h) = centre, size
    return (x - w / 2 - grow, x + w / 2 + grow, y - h / 2 - grow, y + h / 2 + grow)


def overlaps(a, b):
    return a[0] < b[1] and b[0] < a[1] and a[2] < b[3] and b[2] < a[3]


def covered_share(r, by):
    """The share of rectangle `r` that rectangle `by` covers."""
    w = min(r[1], by[1]) - max(r[0], by[0])
    h = min(r[3], by[3]) - max(r[2], by[2])
    return max(0.0, w) * max(0.0, h) / ((r[1] - r[0]) * (r[3] - r[2]))


def inside(p, r):
    return r[0] < p[0] < r[1] and r[2] < p[1] < r[3]


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def rounded(p):
    return [round(p[0], 3), round(p[1], 3)]


def spaced_downwards(points, spacing):
    """The points in order, each moved down as far as it needs to lie `spacing` below the last."""
    spaced = []
    for x, y in points:
        if spaced and spaced[-1][1] - y < spacing:
            y = spaced[-1][1] - spacing
        spaced.append((x, y))
    return spaced


def side(x):
    return 1 if x > 0 else -1


class Layout:
    """The free grid spots of one level and who took them."""

    def __init__(self, level):
        self.level = level
        self.blocked = []       # rectangles nothing may cover
        self.tool_area = []     # rectangles the tools rest on (trash may lie there)
        self.free = [(x, y) for y in GRID_Y for x in GRID_X]

    def block(self, r):
        self.blocked.append(r)

    def usable(self, p, allow_tools=False):
        r = rect(p, SLOT)
        if r[3] > TOP_BAND_Y:
            return False
        if any(overlaps(r, b) for b in self.blocked):
            return False
        return allow_tools or not any(overlaps(r, t) for t in self.tool_area)

    def take(self, count, order, gap, allow_tools=False, patio_only=False, keep_clear=()):
        """`count` free spots in `order`, `gap` apart: on the ground and none in
        `keep_clear` as far as there are such spots, then any others."""
        chosen = []
        candidates = order(self.candidates(allow_tools))
        preferred = [p for p in candidates
                     if p[1] <= GROUND_TOP_Y and not any(inside(p, r) for r in keep_clear)]
        for p in preferred + [p for p in candidates if p not in preferred]:
            if len(chosen) == count:
                break
            if patio_only and p[1] > PATIO_TOP_Y:
                continue
            if all(dist(p, q) >= gap for q in chosen):
                chosen.append(p)
        if len(chosen) < count:
            sys.exit(f"level {self.level}: only {len(chosen)} of {count} free spots")
        for p in chosen:
            self.free.remove(p)
        return chosen

    def candidates(self, allow_tools):
        return [p for p in self.free if self.usable(p, allow_tools)]


def scatter(level):
    """A fixed, level-dependent order over the grid, so the same table always gives
    the same layout while the levels still look different."""
    def order(points):
        return sorted(points, key=lambda p: math.sin(p[0] * 12.9898 + p[1] * 78.233 + level) % 1.0)
    return order


def leaf_positions(count, level):
    cx, cy = POOL_CENTRE
    hw, hh = WATER_SIZE[0] / 2 - LEAF_MARGIN, WATER_SIZE[1] / 2 - LEAF_MARGIN
    points = []
    for k in range(count):
        # A golden-angle spiral spreads the leaves evenly over the water.
        t = (k + 0.5) / count
        a = k * 2.39996 + level
        points.append((cx + hw * math.sqrt(t) * math.cos(a), cy + hh * math.sqrt(t) * math.sin(a)))
    return points


def aim_stream(nozzle, facing):
    """The hose's stream from `nozzle`: direction, speed, lifetime and gravity
    chosen so that the drops end over the water. A drop leaves at 50 to 100 %
    of the speed, within half the spread of the direction, and lives 70 to 100 %
    of the lifetime (the particle system's rule). Of the drops sampled over those
    ranges the most must end inside the water; among the streams that manage it,
    the one leaving nearest the way the nozzle points (`facing`, degrees) wins,
    then the longest-lived and slowest that still throws the drops clear
    of the head: a gentle arc rather than a jet or a dribble."""
    cx, cy = POOL_CENTRE
    half_w, half_h = WATER_SIZE[0] / 2 - STREAM_INSET, WATER_SIZE[1] / 2 - STREAM_INSET
    x0, y0 = nozzle
    towards = math.degrees(math.atan2(cy - y0, cx - x0))
    best = None
    for gravity in STREAM_GRAVITIES:
        for lifetime in STREAM_LIFETIMES:
            for turn in range(-STREAM_AIM_RANGE, STREAM_AIM_RANGE + 1, STREAM_AIM_STEP):
                direction = towards + turn
                for speed in STREAM_SPEEDS:
                    if speed * lifetime < STREAM_MIN_THROW:
                        continue
                    inside = 0
                    for off in (-STREAM_SPREAD / 2, 0, STREAM_SPREAD / 2):
                        a = math.radians(direction + off)
                        for s in STREAM_SPEED_FACTORS:
                            for f in STREAM_LIFE_FACTORS:
                                t = lifetime * f
                                x = x0 + s * speed * math.cos(a) * t
                                y = y0 + s * speed * math.sin(a) * t + 0.5 * gravity * t * t
                                inside += abs(x - cx) < half_w and abs(y - cy) < half_h
                    off_facing = abs((direction - facing + 180) % 360 - 180)
                    key = (inside, -round(off_facing / STREAM_FACING_STEP), lifetime, -speed)
                    if best is None or key > best[0]:
                        best = (key, {"direction": round(direction) % 360, "speed": speed,
                                      "spread": STREAM_SPREAD, "lifetime": lifetime,
                                      "gravity": gravity})
    return best[1]


def instance(prefab, name, position=None, **keys):
    obj = {"name": name, "prefab": prefab}
    if position is not None:
        obj["position"] = rounded(position)
    obj.update(keys)
    return obj


def sprite_image(name):
    return f"sprites/{name}.svg"


def backdrop(lv, settings):
    """The background prefab drawing the pictures of the level's setting, in its light."""
    setting = settings.get(lv["setting"])
    if setting is None:
        sys.exit(f"level {lv['number']}: no setting {lv['setting']!r}; "
                 f"the settings are {', '.join(settings)}")
    return instance("background", "Background",
                    sprite={"image": setting["backdrop"], "color": list(lv["sky_tint"])},
                    child_overrides={"SkyAbove": {"sprite": {"image": setting["sky_above"]}},
                                     "DeckBelow": {"sprite": {"image": setting["deck_below"]}}})


def known_added_stages(lv):
    """The level's added stages whose tool the game knows, each with what the layout reads
    of its prefabs; a stage of a tool it does not know is left out (the content check
    names it)."""
    stages = []
    for stage in lv["added_stages"]:
        if stage.get("unknown"):
            print(f"level {lv['number']}: no cleaning tool {stage['name']!r}; its stage is left out",
                  file=sys.stderr)
            continue
        stage = dict(stage)
        stage["size"] = tuple(float(v) for v in prefab_sprite(stage["prefab"])["size"])
        stage["head_at"] = prefab_child_at(stage["prefab"], stage["head"])
        stage["dirt_sprite"] = prefab_sprite(stage["dirt_prefab"])
        stages.append(stage)
    return stages


def hint_panel(added):
    """The hint card, with a picture of each added stage after the prefab's own: the
    tool rubbing its dirt away, hidden until the stage opens."""
    if not added:
        return instance("hint_panel", "HintBG")
    pictures = []
    for stage in added:
        hint = stage["hint"]
        dirt, (dw, dh), (tw, th) = stage["dirt_sprite"], stage["dirt_sprite"]["size"], stage["size"]
        # The dirt as it lies out: its picture in its colour, at the card's size.
        dirt_picture = {"image": dirt["image"], "size": rounded((HINT_DIRT_WIDTH, HINT_DIRT_WIDTH * dh / dw)),
                        "order": HINT_DIRT_ORDER}
        if "color" in dirt:
            dirt_picture["color"] = dirt["color"]
        tool_size = (HINT_TOOL_HEIGHT * tw / th, HINT_TOOL_HEIGHT)
        pictures.append({
            "name": hint,
            "comment": f"Clean the {stage['dirt'][0]} away with the {stage['name']}.",
            "children": [
                {"name": f"{hint}Dirt", "position": list(HINT_DIRT_AT), "sprite": dirt_picture},
                {"name": f"{hint}Scrub", "position": list(HINT_SCRUB_AT),
                 "sprite": {"image": sprite_image("hint_scrub"), "size": list(HINT_SCRUB_SIZE),
                            "order": HINT_SCRUB_ORDER}},
                {"name": f"{hint}Tool", "position": list(HINT_TOOL_AT),
                 "sprite": {"image": sprite_image(stage["picture"]), "size": rounded(tool_size),
                            "order": HINT_TOOL_ORDER},
                 "rotation": HINT_TOOL_TURN},
                {"name": f"{hint}Hand", "position": list(HINT_HAND_AT),
                 "sprite": {"image": sprite_image("hint_hand"), "size": list(HINT_HAND_SIZE),
                            "order": HINT_HAND_ORDER},
                 "rotation": HINT_HAND_TURN},
            ],
            "active": False})
    return instance("hint_panel", "HintBG", added_children=pictures)


def shelves(standing):
    """The shelf under things that stand above the ground line: one plank under each
    row of things side by side on the grid, its ends a slot's half width out, and a
    bracket under each thing."""
    rows = []
    for p in sorted(standing, key=lambda p: (p[1], p[0])):
        row = rows[-1] if rows else None
        if row and row[-1][1] == p[1] and p[0] - row[-1][0] <= GRID_STEP + 1e-6:
            row.append(p)
        else:
            rows.append([p])
    objects = []
    for k, row in enumerate(rows, start=1):
        left, right, y = row[0][0] - GRID_STEP / 2, row[-1][0] + GRID_STEP / 2, row[0][1]
        top = y - SLOT[1] / 2
        objects.append({"name": f"Shelf{k}", "position": rounded(((left + right) / 2, top - SHELF_PLANK_HEIGHT / 2)),
                        "sprite": {"image": sprite_image("shelf_plank"),
                                   "size": rounded((right - left, SHELF_PLANK_HEIGHT)),
                                   "order": SHELF_ORDER}})
        for j, (x, _) in enumerate(row, start=1):
            objects.append({"name": f"Shelf{k}Bracket{j}",
                            "position": rounded((x, top - SHELF_PLANK_HEIGHT - SHELF_BRACKET_SIZE[1] / 2)),
                            "sprite": {"image": sprite_image("shelf_bracket"),
                                       "size": list(SHELF_BRACKET_SIZE), "order": SHELF_ORDER}})
    return objects


def button_picture(stage):
    """The tool's picture on its stage button, which dims it with the frame."""
    width, height = stage["size"]
    scale = BUTTON_PICTURE_FIT / max(width, height)
    return {"name": "ButtonPicture", "rotation": BUTTON_PICTURE_TURN,
            "sprite": {"image": sprite_image(stage["picture"]),
                       "size": rounded((width * scale, height * scale)),
                       "order": BUTTON_PICTURE_ORDER}}


def level_scene(lv, settings):
    number = lv["number"]
    controller = lv["controller"]
    target = {"tap_button": {"target": controller}}
    layout = Layout(number)
    trash_prefix, trash_count = lv["trash"]
    leaf_prefix, leaf_count = lv["leaves"]
    thing_prefix, thing_count = lv["things"]
    if thing_count > len(THING_KINDS):
        sys.exit(f"level {number}: {thing_count} displaced things but only {len(THING_KINDS)} pictures")
    pipe_flipped = lv["pipe"][0] < 0
    added = known_added_stages(lv)

    # What stays in place for the whole level, or is on screen when the trash lies out.
    layout.block(rect(POOL_CENTRE, BASIN_SIZE, 0.05))
    layout.block(rect(HINT_POSITION, SIZES["hint"], 0.05))
    layout.block(rect(lv["bin"], SIZES["bin"], 0.05))
    x0, x1, y0, y1 = lv["drop"]
    layout.block((x0 - 0.1, x1 + 0.1, y0 - 0.1, y1 + 0.1))
    # An added stage's button comes after the three, like them.
    buttons_leave = lv["buttons"] + [stage["button"] for stage in added]
    buttons_start = spaced_downwards([(x - side(x) * BUTTON_INSET, y) for x, y in buttons_leave],
                                     BUTTON_SPACING)
    # The buttons stay half on screen after they leave, so both places are kept clear.
    for p in buttons_start + buttons_leave:
        layout.block(rect(p, SIZES["button"], 0.1))
    plant_foot = lv["plant"]
    plant_centre = (plant_foot[0], plant_foot[1] + SIZES["plant"][1] / 2)
    layout.block(rect(plant_centre, SIZES["plant"]))
    net_picture = (lv["net"][0] + NET_PICTURE_OFFSET[0], lv["net"][1] + NET_PICTURE_OFFSET[1])
    parked = lv["parked"]
    for kind in ("bin", "mop", "vacuum", "pump", "pipe"):
        layout.block(rect(parked[kind], SIZES[kind]))
    layout.block(rect((parked["net"][0] + NET_PICTURE_OFFSET[0], parked["net"][1] + NET_PICTURE_OFFSET[1]),
                      SIZES["net"]))
    for centre, size in [(lv["mop"], SIZES["mop"]), (net_picture, SIZES["net"]),
                         (lv["vacuum"], SIZES["vacuum"]), (lv["pump"], SIZES["pump"]),
                         (lv["pipe"], SIZES["pipe"])]:
        layout.tool_area.append(rect(centre, size))
    # An added tool's size is its prefab's picture's.
    for stage in added:
        layout.block(rect(stage["parked"], stage["size"]))
        layout.tool_area.append(rect(stage["at"], stage["size"]))

    mop_head = (lv["mop"][0], lv["mop"][1] - TOOL_HEAD_DROP)
    spots = layout.take(lv["water_spots"], lambda ps: sorted(ps, key=lambda p: dist(p, mop_head)),
                        MIN_SPOT_GAP, patio_only=True)
    # An added tool's dirt lies on the patio like the puddles, nearest its head at rest
    # first. Its spots are not given to the displaced things' places: the dirt may
    # still be there when they go back.
    for stage in added:
        head = (stage["at"][0] + stage["head_at"][0], stage["at"][1] + stage["head_at"][1])
        stage["spots"] = layout.take(stage["dirt"][1],
                                     lambda ps, head=head: sorted(ps, key=lambda p: dist(p, head)),
                                     MIN_SPOT_GAP, patio_only=True)
    trash = layout.take(trash_count, scatter(number), MIN_TRASH_GAP, allow_tools=True,
                        patio_only=True)
    # The displaced things stand in a row along the garden's edge, then along the sides.
    # Nothing stands in a piece's smell lines.
    smells = [(x - STINK_REACH[0], x + STINK_REACH[0], y, y + STINK_REACH[1]) for x, y in trash]
    things = layout.take(thing_count, lambda ps: sorted(ps, key=lambda p: (-p[1], p[0])),
                         MIN_THING_GAP, keep_clear=smells)
    # Their places: first where the trash and the puddles were (gone by then), then any
    # free spot, never on top of another thing or place.
    for p in trash + spots:
        layout.free.append(p)
    places = []
    brought_in_at_end = [rect(MASCOT_AT, MASCOT_SIZE)] + [
        rect(arrive, NEXT_BUTTON_SIZE if name == "Next" else END_BUTTON_SIZE)
        for name, _, arrive, _ in lv["end_buttons"]]
    def fitting(spots_to_try, thing):
        return [p for p in spots_to_try
                if dist(p, thing) >= MIN_PLACE_DISTANCE and all(dist(p, q) >= MIN_THING_GAP for q in places)
                and sum(covered_share(rect(p, SLOT), r) for r in brought_in_at_end) <= MOST_PLACE_COVERED]

    for k, thing in enumerate(things):
        options = fitting(layout.candidates(allow_tools=True), thing)
        if not options:
            # The things go back in order, so where an earlier one lay is empty by now.
            options = fitting(things[:k], thing)
        if not options:
            sys.exit(f"level {number}: no place left for a displaced thing")
        best = min(options, key=lambda p: (p[1] > GROUND_TOP_Y, p not in trash + spots, dist(p, POOL_CENTRE)))
        places.append(best)
        if best in layout.free:
            layout.free.remove(best)

    tile_tint, decorations = lv["tile_tint"], lv["sky_decorations"]
    objects = [
        backdrop(lv, settings),
        instance("pool_basin", "PoolBasin", POOL_CENTRE, sprite={"color": list(tile_tint)}),
        instance("mud", "MudL", lv["mud"]),
        instance("pool_water", lv["pool_water"], POOL_CENTRE),
        instance("water_surface", "WaterSurface", (POOL_CENTRE[0], POOL_CENTRE[1] - WATER_SIZE[1] / 2),
                 behaviours=[{"class": "WaterLevel", "fields": {"water": lv["pool_water"]}}]),
    ]
    unknown = sorted(set(decorations) - set(SKY_DECORATIONS))
    if unknown:
        sys.exit(f"level {number}: no sky decoration {', '.join(unknown)}")
    for kind in decorations:
        image, size, position, drift = SKY_DECORATIONS[kind]
        decoration = {"name": f"Sky{kind.capitalize()}", "position": list(position),
                      "sprite": {"image": sprite_image(image), "size": list(size),
                                 "order": SKY_DECORATION_ORDER}}
        if drift:
            decoration["behaviours"] = [{"class": "ScrollScript", "fields": {"speed": [drift, 0]}},
                                        "WrapAround"]
        objects.append(decoration)
    for k, p in enumerate(leaf_positions(leaf_count, number), start=1):
        objects.append(instance("leaf", f"{leaf_prefix}{k}", p, rotation=(k * 47 + number * 13) % 360,
                                sprite={"image": sprite_image(f"leaf_{(k + number) % 3 + 1}")}))
    for k, p in enumerate(spots, start=1):
        objects.append(instance("water_spot", f"WaterSpot{k}", p))
    for stage in added:
        prefix = stage["dirt"][0]
        for k, p in enumerate(stage["spots"], start=1):
            objects.append(instance(stage["dirt_prefab"], f"{prefix}{k}", p, tag=prefix))
    objects.append(instance("plant", "plant", plant_foot))
    for k, p in enumerate(trash, start=1):
        kind = TRASH_KINDS[(k + 3 * number) % len(TRASH_KINDS)]
        objects.append(instance("trash_piece", f"{trash_prefix}{k}", p,
                                tag=lv["trash_tag"],
                                sprite={"image": sprite_image(f"trash_{kind}")}))
    for k, (thing, place) in enumerate(zip(things, places), start=1):
        image = sprite_image(THING_KINDS[(k - 1 + 2 * number) % len(THING_KINDS)])
        objects.append(instance("replaceable", f"{thing_prefix}{k}", thing, sprite={"image": image}))
        objects.append(instance("marker", f"{thing_prefix}{k}a", place, sprite={"image": image}))

    objects += shelves([p for p in things + places if p[1] > GROUND_TOP_Y])

    bin_obj = instance("bin", "Basket", (lv["bin"][0], BIN_OFF_SCREEN_Y))
    if lv["bin_own_children"] == len(BIN_WITH_BADGE):
        bin_obj["children"] = BIN_WITH_BADGE
    elif lv["bin_own_children"] != BIN_PREFAB_CHILDREN:
        sys.exit(f"level {number}: a bin with {lv['bin_own_children']} children of its own; "
                 f"the layout knows {BIN_PREFAB_CHILDREN} and {len(BIN_WITH_BADGE)}")
    objects.append(bin_obj)

    stage_buttons = [(name, image, operation, tool, {}) for name, image, operation, tool in STAGE_BUTTONS]
    stage_buttons += [(stage["button_name"], BLANK_STAGE_BUTTON, stage["click"], stage["name"],
                       {"added_children": [button_picture(stage)]}) for stage in added]
    for (name, image, operation, tool, more), start in zip(stage_buttons, buttons_start):
        objects.append(instance("stage_button", name, start, sprite={"image": sprite_image(image)},
                                tap_button={"target": controller, "operation": operation},
                                behaviours=[{"class": "TapButtonLook", "fields": {"tool": tool}}],
                                **more))

    def off_screen(p, x=OFF_SCREEN_X):
        return (side(p[0]) * x, p[1])

    objects.append(instance("mop", "Mop", off_screen(lv["mop"])))
    objects.append(instance("net", "Net", off_screen(lv["net"])))
    objects.append(instance("vacuum", "Vaccume", off_screen(lv["vacuum"])))
    for stage in added:
        objects.append(instance(stage["prefab"], stage["name"], off_screen(stage["at"])))
    objects.append(instance("pump", "Pump", off_screen(lv["pump"], PUMP_OFF_SCREEN_X), **target))
    objects.append(instance("trash_hint", "TrashHint", behaviours=[{"class": "TrashHint", "fields": {
        "bin": "Basket", "prefix": trash_prefix, "count": trash_count}}]))
    pipe = instance("pipe", "Pipe", off_screen(lv["pipe"], PIPE_OFF_SCREEN_X), **target)
    head_side = 1 if pipe_flipped else -1  # where the sprinkler head is, seen from the hose's centre
    if pipe_flipped:
        pipe["sprite"] = {"flip_x": True}
        pipe["box_collider"] = {"offset": [PIPE_TAP_OFFSET[0], PIPE_TAP_OFFSET[1]]}
        pipe["child_overrides"] = {"PipeTapCue": {"position": list(PIPE_CUE_OFFSET)}}
    objects.append(pipe)
    nozzle = (lv["pipe"][0] + head_side * NOZZLE_OFFSET[0], lv["pipe"][1] + NOZZLE_OFFSET[1])
    facing = 180 - NOZZLE_FACING if pipe_flipped else NOZZLE_FACING
    objects.append(instance("pipe_stream", "watr2", nozzle, particles=aim_stream(nozzle, facing)))

    # Arrows: one per puddle, then the net's, the vacuum's and the mud's, under the
    # names the level's controller and tools use.
    def above(p):
        return (p[0], p[1] + ARROW_LIFT)

    net_frame = (lv["net"][0] + NET_FRAME_OFFSET[0], lv["net"][1] + NET_FRAME_OFFSET[1])
    vacuum_head = (lv["vacuum"][0], lv["vacuum"][1] - TOOL_HEAD_DROP)
    names = lv["arrows"]
    if len(names["spots"]) != len(spots):
        sys.exit(f"level {number}: {len(spots)} water spots but arrows for {len(names['spots'])}")
    arrows = {name: above(p) for name, p in zip(names["spots"], spots)}
    arrows.update({names["net"]: above(net_frame), names["vacuum"]: above(vacuum_head),
                   names["mud"]: above(lv["mud"])})
    arrow_names = [f"Arrow{k}" for k in range(1, ARROW_COUNT + 1)]
    unknown = sorted(set(arrows) - set(arrow_names))
    if unknown:
        sys.exit(f"level {number}: the scenes have no arrow {', '.join(unknown)}")
    objects.append(instance("arrow", "Arrow", (0, 0)))
    for name in arrow_names:
        # An arrow the level never shows waits over the pump.
        objects.append(instance("arrow", name, arrows.get(name, above(lv["pump"]))))

    objects += [
        instance("clock_panel", "ClockPanel"),
        instance("score_panel", "ScorePanel"),
        instance("hint", "Hint", **target),
        hint_panel(added),
        instance("tap_blocker", "ForHint"),
        instance("sound_toggle", "SoundToggle"),
        # The way back to the menu by keys or one switch, whose yes asks the
        # level's controller (all of the behaviour's fields, since an
        # instance's list of behaviours replaces the prefab's).
        instance("way_home", "WayHome", behaviours=[{"class": "WayHome", "fields": {
            "button": "HomeButton", "dialog": "HomeDialog", "controller": controller}}]),
    ]
    # A level that restarts by itself after a time-out has no replay button on its popup.
    if lv["replay_button"]:
        objects.append(instance("popup", "Pop", child_overrides={"okbtn": target}))
    else:
        objects.append(instance("popup", "Pop", children=[]))
    for name, operation, arrive, for_grown_ups in lv["end_buttons"]:
        start = (arrive[0], BUTTON_OFF_SCREEN_Y)
        if for_grown_ups:
            # A way out of the game: its tap asks the grown-ups' gate, which
            # then sends the button's operation to the controller. Like every
            # end button it waits beyond the screen's edge until it comes in.
            objects.append(instance(
                "grown_ups_end_button", name, start,
                sprite={"image": sprite_image(END_BUTTON_IMAGES[name])},
                tap_button={"target": name, "operation": "AskGrownUp"},
                behaviours=[{"class": "GrownUpsOnly",
                             "fields": {"Target": controller, "Operation": operation}},
                            "KeepOffScreen"]))
        elif name == "Next":
            objects.append(instance("next_button", name, start, **target))
        elif name in END_BUTTON_IMAGES:
            objects.append(instance("end_button", name, start,
                                    sprite={"image": sprite_image(END_BUTTON_IMAGES[name])},
                                    tap_button={"target": controller, "operation": operation}))
        else:
            sys.exit(f"level {number}: no picture for the end button {name}")
    # The cheer comes with "Next"; a level without one ends on the end screen.
    has_next = any(name == "Next" for name, _, _, _ in lv["end_buttons"])
    objects.append(instance("celebration" if has_next else "end_screen", "Celebration"))
    objects += [
        instance("sounds", "Sounds"),
        instance("award_particles", "Particles", child_overrides={
            "BinBurst": {"position": rounded((lv["bin"][0], lv["bin"][1] + BIN_MOUTH_LIFT))}}),
        instance("score_popups", "ScorePopups"),
        {"name": controller,
         "comment": "Runs the level: stages, clock, score, hint and the end.",
         "behaviours": [{"class": controller, "fields": {
             "minute": "MinuteText", "second": "SecondText", "score": "ScoreText"}}]},
    ]
    # The grown-ups' gate before the ways out: the last level's store star,
    # and in every level the interstitial's "Learn more", whose event comes
    # once the level is on screen.
    objects.append(instance("grown_up_gate", "GrownUpGate"))
    # How the grown-ups set the clock, over its badge.
    objects.append(instance("clock_pace", "ClockPace"))
    return {"objects": objects}


LEVEL_SCENE_FILE = re.compile(r"\d+_level_\d+\.json")


def scene_path(lv):
    return SCENES / f"{lv['scene']:02d}_level_{lv['number']}.json"


def render(scene):
    text = json.dumps(scene, indent=1)
    # Short lists of numbers or names read better on one line.
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    return text + "\n"


def point(value):
    # Floats throughout: the table writes 1.0 as 1, which would print as 1.
    return (float(value[0]), float(value[1]))


def tint(value):
    return [float(v) for v in value]


def read_level(entry):
    """One level of the table in the form the layout reads."""
    kinds = ("bin", "mop", "net", "vacuum", "pump", "pipe")
    trash = entry["trash"]
    return dict(
        number=entry["level"], scene=entry["scene"], controller=entry["controller"],
        trash=(trash["prefix"], trash["count"]), trash_tag=trash["tag"],
        drop=tuple(float(v) for v in trash["drop"]),
        leaves=(entry["leaves"]["prefix"], entry["leaves"]["count"]),
        water_spots=entry["water_spots"],
        things=(entry["things"]["prefix"], entry["things"]["count"]),
        pool_water=entry["pool_water"], bin_own_children=entry["bin_own_children"],
        **{kind: point(entry[kind]["at"]) for kind in kinds},
        parked={kind: point(entry[kind]["parked"]) for kind in kinds},
        buttons=[point(p) for p in entry["stage_buttons"]],
        end_buttons=[(b["name"], b["operation"], point(b["at"]), b["for_grown_ups"])
                     for b in entry["end_buttons"]],
        replay_button=entry["replay_button"], arrows=entry["arrows"],
        mud=point(entry["mud"]), plant=point(entry["plant"]),
        setting=entry["looks"]["setting"], sky_tint=tint(entry["looks"]["sky_tint"]), tile_tint=tint(entry["looks"]["tile_tint"]),
        sky_decorations=list(entry["looks"]["sky_decorations"]),
        added_stages=[read_added_stage(stage) for stage in entry.get("added_stages", [])])


def read_added_stage(stage):
    """One visit of a cleaning tool with a stage of its own, as the layout reads it."""
    if stage.get("unknown"):
        return {"name": stage["name"], "unknown": True}
    return dict(
        name=stage["name"], prefab=stage["prefab"], picture=stage["picture"],
        dirt_prefab=stage["dirt_prefab"], dirt=(stage["dirt"]["prefix"], stage["dirt"]["count"]),
        head=stage["head"], button_name=stage["button_name"], hint=stage["hint"],
        click=stage["click"], at=point(stage["at"]), parked=point(stage["parked"]),
        button=point(stage["button"]))


def read_table(program):
    """The levels as the game's table gives them, level 1 first, and the settings by name."""
    if not Path(program).is_file():
        sys.exit(f"{program}: not found; build the project first (scripts/build)")
    run = subprocess.run([str(program)], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"{program}: {run.stderr.strip() or f'exit code {run.returncode}'}")
    try:
        table = json.loads(run.stdout)
        return [read_level(entry) for entry in table["levels"]], dict(table["settings"])
    except (ValueError, KeyError, TypeError, IndexError) as fault:
        sys.exit(f"{program}: unreadable level table: {fault!r}")


def main():
    parser = argparse.ArgumentParser(description="Writes the level scenes from the level table.")
    parser.add_argument("--check", action="store_true",
                        help="only verify that the scenes on disk are what the table makes")
    parser.add_argument("--table", default=DEFAULT_TABLE_PROGRAM,
                        help="the program that writes the level table")
    args = parser.parse_args()
    stale = []
    made = set()
    levels, settings = read_table(args.table)
    for lv in levels:
        text = render(level_scene(lv, settings))
        path = scene_path(lv)
        made.add(path.name)
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.name)
        else:
            path.write_text(text)
    # A level scene no level makes any more would still be loaded by its number.
    extra = sorted(p.name for p in SCENES.iterdir()
                   if LEVEL_SCENE_FILE.fullmatch(p.name) and p.name not in made)
    if extra:
        sys.exit("not made by the level table: " + ", ".join(extra) + " (remove them)")
    if stale:
        sys.exit("out of date: " + ", ".join(stale) + " (run scripts/make_level_scenes.py)")


if __name__ == "__main__":
    main()
