// net_test.cpp - the TCP layer against real peers on 127.0.0.1. The peer is a second
// thread using plain BSD sockets, so that the library's last-error code is only ever
// touched by the test's own thread. Every server binds to loopback only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/socket-internal.h"
#include "base/sys.h"

namespace {

#ifdef _WIN32
// The peer thread shuts down just its sending half with this, so the library side sees the end of
// the stream while the peer can still receive.
const int kShutWrite = SD_SEND;
#else
const int kShutWrite = SHUT_WR;
#endif

/* The socket layer started as the library's start-up starts it (Winsock needs that). */
class SocketEnv : public ::testing::Environment {
public:
    void SetUp() override { SYS_SocketInit(); }
    void TearDown() override { SYS_SocketDone(); }
};
// Registered during static initialisation, before the tests run. googletest owns the object and
// deletes it; SetUp runs ahead of the first test and TearDown after the last.
const ::testing::Environment* const socketEnv = ::testing::AddGlobalTestEnvironment(new SocketEnv);

/* A raw listening socket on 127.0.0.1 with a port chosen by the system. */
struct RawServer {
    // Stays at or falls back to -1 when the server can't be set up, which is why each test checks
    // it before using the port.
    int fd = -1;
    int port = 0;
    RawServer()
    {
        fd = sysPlatSocketOpen();
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0) {
            sysPlatSocketClose(fd);
            fd = -1;
            return;
        }
        // Binding to port 0 lets the system pick a free port, so the real number has to be read
        // back from the socket before a client can be pointed at it.
        sys_socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~RawServer()
    {
        if (fd >= 0)
            sysPlatSocketClose(fd);
    }
};

// Returns a descriptor the caller must close, or -1. A blocking connect finishes once the kernel
// has queued the connection at the listener, so a test may call this and accept afterwards on the
// same thread.
int rawConnect(int port)
{
    int fd = sysPlatSocketOpen();
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        sysPlatSocketClose(fd);
        return -1;
    }
    return fd;
}

