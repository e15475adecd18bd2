// Loading-progress hook: every asset loader advances the loading bar through
// LoadingStep; the main procedure installs the procedure that draws the bar.
#pragma once

// One loading step: calls the installed hook, or does nothing when none is set.
void LoadingStep(void);
// Installs the procedure LoadingStep calls (null: none).
void LoadingSetHook(void (*hook)(void));
