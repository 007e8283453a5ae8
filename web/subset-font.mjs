// Makes the web build's font: the shipped font cut down to the characters the game can draw.
// Usage: node subset-font.mjs DATA_DIR OUTPUT.ttf
//
// The characters kept: printable ASCII (everything the code formats itself: numbers, counters,
// file names and values in the developer tools), the replacement character (a malformed byte is
// drawn as it), and every character of every text in the data: each string of each JSON file
// (scene and template labels among them) and each cell of the translation tables they name, in
// every language. Then it reads the subset back and refuses it, naming the file and the text,
// when a text has a character the subset cannot draw. Needs pyftsubset and ttx (Debian's fonttools).
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, renameSync, rmSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';

const FONT = 'fonts/DejaVuSans.ttf';

// Characters that draw nothing of their own; the game's own glyph check skips them too.
function drawsNothing(cp) {
  return cp < 0x21 || cp === 0x7f || cp === 0xa0 || (cp >= 0x2000 && cp <= 0x200b) || cp === 0x3000;
}

function hex(cp) {
  return 'U+' + cp.toString(16).toUpperCase().padStart(4, '0');
}

function jsonFiles(dir) {
  const out = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) out.push(...jsonFiles(path));
    else if (entry.name.endsWith('.json')) out.push(path);
  }
  return out.sort();
}

// Every string in a JSON value with where it stands: object keys joined by '/', an array element
// by its "name" when it has one, else by its index.
function strings(value, where, out) {
  if (typeof value === 'string') out.push({ where, text: value });
  else if (Array.isArray(value))
    value.forEach((item, i) => {
      const label = item && typeof item === 'object' && typeof item.name === 'string' ? item.name : `[${i}]`;
      strings(item, where ? `${where}/${label}` : label, out);
    });
  else if (value && typeof value === 'object')
    for (const [key, item] of Object.entries(value)) strings(item, where ? `${where}/${key}` : key, out);
}

// Each cell of a semicolon-separated table with a header of language codes, as "KEY (language)".
function tableCells(text) {
  const lines = text.split('\n').map((line) => line.replace(/\r$/, ''));
  const header = lines[0].split(';');
  const out = [];
  for (const line of lines.slice(1)) {
    const cells = line.split(';');
    for (let i = 1; i < cells.length && i < header.length; i++)
      out.push({ where: `${cells[0]} (${header[i]})`, text: cells[i] });
  }
  return out;
}

export function collectTexts(dataDir) {
  const texts = [];
  const tables = new Set();
  for (const path of jsonFiles(dataDir)) {
    const file = relative(dataDir, path);
    let doc;
    try {
      doc = JSON.parse(readFileSync(path, 'utf8'));
    } catch (error) {
      throw new Error(`${file}: not JSON: ${error.message}`);
    }
    const found = [];
    strings(doc, '', found);
    for (const item of found) {
      texts.push({ file, ...item });
      if (item.text.endsWith('.csv') && existsSync(join(dataDir, item.text))) tables.add(item.text);
    }
  }
  for (const table of [...tables].sort())
    for (const cell of tableCells(readFileSync(join(dataDir, table), 'utf8'))) texts.push({ file: table, ...cell });
  return texts;
}

// The code points a font maps to glyphs.
export function mappedCodePoints(fontPath) {
  const xml = execFileSync('ttx', ['-q', '-t', 'cmap', '-o', '-', fontPath], { encoding: 'utf8', maxBuffer: 64 << 20 });
  return new Set([...xml.matchAll(/code="0x([0-9a-fA-F]+)"/g)].map((m) => parseInt(m[1], 16)));
}

export function subsetFont(dataDir, output) {
  const source = join(dataDir, FONT);
  const texts = collectTexts(dataDir);
  const wanted = new Set([0xfffd]);
  for (let cp = 0x20; cp < 0x7f; cp++) wanted.add(cp);
  for (const { text } of texts)
    for (const ch of text) {
      const cp = ch.codePointAt(0);
      if (cp >= 0x20 && cp !== 0x7f) wanted.add(cp);
    }

  // Made beside the output and renamed when sound, so a refused subset never stands as built.
  const made = `${output}.part`;
  try {
    // No hinting (the game's rasteriser does not use it); the legacy kern table stays beside
    // GPOS so pairs kern as they do with the full font; the missing-glyph box keeps its outline.
    execFileSync('pyftsubset', [
      source,
      `--unicodes=${[...wanted].sort((a, b) => a - b).map((cp) => cp.toString(16)).join(',')}`,
      `--output-file=${made}`,
      '--no-hinting',
      '--legacy-kern',
      '--notdef-outline',
      '--drop-tables+=FFTM',
    ], { stdio: ['ignore', 'inherit', 'inherit'] });

    const inSubset = mappedCodePoints(made);
    let inSource = null;
    const problems = [];
    for (const { file, where, text } of texts) {
      const missing = [];
      for (const ch of text) {
        const cp = ch.codePointAt(0);
        if (!drawsNothing(cp) && !inSubset.has(cp) && !missing.includes(cp)) missing.push(cp);
      }
      if (missing.length === 0) continue;
      inSource ??= mappedCodePoints(source);
      const which = missing.every((cp) => !inSource.has(cp)) ? `the font ${FONT}` : `the web build's subset of ${FONT}`;
      problems.push(`${file}: ${where}: ${which} has no glyph for ${missing.map(hex).join(', ')} in ${JSON.stringify(text)}`);
    }
    if (problems.length) {
      for (const line of problems) console.error(line);
      throw new Error(`${problems.length} text(s) the font subset cannot draw`);
    }
    renameSync(made, output);
    const kept = [...inSubset].filter((cp) => wanted.has(cp)).length;
    console.log(`Font subset: ${kept} characters, ${statSync(output).size} bytes (${FONT}: ${statSync(source).size})`);
  } finally {
    rmSync(made, { force: true });
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dataDir, output] = process.argv.slice(2);
  if (!dataDir || !output) {
    console.error('usage: node subset-font.mjs DATA_DIR OUTPUT.ttf');
    process.exit(2);
  }
  try {
    subsetFont(dataDir, output);
  } catch (error) {
    console.error(`subset-font: ${error.message}`);
    process.exit(1);
  }
}
