// Replays review histories through the pinned ts-fsrs, scheduling in whole
// days: short-term memory off, no learning or relearning steps, no fuzz, the
// longest interval 36500 days.
//
// Usage: node replay.cjs <the library's index.cjs>
// stdin: JSON [{"retention": 0.9, "reviews": [[day, grade], ...]}, ...], a
// day being a count of days since 1970-01-01 (reviews at midnight UTC).
// stdout: a first line naming the library and its version, a second the
// default weights as JSON, then one line per history: JSON
// [[stability, difficulty, dueDay, reps, lapses], ...], one entry per review.
'use strict';
const path = require('path');
const fs = require('fs');
const library = process.argv[2] || path.join(__dirname, 'ts-fsrs-5.2.3', 'index.cjs');
const { fsrs, createEmptyCard, FSRSVersion, default_w } = require(path.resolve(library));

const DayMs = 24 * 60 * 60 * 1000;

function replay(history) {
  const scheduler = fsrs({
    request_retention: history.retention,
    maximum_interval: 36500,
    enable_fuzz: false,
    enable_short_term: false,
    learning_steps: [],
    relearning_steps: [],
  });
  let card = createEmptyCard(new Date(history.reviews.length ? history.reviews[0][0] * DayMs : 0));
  return history.reviews.map(([day, grade]) => {
    card = scheduler.next(card, new Date(day * DayMs), grade).card;
    return [card.stability, card.difficulty, Math.round(card.due.getTime() / DayMs), card.reps, card.lapses];
  });
}

const histories = JSON.parse(fs.readFileSync(0, 'utf8'));
const lines = [`ts-fsrs ${FSRSVersion}`, JSON.stringify(default_w)];
for (const history of histories) {
  lines.push(JSON.stringify(replay(history)));
}
process.stdout.write(lines.join('\n') + '\n');
