// Part scripts: the prepare and render procedures of the nineteen parts, and the
// decisions each part takes from its time (kept apart so they can be checked alone).
#pragma once

#include <cstdint>

#include "demo/visuals/ife.h"

void Part1Prepare(void);
void Part18Prepare(void);
void Part19Prepare(void);
void PartEmptyPrepare(void);

void Part1Render(uint32_t now);
void Part2Render(uint32_t now);
void Part3Render(uint32_t now);
void Part4Render(uint32_t now);
void Part5Render(uint32_t now);
void Part6Render(uint32_t now);
void Part7Render(uint32_t now);
void Part8Render(uint32_t now);
void Part9Render(uint32_t now);
void Part10Render(uint32_t now);
void Part11Render(uint32_t now);
void Part12Render(uint32_t now);
void Part13Render(uint32_t now);
void Part14Render(uint32_t now);
void Part15Render(uint32_t now);
void Part16Render(uint32_t now);
void Part17Render(uint32_t now);
void Part18Render(uint32_t now);
void Part19Render(uint32_t now);

// Forgets every part's first frame (tests and capture runs).
void PartsReset(void);
// The clock of part `part` (2..19; part 1 counts in demo time) runs from `startMs`, as if
// its first frame had been drawn then (a seek into the middle of that part).
void PartsStartClock(int32_t part, uint32_t startMs);

// ---- Decisions by time ---------------------------------------------------------------

// now - firstTime as a 64-bit difference, compared as an unsigned 32-bit number.
uint32_t PartLocalTime(uint32_t now, uint32_t firstTime);
// Brightness flicker for a random draw r in 0..127: 1 + r / 128 * 0.2.
float PartFlicker(int32_t r);
// Part 6's stronger flicker: 1 + r / 128 * 0.4.
float PartStrongFlicker(int32_t r);
// A time divided into an effect's phase (now / 50, now / 100, now / 200).
float PartPhase(uint32_t now, uint32_t divisor);

bool Part1Distorts(uint32_t now);                     // now > 14000 (amplitude 2.0)
bool Part1FadeIn(uint32_t now, int32_t* pos);         // now < 2000: now div 2
bool Part1Title(uint32_t now, float* pos);            // 4000 < now < 7000
bool Part2Distorts(uint32_t local);                   // 1000 <= l < 2500 or 4000 <= l < 5000
bool Part3Distorts(uint32_t local);                   // 1600 < l < 2100
bool Part4Distorts(uint32_t local);                   // 500 < l < 1500
bool Part8Distorts(uint32_t local, float* amplitude); // l >= 14500
float Part13Dreams(uint32_t local);
float Part16Contrast(uint32_t local);
float Part16Dreams(uint32_t local);
bool Part18End(uint32_t local, float* pos);       // l < 1000
bool Part19Bye(uint32_t local, float* pos);       // l < 2500
bool Part19MainTitle(uint32_t local, float* pos); // 3330 < l < 6000
bool Part19Fade(uint32_t local, int32_t* pos);    // l > 8000
