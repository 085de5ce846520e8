// The page's own words (the tab's title, the pictures' labels, the failures'
// sentences) in the player's language: ?lang, else the language a grown-up
// chose in the game (kept in local storage beside the progress), else the
// browser's languages, else English, picked as the game picks its own (a
// region falls back to its language: de-AT reads German). Loaded before
// page.js, which asks pageText(id). The title is the game's name as its
// catalogues give it ("app.name").
"use strict";

const PAGE_TEXTS = {
  en: {
    "title": "Pool Cleanup",
    "turn": "Turn the device on its side",
    "play-again": "Play again",
    "try-again": "Try again",
    "cannot-start": "The game could not start.",
    "unsupported": "This browser cannot run the game.",
    "cannot-load": "The game could not be loaded. Check the connection and try again.",
    "stopped": "The game stopped.",
    "storage-notice": "Progress can't be saved in this browser",
  },
  es: {
    "title": "Piscina limpia",
    "turn": "Gira el dispositivo de lado",
    "play-again": "Jugar otra vez",
    "try-again": "Intentar de nuevo",
    "cannot-start": "El juego no pudo empezar.",
    "unsupported": "Este navegador no puede ejecutar el juego.",
    "cannot-load": "No se pudo cargar el juego. Comprueba la conexión e inténtalo de nuevo.",
    "stopped": "El juego se detuvo.",
    "storage-notice": "Este navegador no puede guardar el progreso",
  },
  fr: {
    "title": "Piscine propre",
    "turn": "Tourne l'appareil sur le côté",
    "play-again": "Rejouer",
    "try-again": "Réessayer",
    "cannot-start": "Le jeu n'a pas pu démarrer.",
    "unsupported": "Ce navigateur ne peut pas lancer le jeu.",
    "cannot-load": "Le jeu n'a pas pu être chargé. Vérifie la connexion et réessaie.",
    "stopped": "Le jeu s'est arrêté.",
    "storage-notice": "Ce navigateur ne peut pas garder la progression",
  },
  de: {
    "title": "Poolputz",
    "turn": "Drehe das Gerät auf die Seite",
    "play-again": "Noch einmal spielen",
    "try-again": "Noch einmal versuchen",
    "cannot-start": "Das Spiel konnte nicht starten.",
    "unsupported": "Dieser Browser kann das Spiel nicht ausführen.",
    "cannot-load": "Das Spiel konnte nicht geladen werden. Prüfe die Verbindung und versuche es noch einmal.",
    "stopped": "Das Spiel wurde beendet.",
    "storage-notice": "Dieser Browser kann den Fortschritt nicht speichern",
  },
  "pt-BR": {
    "title": "Piscina limpa",
    "turn": "Vire o aparelho de lado",
    "play-again": "Jogar de novo",
    "try-again": "Tentar de novo",
    "cannot-start": "O jogo não conseguiu começar.",
    "unsupported": "Este navegador não consegue rodar o jogo.",
    "cannot-load": "Não foi possível carregar o jogo. Verifique a conexão e tente de novo.",
    "stopped": "O jogo parou.",
    "storage-notice": "Este navegador não consegue salvar o progresso",
  },
  ru: {
    "title": "Чистый бассейн",
    "turn": "Поверни устройство набок",
    "play-again": "Играть ещё раз",
    "try-again": "Попробовать ещё раз",
    "cannot-start": "Игра не смогла запуститься.",
    "unsupported": "Этот браузер не может запустить игру.",
    "cannot-load": "Не удалось загрузить игру. Проверь подключение и попробуй ещё раз.",
    "stopped": "Игра остановилась.",
    "storage-notice": "Этот браузер не может сохранить прогресс",
  },
};

/// The language of PAGE_TEXTS for a list of wishes, first first.
function pickPageLanguage(wishes) {
  const known = Object.keys(PAGE_TEXTS);
  for (const wish of wishes) {
    const wanted = String(wish).toLowerCase();
    const exact = known.find((language) => language.toLowerCase() === wanted);
    if (exact) return exact;
    const primary = wanted.split("-")[0];
    const sameLanguage = known.find((language) => language.toLowerCase().split("-")[0] === primary);
    if (sameLanguage) return sameLanguage;
  }
  return "en";
}

/// The game's numbers for the languages in the stored "Language" setting
/// (kLanguageNumbers in the game's code); 0 or none follows the system.
const STORED_LANGUAGES = { 1: "en", 2: "es", 3: "fr", 4: "de", 5: "pt-BR", 6: "ru" };

/// The language a grown-up chose in the game, or "" (none chosen, or a
/// storage the browser refuses).
function storedLanguage() {
  try {
    return STORED_LANGUAGES[localStorage.getItem("pool-cleanup/Language")] || "";
  } catch {
    return "";
  }
}

const pageLanguage = pickPageLanguage([
  new URLSearchParams(location.search).get("lang") || "",
  storedLanguage(),
  ...(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""]),
].filter(Boolean));

/// The page's text of `id` in the page's language.
function pageText(id) {
  return PAGE_TEXTS[pageLanguage][id] ?? PAGE_TEXTS.en[id];
}

// The labels the page is written with, in the page's language.
document.documentElement.lang = pageLanguage;
document.title = pageText("title");
for (const [element, id] of [["turn", "turn"], ["replay", "play-again"], ["retry", "try-again"]]) {
  document.getElementById(element)?.setAttribute("aria-label", pageText(id));
}
const storageNotice = document.getElementById("storage-notice-text");
if (storageNotice) storageNotice.textContent = pageText("storage-notice");
