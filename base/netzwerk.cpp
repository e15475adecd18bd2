/* netzwerk.cpp - TCP sockets over BSD sockets (socket-internal.h): resolution, connect, listen and accept with
 * a wait over the watched connections, whole-buffer sends, raw and line reads.
 *
 * The wait uses poll() over the watched descriptors rather than select(): it behaves the
 * same and has no limit on descriptor numbers.
 */
#include "base/sys_net.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/platform-internal.h"
#include "base/socket-internal.h"
#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

namespace {

/* System error number of the latest failed connect, kept for later queries. */
int lastConnectError = 0;

// Closes the gap by shifting the later entries down, so the order of the rest is kept: removing 5
// from {3, 5, 7} leaves {3, 7} with a count of 2. It stops at the first match, which is enough
// because a descriptor is checked with watchHas before it is appended. A descriptor that is not in
// the set changes nothing.
void watchRemove(SYS_SocketSet_t& set, int fd)
{
    for (int i = 0; i < set.count; i++) {
        if (set.fd[i] != fd)
            continue;
        for (int j = i + 1; j < set.count; j++)
            set.fd[j - 1] = set.fd[j];
        set.count--;
        return;
    }
}

bool watchHas(const SYS_SocketSet_t& set, int fd)
{
    for (int i = 0; i < set.count; i++)
        if (set.fd[i] == fd)
            return true;
    return false;
}

/* Creates the record's stream socket; reports and sets 2001 on failure. */
bool createSocket(SYS_Socket_p sock)
{
    sock->sock = sysPlatSocketOpen();
    if (sock->sock >= 0)
        return true;
    // Saved at once, since the log call and the callback below may change the system's error
    // number.
    int e = sysPlatSocketErrno();
    SYS_LOG(2, "[netzwerk]", "!!! socket creation error ( %d -> %s ).\n", e, std::strerror(e));
    if (sock->errorCB) {
        char msg[300];
        std::snprintf(msg, sizeof msg, "socket: %s", std::strerror(e));
        sock->errorCB(sock, msg);
    }
    SYS_BAIL(SYS_ERR_SOCK_CREATE, false);
}

/* The record's address and port as the socket calls take them. */
sockaddr_in addressOf(const SYS_Socket_p sock)
{
    // The record keeps address and port in host byte order; the conversion to network order
    // happens here, and results from the system are converted back with ntohl and ntohs.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(sock->port));
    a.sin_addr.s_addr = htonl(sock->ipv4);
    return a;
}

void closeDescriptor(SYS_Socket_p sock)
{
    if (sock->sock >= 0)
        sysPlatSocketClose(sock->sock);
    // -1 marks "no descriptor", so a second call does nothing and cannot close a number the system
    // has since given to another socket.
    sock->sock = -1;
}

} // namespace

int SYS_SocketInit(void)
{
    return sysPlatSocketInit() == 0 ? 0 : -1;
}
int SYS_SocketDone(void)
{
    sysPlatSocketDone();
    return 0;
}
int SYS_NetInit(void)
{
    return SYS_SocketInit();
}
int SYS_NetDone(void)
{
    return SYS_SocketDone();
}

// Gives the first IPv4 address found for the host as dotted text. The result is a tracked copy
// that the caller releases with SYS_MemFree; null means failure, with the error code set.
char* SYS_SocketResolve(const char* host)
{
    errClear();
    SYS_BAIL_IF(!host, SYS_ERR_ARGUMENT, nullptr);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    SYS_BAIL_IF(::getaddrinfo(host, nullptr, &hints, &res) != 0 || !res, SYS_ERR_SOCK_RESOLVE, nullptr);
    char text[INET_ADDRSTRLEN] = "";
    auto* in = reinterpret_cast<sockaddr_in*>(res->ai_addr);
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    ::freeaddrinfo(res);
    SYS_LOG(2, "[netzwerk]", "resolve '%s' to '%s'\n", host, text);
    char* copy = SYS_StrDup(text);
    if (!copy)
        errSetLastError(SYS_ERR_NO_MEMORY);
    return copy;
}

