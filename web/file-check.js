// Unpacks a file's .gz copy where the host sent it as it is, and checks a
// downloaded file against the size and SHA-256 that files.json names
// for it: the page (page.js) and the offline copy (service-worker.js) take a
// file only when it is the one its version was built with, so that an upload
// still under way, or a copy some cache kept, cannot mix two versions.
"use strict";

// eslint-disable-next-line no-unused-vars
const poolFileCheck = (() => {
  async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
  }

  return {
    /// The file's bytes as a stream, from a response to its .gz copy when
    /// `gzCopy`: unpacked here, unless the host labelled it as gzip and the
    /// browser has unpacked it already.
    body(response, gzCopy) {
      const packed = gzCopy && !response.headers.get("Content-Encoding");
      return packed ? response.body.pipeThrough(new DecompressionStream("gzip")) : response.body;
    },
    /// Throws, naming the file, when `bytes` are not what `entry` ({bytes, hash}) names.
    /// The hash is left out when not `withHash` (a copy checked as it was kept), and
    /// without WebCrypto (a page on a plain http:// network address).
    async check(name, entry, bytes, withHash = true) {
      if (bytes.byteLength !== entry.bytes) {
        throw new Error(`${name}: ${bytes.byteLength} bytes, where its version has ${entry.bytes}`);
      }
      if (!withHash || !self.crypto || !crypto.subtle) return;
      const hash = await sha256(bytes);
      if (hash !== entry.hash) throw new Error(`${name}: its content is not its version's (SHA-256 ${hash})`);
    },
  };
})();
