// Draws the game's home-screen icons: looking down the green tube, the orange ball rolling
// towards us, with three tiles on the way. Writes icon-192.png and icon-512.png into the folder
// given as the only argument. Full-bleed squares, so launchers may mask them to any shape.
import { deflateSync } from 'node:zlib';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
function png(size, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  const rows = Buffer.alloc(size * (1 + size * 3));
  for (let y = 0; y < size; y++) rgb.copy(rows, y * (1 + size * 3) + 1, y * size * 3, (y + 1) * size * 3);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header), chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0)),
  ]);
}

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);
const clamp01 = (v) => Math.min(1, Math.max(0, v));

// The colour at a point of the unit square (0..1, y down).
function shade(x, y) {
  const dx = x - 0.5, dy = y - 0.42;
  const r = Math.hypot(dx, dy);
  // The tube: bands of green that get darker towards its far end, in the middle.
  const band = 0.5 + 0.5 * Math.cos(Math.log(Math.max(r, 0.02)) * 9.0);
  let c = mix([40, 92, 60], [160, 240, 160], clamp01(r * 1.6)) ;
  c = mix(c, [70, 130, 80], 0.25 * band);
  // The light at the end of the tube.
  c = mix(c, [150, 205, 250], clamp01(1 - r / 0.09));
  // Three tiles on a ring: berry, sun and sky.
  const tiles = [[0.30, 0.50, [240, 60, 100]], [0.5, 0.56, [250, 200, 60]], [0.70, 0.50, [80, 170, 240]]];
  for (const [tx, ty, col] of tiles) {
    const d = Math.max(Math.abs(x - tx), Math.abs(y - ty)) - 0.055;
    c = mix(c, col, clamp01(0.5 - d * 400));
  }
  // The ball with its highlight, below the tiles and inside the circle that round icon masks keep
  // (radius 0.4 about the centre): its lowest point is 0.35 from the centre.
  const bx = x - 0.5, by = y - 0.74, br = Math.hypot(bx, by);
  const ball = mix([230, 120, 30], [255, 215, 90], clamp01(1 - Math.hypot(bx + 0.034, by + 0.042) / 0.135));
  c = mix(c, ball, clamp01(0.5 - (br - 0.11) * 400));
  return c;
}

function draw(size) {
  const rgb = Buffer.alloc(size * size * 3);
  const samples = 4; // per axis: smooth edges
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      let acc = [0, 0, 0];
      for (let sy = 0; sy < samples; sy++)
        for (let sx = 0; sx < samples; sx++) {
          const c = shade((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size);
          acc = acc.map((v, i) => v + c[i]);
        }
      const at = (py * size + px) * 3;
      for (let i = 0; i < 3; i++) rgb[at + i] = Math.round(acc[i] / (samples * samples));
    }
  }
  return png(size, rgb);
}

const out = process.argv[2] || '.';
for (const size of [192, 512]) writeFileSync(join(out, `icon-${size}.png`), draw(size));
