// The frame loop: the clock (slewed toward the music when asked), the playback controls
// hold or move it, and the timeline drawn and presented until it has run out.
#include "demo/playback/frameloop.h"

#include "base/sys.h"
#include "demo/playback/avsync.h"
#include "demo/playback/controls.h"
#include "demo/playback/frame.h"
#include "demo/shell/window.h"

void RunFrameLoop(void)
{
    uint8_t quit = 0;
    DemoClock& clock = demoClock();
    ControlsStart();
    while (!quit) {
        // the controls hold or move the time the clock gives, slewed toward the music or not
        clock.now = ControlsFrameTime(AvSyncFrame(SYS_TimerGet() - clock.clockBase));
        if (DrawDemoFrame(clock.now)) {
            if (ControlsAtEnd(clock.now))
                continue; // -loop: again from the start
            break;        // the timeline has run out: this frame is not presented
        }
        ControlsAfterFrame(clock.now);
        quit = PumpMessages();
    }
}
