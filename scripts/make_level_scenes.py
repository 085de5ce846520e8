#!/usr/bin/env python3
"""Writes the ten level scenes (content/scenes/03_level_1.json ... 12_level_10.json).

Every level has the same furniture (the prefabs in content/prefabs) and differs in
the numbers of the LEVELS table below: object names and counts, where the bin, the
tools, the pump and the hose come to rest, where the stage buttons leave to, and
where the end buttons arrive. From those the script lays out the rest: the tools,
buttons and bin start off screen on the side they come in from, the arrows sit
over what they point at, and the trash, water spots, displaced things and their
places are put on free patio spots, clear of the pool, the bin's drop zone and the
buttons. The layout is deterministic; run the script after editing the table and
commit its output with it.

    python3 scripts/make_level_scenes.py [--check]

--check only verifies that the scenes on disk are what the table makes.
"""

import json
import math
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "content" / "scenes"

# --- the level table ----------------------------------------------------------
# bin: where the start-up brings the bin; drop: the rectangle (x-min, x-max,
# y-min, y-max) in which a piece of trash counts as dropped into it; mop, net,
# vacuum, pump, pipe: where each comes to rest on screen; buttons: where the
# stage buttons leave to at the end of the vacuum stage; next: where "Next"
# arrives (None in the last level, which has its own end buttons); mud: the mud
# patch on the pool floor; plant: the potted palm's foot; parked: where the bin,
# the tools, the pump and the hose go when their stage is over (some stay half on
# screen, so nothing that is touched later may lie under them).
LEVELS = [
    dict(trash=("t", 7), leaves=("P", 8), spots=2, things=("Ar", 17), water="waterL",
         bin=(0.07, -1.84), drop=(-0.75, 0.79, -1.97, -0.25),
         mop=(3.308, 0.4135), net=(3.308, 0.4135), vacuum=(3.15, 0.7),
         pump=(3.36, 0.2), pipe=(5.79, -0.46),
         buttons=[(-5.77, 1.78), (-5.95, 0.55), (-6.07, -0.74)], next=(3.7, -2.32),
         mud=(-0.9, -0.45), plant=(5.75, 1.0),
         parked=dict(bin=(6.4, -2.14), mop=(6.4, -2.14), net=(6.4, -2.14),
                     vacuum=(6.4, -2.14), pump=(7.37, 0.35), pipe=(8.08, -0.49))),
    dict(trash=("tt", 7), leaves=("PP", 7), spots=2, things=("Ar", 13), water="WaterL",
         bin=(1.85, -2.34), drop=(1.23, 2.4, -2.55, -0.92),
         mop=(-3.37, 0.4135), net=(-2.91, 1.1024), vacuum=(-3.37, 0.7),
         pump=(-3.28, -1.57), pipe=(-5.3, -1.98),
         buttons=[(5.63, 1.75), (5.63, 0.55), (6.07, -0.63)], next=(4.02, -2.32),
         mud=(0.8, -0.3), plant=(-5.75, 1.0),
         parked=dict(bin=(6.4, -2.14), mop=(6.4, -2.14), net=(6.4, -2.14),
                     vacuum=(6.4, -2.14), pump=(-9.15, -1.57), pipe=(-8.11, -2.06))),
    dict(trash=("tr", 6), leaves=("P", 6), spots=2, things=("Ar", 15), water="WaterL",
         bin=(1.47, -2.8), drop=(0.9, 2.01, -3.13, -1.61),
         mop=(-3.35, 0.79), net=(-2.57, 0.71), vacuum=(-3.06, 0.26),
         pump=(1.58, -1.37), pipe=(3.11, -1.8),
         buttons=[(5.63, 1.75), (5.63, 0.55), (6.07, -0.63)], next=(3.64, -2.32),
         mud=(-0.7, -0.2), plant=(-5.75, 1.0),
         parked=dict(bin=(6.4, -2.14), mop=(6.4, -2.14), net=(6.4, -2.14),
                     vacuum=(6.4, -2.14), pump=(-9.15, -1.57), pipe=(10.7, -1.83))),
    dict(trash=("ts", 8), leaves=("P", 6), spots=3, things=("Ar", 13), water="WaterL",
         bin=(3.24, -2.4), drop=(2.44, 3.86, -2.73, -1.04),
         mop=(3.77, 0.68), net=(3.14, 0.52), vacuum=(2.57, 0.12),
         pump=(2.9, -1.21), pipe=(4.8, -1.91),
         buttons=[(-5.5, 1.33), (5.63, 0.19), (6.07, -0.95)], next=(3.86, -2.32),
         mud=(-1.0, 0.1), plant=(-5.85, -0.2), bin_extra=True,
         parked=dict(bin=(6.4, -2.14), mop=(6.4, -2.14), net=(6.4, -2.14),
                     vacuum=(6.4, -2.14), pump=(6.2, -0.9), pipe=(7.9, -1.85))),
    dict(trash=("tsh", 7), leaves=("P", 6), spots=3, things=("Ad", 12), water="WaterL",
         bin=(-0.23, -2.16), drop=(-0.85, 0.33, -2.12, -0.75),
         mop=(-4.02, 0.68), net=(-3.11, 0.52), vacuum=(-3.21, 0.12),
         pump=(-1.26, -1.5), pipe=(-3.7, -1.95),
         buttons=[(5.5, 1.95), (5.3, 0.94), (5.48, -0.07)], next=(3.81, -2.32),
         mud=(1.0, -0.2), plant=(-5.75, 1.0),
         parked=dict(bin=(6.4, -2.14), mop=(6.4, -2.14), net=(6.4, -2.14),
                     vacuum=(6.4, -2.14), pump=(-6.2, -1.53), pipe=(7.9, -1.85))),
    dict(trash=("trsh", 8), leaves=("P", 6), spots=3, things=("Ad", 11), water="WaterL",
         bin=(2.42, -2.4), drop=(1.77, 2.92, -2.4, -1.02),
         mop=(-3.76, 0.34), net=(-3.13, 0.52), vacuum=(-3.0, 0.12),
         pump=(-1.26, -1.5), pipe=(-3.32, -1.603),
         buttons=[(5.34, 1.62), (5.43, 0.58), (5.48, -0.4)], next=(3.81, -2.32),
         mud=(0.9, 0.1), plant=(-5.75, 1.0),
         parked=dict(bin=(6.4, -2.4), mop=(-6.08, 0.34), net=(-7.6, -0.78),
                     vacuum=(-6.2, 0.12), pump=(-6.48, -1.75), pipe=(-8.01, -1.54))),
    dict(trash=("bin", 8), leaves=("P", 6), spots=3, things=("Ad", 13), water="WaterL",
         bin=(-1.65, -2.4), drop=(-2.38, -0.96, -2.7, -0.63),
         mop=(3.33, 0.46), net=(3.03, 0.206), vacuum=(2.92, 0.12),
         pump=(0.46, -1.02), pipe=(2.7, -1.32),
         buttons=[(-5.7, 1.77), (-5.47, 0.76), (-5.66, -0.27)], next=(3.81, -2.32),
         mud=(-0.6, 0.2), plant=(5.75, 1.0),
         parked=dict(bin=(6.4, -2.4), mop=(-6.08, 0.34), net=(-7.6, -0.78),
                     vacuum=(7.7, 0.12), pump=(6.6, -1.02), pipe=(8.05, -1.32))),
    dict(trash=("b", 8), leaves=("P", 6), spots=3, things=("Ad", 19), water="WaterL",
         bin=(-2.54, -2.15), drop=(-3.33, -1.89, -2.16, -0.44),
         mop=(3.07, 0.46), net=(3.03, 0.6), vacuum=(2.95, 0.47),
         pump=(-0.2, -0.8), pipe=(1.96, -1.22),
         buttons=[(-5.7, 1.77), (-5.47, 0.76), (-5.66, -0.27)], next=(3.81, -2.32),
         mud=(1.0, 0.25), plant=(5.75, 1.0),
         parked=dict(bin=(-6.4, -2.15), mop=(6.97, 0.46), net=(6.3, 0.62),
                     vacuum=(6.07, 0.47), pump=(6.6, -0.8), pipe=(8.15, -1.7))),
    dict(trash=("bs", 8), leaves=("P", 6), spots=3, things=("Ad", 13), water="WaterL",
         bin=(0.25, -1.75), drop=(-0.48, 0.88, -1.86, -0.2),
         mop=(3.28, 0.46), net=(3.24, 0.6), vacuum=(2.82, 0.47),
         pump=(3.26, -0.8), pipe=(5.22, -1.35),
         buttons=[(-5.7, 1.77), (-5.47, 0.76), (-5.66, -0.27)], next=(3.81, -2.32),
         mud=(-1.0, -0.1), plant=(5.75, 1.0),
         parked=dict(bin=(5.9, -1.75), mop=(6.97, 0.46), net=(6.3, 0.62),
                     vacuum=(6.04, 0.47), pump=(6.3, -0.7), pipe=(8.2, -1.32))),
    dict(trash=("du", 8), leaves=("P", 6), spots=3, things=("Ad", 11), water="WaterL",
         bin=(-1.48, -2.09), drop=(-2.25, -0.7, -2.2, -0.39),
         mop=(3.53, 0.02), net=(3.35, 0.58), vacuum=(3.04, -0.11),
         pump=(-0.34, -1.28), pipe=(-4.88, -1.74),
         buttons=[(-5.7, 1.77), (-5.47, 0.76), (-5.66, -0.27)], next=None,
         mud=(1.1, 0.1), plant=(5.75, 1.0),
         parked=dict(bin=(5.6, -2.09), mop=(6.8, 0.02), net=(6.3, 0.62),
                     vacuum=(6.35, -0.11), pump=(6.44, -1.28), pipe=(-8.3, -1.7))),
]

