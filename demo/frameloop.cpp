// The frame loop: the clock (slewed toward the music when asked), the playback controls
// hold or move it, and the timeline drawn and presented until it has run out.
#include "demo/frameloop.h"

#include "base/sys.h"
#include "demo/avsync.h"
#include "demo/controls.h"
#include "demo/window.h"

void RunFrameLoop(void)
{
    uint8_t quit = 0;
    ControlsStart();
    while (!quit) {
        // the controls hold or move the time the clock gives, slewed toward the music or not
        now = ControlsFrameTime(AvSyncFrame(SYS_TimerGet() - clockBase));
        if (DrawDemoFrame(now)) {
            if (ControlsAtEnd(now))
                continue; // -loop: again from the start
            break;        // the timeline has run out: this frame is not presented
        }
        ControlsAfterFrame(now);
        quit = PumpMessages();
    }
}
