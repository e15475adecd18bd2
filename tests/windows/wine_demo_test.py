#!/usr/bin/env python3
"""The Windows build of the demo, end to end under Wine on a virtual display.

Each case stages ombrel.exe with a pack in a folder whose name has spaces and letters
beyond ASCII, runs it under Wine with sound on ALSA's null device, and checks what a
viewer or a party's organiser sees: a short run ends with 0; Escape, Alt-F4 and the
close button end it at once with 0; the chooser answered by clicks starts the demo; no
pack, an empty, truncated or foreign pack each end with the code and message the Linux
build gives; so does a settings file of the chooser that is binary, another program's or
too large (and it is left as it was); full screen at a mode the display does not offer,
or does and switches to, gives the Linux build's log line and code, and the X screen is
at its own size afterwards, after a failure at the first frame too; and a capture of the
whole timeline matches the Linux build's frames (PSNR of every frame) and soundtrack
(correlation).

Usage: wine_demo_test.py OMBREL_EXE PACK LINUX_OMBREL [CASE...]
"""
import array
import ctypes
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import wave

# A display of its own: the demo turns the screen saver off through Wine, which sets the X
# server's, and the window manager's tests on the shared display read it. It keeps what a
# case sets (a mode added) when its last client leaves.
if not os.environ.get("TVL_OWN_DISPLAY"):
    os.environ["TVL_OWN_DISPLAY"] = "1"
    os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24 -noreset", sys.executable] + sys.argv)

EXE, PACK, LINUX = sys.argv[1:4]
ONLY = sys.argv[4:]
# Wine, its prefix made whole before the first program starts in it.
WINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "wine-run.sh")
WORK = tempfile.mkdtemp(prefix="wine_demo_")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return ok


def stage(name, pack=PACK):
    """A folder of its own with the program and `pack` (None: no pack) beside it."""
    folder = os.path.join(WORK, name, "ombrel démo ü")
    os.makedirs(folder)
    shutil.copy(EXE, os.path.join(folder, "ombrel.exe"))
    if pack is not None:
        shutil.copy(pack, os.path.join(folder, "ombrel.dat"))
    return folder


