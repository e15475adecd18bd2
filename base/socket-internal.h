/* socket-internal.h - the BSD socket calls as each system spells them, so that the socket
 * layer (netzwerk.cpp) is written once. Winsock differs in its handle type (kept in the
 * layer's int: Winsock handles are small kernel handle values), its close and poll calls,
 * where it keeps its error number, and a few flags; the rest is the same API.
 */
#ifndef TVL_BASE_SOCKET_INTERNAL_H
#define TVL_BASE_SOCKET_INTERNAL_H

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
typedef int sys_socklen_t;
#define SYS_SHUT_RDWR    SD_BOTH
#define SYS_MSG_NOSIGNAL 0 /* a send never raises a signal here */
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
typedef socklen_t sys_socklen_t;
#define SYS_SHUT_RDWR    SHUT_RDWR
/* a peer that went away is a send error, not a killed process */
#define SYS_MSG_NOSIGNAL MSG_NOSIGNAL
#endif

/* A new IPv4 stream socket that child processes do not inherit; -1 on failure. */
int sysPlatSocketOpen(void);
/* Accepts a connection (not inherited either); -1 on failure. */
int sysPlatSocketAccept(int listening, sockaddr_in* peer, sys_socklen_t* length);
int sysPlatSocketClose(int fd);
/* Before bind: a restarted server may take its port back at once, and a second listener
 * on a port in use is refused (Windows's SO_REUSEADDR would let it in). */
void sysPlatSocketReuse(int fd);
/* poll() over n descriptors; timeout in ms, -1 for none. */
int sysPlatSocketPoll(pollfd* fds, int n, int timeout);
/* The latest failed socket call's error as a C library error number (EINTR, EAGAIN...). */
int sysPlatSocketErrno(void);

#endif
