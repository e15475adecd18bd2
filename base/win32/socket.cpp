/* win32/socket.cpp - socket calls as Winsock spells them: WSAStartup/WSACleanup, handles
 * that child processes do not inherit, closesocket, WSAPoll, and WSAGetLastError's codes
 * as the C library's error numbers the socket layer compares against.
 */
#include "base/platform-internal.h"
#include "base/socket-internal.h"

#include <cerrno>

namespace {

/* Winsock keeps its handles in a pointer-sized type; the layer's int holds them (they
 * are small kernel handle values), INVALID_SOCKET becoming -1. */
int toInt(SOCKET s)
{
    return s == INVALID_SOCKET ? -1 : static_cast<int>(s);
}

int noInherit(int fd)
{
    if (fd >= 0)
        SetHandleInformation(reinterpret_cast<HANDLE>(static_cast<SOCKET>(fd)), HANDLE_FLAG_INHERIT, 0);
    return fd;
}

} // namespace

int sysPlatSocketInit(void)
{
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0 ? 0 : -1;
}

void sysPlatSocketDone(void)
{
    WSACleanup();
}

int sysPlatSocketOpen(void)
{
    return noInherit(toInt(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)));
}

int sysPlatSocketAccept(int listening, sockaddr_in* peer, sys_socklen_t* length)
{
    return noInherit(toInt(::accept(static_cast<SOCKET>(listening), reinterpret_cast<sockaddr*>(peer), length)));
}

int sysPlatSocketClose(int fd)
{
    return ::closesocket(static_cast<SOCKET>(fd)) == 0 ? 0 : -1;
}

void sysPlatSocketReuse(int fd)
{
    /* Windows binds again at once without help; its SO_REUSEADDR would let a second
     * listener share the port, so the port is taken for this socket alone instead. */
    BOOL yes = TRUE;
    ::setsockopt(static_cast<SOCKET>(fd), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes),
                 sizeof yes);
}

int sysPlatSocketPoll(pollfd* fds, int n, int timeout)
{
    return ::WSAPoll(fds, static_cast<ULONG>(n), timeout);
}

int sysPlatSocketErrno(void)
{
    switch (WSAGetLastError()) {
    case WSAEINTR: return EINTR;
    case WSAEWOULDBLOCK: return EWOULDBLOCK;
    case WSAETIMEDOUT: return EAGAIN; /* a send time-out, as Linux reports it */
    case WSAECONNREFUSED: return ECONNREFUSED;
    case WSAECONNRESET: return ECONNRESET;
    case WSAEADDRINUSE: return EADDRINUSE;
    case WSAENOTSOCK: return EBADF;
    case WSAEACCES: return EACCES;
    case WSAENOBUFS: return ENOBUFS;
    case WSAEMFILE: return EMFILE;
    default: return EIO;
    }
}
