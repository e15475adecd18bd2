/* sys_net.h - TCP sockets.
 *
 * A small blocking TCP layer over BSD sockets: name resolution, connect, listen and
 * accept with a wait over the watched connections, whole-buffer sends, raw reads and
 * line reads. Events go to optional callbacks in the socket record.
 */
#ifndef TVL_BASE_SYS_NET_H
#define TVL_BASE_SYS_NET_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SYS_SOCKET_BACKLOG  8
#define SYS_SOCKET_MAXWATCH 64

typedef struct SYS_Socket_s SYS_Socket_t, *SYS_Socket_p;

typedef void (*SYS_SocketConnect_t)(SYS_Socket_p sock);
typedef void (*SYS_SocketConnecting_t)(SYS_Socket_p sock);
typedef void (*SYS_SocketError_t)(SYS_Socket_p sock, const char* message);
typedef void (*SYS_SocketDisconnect_t)(SYS_Socket_p sock, int code);
typedef void (*SYS_SocketRead_t)(SYS_Socket_p sock, const char* data, int length);

/* Descriptors watched by a listening socket: the listening one first, then accepted ones. */
typedef struct SYS_SocketSet_s {
    int count;
    int fd[SYS_SOCKET_MAXWATCH];
} SYS_SocketSet_t;

struct SYS_Socket_s {
    int sock;   /* descriptor, -1 when none */
    char* host; /* owned text */
    int port;
    int connected;
    int incoming; /* 1 for a record made by SYS_SocketAccept */
    uint32_t ipv4; /* the IPv4 address (resolved, or the peer's), host byte order */
    SYS_SocketSet_t watched;
    SYS_SocketSet_t work; /* work copy of the watched set for the wait */
    SYS_SocketConnect_t connectedCB;
    SYS_SocketConnecting_t connectingCB;
    SYS_SocketError_t errorCB;
    SYS_SocketDisconnect_t disconnectCB;
    SYS_SocketRead_t readCB; /* kept for callers; this layer never calls it */
    SYS_Socket_p listener;   /* the listening record that accepted this one */
};

/* Start and stop of the socket layer (SYS_BaseInit / SYS_BaseDone). Return 0. */
int SYS_SocketInit(void);
int SYS_SocketDone(void);
/* The same, under the names the library's start-up has used. */
int SYS_NetInit(void);
int SYS_NetDone(void);

/* New tracked text of the host's first IPv4 address in dotted form; none with 2012. */
char* SYS_SocketResolve(const char* host);
/* Clears the record, copies and resolves the host, fills the address. 0; -1 with 2004
 * (host not found), 2003 (other resolution failure), 10 or 5. */
int SYS_SocketNew(SYS_Socket_p sock, const char* host, int port);
/* 0 when connected; -1 with 2001 or 2002. */
int SYS_SocketConnect(SYS_Socket_p sock);
/* 0 when listening with a backlog of 8; -1 with 2001, 2006 or 2007. */
int SYS_SocketListen(SYS_Socket_p sock);
/* Waits until a watched descriptor is readable. 0 and a new tracked record in *out (a
 * new connection, or a watched connection that has data); -1 with 2008, 10 or 5. The
 * caller closes it with SYS_SocketClose and releases it with SYS_MemFree. */
int SYS_SocketAccept(SYS_Socket_p listening, SYS_Socket_p* out);
/* Removes the record's descriptor from its listening record's watched set. 0. */
int SYS_SocketClear(SYS_Socket_p sock);
/* Disconnect callback, clear, shut down, close, release the host text. 0; -1 with 10. */
int SYS_SocketClose(SYS_Socket_p sock);
/* Sends the whole buffer. 0; -1 with 10 or 2000. */
int SYS_SocketSend(SYS_Socket_p sock, const void* data, int length);
/* Bytes received by one receive call (0 when the peer has closed); -1 with 10 or 2009. */
int SYS_SocketRead(SYS_Socket_p sock, void* buffer, int size);
/* Reads one line ending in a line feed (kept), zero-terminated. 0; -1 with 10, 2009,
 * 2010 (size - 1 bytes without a line feed) or 2011 (peer closed). */
int SYS_SocketFGets(SYS_Socket_p sock, char* buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