// send may take fewer bytes than offered, so the loop goes on from what was taken: a 6-byte string
// taken as 4 and then 2 moves done to 4 and then 6. An empty string succeeds without a call to
// send.
bool rawSendAll(int fd, const std::string& s)
{
    size_t done = 0;
    while (done < s.size()) {
        const int n = ::send(fd, s.data() + done, static_cast<int>(s.size() - done), SYS_MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

/* Events seen through the record's callbacks. */
struct Events {
    int connecting = 0, connected = 0, disconnected = 0;
    std::string error;
};
// Global because the callbacks are plain functions that can't carry a pointer to a test's own
// data. It is shared by the tests, so setCallbacks clears it first.
Events events;

void onConnecting(SYS_Socket_p)
{
    events.connecting++;
}
void onConnected(SYS_Socket_p)
{
    events.connected++;
}
void onDisconnect(SYS_Socket_p, int)
{
    events.disconnected++;
}
void onError(SYS_Socket_p, const char* message)
{
    events.error = message;
}

// Call this after SYS_SocketNew, which clears the callback fields, and before the connect or
// listen whose events are to be counted.
void setCallbacks(SYS_Socket_t& s)
{
    events = Events{};
    s.connectingCB = onConnecting;
    s.connectedCB = onConnected;
    s.disconnectCB = onDisconnect;
    s.errorCB = onError;
}

} // namespace

TEST(Sockets, ResolveGivesDottedAddresses)
{
    for (const char* host : {"127.0.0.1", "localhost"}) {
        char* text = SYS_SocketResolve(host);
        ASSERT_NE(text, nullptr) << host;
        EXPECT_STREQ(text, "127.0.0.1");
        SYS_MemFree(&text);
    }
    // The .invalid top-level domain is reserved and has no hosts, so this lookup has to fail.
    EXPECT_EQ(SYS_SocketResolve("no-such-host.invalid"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_RESOLVE);
}

TEST(Sockets, NewFillsTheRecordOrReportsTheHost)
{
    SYS_Socket_t s;
    // Filling the record with a non-zero pattern first means that a field SYS_SocketNew leaves
    // untouched shows up below, instead of passing as zero by luck.
    std::memset(&s, 0x5a, sizeof s);
    ASSERT_EQ(SYS_SocketNew(&s, "127.0.0.1", 8123), 0);
    EXPECT_STREQ(s.host, "127.0.0.1");
    EXPECT_EQ(s.port, 8123);
    // The address is kept in host byte order: INADDR_LOOPBACK is 0x7f000001 and is compared
    // without htonl.
    EXPECT_EQ(s.ipv4, static_cast<uint32_t>(INADDR_LOOPBACK));
    EXPECT_EQ(s.connected, 0);
    EXPECT_EQ(s.connectedCB, nullptr);
    EXPECT_EQ(s.listener, nullptr);
    SYS_MemFree(&s.host);

    EXPECT_EQ(SYS_SocketNew(&s, "no-such-host.invalid", 80), -1);
    int code = errGetLastError();
    EXPECT_TRUE(code == SYS_ERR_SOCK_PREP_HOST || code == SYS_ERR_SOCK_PREP_RESOLVE) << code;
    // A failed call leaves no host string behind, so there is nothing to free here.
    EXPECT_EQ(s.host, nullptr);
    EXPECT_EQ(SYS_SocketNew(nullptr, "127.0.0.1", 80), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

TEST(Sockets, ConnectSendLargeBufferAndReadLines)
{
    RawServer server;
    ASSERT_GE(server.fd, 0);

    // Larger than the socket buffers, so the send has to be taken in several pieces.
    std::string big(6 * 1024 * 1024, 0);
    // i * 131 alone would repeat every 256 bytes. The i / 7 term breaks that: byte 0 is 0, while
    // byte 256 is 33536 + 36, which is 36 modulo 256. A piece dropped, repeated or swapped at a
    // 256-byte step is therefore noticed.
    for (size_t i = 0; i < big.size(); i++)
        big[i] = static_cast<char>(i * 131 + i / 7);
    std::promise<std::string> received;
    std::thread peer([&] {
        int c = sysPlatSocketAccept(server.fd, nullptr, nullptr);
        std::string got;
        got.reserve(big.size());
        char buf[65536];
        while (got.size() < big.size()) {
            // Ending on 0 or an error hands over a short string, so a broken transfer fails the
            // size check instead of leaving the test waiting on the future.
            const int n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            got.append(buf, static_cast<size_t>(n));
            // Pausing during the first 512 KiB keeps the receiver behind the sender, so that the
            // buffers fill up and the send has to wait.
            if (got.size() < 512 * 1024)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        received.set_value(got);
        rawSendAll(c, "hello\n");
        rawSendAll(c, std::string(40, 'x') + "\n");
        // Neither of these two pieces ends in a newline. TCP keeps no boundary between them, so
        // the reader has to split "rawend" by count.
        rawSendAll(c, "raw");
        rawSendAll(c, "end");
        ::shutdown(c, kShutWrite);
        char drain[16];
        // The peer stays here until the library side closes its socket. That is why the test joins
        // this thread after SYS_SocketClose; joining earlier would block for good.
        while (::recv(c, drain, sizeof drain, 0) > 0) {}
        sysPlatSocketClose(c);
    });

    SYS_Socket_t s;
    ASSERT_EQ(SYS_SocketNew(&s, "127.0.0.1", server.port), 0);
    setCallbacks(s);
    ASSERT_EQ(SYS_SocketConnect(&s), 0);
    EXPECT_EQ(s.connected, 1);
    EXPECT_EQ(events.connecting, 1);
    EXPECT_EQ(events.connected, 1);

    // A short send time-out makes the kernel hand back partial counts while the peer is slow.
    // Winsock's blocking send never returns a partial count, and one that times out leaves
    // the socket in no defined state: there the large transfer goes without it.
#ifndef _WIN32
    const timeval tv{0, 20000};
    ::setsockopt(s.sock, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
#endif
    // The transfer of 6 MiB is 384 times this requested buffer size, so it can't be handed to the
    // kernel in one go.
    int small = 16 * 1024;
    ::setsockopt(s.sock, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&small), sizeof small);
    // Success is 0, not a byte count, and the comparison below shows that it stands for the whole
    // buffer having been sent.
    EXPECT_EQ(SYS_SocketSend(&s, big.data(), static_cast<int>(big.size())), 0);
    std::string got = received.get_future().get();
    EXPECT_EQ(got.size(), big.size());
    EXPECT_TRUE(got == big);

    char line[64];
    EXPECT_EQ(SYS_SocketFGets(&s, line, sizeof line), 0);
    EXPECT_STREQ(line, "hello\n");

    // Too long for a 16-byte buffer: 15 characters and the terminator, error 2010.
    std::memset(line, '#', sizeof line);
    EXPECT_EQ(SYS_SocketFGets(&s, line, 16), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_LINE);
    EXPECT_EQ(std::string(line), std::string(15, 'x'));
    EXPECT_EQ(line[16], '#'); // nothing written past the buffer
    // The rest of the long line is kept for the next call: 40 characters less the 15 already
    // returned leaves 25 and the newline.
    EXPECT_EQ(SYS_SocketFGets(&s, line, sizeof line), 0);
    EXPECT_EQ(std::string(line), std::string(25, 'x') + "\n");

    char raw[3];
    int n = 0;
    // A read may return fewer bytes than asked for. Asking for 3 - n stops exactly after "raw" and
    // leaves "end" for the line read that follows.
    while (n < 3) {
        int r = SYS_SocketRead(&s, raw + n, 3 - n);
        ASSERT_GT(r, 0);
        n += r;
    }
    EXPECT_EQ(std::string(raw, 3), "raw");

    // The peer closes in the middle of a line.
    EXPECT_EQ(SYS_SocketFGets(&s, line, sizeof line), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_CLOSED);
    // The start of the unfinished line is still delivered, although the call returned -1.
    EXPECT_STREQ(line, "end");
    // At the end of the stream a plain read returns 0, whereas the line read reports an error.
    EXPECT_EQ(SYS_SocketRead(&s, raw, sizeof raw), 0);

    EXPECT_EQ(SYS_SocketClose(&s), 0);
    EXPECT_EQ(events.disconnected, 1);
    EXPECT_EQ(s.connected, 0);
    EXPECT_EQ(s.host, nullptr);
    peer.join();
}

TEST(Sockets, ConnectRefusedReportsThroughTheErrorCallback)
{
    int port;
    {
        // The server lives just for this block. Its destructor closes the listener, which leaves a
        // port number that was valid a moment ago and now has nobody listening.
        RawServer gone;
        ASSERT_GE(gone.fd, 0);
        port = gone.port;
    }
    SYS_Socket_t s;
    ASSERT_EQ(SYS_SocketNew(&s, "127.0.0.1", port), 0);
    setCallbacks(s);
    EXPECT_EQ(SYS_SocketConnect(&s), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_CONNECT);
    EXPECT_EQ(events.connected, 0);
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the system's own wording after it open.
    EXPECT_EQ(events.error.rfind("connect error: ", 0), 0u) << events.error;
    EXPECT_EQ(s.connected, 0);
    SYS_SocketClose(&s);
}

TEST(Sockets, ListenAcceptsSeveralConnectionsAndWatchesThem)
{
    SYS_Socket_t srv;
    ASSERT_EQ(SYS_SocketNew(&srv, "127.0.0.1", 0), 0);
    setCallbacks(srv);
    ASSERT_EQ(SYS_SocketListen(&srv), 0);
    // Listening reports through the connecting callback too, not just an outgoing connect.
    EXPECT_EQ(events.connecting, 1);
    ASSERT_GT(srv.port, 0);
    // The watched set starts with the listening descriptor itself; every accepted connection then
    // adds one entry.
    EXPECT_EQ(srv.watched.count, 1);
    EXPECT_EQ(srv.watched.fd[0], srv.sock);

    // With a backlog of 8, eight clients complete their connect before any accept.
    constexpr int clients = 8;
    std::vector<int> fds;
    for (int i = 0; i < clients; i++) {
        int fd = rawConnect(srv.port);
        ASSERT_GE(fd, 0);
        fds.push_back(fd);
    }

    std::vector<SYS_Socket_p> accepted;
    for (int i = 0; i < clients; i++) {
        SYS_Socket_p in = nullptr;
        ASSERT_EQ(SYS_SocketAccept(&srv, &in), 0);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in->incoming, 1);
        EXPECT_EQ(in->connected, 1);
        EXPECT_EQ(in->listener, &srv);
        EXPECT_STREQ(in->host, "127.0.0.1");
        EXPECT_GT(in->port, 0);
        EXPECT_NE(in->sock, srv.sock);
        accepted.push_back(in);
    }
    EXPECT_EQ(srv.watched.count, clients + 1);

    // Data on a watched connection: accept reports that connection.
    std::thread talker([&] { rawSendAll(fds[3], "ping\n"); });
    // Joining before the accept means the data has been sent by then. All eight clients are
    // already accepted, so this connection is what the accept has to report.
    talker.join();
    SYS_Socket_p ready = nullptr;
    ASSERT_EQ(SYS_SocketAccept(&srv, &ready), 0);
    ASSERT_NE(ready, nullptr);
    SYS_Socket_p match = nullptr;
    // The record handed back for a ready connection is a separate one, so the original is found by
    // its descriptor and not by its pointer.
    for (SYS_Socket_p a : accepted)
        if (a->sock == ready->sock)
            match = a;
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(ready->connected, 1);
    EXPECT_EQ(ready->listener, &srv);
    char line[32];
    EXPECT_EQ(SYS_SocketFGets(ready, line, sizeof line), 0);
    EXPECT_STREQ(line, "ping\n");
    EXPECT_EQ(ready->port, match->port);
    // Only the memory of this second record is released. SYS_SocketClose would close the
    // descriptor that the accepted record still uses.
    SYS_MemFree(&ready->host); // shares the descriptor of `match`
    SYS_MemFree(&ready);

    // A client that goes away makes its connection ready too; the line read sees the close.
    sysPlatSocketClose(fds[5]);
    fds[5] = -1;
    // The "ping" line has been read in full by now. If it were still waiting, that connection
    // would be ready as well and could be reported in place of the closed one.
    ASSERT_EQ(SYS_SocketAccept(&srv, &ready), 0);
    EXPECT_EQ(SYS_SocketFGets(ready, line, sizeof line), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_CLOSED);
    SYS_MemFree(&ready->host);
    SYS_MemFree(&ready);

    // Closing an accepted record takes its descriptor out of the watched set.
    for (SYS_Socket_p& a : accepted) {
        // Close releases what the record holds but not the record, which is freed separately. The
        // accepted records go before srv because they point to it as their listener, and closing
        // them changes its watched set: 9 entries less 8 leaves 1.
        EXPECT_EQ(SYS_SocketClose(a), 0);
        SYS_MemFree(&a);
    }
    EXPECT_EQ(srv.watched.count, 1);
    for (int fd : fds)
        if (fd >= 0)
            sysPlatSocketClose(fd);
    EXPECT_EQ(SYS_SocketClose(&srv), 0);
}

TEST(Sockets, AcceptedConnectionTalksBothWays)
{
    SYS_Socket_t srv;
    ASSERT_EQ(SYS_SocketNew(&srv, "127.0.0.1", 0), 0);
    ASSERT_EQ(SYS_SocketListen(&srv), 0);
    std::promise<std::string> reply;
    std::thread client([&] {
        int fd = rawConnect(srv.port);
        rawSendAll(fd, "GET /\n");
        std::string got;
        char c;
        // Reading byte by byte stops right at the newline, which is not stored; the expected reply
        // below therefore has none.
        while (::recv(fd, &c, 1, 0) == 1 && c != '\n')
            got += c;
        reply.set_value(got);
        sysPlatSocketClose(fd);
    });
    SYS_Socket_p in = nullptr;
    ASSERT_EQ(SYS_SocketAccept(&srv, &in), 0);
    char line[64];
    ASSERT_EQ(SYS_SocketFGets(in, line, sizeof line), 0);
    EXPECT_STREQ(line, "GET /\n");
    const char answer[] = "200 OK\n";
    EXPECT_EQ(SYS_SocketSend(in, answer, static_cast<int>(std::strlen(answer))), 0);
    EXPECT_EQ(reply.get_future().get(), "200 OK");
    client.join();
    SYS_SocketClose(in);
    SYS_MemFree(&in);
    SYS_SocketClose(&srv);
}

TEST(Sockets, SecondListenerOnTheSamePortFailsToBind)
{
    SYS_Socket_t a, b;
    ASSERT_EQ(SYS_SocketNew(&a, "127.0.0.1", 0), 0);
    ASSERT_EQ(SYS_SocketListen(&a), 0);
    // The first listener has had its port filled in by SYS_SocketListen, so the second asks for
    // exactly the one in use.
    ASSERT_EQ(SYS_SocketNew(&b, "127.0.0.1", a.port), 0);
    EXPECT_EQ(SYS_SocketListen(&b), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_BIND);
    EXPECT_EQ(b.sock, -1);
    SYS_SocketClose(&b);
    SYS_SocketClose(&a);
}

TEST(Sockets, SendToAPeerThatLeftFailsWithoutEndingTheProcess)
{
    RawServer server;
    ASSERT_GE(server.fd, 0);
    SYS_Socket_t s;
    ASSERT_EQ(SYS_SocketNew(&s, "127.0.0.1", server.port), 0);
    ASSERT_EQ(SYS_SocketConnect(&s), 0);
    int c = sysPlatSocketAccept(server.fd, nullptr, nullptr);
    ASSERT_GE(c, 0);
    sysPlatSocketClose(c);
    std::string chunk(64 * 1024, 'z');
    int rc = 0;
    // The first sends may still succeed, because the kernel accepts data before it learns that the
    // peer is gone. Up to 200 chunks of 64 KiB, 12.5 MiB in all, give the failure time to arrive,
    // and the loop ends at the first error.
    for (int i = 0; i < 200 && rc == 0; i++)
        rc = SYS_SocketSend(&s, chunk.data(), static_cast<int>(chunk.size()));
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_SEND);
    SYS_SocketClose(&s);
}

TEST(Sockets, BadArgumentsAndStates)
{
    char buf[8] = "";
    EXPECT_EQ(SYS_SocketSend(nullptr, buf, 1), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    SYS_Socket_t s;
    // The record is valid but is never connected, so port 9 is not contacted. This lets the checks
    // tell a bad argument, SYS_ERR_ARGUMENT, from a good call in the wrong state, which gives the
    // code of the operation.
    ASSERT_EQ(SYS_SocketNew(&s, "127.0.0.1", 9), 0);
    EXPECT_EQ(SYS_SocketSend(&s, nullptr, 1), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_SocketSend(&s, buf, 0), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_SocketSend(&s, buf, 1), -1); // not connected
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_SEND);
    EXPECT_EQ(SYS_SocketRead(&s, nullptr, 4), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_SocketRead(&s, buf, 4), -1); // no descriptor
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_RECV);
    EXPECT_EQ(SYS_SocketFGets(&s, buf, 0), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    SYS_Socket_p out = nullptr;
    EXPECT_EQ(SYS_SocketAccept(&s, &out), -1); // not listening: nothing to wait for
    EXPECT_EQ(errGetLastError(), SYS_ERR_SOCK_ACCEPT);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(SYS_SocketAccept(nullptr, &out), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_SocketClose(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    SYS_SocketClose(&s);
}

// Runs a small session with the log on; ends the process.
[[noreturn]] static void loggedSession(const std::string& log)
{
    std::string a0 = "prog", a1 = "-v", a2 = "-debug-log", a3 = log;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
    SYS_BaseInit(nullptr, 4, argv, nullptr);
    char* text = SYS_SocketResolve("localhost");
    SYS_MemFree(&text);
    SYS_Socket_t srv;
    SYS_SocketNew(&srv, "127.0.0.1", 0);
    SYS_SocketListen(&srv);
    // The client is queued at the listener first, so the accept below finds it without a second
    // thread.
    int fd = rawConnect(srv.port);
    SYS_Socket_p in = nullptr;
    SYS_SocketAccept(&srv, &in);
    SYS_Socket_t cli;
    SYS_SocketNew(&cli, "127.0.0.1", srv.port);
    SYS_SocketConnect(&cli);
    // The null socket is deliberate: it produces the "wrong parameter" line the test looks for in
    // the log.
    SYS_SocketSend(nullptr, "x", 1);
    SYS_SocketClose(&cli);
    SYS_SocketClose(in);
    SYS_SocketClose(&srv);
    sysPlatSocketClose(fd);
    // The exit code carries the result to the parent process: 0 if the accept delivered a record,
    // 2 if not.
    std::exit(in ? 0 : 2);
}

TEST(SocketsDeath, LogLinesNameTheConnections)
{
    // In this style the child process starts the test program afresh and runs this test again up
    // to the EXPECT_EXIT, so the log path has to come out the same in both processes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* bin = std::getenv("TVL_BINARY_DIR");
    const std::string log = std::string(bin ? bin : "/tmp") + "/net_test_log.txt";
    // A log left over from an earlier run could otherwise satisfy the search below.
    std::remove(log.c_str());
    EXPECT_EXIT({ loggedSession(log); }, ::testing::ExitedWithCode(0), "");
    std::ifstream f(log);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::remove(log.c_str());
    for (const char* line :
         {"[netzwerk][netzwerk.cpp:", "SYS_SocketResolve()] resolve 'localhost' to '127.0.0.1'\n",
          "SYS_SocketNew()] new socket: 127.0.0.1:0\n", "SYS_SocketAccept()] incoming connection from 127.0.0.1:",
          "SYS_SocketConnect()] connect: 127.0.0.1:", "SYS_SocketSend()] SYS_SocketSend : wrong parameter.\n",
          "SYS_SocketClose()] close: 127.0.0.1:"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}
