// The fourteen theme painters, one per pack. Each fills a canvas with one composition, chosen by the
// random stream and the variant (0..31) of the puzzle.
#pragma once

#include "art/paint_canvas.h"
#include "art/paint_random.h"

namespace zenvi::art::easel {

void paintDawnMountains(Canvas& canvas, Rng& rng, int variant);   // 1
void paintSeaAndSails(Canvas& canvas, Rng& rng, int variant);     // 2
void paintAutumnForest(Canvas& canvas, Rng& rng, int variant);    // 3
void paintNightCity(Canvas& canvas, Rng& rng, int variant);       // 4
void paintDesert(Canvas& canvas, Rng& rng, int variant);          // 5
void paintCoralReef(Canvas& canvas, Rng& rng, int variant);       // 6
void paintSpace(Canvas& canvas, Rng& rng, int variant);           // 7
void paintFlowerMeadow(Canvas& canvas, Rng& rng, int variant);    // 8
void paintWinterVillage(Canvas& canvas, Rng& rng, int variant);   // 9
void paintTropicalIsland(Canvas& canvas, Rng& rng, int variant);  // 10
void paintStainedGlass(Canvas& canvas, Rng& rng, int variant);    // 11
void paintLanterns(Canvas& canvas, Rng& rng, int variant);        // 12
void paintFarmFields(Canvas& canvas, Rng& rng, int variant);      // 13
void paintAurora(Canvas& canvas, Rng& rng, int variant);          // 14

// The painter of a theme 1..14 (anything else paints theme 1).
void paintTheme(int theme, Canvas& canvas, Rng& rng, int variant);

}  // namespace zenvi::art::easel
