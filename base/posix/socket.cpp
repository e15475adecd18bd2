/* posix/socket.cpp - socket calls whose spelling is Linux's own: descriptors closed on
 * exec, close(), poll() and errno; the socket library needs no start.
 */
#include "base/platform-internal.h"
#include "base/socket-internal.h"

#include <unistd.h>

#include <cerrno>

int sysPlatSocketInit(void)
{
    return 0;
}

void sysPlatSocketDone(void) {}

int sysPlatSocketOpen(void)
{
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

int sysPlatSocketAccept(int listening, sockaddr_in* peer, sys_socklen_t* length)
{
    return ::accept4(listening, reinterpret_cast<sockaddr*>(peer), length, SOCK_CLOEXEC);
}

int sysPlatSocketClose(int fd)
{
    return ::close(fd);
}

void sysPlatSocketReuse(int fd)
{
    /* A restarted server may take its port back at once. */
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int sysPlatSocketPoll(pollfd* fds, int n, int timeout)
{
    return ::poll(fds, static_cast<nfds_t>(n), timeout);
}

int sysPlatSocketErrno(void)
{
    return errno;
}