def environment(home):
    env = dict(os.environ)
    # Sound through Wine's ALSA driver into ALSA's null device: no card needed.
    conf = os.path.join(WORK, "asound.conf")
    if not os.path.exists(conf):
        with open(conf, "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    env["ALSA_CONFIG_PATH"] = conf
    env.setdefault("WINEDEBUG", "-all")
    env["TVL_NONINTERACTIVE"] = "1"
    return env


def start(folder, args, env=None):
    home = os.path.join(folder, "..", "home")
    os.makedirs(home, exist_ok=True)
    return subprocess.Popen([WINE, os.path.join(folder, "ombrel.exe")] + args, cwd=WORK,
                            env=env or environment(home), stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def finish(proc, seconds):
    try:
        out, err = proc.communicate(timeout=seconds)
        return proc.returncode, out.decode(errors="replace"), err.decode(errors="replace")
    except subprocess.TimeoutExpired:
        proc.kill()
        out, err = proc.communicate()
        return None, out.decode(errors="replace"), err.decode(errors="replace")


def run(folder, args, seconds):
    return finish(start(folder, args), seconds)


def xdotool(*args):
    r = subprocess.run(["xdotool"] + list(args), capture_output=True, text=True)
    return r.stdout.strip()


def wait_window(title, seconds=90):
    """The id of the mapped window of that title, or None."""
    end = time.time() + seconds
    while time.time() < end:
        found = xdotool("search", "--onlyvisible", "--name", "^" + re.escape(title) + "$")
        if found:
            return found.split()[0]
        time.sleep(0.25)
    return None


def close_request(window):
    """What the close button sends: WM_DELETE_WINDOW as a window manager would."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    d = x.XOpenDisplay(None)
    e = Event()
    e.message.type = 33  # ClientMessage
    e.message.window = int(window)
    e.message.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    e.message.format = 32
    e.message.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    e.message.data[1] = 0  # CurrentTime
    x.XSendEvent(d, int(window), 0, 0, ctypes.byref(e))
    x.XFlush(d)
    x.XCloseDisplay(d)


CASES = []


def case(name):
    CASES.append(name)

    def wrap(f):
        if not ONLY or name in ONLY:
            print("==", name, flush=True)
            t = time.time()
            f(name)
            print("   %s: %.1f s" % (name, time.time() - t), flush=True)
        return f
    return wrap


@case("short_run")
def short_run(name):
    code, out, err = run(stage(name), ["-debug", "-start", "110"], 180)
    check(code == 0, "%s: ended with %s, not 0: %s" % (name, code, err[-2000:]))


def ended_by(name, action):
    folder = stage(name)
    proc = start(folder, ["-debug", "-start", "20"])
    window = wait_window("oru")
    if not check(window is not None, "%s: the demo's window did not show" % name):
        finish(proc, 5)
        return
    time.sleep(1.0)  # playing, past the loading
    sent = time.time()
    action(window)
    code, out, err = finish(proc, 20)
    check(code == 0, "%s: ended with %s, not 0: %s" % (name, code, err[-2000:]))
    check(time.time() - sent < 10, "%s: took %.1f s to end" % (name, time.time() - sent))


@case("escape")
def escape(name):
    ended_by(name, lambda w: xdotool("windowfocus", w, "key", "Escape"))


@case("alt_f4")
def alt_f4(name):
    ended_by(name, lambda w: xdotool("windowfocus", w, "key", "alt+F4"))


@case("close_button")
def close_button(name):
    ended_by(name, close_request)


def click(window, x, y):
    """A click at (x, y) of the window's client area (the chooser's 173 x 370), the
    frame Wine draws around it taken off: its sides are as wide as its bottom."""
    geometry = xdotool("getwindowgeometry", window)
    w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", geometry).groups())
    side = (w - 173) // 2
    top = h - 370 - side
    xdotool("mousemove", "--window", window, str(side + x), str(top + y))
    time.sleep(0.2)
    xdotool("click", "1")
    time.sleep(0.3)


@case("chooser")
def chooser(name):
    """Answered by clicks: the first mode, a window, [run]; the demo then plays to its end."""
    folder = stage(name)
    proc = start(folder, ["-start", "110", "-v"])
    window = wait_window("choose!")
    if not check(window is not None, "%s: the chooser did not show" % name):
        finish(proc, 5)
        return
    time.sleep(0.5)
    click(window, 5 + 20, 5 + 7)  # "800x600 4:3"
    click(window, 5 + 20, 280 + 7)  # "window"
    click(window, 85 + 37, 205 + 12)  # "[run]"
    code, out, err = finish(proc, 120)
    check(code == 0, "%s: ended with %s, not 0: %s" % (name, code, err[-2000:]))
    log = open(os.path.join(folder, "debug.log"), encoding="utf-8", errors="replace").read()
    check("screen 800x600\n" in log.replace("\r", ""), "%s: the log shows no 800x600 window: %s" % (name, log[-1500:]))


@case("no_sound")
def no_sound(name):
    """No audio device: the code the Linux build gives without one (OpenAL with no driver)."""
    folder = stage(name)
    conf = os.path.join(WORK, "asound-none.conf")
    with open(conf, "w") as f:
        f.write("pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n")
    env = environment(os.path.join(folder, "..", "home"))
    env["ALSA_CONFIG_PATH"] = conf
    # Wine keeps the devices it found in its prefix: a prefix of this case's own.
    env["WINEPREFIX"] = os.path.join(WORK, "prefix-no-sound")
    code, out, err = finish(start(folder, ["-debug"], env), 180)
    lin = subprocess.run([LINUX, "-debug"], cwd=WORK, capture_output=True, text=True, timeout=90,
                         env=dict(os.environ, TVL_NONINTERACTIVE="1", ALSOFT_DRIVERS="none"))
    check(code == lin.returncode and code == 1,
          "%s: ended with %s, the Linux build with %s: %s" % (name, code, lin.returncode, err[-1000:]))


def truncated_pack():
    path = os.path.join(WORK, "truncated.dat")
    with open(PACK, "rb") as f:
        head = f.read(1 << 20)
    with open(path, "wb") as f:
        f.write(head)
    return path


def foreign_pack():
    path = os.path.join(WORK, "foreign.dat")
    with open(path, "wb") as f:
        f.write(b"this is not a pack archive at all")
    return path


def empty_pack():
    path = os.path.join(WORK, "empty.dat")
    open(path, "wb").close()
    return path


def stage_linux(name, pack=PACK):
    """The Linux build's program and `pack` (None: no pack) in a folder of their own (its
    log lands there)."""
    folder = os.path.join(WORK, name + "_linux")
    os.makedirs(folder)
    shutil.copy(LINUX, os.path.join(folder, "ombrel"))
    if pack is not None:
        shutil.copy(pack, os.path.join(folder, "ombrel.dat"))
    return folder


def linux_env(**more):
    """The Linux build's environment: no dialogs, OpenAL Soft's null output."""
    return dict(os.environ, TVL_NONINTERACTIVE="1", ALSOFT_DRIVERS="null", **more)


@case("bad_packs")
def bad_packs(name):
    """Each ends as the Linux build ends with the same pack: same code, same message."""
    for label, pack in [("none", None), ("empty", empty_pack()), ("truncated", truncated_pack()),
                        ("foreign", foreign_pack())]:
        folder = stage(name + "_" + label, pack)
        code, out, err = run(folder, ["-debug"], 90)
        linux_dir = stage_linux(name + "_" + label, pack)
        lin = subprocess.run([os.path.join(linux_dir, "ombrel"), "-debug"], cwd=WORK, env=linux_env(HOME=linux_dir),
                             capture_output=True, text=True, timeout=90)
        check(code == lin.returncode and code != 0,
              "%s pack: ended with %s, the Linux build with %s" % (label, code, lin.returncode))
        # The same words, the pack's own place aside (Wine shows a Unix folder on drive Z:).
        said_linux = (lin.stdout + lin.stderr).replace(os.path.join(linux_dir, "ombrel.dat"), "PACK").strip()
        said_windows = (out + err).replace("\r", "").replace("Z:" + os.path.join(folder, "ombrel.dat"), "PACK").strip()
        last = said_linux.splitlines()[-1] if said_linux else ""
        check(last != "" and last in said_windows.splitlines(),
              "%s pack: Linux says %r, Windows %r" % (label, last, said_windows[-500:]))


def screen_size():
    """The X screen's size now, as xrandr reports it."""
    m = re.search(r"current (\d+) x (\d+)", subprocess.run(["xrandr"], capture_output=True, text=True).stdout)
    return (int(m.group(1)), int(m.group(2))) if m else None


