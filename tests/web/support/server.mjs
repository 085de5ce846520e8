// Serves the built site on 127.0.0.1 at a free port, counting the bytes it
// sends. Like ./play --web's server, it sends the brotli or gzip copy the
// build wrote beside a file when the browser takes that encoding.
import { createServer } from "node:http";
import { createReadStream, existsSync, statSync } from "node:fs";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
};
/// The copies, in the order they are preferred.
const ENCODINGS = [
  { name: "br", suffix: ".br" },
  { name: "gzip", suffix: ".gz" },
];

/// The copy of `file` to send for the request's Accept-Encoding.
function chooseCopy(file, acceptEncoding) {
  const accepted = (acceptEncoding || "").split(",").map((part) => part.split(";")[0].trim());
  for (const encoding of ENCODINGS) {
    if (accepted.includes(encoding.name) && existsSync(file + encoding.suffix)) {
      return { path: file + encoding.suffix, encoding: encoding.name };
    }
  }
  return { path: file, encoding: null };
}

/// A static server of `root`; `bytesSent` counts the bodies sent so far.
/// `how` changes what it does: "as-is" sends no encoding, as many hosts do;
/// "silent" takes every request and never answers, as a network that has
/// gone bad (it may be changed while serving).
export async function serveSite(root, { how = "compressed" } = {}) {
  const site = {
    bytesSent: 0,
    requests: [],
    url: "",
    how,
    /// Stops serving at once: open connections too, as a server gone away.
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    site.requests.push(path);
    if (site.how === "silent") return;
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(normalize(root) + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const copy = site.how === "as-is" ? { path: file, encoding: null } : chooseCopy(file, request.headers["accept-encoding"]);
    const size = statSync(copy.path).size;
    response.writeHead(200, {
      "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Content-Length": size,
      "Cache-Control": "no-cache",
      Vary: "Accept-Encoding",
      ...(copy.encoding ? { "Content-Encoding": copy.encoding } : {}),
    });
    site.bytesSent += size;
    createReadStream(copy.path).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  site.url = `http://127.0.0.1:${server.address().port}/`;
  site.server = server;
  return site;
}
