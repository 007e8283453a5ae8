// The web build's font subset (web/subset-font.mjs) on small data folders with the shipped font.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { mappedCodePoints } from '../subset-font.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const SCRIPT = join(here, '../subset-font.mjs');
const FONT = join(here, '../../data/fonts/DejaVuSans.ttf');
const work = mkdtempSync(join(tmpdir(), 'tiletube-font-test-'));
after(() => rmSync(work, { recursive: true, force: true }));

// A data folder with the shipped font, a translation table and one scene label.
function dataFolder(name, table, label) {
  const dir = join(work, name);
  mkdirSync(join(dir, 'fonts'), { recursive: true });
  mkdirSync(join(dir, 'localisation'));
  mkdirSync(join(dir, 'scenes'));
  copyFileSync(FONT, join(dir, 'fonts/DejaVuSans.ttf'));
  writeFileSync(join(dir, 'localisation/TranslationConfig.json'),
    JSON.stringify({ $type: 'TranslationConfig', translationCSV: 'localisation/Translations.csv' }));
  writeFileSync(join(dir, 'localisation/Translations.csv'), table);
  writeFileSync(join(dir, 'scenes/Menu.json'), JSON.stringify({
    objects: [{ name: 'Canvas', children: [{ name: 'Play', components: [{ $type: 'Text', text: label }] }] }],
  }));
  return dir;
}

function subset(dir) {
  const output = join(dir, 'subset.ttf');
  const run = spawnSync(process.execPath, [SCRIPT, dir, output], { encoding: 'utf8' });
  return { status: run.status, stderr: run.stderr, output };
}

describe('font subset for the web build', () => {
  test('keeps the characters the tables and labels use and ASCII, and leaves the rest out', () => {
    const dir = dataFolder('whole', 'KEY;en-us;de-de;ru-ru\nSTREET;Street;Straße;Улица\n', '▶ Play');
    const { status, stderr, output } = subset(dir);
    assert.equal(status, 0, stderr);
    const kept = mappedCodePoints(output);
    for (const ch of 'Straße Улица▶0123456789+-/%:!?x\ufffd')
      assert.ok(kept.has(ch.codePointAt(0)), `kept ${ch}`);
    // Cyrillic and arrows no text uses are left out: the subset is a subset.
    for (const ch of 'ЯЖ◀→')
      assert.ok(!kept.has(ch.codePointAt(0)), `left out ${ch}`);
  });

  const refused = [
    { name: 'a translation', table: 'KEY;en-us;ja-jp\nHELLO;Hello;こんにちは\n', label: 'Play',
      says: 'localisation/Translations.csv: HELLO (ja-jp): the font fonts/DejaVuSans.ttf has no glyph for U+3053, U+3093, U+306B, U+3061, U+306F in "こんにちは"' },
    { name: 'a scene label', table: 'KEY;en-us\nHELLO;Hello\n', label: 'Play 🎮',
      says: 'scenes/Menu.json: objects/Canvas/children/Play/components/[0]/text: the font fonts/DejaVuSans.ttf has no glyph for U+1F3AE in "Play 🎮"' },
  ];
  for (const { name, table, label, says } of refused)
    test(`refuses a text with a character the font cannot draw: ${name}`, () => {
      const { status, stderr, output } = subset(dataFolder(name.replace(/ /g, '-'), table, label));
      assert.equal(status, 1);
      assert.ok(stderr.includes(says), stderr);
      assert.ok(!existsSync(output), 'no subset is left standing');
    });
});
