// Reads the golden pictures: PNG files of colour-mapped (or RGB/RGBA) 8-bit-or-less
// pixels, not interlaced, as RGBA bytes.
import { inflateSync } from "node:zlib";

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function decodePng(bytes) {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (bytes.length < 8 || signature.some((b, i) => bytes[i] !== b)) throw new Error("not a PNG file");
  let at = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0, palette = null;
  const data = [];
  while (at + 8 <= bytes.length) {
    const length = bytes.readUInt32BE(at), name = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (name === "IHDR") {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      depth = body[8]; type = body[9]; interlace = body[12];
    } else if (name === "PLTE") palette = body;
    else if (name === "IDAT") data.push(body);
    else if (name === "IEND") break;
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 6: 4 }[type];
  if (!channels || interlace || depth > 8 || (type === 3 && !palette)) throw new Error("unsupported PNG form");
  const raw = inflateSync(Buffer.concat(data));
  const stride = Math.ceil((width * channels * depth) / 8), unit = Math.max(1, (channels * depth) >> 3);
  const rgba = new Uint8Array(width * height * 4);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= unit ? row[i - unit] : 0, b = previous[i], c = i >= unit ? previous[i - unit] : 0;
      row[i] = (row[i] + [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter]) & 0xff;
    }
    for (let x = 0; x < width; x++) {
      const o = (y * width + x) * 4;
      if (type === 3 || type === 0) {
        const bit = x * depth, v = (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        if (type === 3) { rgba[o] = palette[v * 3]; rgba[o + 1] = palette[v * 3 + 1]; rgba[o + 2] = palette[v * 3 + 2]; }
        else rgba[o] = rgba[o + 1] = rgba[o + 2] = Math.round((v * 255) / ((1 << depth) - 1));
        rgba[o + 3] = 255;
      } else {
        for (let k = 0; k < 3; k++) rgba[o + k] = row[x * channels + k];
        rgba[o + 3] = channels === 4 ? row[x * channels + 3] : 255;
      }
    }
    previous = row;
  }
  return { width, height, rgba };
}
