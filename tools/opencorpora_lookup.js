// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks words up in the OpenCorpora dictionaries of the npm package az and
// prints what they know of each: one line per word read from stdin. Only
// the dictionaries are asked: no guessing for unknown words, no typo or
// stutter correction. A word the dictionaries do not hold gets a line with
// the word alone. Two kinds of answer:
//
//   parses     word<TAB>spelling TAG LEMMA<TAB>...
//              every parse with the spelling the dictionary gives it (ё where
//              it writes one), its tag as az writes it ("NOUN,anim,masc,Name
//              sing,nomn") and its lemma, the parse's normal form in lower
//              case ("идти" for "шла"); case is ignored, so that names (which
//              the dictionaries hold capitalised) are found from the
//              lower-case word.
//   readings   word<TAB>TAG SCORE<TAB>...
//              every reading's tag and the score az gives it among the word's
//              readings (the chance of that tag for that spelling); case
//              counts.
//
// Usage: node tools/opencorpora_lookup.js <az package folder> parses|readings < words

'use strict';

const path = require('path');
const readline = require('readline');

const answers = {
  parses: {
    ignoreCase: true,
    of: (p) => {
      const normal = p.normalize();
      return `${p.word} ${p.tag} ${(normal ? normal.word : p.word).toLowerCase()}`;
    },
  },
  readings: {
    ignoreCase: false,
    of: (p) => `${p.tag} ${p.score.toFixed(4)}`,
  },
};

const [packageDir, kind] = process.argv.slice(2);
if (!packageDir || !answers[kind]) {
  process.stderr.write('usage: node opencorpora_lookup.js <az package folder> parses|readings\n');
  process.exit(2);
}
const answer = answers[kind];
const Az = require(path.resolve(packageDir, 'dist', 'az.js'));
const lookup = {parsers: ['Dictionary'], ignoreCase: answer.ignoreCase, typos: 0, stutter: 0};

Az.Morph.init(path.resolve(packageDir, 'dicts'), (err) => {
  if (err) {
    process.stderr.write(`cannot load the dictionaries of ${packageDir}: ${err}\n`);
    process.exit(1);
  }
  const lines = [];
  const input = readline.createInterface({input: process.stdin});
  input.on('line', (word) => {
    lines.push([word, ...Az.Morph(word, lookup).map(answer.of)].join('\t'));
  });
  input.on('close', () => process.stdout.write(lines.map((l) => l + '\n').join('')));
});
