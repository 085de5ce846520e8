# The floors of the program's code, lowest first. A file may include headers
# of its own folder and of the floors below its own; an include of a folder
# on its own floor or above fails the build (check_layer_includes.cmake,
# RULE=floors), so includes point only down and no two folders lean on each
# other. scripts/include_floors.py reads the same table to measure the tree.
# A backend folder (render/sdl/, prefs/sqlite/, ...) is on its folder's floor,
# and only its own folder, the front ends and the program include it.
set(POOL_INCLUDE_FLOORS
  # vectors, colours, rotations, numbers as text; the log, ids, the seeded
  # random source
  "platform/math platform/base"
  # plumbing that knows nothing of scenes: files, worker threads, the clock's
  # values, JSON values and content errors
  "platform/io platform/tasks platform/time platform/content"
  # the scene tree: objects, components, behaviours, routines, the scheduler
  "platform/core"
  # the services, each on its own
  "platform/physics platform/tween platform/audio platform/ads platform/prefs platform/services platform/locale"
  # buttons and tap targets, on physics' shapes
  "platform/ui"
  # drawing what the scene holds (buttons and the focus ring included)
  "platform/render"
  # pointer and keys, through the camera onto shapes and buttons
  "platform/input"
  # placing objects against the screen the camera shows: controls kept at a
  # corner, things parked beyond the edge (they read the camera and wait for
  # a finger to let go)
  "platform/layout"
  # the assembly: the services, the frame, the scene loader and field reader,
  # and what a game hands a front end (its hooks, the built-in player)
  "platform/engine"
  # the game, and the runs of a game (session, window, headless, browser),
  # which know nothing of each other
  "game platform/frontend"
  # the program: command line and choice of front end
  "app")
set(POOL_INCLUDE_BACKENDS sdl sqlite web)
