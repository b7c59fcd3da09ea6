// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks words up in the OpenCorpora dictionaries of the npm package az and
// prints what they know of each: one line per word read from stdin,
//
//     word<TAB>spelling TAG LEMMA<TAB>spelling TAG LEMMA ...
//
// every dictionary parse of the word with the spelling the dictionary gives
// it (ё where the dictionary writes one), its tag as az writes it
// ("NOUN,anim,masc,Name sing,nomn") and its lemma, the parse's normal form
// in lower case ("идти" for "шла"). A word the dictionaries do not hold gets
// a line with the word alone. Only the dictionaries are asked: no guessing
// for unknown words, no typo or stutter correction, and case is ignored, so
// that names (which the dictionaries hold capitalised) are found from the
// lower-case word.
//
// Usage: node tools/opencorpora_parses.js <az package folder> < words > parses

'use strict';

const path = require('path');
const readline = require('readline');

const packageDir = process.argv[2];
if (!packageDir) {
  process.stderr.write('usage: node opencorpora_parses.js <az package folder>\n');
  process.exit(2);
}
const Az = require(path.resolve(packageDir, 'dist', 'az.js'));
const lookup = {parsers: ['Dictionary'], ignoreCase: true, typos: 0, stutter: 0};

Az.Morph.init(path.resolve(packageDir, 'dicts'), (err) => {
  if (err) {
    process.stderr.write(`cannot load the dictionaries of ${packageDir}: ${err}\n`);
    process.exit(1);
  }
  const lines = [];
  const input = readline.createInterface({input: process.stdin});
  input.on('line', (word) => {
    const parses = Az.Morph(word, lookup).map((p) => {
      const normal = p.normalize();
      return `${p.word} ${p.tag} ${(normal ? normal.word : p.word).toLowerCase()}`;
    });
    lines.push([word, ...parses].join('\t'));
  });
  input.on('close', () => process.stdout.write(lines.map((l) => l + '\n').join('')));
});
