// How the files travel: compressed by a host that sends the build's brotli
// and gzip copies with their Content-Encoding (./play --web's server does),
// and unpacked by the page from the .gz copies where a host sends every file
// as it is.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { get } from "node:http";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, it } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { newGamePage, openGame } from "./support/game.mjs";
import { siteDir } from "./support/native.mjs";
import { serveSite } from "./support/server.mjs";
import { sharedBrowser } from "./support/suite.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const PROGRAM_FILES = ["pool-cleanup.js", "pool-cleanup.wasm", "pool-cleanup.data"];

/// ./play --web's server on a free port of 127.0.0.1; its address.
async function startServe() {
  const server = spawn("python3", [join(root, "scripts/web/serve"), "--port", "0", siteDir], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const address = await new Promise((found, failed) => {
    server.stdout.on("data", (text) => {
      const match = /http:\/\/[^/\s]+\//.exec(String(text));
      if (match) found(match[0]);
    });
    server.on("exit", (code) => failed(new Error(`serve exited with ${code}`)));
  });
  return { address, stop: () => server.kill() };
}

/// The response to a GET of `url`, its body as sent (fetch would unpack it).
function getAsSent(url, headers) {
  return new Promise((resolve, reject) => {
    get(url, { headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}

describe("delivery", () => {
  const ENCODINGS = [
    { accept: "gzip, deflate, br", encoding: "br", unpack: brotliDecompressSync },
    { accept: "gzip", encoding: "gzip", unpack: gunzipSync },
    { accept: "identity", encoding: null, unpack: (bytes) => bytes },
  ];
  it("sends ./play --web's files in the encoding the browser takes", async () => {
    const serve = await startServe();
    try {
      for (const { accept, encoding, unpack } of ENCODINGS) {
        for (const name of PROGRAM_FILES) {
          const response = await getAsSent(serve.address + name, { "Accept-Encoding": accept });
          assert.equal(response.status, 200);
          assert.equal(response.headers["content-encoding"], encoding ?? undefined, `${name} for ${accept}`);
          assert.match(response.headers.vary || "", /Accept-Encoding/);
          const body = unpack(response.body);
          assert.ok(body.equals(readFileSync(join(siteDir, name))), `${name} for ${accept}`);
        }
      }
    } finally {
      serve.stop();
    }
  });

  it("unpacks the .gz copies itself from a host that sends every file as it is", async () => {
    const site = await serveSite(siteDir, { how: "as-is" });
    const game = await newGamePage(await sharedBrowser());
    try {
      await openGame(game.page, site.url);
      for (const name of PROGRAM_FILES) {
        assert.ok(site.requests.includes(`/${name}.gz`), `${name}.gz asked for`);
        assert.ok(!site.requests.includes(`/${name}`), `${name} not asked for as it is`);
      }
      // The offline copy takes the files the page unpacked: nothing downloads twice.
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      for (const name of PROGRAM_FILES) assert.ok(!site.requests.includes(`/${name}`), name);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
      await site.close();
    }
  });
});
