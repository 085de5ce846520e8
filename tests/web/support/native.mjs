// The native program and benchmark of the desktop build, for the figures the
// browser's are compared with.
import { execFile } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const run = promisify(execFile);
const root = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
/// The desktop build's folder: $POOL_NATIVE_BUILD, else build/ of this checkout.
export const nativeBuild = process.env.POOL_NATIVE_BUILD || join(root, "build");
export const siteDir = process.env.POOL_WEB_SITE || join(root, "build-web", "site");

/// A folder for one test's files, removed by the returned function.
export function scratch() {
  const folder = mkdtempSync(join(tmpdir(), "pool-web-test-"));
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

/// Runs pool-cleanup headless with these arguments (an argument vector, no shell).
export async function runNative(args) {
  await run(join(nativeBuild, "pool-cleanup"), ["--headless", ...args], { maxBuffer: 1 << 24 });
}

/// The --dump document of a headless run.
export async function nativeDump(args) {
  const files = scratch();
  try {
    const file = join(files.folder, "dump.json");
    await runNative([...args, "--dump", file]);
    return JSON.parse(readFileSync(file, "utf8"));
  } finally {
    files.remove();
  }
}

/// The PNG bytes of a headless --screenshot.
export async function nativeScreenshot(args) {
  const files = scratch();
  try {
    const file = join(files.folder, "frame.png");
    await runNative([...args, "--screenshot", file]);
    return readFileSync(file);
  } finally {
    files.remove();
  }
}

/// Seconds per step of the native benchmark of level 1 with the built-in
/// player; none when the desktop build has no benchmarks.
export async function nativeLevelOneStep() {
  if (!existsSync(join(nativeBuild, "pool_bench"))) return null;
  const { stdout } = await run(
    join(nativeBuild, "pool_bench"),
    ["--benchmark_filter=BM_LevelOneAutoplayStep", "--benchmark_format=json"],
    { maxBuffer: 1 << 24 },
  );
  const result = JSON.parse(stdout).benchmarks[0];
  const perUnit = { ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1 }[result.time_unit];
  return result.real_time * perUnit;
}
