// @mlightcad/shx-parser reads the .shx files korva-font wrote and draws every shape as
// ezdxf drew it: the polylines and the end point the shape check wrote beside each
// file (WORK/NAME.json, from the font's own symbols). A stroke longer than a
// displacement byte holds (127 units) may pass through one point of its own within
// half a unit of the line, as there.
// usage: node shx_check.mjs NAME.json...
import { readFileSync } from 'node:fs';
// The package names its CommonJS build as its main file under "type": "module", which
// Node cannot load, so its ES module build is taken by path.
import { ShxFont } from '@mlightcad/shx-parser/dist/index.es.js';

const LONGEST = 127;

// Polylines with a point given twice in a row a dot of its own, then each joined to
// the one before where it starts at its end.
function normal(lines) {
  const split = [];
  for (const line of lines) {
    if (line.length === 1) { split.push([line[0], line[0]]); continue; }
    let part = [line[0]];
    for (const p of line.slice(1)) {
      if (same(p, part[part.length - 1])) {
        if (part.length > 1) split.push(part);
        split.push([p, p]);
        part = [p];
      } else part.push(p);
    }
    if (part.length > 1) split.push(part);
  }
  const out = [];
  const dot = (l) => l.length === 2 && same(l[0], l[1]);
  for (const line of split) {
    const last = out[out.length - 1];
    if (last && !dot(line) && !dot(last) && same(last[last.length - 1], line[0])) last.push(...line.slice(1));
    else out.push([...line]);
  }
  return out;
}

const EPS = 1e-9;
const same = (a, b) => Math.abs(a[0] - b[0]) < EPS && Math.abs(a[1] - b[1]) < EPS;

function nearSegment(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1];
  const t = Math.max(0, Math.min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)));
  return (p[0] - a[0] - t * dx) ** 2 + (p[1] - a[1] - t * dy) ** 2 <= 0.25;
}

function sameLine(want, got) {
  let i = 0, j = 0;
  while (i < want.length && j < got.length) {
    if (same(got[j], want[i])) { i++; j++; continue; }
    const long = i > 0 && Math.max(Math.abs(want[i][0] - want[i - 1][0]), Math.abs(want[i][1] - want[i - 1][1])) > LONGEST;
    if (long && nearSegment(got[j], want[i - 1], want[i])) { j++; continue; }
    return false;
  }
  return i === want.length && j === got.length;
}

let shapes = 0;
for (const file of process.argv.slice(2)) {
  const expected = JSON.parse(readFileSync(file, 'utf8'));
  const bytes = readFileSync(expected.shx);
  const font = new ShxFont(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
  const size = font.fontData.content.height;   // one shape unit a unit
  for (const [code, want] of Object.entries(expected.shapes)) {
    const shape = font.getCharShape(Number(code), size);
    if (!shape) { console.log(`FAIL: ${expected.shx}: shx-parser has no shape ${code}`); process.exit(1); }
    const got = normal(shape.polylines.map((l) => l.map((p) => [p.x, p.y])));
    const end = shape.lastPoint ? [shape.lastPoint.x, shape.lastPoint.y] : [0, 0];
    if (got.length !== want.lines.length || !want.lines.every((w, k) => sameLine(w, got[k])) || !same(end, want.end)) {
      console.log(`FAIL: ${expected.shx}: shape ${code} draws ${JSON.stringify(got)} ending at ${end}; ` +
                  `the symbol is ${JSON.stringify(want.lines)} ending at ${want.end}`);
      process.exit(1);
    }
    shapes++;
  }
  font.release();
}
console.log(`shx-parser drew ${shapes} shapes of ${process.argv.length - 2} fonts as the symbols`);