def leave_chooser(proc, seconds=90):
    """Escape in the chooser once it shows (again while it stays open: a key sent before it
    takes input is lost; from the third try on straight to the window). The chooser's
    window id, or None when it never showed."""
    window = wait_window("choose!", seconds)
    if window is None:
        return None
    time.sleep(0.5)
    for attempt in range(5):
        if attempt < 2:
            xdotool("windowfocus", window, "key", "Escape")
        else:
            xdotool("key", "--window", window, "Escape")
        try:
            proc.wait(5)
            break
        except subprocess.TimeoutExpired:
            pass
    return window


def windows_settings_file():
    """%APPDATA%\\ombrel\\settings.conf of the shared prefix: as the program names it and
    as a Unix path."""
    r = subprocess.run([WINE, "cmd", "/c", "echo %APPDATA%"], capture_output=True, text=True, cwd=WORK,
                       env=environment(WORK))
    appdata = r.stdout.strip().splitlines()[-1].strip()
    unix = subprocess.run(["winepath", "-u", appdata], capture_output=True, text=True).stdout.strip()
    return appdata + "\\ombrel\\settings.conf", os.path.join(unix, "ombrel", "settings.conf")


# Settings files of the chooser that cannot serve: another program's binary file, another
# program's text, one too large to be a settings file.
SETTINGS_FILES = [
    ("binary", b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0"),
    ("foreign", b"[General]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\nlastFolder=/home/me\n"),
    ("too_large", b"ombrel settings 1\nmode 800x600\nscreen window\nvsync off\ndisplay 1\n" + b"\n" * 5000),
]


@case("bad_settings")
def bad_settings(name):
    """The chooser's settings file unusable: the message the Linux build gives (the file's
    place aside), the chooser from its defaults, Escape ends with the same code, and the
    file is left as it was."""
    win_name, win_file = windows_settings_file()
    os.makedirs(os.path.dirname(win_file), exist_ok=True)
    try:
        for label, content in SETTINGS_FILES:
            with open(win_file, "wb") as f:
                f.write(content)
            folder = stage(name + "_" + label)
            proc = start(folder, ["-start", "110", "-v"])
            shown = leave_chooser(proc)
            code, out, err = finish(proc, 20)
            check(shown is not None, "%s settings: the chooser did not show under Wine" % label)
            # the file's place aside, named with either separator
            said_windows = (out + err).replace("\r", "").replace(win_name, "SETTINGS")
            said_windows = said_windows.replace(win_name.replace("\\", "/"), "SETTINGS")
            log = open(os.path.join(folder, "debug.log"), encoding="utf-8", errors="replace").read()
            check("] chooser preset: 1280x720, full screen, vsync on, display 1\n" in log.replace("\r", ""),
                  "%s settings: the chooser did not start from its defaults: %s" % (label, log[-1000:]))

            linux_dir = stage_linux(name + "_" + label)
            config = os.path.join(linux_dir, "config")
            lin_file = os.path.join(config, "ombrel", "settings.conf")
            os.makedirs(os.path.dirname(lin_file))
            with open(lin_file, "wb") as f:
                f.write(content)
            lin = subprocess.Popen([os.path.join(linux_dir, "ombrel"), "-start", "110", "-v"], cwd=WORK,
                                   env=linux_env(XDG_CONFIG_HOME=config),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            check(leave_chooser(lin) is not None, "%s settings: the chooser did not show on Linux" % label)
            lin_code, lin_out, lin_err = finish(lin, 20)
            said_linux = (lin_out + lin_err).replace(lin_file, "SETTINGS")

            check(code is not None and code == lin_code,
                  "%s settings: ended with %s, the Linux build with %s: %s" % (label, code, lin_code, err[-1000:]))
            message = [l for l in said_linux.splitlines() if l.startswith("ombrel: settings ignored: ")]
            check(len(message) == 1 and message[0] in said_windows.splitlines(),
                  "%s settings: Linux says %r, Windows %r" % (label, message, said_windows[-600:]))
            for path in (win_file, lin_file):
                check(open(path, "rb").read() == content, "%s settings: %s was not left as it was" % (label, path))
    finally:
        # the prefix is shared: the next case's chooser starts without a file
        if os.path.exists(win_file):
            os.remove(win_file)


def broken_pack():
    """The pack without its image stream (made with the Linux build's tvlpack): the demo
    ends with 1 at its first frame, after its window opened."""
    path = os.path.join(WORK, "no_stream.dat")
    if os.path.exists(path):
        return path
    tvlpack = os.path.join(os.path.dirname(LINUX), "tvlpack")
    names = subprocess.run([tvlpack, "list", PACK], capture_output=True, text=True, check=True).stdout
    wanted = [line.split("\t")[0] for line in names.splitlines() if line and not line.startswith("Stream/")]
    tree = os.path.join(WORK, "no_stream")
    subprocess.run([tvlpack, "extract", PACK, tree] + wanted, capture_output=True, check=True)
    subprocess.run([tvlpack, "create", path, tree, "--level", "1"], capture_output=True, check=True)
    return path


def offer_mode(offered):
    """Adds 1440 x 900 to the modes the X screen offers (xrandr, as a monitor would list
    it), or takes it away again, the screen back at its own size."""
    if offered:
        subprocess.run(["xrandr", "--newmode", "1440x900_test", "106.50", "1440", "1528", "1672", "1904", "900",
                        "903", "909", "934", "-hsync", "+vsync"], capture_output=True)
        subprocess.run(["xrandr", "--addmode", "screen", "1440x900_test"], capture_output=True)
    else:
        subprocess.run(["xrandr", "--output", "screen", "--mode", "1920x1080"], capture_output=True)
        subprocess.run(["xrandr", "--delmode", "screen", "1440x900_test"], capture_output=True)
        subprocess.run(["xrandr", "--rmmode", "1440x900_test"], capture_output=True)


# Full screen (-debug -fs: 1440 x 900) on a display that does not offer the mode, where the
# picture is letterboxed into the screen as it is; on one that offers it, switched and
# back at the end, and back after a failure at the first frame too (the pack without its
# image stream). Each: the log line and exit code of both builds, and the X screen at its
# own size afterwards.
MODE_CASES = [
    # name, mode offered, pack broken, log line, exit code
    ("not_offered", False, False, "display mode 1440x900x32 not available: full screen at the desktop's 1920x1080", 0),
    ("switched", True, False, "drawable 1440x900 for a 1440x900 window", 0),
    ("switched_failing", True, True, "drawable 1440x900 for a 1440x900 window", 1),
]


@case("display_modes")
def display_modes(name):
    before = screen_size()
    for label, offered, broken, line, expected in MODE_CASES:
        pack = broken_pack() if broken else PACK
        offer_mode(offered)
        try:
            codes = {}
            for system in ("windows", "linux"):
                if system == "windows":
                    folder = stage(name + "_" + label, pack)
                    codes[system] = run(folder, ["-debug", "-fs", "-start", "112", "-v"], 180)[0]
                else:
                    folder = stage_linux(name + "_" + label, pack)
                    codes[system] = subprocess.run([os.path.join(folder, "ombrel"), "-debug", "-fs", "-start", "112",
                                                    "-v"], cwd=WORK, env=linux_env(), capture_output=True,
                                                   timeout=180).returncode
                log = open(os.path.join(folder, "debug.log"), encoding="utf-8", errors="replace").read()
                said = [l for l in log.replace("\r", "").splitlines() if l.startswith("[ombrl]")][:8]
                check(line in log.replace("\r", ""), "%s on %s: no %r in the log: %s" % (label, system, line, said))
                if not check(screen_size() == before, "%s on %s: the screen was left at %s, not %s" %
                             (label, system, screen_size(), before)):
                    subprocess.run(["xrandr", "--output", "screen", "--mode", "1920x1080"], capture_output=True)
            check(codes["windows"] == codes["linux"] == expected,
                  "%s: ended with %s, the Linux build with %s, not %d" % (label, codes["windows"], codes["linux"],
                                                                         expected))
        finally:
            offer_mode(False)


def psnr_per_frame(a, b):
    """ffmpeg's PSNR of every frame of two PNG sequences."""
    log = os.path.join(WORK, "psnr.log")
    subprocess.run(["ffmpeg", "-v", "error", "-i", os.path.join(a, "frame_%06d.png"), "-i",
                    os.path.join(b, "frame_%06d.png"), "-lavfi", "psnr=stats_file=" + log, "-f", "null", "-"],
                   check=True)
    values = []
    for line in open(log):
        m = re.search(r"psnr_avg:(\S+)", line)
        values.append(float("inf") if m.group(1) == "inf" else float(m.group(1)))
    return values


def samples(path):
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
    return data


@case("capture")
def capture(name):
    folder = stage(name)
    win_out = os.path.join(WORK, name + "_win")
    code, out, err = run(folder, ["-capture", win_out, "-fps", "1", "-size", "320x180"], 900)
    if not check(code == 0, "capture under Wine ended with %s: %s" % (code, err[-2000:])):
        return
    lin_out = os.path.join(WORK, name + "_linux")
    lin = subprocess.run([LINUX, "-capture", lin_out, "-fps", "1", "-size", "320x180"], env=linux_env(),
                         capture_output=True, text=True, timeout=900)
    if not check(lin.returncode == 0, "capture on Linux ended with %s" % lin.returncode):
        return
    count = len([f for f in os.listdir(lin_out) if f.endswith(".png")])
    check(count == len([f for f in os.listdir(win_out) if f.endswith(".png")]),
          "frame counts differ: Linux %d" % count)
    values = psnr_per_frame(win_out, lin_out)
    worst = min(range(len(values)), key=lambda i: values[i])
    print("   %d frames, lowest PSNR %.2f dB (frame %d)" % (len(values), values[worst], worst), flush=True)
    check(len(values) == count and values[worst] >= 40.0, "frame %d at %.2f dB" % (worst, values[worst]))
    a, b = samples(os.path.join(win_out, "audio.wav")), samples(os.path.join(lin_out, "audio.wav"))
    n = min(len(a), len(b))
    check(abs(len(a) - len(b)) <= 2 * 44100 // 100, "soundtrack lengths %d and %d" % (len(a), len(b)))
    sab = sum(x * y for x, y in zip(a[:n], b[:n]))
    saa = sum(x * x for x in a[:n])
    sbb = sum(y * y for y in b[:n])
    corr = sab / math.sqrt(saa * sbb) if saa and sbb else 0.0
    print("   soundtrack: %d samples, correlation %.6f" % (n, corr), flush=True)
    check(corr >= 0.999, "soundtrack correlation %.6f" % corr)


shutil.rmtree(WORK, ignore_errors=True)
for name in ONLY:
    check(name in CASES, "no case named %s" % name)
if failures:
    print("%d failed:" % len(failures), *failures, sep="\n  ")
    sys.exit(1)
print("all passed")
