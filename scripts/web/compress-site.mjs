#!/usr/bin/env node
// Writes a brotli (NAME.br) and a gzip (NAME.gz) copy beside every file of the
// site folder, at the strongest settings: they are made once per build and
// sent many times. A host that sends them with their Content-Encoding (as
// ./play --web does) saves most of the download; the page unpacks the .gz
// copies itself where a host sends files only as they are (page.js). A copy
// that would not be smaller (a PNG) is not written.
//
//   node scripts/web/compress-site.mjs SITE_DIR
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const COPIES = [
  {
    suffix: ".br",
    pack: (bytes) =>
      brotliCompressSync(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
  },
  { suffix: ".gz", pack: (bytes) => gzipSync(bytes, { level: constants.Z_BEST_COMPRESSION }) },
];
const COPY_SUFFIXES = COPIES.map((copy) => copy.suffix);

const [site] = process.argv.slice(2);
if (!site) {
  console.error("usage: compress-site.mjs SITE_DIR");
  process.exit(2);
}

const files = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile() && !COPY_SUFFIXES.some((suffix) => entry.name.endsWith(suffix)))
  .map((entry) => join(entry.path ?? entry.parentPath, entry.name));
for (const file of files) {
  const bytes = readFileSync(file);
  for (const copy of COPIES) {
    const packed = copy.pack(bytes);
    if (packed.length < bytes.length) writeFileSync(file + copy.suffix, packed);
  }
}