# Level 10's end buttons and where they arrive.
END_BUTTONS = [("Home", "btn_home", "clickHome", (-1.55, 0.3)),
               ("Reply", "btn_replay", "clickReply", (0.03, 0.3)),
               ("Rate", "btn_rate", "clickRate", (1.69, 0.3))]

STAGE_BUTTONS = [("Btn1", "btn_mop", "clickMop"), ("Btn2", "btn_net", "clickNet"),
                 ("Btn3", "btn_vacuum", "clickVaccume")]

TRASH_KINDS = ["bottle", "can", "paper", "banana", "chips", "apple", "juice", "news", "cup", "straw"]
# The displaced things' pictures. A level takes as many consecutive ones as it has
# things, starting at a level-dependent offset, so no level may have more things
# than there are pictures: two equal things would leave the child guessing which
# place is whose.
THING_KINDS = ["toy_ball", "toy_ring", "toy_duck", "towel", "flipflops", "sunglasses", "bucket",
               "pot_flower", "sunhat", "book", "water_gun", "goggles", "kickboard", "bottle_sun",
               "basket_toys", "toy_boat", "pool_noodle", "frisbee", "cooler_box", "beach_bag",
               "watering_can", "kite"]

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
NOZZLE_OFFSET = 1.28          # hose nozzle from the hose's centre
ARROW_LIFT = 0.72             # an arrow's centre above the point it shows

