// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks words up in the OpenCorpora dictionaries of the npm package az and
// prints every reading of each with its likelihood: one line per word read
// from stdin,
//
//     word<TAB>TAG SCORE<TAB>TAG SCORE ...
//
// the tag as az writes it ("NOUN,inan,femn sing,nomn") and the score az
// gives the reading among the word's readings (the chance of that tag for
// that spelling). A word the dictionaries do not hold gets a line with the
// word alone. Only the dictionaries are asked: no guessing for unknown words,
// no typo or stutter correction.
//
// Usage: node tools/opencorpora_readings.js <az package folder> < words > readings

'use strict';

const path = require('path');
const readline = require('readline');

const packageDir = process.argv[2];
if (!packageDir) {
  process.stderr.write('usage: node opencorpora_readings.js <az package folder>\n');
  process.exit(2);
}
const Az = require(path.resolve(packageDir, 'dist', 'az.js'));
const lookup = {parsers: ['Dictionary'], ignoreCase: false, typos: 0, stutter: 0};

Az.Morph.init(path.resolve(packageDir, 'dicts'), (err) => {
  if (err) {
    process.stderr.write(`cannot load the dictionaries of ${packageDir}: ${err}\n`);
    process.exit(1);
  }
  const lines = [];
  const input = readline.createInterface({input: process.stdin});
  input.on('line', (word) => {
    const readings = Az.Morph(word, lookup).map((p) => `${p.tag} ${p.score.toFixed(4)}`);
    lines.push([word, ...readings].join('\t'));
  });
  input.on('close', () => process.stdout.write(lines.map((l) => l + '\n').join('')));
});
