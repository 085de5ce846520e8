#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"
#include "platform/render/camera.hpp"

/// What the browser front end asks of the page around the canvas (web/page.js
/// answers as Module.poolPage). Every call is safe in a page without that
/// script: it then does nothing and answers no.
namespace platform::page {

/// The query string of the page's address, "?scene=3&autoplay" or "".
[[nodiscard]] std::string query_string();
/// The browser's languages, first first (navigator.languages, "fr-FR").
[[nodiscard]] std::vector<std::string> languages();
/// The size of the page's window in CSS pixels.
[[nodiscard]] Vec2 window_size();
/// The edges of the screen a notch, rounded corners or a home bar cover, in
/// CSS pixels (CSS's env(safe-area-inset-*)).
[[nodiscard]] Camera::Insets safe_insets();
/// True while the page shows its "turn me" picture over the game (a device
/// held upright that cannot be locked in landscape): the game waits.
[[nodiscard]] bool waiting_for_landscape();
/// How many times the browser's back gesture or button was used since the
/// last call (the page keeps a history entry of its own to catch them).
[[nodiscard]] int take_back_presses();
/// Opens a web address in a new tab with no link back to the game, and only
/// if the player tapped just now; false when it was not opened.
bool open_link(std::string_view url);
/// The game runs (window.poolCleanup answers from now on); its first frame
/// may still wait for the device to be turned.
void game_started();
/// The first frame is on the canvas: the page drops its progress bar and
/// resolves window.poolCleanup.ready.
void first_frame_drawn();
/// The game has ended: the page shows its end picture with a replay button.
void show_end();
/// The game cannot start: the page shows its picture of a failure.
void show_failure();
/// Shows or hides the page's notice that progress cannot be saved in this
/// browser (its storage refused a read or a write).
void show_storage_notice(bool shown);

}  // namespace platform::page