# Sizes of the pictures at rest, for keeping things apart (world units).
SIZES = dict(mop=(1.0, 2.6), net=(1.4, 2.6), vacuum=(1.4, 2.6), pump=(1.6, 1.4),
             pipe=(2.6, 1.0), bin=(1.4, 1.6), button=(1.0, 1.0), plant=(1.1, 1.73),
             hint=(0.9, 0.9))
HINT_POSITION = (5.85, 3.05)          # hint prefab
NET_PICTURE_OFFSET = (-0.35, 0.478)   # the net's picture centre from its pivot (the bag)
NET_FRAME_OFFSET = (-0.35, -0.22)     # the frame that skims, from the pivot
TOOL_HEAD_DROP = 0.97                 # mop and vacuum heads below the tool's centre

# Free spots are taken from a grid over the patio and the garden's edge.
GRID_X = [-5.85 + 0.9 * i for i in range(14)]
GRID_Y = [-3.15 + 0.9 * j for j in range(7)]
SLOT = (0.8, 0.8)
TOP_BAND_Y = 2.7              # above: the clock and score panels
PATIO_TOP_Y = 0.8             # the backdrop's patio ends here
MIN_TRASH_GAP = 1.25
MIN_SPOT_GAP = 1.3
MIN_THING_GAP = 0.85          # displaced things and their places never overlap
MIN_PLACE_DISTANCE = 1.2      # a thing's place is at least this far from where it lies


def rect(centre, size, grow=0.0):
    (x, y), (w, h) = centre, size
    return (x - w / 2 - grow, x + w / 2 + grow, y - h / 2 - grow, y + h / 2 + grow)


def overlaps(a, b):
    return a[0] < b[1] and b[0] < a[1] and a[2] < b[3] and b[2] < a[3]


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def rounded(p):
    return [round(p[0], 3), round(p[1], 3)]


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

    def take(self, count, order, gap, allow_tools=False, patio_only=False):
        chosen = []
        for p in order(self.candidates(allow_tools)):
            if patio_only and p[1] > PATIO_TOP_Y:
                continue
            if all(dist(p, q) >= gap for q in chosen):
                chosen.append(p)
                if len(chosen) == count:
                    break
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


