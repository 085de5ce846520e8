// Builds of the site that differ from the one built: the same program with a
// mark in its WebAssembly and its script, laid out again by the build's own
// layout step, so that every file list, hash and worker is the build's.
import { execFileSync } from "node:child_process";
import { copyFileSync, cpSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
const PROGRAM = "pool-cleanup";

/// A custom section (id 0) named `name`: a module stays valid with any number of them.
function customSection(name, text) {
  const body = Buffer.concat([Buffer.from([name.length]), Buffer.from(name), Buffer.from(text)]);
  if (body.length >= 128) throw new Error("a one-byte section size holds at most 127 bytes");
  return Buffer.concat([Buffer.from([0, body.length]), body]);
}

/// Lays out in `folder` another version of the site in `siteDir`, marked `mark`.
export function layOutVersion(siteDir, folder, mark) {
  const program = join(folder, "program");
  mkdirSync(program, { recursive: true });
  copyFileSync(join(siteDir, `${PROGRAM}.data`), join(program, `${PROGRAM}.data`));
  const wasm = readFileSync(join(siteDir, `${PROGRAM}.wasm`));
  writeFileSync(join(program, `${PROGRAM}.wasm`), Buffer.concat([wasm, customSection("version", mark)]));
  const script = readFileSync(join(siteDir, `${PROGRAM}.js`), "utf8");
  writeFileSync(join(program, `${PROGRAM}.js`), `${script}\n// version ${mark}\n`);
  const site = join(folder, "site");
  execFileSync("cmake", [
    `-DPROGRAM_DIR=${program}`, `-DPROGRAM=${PROGRAM}`, `-DPAGE_DIR=${join(root, "web")}`,
    `-DSITE_DIR=${site}`, `-DICON_MAKER=${join(root, "scripts/web/make-icons")}`,
    `-DCOMPRESSOR=${join(root, "scripts/web/compress-site.mjs")}`,
    "-P", join(root, "cmake/web/lay_out_site.cmake"),
  ], { stdio: "pipe" });
  return { dir: site, version: JSON.parse(readFileSync(join(site, "files.json"), "utf8")).version };
}

/// Copies the named files of `from` (and their compressed copies) over those of `to`,
/// as an upload does one file after another.
export function upload(from, to, names) {
  for (const name of names) {
    for (const suffix of ["", ".br", ".gz"]) {
      try {
        copyFileSync(join(from, name + suffix), join(to, name + suffix));
      } catch (error) {
        if (error.code !== "ENOENT") throw error;
      }
    }
  }
}

/// A copy of the whole site in `to`.
export function copySite(from, to) {
  cpSync(from, to, { recursive: true });
}