// Prepares a record without opening a socket. Everything in it is zeroed first, so callbacks must
// be set after this call, and a record still holding a host string or an open descriptor must be
// closed before it is passed in again.
int SYS_SocketNew(SYS_Socket_p sock, const char* host, int port)
{
    errClear();
    SYS_BAIL_IF(!sock || !host, SYS_ERR_ARGUMENT, -1);
    std::memset(sock, 0, sizeof *sock);
    // Zero is a valid descriptor number, so the cleared field has to be set to -1 explicitly.
    sock->sock = -1;
    sock->host = SYS_StrDup(host);
    SYS_BAIL_IF(!sock->host, SYS_ERR_NO_MEMORY, -1);
    sock->port = port;

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    int rc = ::getaddrinfo(host, nullptr, &hints, &res);
    // A name that does not exist is told apart from other resolver failures. Either way the host
    // copy is released, so a failed record owns nothing.
    SYS_BAIL_IF_DO(rc != 0 || !res,
                   rc == EAI_NONAME || rc == EAI_NODATA ? SYS_ERR_SOCK_PREP_HOST : SYS_ERR_SOCK_PREP_RESOLVE, -1,
                   SYS_MemFree(&sock->host));
    sock->ipv4 = ntohl(reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(res);
    SYS_LOG(2, "[netzwerk]", "new socket: %s:%d\n", host, port);
    return 0;
}

// Opens a new descriptor over the one in the record, so the record must not hold an open one.
// connectingCB runs before the socket exists, connectedCB after the record is marked connected.
int SYS_SocketConnect(SYS_Socket_p sock)
{
    errClear();
    SYS_BAIL_IF(!sock, SYS_ERR_ARGUMENT, -1);
    SYS_LOG(2, "[netzwerk]", "connect: %s:%d\n", sock->host ? sock->host : "", sock->port);
    if (sock->connectingCB)
        sock->connectingCB(sock);
    if (!createSocket(sock))
        return -1;

    const sockaddr_in addr = addressOf(sock);
    int rc;
    do {
        rc = ::connect(sock->sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc < 0 && sysPlatSocketErrno() == EINTR);
    if (rc < 0) {
        lastConnectError = sysPlatSocketErrno();
        char msg[300];
        std::snprintf(msg, sizeof msg, "connect error: %s", std::strerror(lastConnectError));
        SYS_LOG(2, "[netzwerk]", "%s (%d)\n", msg, lastConnectError);
        // Closed before errorCB runs, so the callback sees a record without a descriptor. The
        // error code is set after the callback, because calls made inside it may clear the code.
        closeDescriptor(sock);
        if (sock->errorCB)
            sock->errorCB(sock, msg);
        SYS_BAIL(SYS_ERR_SOCK_CONNECT, -1);
    }
    sock->connected = 1;
    if (sock->connectedCB)
        sock->connectedCB(sock);
    return 0;
}

int SYS_SocketListen(SYS_Socket_p sock)
{
    errClear();
    SYS_BAIL_IF(!sock, SYS_ERR_ARGUMENT, -1);
    if (sock->connectingCB)
        sock->connectingCB(sock);
    if (!createSocket(sock))
        return -1;

    // Has to come before bind(), which is where the system decides whether the address may be
    // taken.
    sysPlatSocketReuse(sock->sock);

    const sockaddr_in addr = addressOf(sock);
    SYS_BAIL_IF_DO(::bind(sock->sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) < 0, SYS_ERR_SOCK_BIND, -1,
                   SYS_LOG(2, "[netzwerk]", "unable to bind to socket (%s)...\n", std::strerror(sysPlatSocketErrno()));
                   closeDescriptor(sock));
    /* Port 0 asks the system for a free one; the record then carries the port chosen. */
    if (sock->port == 0) {
        sockaddr_in bound{};
        sys_socklen_t len = sizeof bound;
        if (::getsockname(sock->sock, reinterpret_cast<sockaddr*>(&bound), &len) == 0) {
            sock->port = ntohs(bound.sin_port);
        }
    }
    SYS_BAIL_IF_DO(::listen(sock->sock, SYS_SOCKET_BACKLOG) < 0, SYS_ERR_SOCK_LISTEN, -1,
                   SYS_LOG(2, "[netzwerk]", "unable listen (%s)...\n", std::strerror(sysPlatSocketErrno()));
                   closeDescriptor(sock));
    // The set starts with the listening descriptor alone; accepted connections are appended behind
    // it. connected is not set here, as a listening socket carries no data itself.
    sock->watched.count = 1;
    sock->watched.fd[0] = sock->sock;
    return 0;
}

// Blocks without a time-out until a new connection arrives or a watched one becomes readable, and
// returns a freshly allocated record for it. Later calls may return further records for the same
// descriptor, so closing one of them closes the connection for all. SYS_SocketClose does not
// release the record itself; that is left to the caller.
int SYS_SocketAccept(SYS_Socket_p listening, SYS_Socket_p* out)
{
    errClear();
    SYS_BAIL_IF(!listening || !out, SYS_ERR_ARGUMENT, -1);
    *out = nullptr;
    if (listening->watched.count <= 0 || listening->sock < 0) {
        /* Nothing to wait for: waiting would never end. */
        SYS_LOG(2, "[netzwerk]", "select() error: %s\n", "not listening");
        SYS_BAIL(SYS_ERR_SOCK_ACCEPT, -1);
    }
    auto* rec = static_cast<SYS_Socket_p>(SYS_MemGet(sizeof(SYS_Socket_t), " in: SYS_SocketAccept"));
    SYS_BAIL_IF(!rec, SYS_ERR_NO_MEMORY, -1);
    *rec = *listening;
    // The copy brings the callbacks along, but the host string still belongs to the listening
    // record; keeping the pointer would release it twice.
    rec->host = nullptr;

    // Hang-up and error count as ready too, so a broken connection is handed to the caller, whose
    // next read finds out about it.
    const short ready = POLLIN | POLLHUP | POLLERR;
    bool listenerReady = false;
    int readyFd = -1;
    while (!listenerReady && readyFd < 0) {
        // The poll array is built from this snapshot, so removing entries from watched in the loop
        // below does not disturb the indexes.
        listening->work = listening->watched;
        pollfd fds[SYS_SOCKET_MAXWATCH];
        int n = listening->work.count;
        for (int i = 0; i < n; i++) {
            fds[i].fd = listening->work.fd[i];
            fds[i].events = POLLIN;
            fds[i].revents = 0;
        }
        int rc = sysPlatSocketPoll(fds, n, -1);
        if (rc < 0 && sysPlatSocketErrno() == EINTR)
            continue;
        bool listenerGone = false;
        for (int i = 0; rc >= 0 && i < n; i++) {
            const int fd = static_cast<int>(fds[i].fd);
            if (fds[i].revents & POLLNVAL) {
                /* A descriptor closed without being cleared from the set: drop it. */
                if (fd == listening->sock)
                    listenerGone = true;
                watchRemove(listening->watched, fd);
                continue;
            }
            if (!(fds[i].revents & ready))
                continue;
            // A new connection takes precedence over data. With listener 3 and connections 5 and 7
            // all ready, 3 is served; if only 5 and 7 are ready, 5 is returned as the first in the
            // set. The others stay ready, and poll() reports them again in a later call.
            if (fd == listening->sock)
                listenerReady = true;
            else if (readyFd < 0)
                readyFd = fd;
        }
        SYS_BAIL_IF_DO(
            rc < 0 || listenerGone, SYS_ERR_SOCK_ACCEPT, -1,
            SYS_LOG(2, "[netzwerk]", "select() error: %s\n", std::strerror(rc < 0 ? sysPlatSocketErrno() : EBADF));
            SYS_MemFree(&rec));
    }

    if (listenerReady) {
        sockaddr_in peer{};
        sys_socklen_t len = sizeof peer;
        int fd;
        do {
            fd = sysPlatSocketAccept(listening->sock, &peer, &len);
        } while (fd < 0 && sysPlatSocketErrno() == EINTR);
        SYS_BAIL_IF_DO(
            fd < 0, SYS_ERR_SOCK_ACCEPT, -1,
            SYS_LOG(2, "[netzwerk]", "unable to accept new connection (%s)...\n", std::strerror(sysPlatSocketErrno()));
            SYS_MemFree(&rec));
        char text[INET_ADDRSTRLEN] = "";
        ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        rec->sock = fd;
        rec->ipv4 = ntohl(peer.sin_addr.s_addr);
        rec->port = ntohs(peer.sin_port);
        rec->host = SYS_StrDup(text);
        SYS_LOG(2, "[netzwerk]", "incoming connection from %s:%d (%d)\n", text, rec->port, fd);
        // The number may already be in the set if an earlier connection was closed without being
        // cleared and the system reused it. When the set is full the connection is still returned,
        // but later calls do not wait for its data.
        if (!watchHas(listening->watched, fd) && listening->watched.count < SYS_SOCKET_MAXWATCH)
            listening->watched.fd[listening->watched.count++] = fd;
        rec->incoming = 1;
    } else {
        /* A watched connection has data (or was closed by its peer). */
        rec->sock = readyFd;
        sockaddr_in peer{};
        sys_socklen_t len = sizeof peer;
        // Fails if the peer is already gone; address and port then stay as copied from the
        // listening record.
        if (readyFd >= 0 && ::getpeername(readyFd, reinterpret_cast<sockaddr*>(&peer), &len) == 0) {
            char text[INET_ADDRSTRLEN] = "";
            ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
            rec->ipv4 = ntohl(peer.sin_addr.s_addr);
            rec->port = ntohs(peer.sin_port);
            rec->host = SYS_StrDup(text);
        } else {
            rec->host = listening->host ? SYS_StrDup(listening->host) : nullptr;
        }
    }
    rec->connected = 1;
    // SYS_SocketClear follows this pointer, so the listening record must outlive the records
    // accepted from it.
    rec->listener = listening;
    *out = rec;
    return 0;
}

// Only stops the listener from watching this connection; the descriptor stays open. Without a
// listener there is nothing to do and the result is still 0.
int SYS_SocketClear(SYS_Socket_p sock)
{
    errClear();
    SYS_BAIL_IF(!sock, SYS_ERR_ARGUMENT, -1);
    if (sock->listener && sock->sock >= 0)
        watchRemove(sock->listener->watched, sock->sock);
    return 0;
}

int SYS_SocketClose(SYS_Socket_p sock)
{
    errClear();
    SYS_BAIL_IF(!sock, SYS_ERR_ARGUMENT, -1);
    if (sock->disconnectCB)
        sock->disconnectCB(sock, 0);
    // Must precede closeDescriptor: the entry is looked up by descriptor number, which is -1
    // afterwards.
    SYS_SocketClear(sock);
    SYS_LOG(2, "[netzwerk]", "close: %s:%d\n", sock->host ? sock->host : "", sock->port);
    if (sock->sock >= 0)
        ::shutdown(sock->sock, SYS_SHUT_RDWR);
    closeDescriptor(sock);
    SYS_MemFree(&sock->host);
    sock->connected = 0;
    // Makes SYS_SocketAccept on a closed listener fail at once instead of waiting.
    sock->watched.count = 0;
    return 0;
}

// Returns 0 only once the whole buffer has been handed to the system. If send() takes 600 of 1000
// bytes, the next round offers the remaining 400. After a failure part of the data may already
// have gone out.
int SYS_SocketSend(SYS_Socket_p sock, const void* data, int length)
{
    errClear();
    SYS_BAIL_IF_DO(!sock || !data || length <= 0, SYS_ERR_ARGUMENT, -1,
                   SYS_LOG(2, "[netzwerk]", "%s : wrong parameter.\n", __func__));
    SYS_BAIL_IF(!sock->connected || sock->sock < 0, SYS_ERR_SOCK_SEND, -1);
    const char* p = static_cast<const char*>(data);
    size_t left = static_cast<size_t>(length);
    while (left > 0) {
        const int n = ::send(sock->sock, p, static_cast<int>(left), SYS_MSG_NOSIGNAL);
        if (n < 0 && sysPlatSocketErrno() == EINTR)
            continue;
        if (n < 0 && (sysPlatSocketErrno() == EAGAIN || sysPlatSocketErrno() == EWOULDBLOCK)) {
            /* A send time-out set on the descriptor: wait until there is room again. */
            pollfd pf{};
            pf.fd = sock->sock;
            pf.events = POLLOUT;
            // Any wake-up goes back to send(), which reports the connection's real state; only a
            // failed wait falls through to the error below.
            if (sysPlatSocketPoll(&pf, 1, -1) >= 0 || sysPlatSocketErrno() == EINTR)
                continue;
        }
        SYS_BAIL_IF_DO(
            n <= 0, SYS_ERR_SOCK_SEND, -1,
            SYS_LOG(2, "[netzwerk]", "%s : sending error : %s\n", __func__, std::strerror(sysPlatSocketErrno())));
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

// Performs a single receive, so fewer bytes than size are normal and the buffer is not terminated.
// 0 means the peer has closed the connection.
int SYS_SocketRead(SYS_Socket_p sock, void* buffer, int size)
{
    errClear();
    SYS_BAIL_IF(!sock || !buffer || size <= 0, SYS_ERR_ARGUMENT, -1);
    int n;
    do {
        n = ::recv(sock->sock, static_cast<char*>(buffer), size, 0);
    } while (n < 0 && sysPlatSocketErrno() == EINTR);
    SYS_BAIL_IF_DO(
        n < 0, SYS_ERR_SOCK_RECV, -1,
        SYS_LOG(2, "[netzwerk]", "%s : receive error : %s\n", __func__, std::strerror(sysPlatSocketErrno())));
    return static_cast<int>(n);
}

// Reads byte by byte so that nothing after the newline is taken from the socket; a following
// SYS_SocketRead starts right behind the line. The newline is kept in the buffer.
int SYS_SocketFGets(SYS_Socket_p sock, char* buffer, int size)
{
    errClear();
    SYS_BAIL_IF(!sock || !buffer || size <= 0, SYS_ERR_ARGUMENT, -1);
    int stored = 0;
    for (;;) {
        // One byte is reserved for the terminator. With size 8, "abcdef" plus newline fits; after
        // seven bytes without a newline the call fails, leaving those seven in the buffer and the
        // rest of the line unread.
        SYS_BAIL_IF_DO(stored >= size - 1, SYS_ERR_SOCK_LINE, -1, buffer[stored] = 0);
        char c;
        const int n = ::recv(sock->sock, &c, 1, 0);
        if (n < 0 && sysPlatSocketErrno() == EINTR)
            continue;
        // A line cut off by the peer's close is a failure, yet the part received so far is left
        // terminated in the buffer.
        SYS_BAIL_IF_DO(n == 0, SYS_ERR_SOCK_CLOSED, -1, buffer[stored] = 0);
        SYS_BAIL_IF_DO(
            n < 0, SYS_ERR_SOCK_RECV, -1, buffer[stored] = 0;
            SYS_LOG(2, "[netzwerk]", "%s : error in receving : %s\n", __func__, std::strerror(sysPlatSocketErrno())));
        buffer[stored++] = c;
        if (c == '\n') {
            buffer[stored] = 0;
            return 0;
        }
    }
}
