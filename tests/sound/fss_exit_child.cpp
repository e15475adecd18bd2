/* fss_exit_child.cpp - leaves through SYS_Exit(7) while the music plays and, when asked,
 * while a framework thread of its own runs: the program that fss_exit_test starts again
 * and again. Usage: fss_exit_child <ogg file> <ms before the exit> <none|polite|stubborn>
 * <log file>. A polite worker ends when asked to; a stubborn one never looks.
 */
#include "base/sys.h"
#include "sound/fss.h"

#include <cstdlib>
#include <cstring>

namespace {

/* What a worker does all the time: the log and the tracked memory. */
void work()
{
    void* block = SYS_MemGet(64, "worker block");
    SYS_DbgMessage(2, "[worker] busy\n");
    SYS_MemFree(&block);
    SYS_Sleep(1);
}

int polite(void*)
{
    while (!SYS_ThreadSelf()->stop.load())
        work();
    SYS_DbgMessage(2, "[worker] stopped on request\n");
    SYS_ThreadExit(nullptr);
    return 0;
}

int stubborn(void*)
{
    for (;;)
        work();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const char* worker = argv[3];
    char option[] = "-v", logOption[] = "-debug-log";
    char* args[] = {argv[0], option, logOption, argv[4]};
    SYS_BaseInit(nullptr, 4, args, nullptr);
    if (FSS_Init(515) != 0)
        return 3;
    FSS_Music_t* music = FSS_NewMusic(0, argv[1], 0);
    if (!music || FSS_PlayMusic(music) != 0)
        return 4;
    if (std::strcmp(worker, "none") != 0 &&
        !SYS_ThreadCreate(std::strcmp(worker, "polite") == 0 ? polite : stubborn, nullptr, 0, worker))
        return 5;
    SYS_Sleep(static_cast<uint32_t>(std::atoi(argv[2])));
    SYS_Exit(7);
}