def instance(prefab, name, position=None, **keys):
    obj = {"name": name, "prefab": prefab}
    if position is not None:
        obj["position"] = rounded(position)
    obj.update(keys)
    return obj


def sprite_image(name):
    return f"sprites/{name}.svg"


def level_scene(number, lv):
    controller = f"Level{number}"
    target = {"tap_button": {"target": controller}}
    layout = Layout(number)
    trash_prefix, trash_count = lv["trash"]
    leaf_prefix, leaf_count = lv["leaves"]
    thing_prefix, thing_count = lv["things"]
    if thing_count > len(THING_KINDS):
        sys.exit(f"level {number}: {thing_count} displaced things but only {len(THING_KINDS)} pictures")
    pipe_flipped = lv["pipe"][0] < 0

    # What stays in place for the whole level, or is on screen when the trash lies out.
    layout.block(rect(POOL_CENTRE, BASIN_SIZE, 0.05))
    layout.block(rect(HINT_POSITION, SIZES["hint"], 0.05))
    layout.block(rect(lv["bin"], SIZES["bin"], 0.05))
    x0, x1, y0, y1 = lv["drop"]
    layout.block((x0 - 0.1, x1 + 0.1, y0 - 0.1, y1 + 0.1))
    buttons_start = [(x - side(x) * BUTTON_INSET, y) for x, y in lv["buttons"]]
    # The buttons stay half on screen after they leave, so both places are kept clear.
    for p in buttons_start + lv["buttons"]:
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

    mop_head = (lv["mop"][0], lv["mop"][1] - TOOL_HEAD_DROP)
    spots = layout.take(lv["spots"], lambda ps: sorted(ps, key=lambda p: dist(p, mop_head)),
                        MIN_SPOT_GAP, patio_only=True)
    trash = layout.take(trash_count, scatter(number), MIN_TRASH_GAP, allow_tools=True,
                        patio_only=True)
    # The displaced things stand in a row along the garden's edge, then along the sides.
    things = layout.take(thing_count, lambda ps: sorted(ps, key=lambda p: (-p[1], p[0])),
                         MIN_THING_GAP)
    # Their places: first where the trash and the puddles were (gone by then), then any
    # free spot, never on top of another thing or place.
    for p in trash + spots:
        layout.free.append(p)
    places = []
    for thing in things:
        options = [p for p in layout.candidates(allow_tools=True)
                   if dist(p, thing) >= MIN_PLACE_DISTANCE and all(dist(p, q) >= MIN_THING_GAP for q in places)]
        if not options:
            sys.exit(f"level {number}: no place left for a displaced thing")
        best = min(options, key=lambda p: (p not in trash + spots, dist(p, POOL_CENTRE)))
        places.append(best)
        layout.free.remove(best)

    objects = [
        instance("background", "Background"),
        instance("pool_basin", "PoolBasin", POOL_CENTRE),
        instance("mud", "MudL", lv["mud"]),
        instance("pool_water", lv["water"], POOL_CENTRE),
    ]
    for k, p in enumerate(leaf_positions(leaf_count, number), start=1):
        objects.append(instance("leaf", f"{leaf_prefix}{k}", p, rotation=(k * 47 + number * 13) % 360,
                                sprite={"image": sprite_image(f"leaf_{(k + number) % 3 + 1}")}))
    for k, p in enumerate(spots, start=1):
        objects.append(instance("water_spot", f"WaterSpot{k}", p))
    objects.append(instance("plant", "plant", plant_foot))
    for k, p in enumerate(trash, start=1):
        kind = TRASH_KINDS[(k + 3 * number) % len(TRASH_KINDS)]
        objects.append(instance("trash_piece", f"{trash_prefix}{k}", p,
                                tag="trash" if number == 1 else f"trash{number}",
                                sprite={"image": sprite_image(f"trash_{kind}")}))
    for k, (thing, place) in enumerate(zip(things, places), start=1):
        image = sprite_image(THING_KINDS[(k - 1 + 2 * number) % len(THING_KINDS)])
        objects.append(instance("replaceable", f"{thing_prefix}{k}", thing, sprite={"image": image}))
        objects.append(instance("marker", f"{thing_prefix}{k}a", place, sprite={"image": image}))

    bin_obj = instance("bin", "Basket", (lv["bin"][0], BIN_OFF_SCREEN_Y))
    if lv.get("bin_extra"):
        # This level's bin carries a second ornament: a star badge on its front.
        bin_obj["children"] = [
            {"name": "BinFront", "sprite": {"image": "sprites/bin.svg", "size": [1.4, 1.6], "order": 17}},
            {"name": "BinStar", "position": [0.36, -0.3],
             "sprite": {"image": "sprites/star.svg", "size": [0.34, 0.34], "order": 18}}]
    objects.append(bin_obj)

    for (name, image, operation), start in zip(STAGE_BUTTONS, buttons_start):
        objects.append(instance("stage_button", name, start, sprite={"image": sprite_image(image)},
                                tap_button={"target": controller, "operation": operation}))

    def off_screen(p, x=OFF_SCREEN_X):
        return (side(p[0]) * x, p[1])

    objects.append(instance("mop", "Mop", off_screen(lv["mop"])))
    objects.append(instance("net", "Net", off_screen(lv["net"])))
    objects.append(instance("vacuum", "Vaccume", off_screen(lv["vacuum"])))
    objects.append(instance("pump", "Pump", off_screen(lv["pump"], PUMP_OFF_SCREEN_X), **target))
    pipe = instance("pipe", "Pipe", off_screen(lv["pipe"], PIPE_OFF_SCREEN_X), **target)
    if pipe_flipped:
        pipe["sprite"] = {"flip_x": True}
    objects.append(pipe)
    nozzle = (lv["pipe"][0] + (NOZZLE_OFFSET if pipe_flipped else -NOZZLE_OFFSET), lv["pipe"][1])
    stream = instance("pipe_stream", "watr2", nozzle)
    if pipe_flipped:
        stream["particles"] = {"direction": 340}
    objects.append(stream)

    # Arrows: one per puddle, then the net's, the vacuum's and the mud's; which number
    # each of the last three has depends on the level.
    def above(p):
        return (p[0], p[1] + ARROW_LIFT)

    net_frame = (lv["net"][0] + NET_FRAME_OFFSET[0], lv["net"][1] + NET_FRAME_OFFSET[1])
    vacuum_head = (lv["vacuum"][0], lv["vacuum"][1] - TOOL_HEAD_DROP)
    arrows = {k: above(p) for k, p in enumerate(spots, start=1)}
    if number == 1:
        arrows.update({3: above(net_frame), 4: above(lv["mud"]), 5: above(vacuum_head)})
    elif number <= 3:
        arrows.update({3: above(net_frame), 4: above(vacuum_head), 5: above(lv["mud"])})
    else:
        arrows.update({4: above(net_frame), 5: above(vacuum_head), 6: above(lv["mud"])})
    # An arrow the level never shows waits over the pump.
    for k in range(1, 7):
        arrows.setdefault(k, above(lv["pump"]))
    objects.append(instance("arrow", "Arrow", (0, 0)))
    for k in range(1, 7):
        objects.append(instance("arrow", f"Arrow{k}", arrows[k]))

    objects += [
        instance("clock_panel", "ClockPanel"),
        instance("score_panel", "ScorePanel"),
        instance("hint", "Hint", **target),
        instance("hint_panel", "HintBG"),
        instance("tap_blocker", "ForHint"),
    ]
    if lv["next"] is not None:
        objects.append(instance("popup", "Pop", child_overrides={"okbtn": target}))
        objects.append(instance("next_button", "Next", (lv["next"][0], BUTTON_OFF_SCREEN_Y),
                                **target))
    else:
        objects.append(instance("popup", "Pop", children=[]))
        for name, image, operation, arrive in END_BUTTONS:
            objects.append(instance("end_button", name, (arrive[0], BUTTON_OFF_SCREEN_Y),
                                    sprite={"image": sprite_image(image)},
                                    tap_button={"target": controller, "operation": operation}))
    objects += [
        instance("sounds", "Sounds"),
        instance("award_particles", "Particles"),
        {"name": controller,
         "comment": "Runs the level: stages, clock, score, hint and the end.",
         "behaviours": [{"class": controller, "fields": {
             "minute": "MinuteText", "second": "SecondText", "score": "ScoreText"}}]},
    ]
    return {"objects": objects}


def scene_path(number):
    return SCENES / f"{number + 2:02d}_level_{number}.json"


def render(scene):
    text = json.dumps(scene, indent=1)
    # Short lists of numbers or names read better on one line.
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    return text + "\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for number, lv in enumerate(LEVELS, start=1):
        text = render(level_scene(number, lv))
        path = scene_path(number)
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.name)
        else:
            path.write_text(text)
    if stale:
        sys.exit("out of date: " + ", ".join(stale) + " (run scripts/make_level_scenes.py)")


if __name__ == "__main__":
    main()
