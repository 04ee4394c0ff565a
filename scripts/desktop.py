"""Runs the real game on a virtual screen and works it from outside: real clicks and keys go in, pixels
come out. For .ci/play_a_turn.py and the benchmark. All positions are points of the stage."""

import ctypes
import functools
import mmap
import os
import struct
import subprocess
import tempfile
import time
from contextlib import ExitStack, contextmanager
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from PIL import Image, ImageChops, ImageStat

BUILD = Path(__file__).resolve().parent.parent / "build" / "release"
SCREEN_SIZE = 800, 1100
STAGE_ORIGIN = 80, 70  # the window opens in the middle, at one pixel per point
PATIENCE_SECONDS = 120
LEFT_BUTTON = 1
ESCAPE_KEYSYM = 0xFF1B
LIKENESS_TOLERANCE = 12  # in levels of 255, on average; two different cards are further apart

IN_SOFTWARE = {"SDL_VIDEODRIVER": "x11", "SDL_RENDER_DRIVER": "software",
               "SDL_FRAMEBUFFER_ACCELERATION": "0", "SDL_AUDIODRIVER": "dummy"}

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
xtest = ctypes.CDLL("libXtst.so.6")


class Box(NamedTuple):
    x: int
    y: int
    width: int = 1
    height: int = 1

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def edges(self):
        return self.x, self.y, self.x + self.width, self.y + self.height


class Picture(NamedTuple):
    """A picture of the atlas, and where the game puts it."""
    name: str
    box: Box


PLAY_BUTTON = Picture("btn-play", Box(170, 700, 300, 122))


@functools.cache
def atlas():
    """Picture name to picture."""
    sheet = Image.open(BUILD / "assets" / "outputpng.png")
    return {part.get("name"): sheet.crop(Box(*(int(part.get(field)) for field in Box._fields)).edges())
            for part in ElementTree.parse(BUILD / "assets" / "outputxml.xml").getroot()}


def wait_until(what, is_so, interval=0.02):
    """Asks `is_so` until it answers something true, and returns that."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (answer := is_so()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(interval)
    return answer


@contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Desktop(ExitStack):
    """A screen of its own on a free display, and a fresh data folder."""

    def __enter__(self):
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="dudedi-desktop-")))
        server = self.enter_context(running(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "{}x{}x24".format(*SCREEN_SIZE), "-nocursor",
             "-nolisten", "tcp", "-fbdir", self.folder], stdout=subprocess.PIPE))
        self.display_name = f":{int(server.stdout.readline())}"
        self.display = ctypes.c_void_p(xlib.XOpenDisplay(self.display_name.encode()))
        self.callback(xlib.XCloseDisplay, self.display)
        with open(self.folder / "Xvfb_screen0", "rb") as file:
            self.screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        return self

    def run(self, *command):
        """For a `with` statement, whose end also ends the program."""
        own = {"DISPLAY": self.display_name, "XDG_DATA_HOME": str(self.folder)}
        return running(command, env=os.environ | IN_SOFTWARE | own)

    # Seeing

    def grab(self, box):
        header_size, colours = struct.unpack_from(">I72xI", self.screen)  # the screen is an XWD file
        stride = 4 * SCREEN_SIZE[0]
        start = header_size + 12 * colours + (STAGE_ORIGIN[1] + box.y) * stride + 4 * (STAGE_ORIGIN[0] + box.x)
        return Image.frombytes("RGB", (box.width, box.height), self.screen[start:start + box.height * stride],
                               "raw", "BGRX", stride)

    def colour_at(self, x, y):
        return self.grab(Box(x, y)).getpixel((0, 0))

    def is_gold_at(self, x, y):
        """The theme's accent, as on a chosen radio button and an alert's first button."""
        red, green, blue = self.colour_at(x, y)
        return red > 200 and 140 < green < 210 and blue < 120

    def shows(self, picture):
        expected = atlas()[picture.name].resize((picture.box.width, picture.box.height), Image.BOX)
        opaque = expected.getchannel("A").point(lambda level: level == 255 and 255)
        difference = ImageChops.difference(expected.convert("RGB"), self.grab(picture.box))
        return opaque.getbbox() is not None and max(ImageStat.Stat(difference, opaque).mean) < LIKENESS_TOLERANCE

    def wait_for(self, picture):
        wait_until(f"the picture {picture.name}", lambda: self.shows(picture))

    # Acting

    def move_to(self, x, y):
        xtest.XTestFakeMotionEvent(self.display, 0, STAGE_ORIGIN[0] + x, STAGE_ORIGIN[1] + y, 0)

    def set_button(self, is_down):
        xtest.XTestFakeButtonEvent(self.display, LEFT_BUTTON, is_down, 0)
        xlib.XSync(self.display, False)

    def click(self, x, y):
        self.move_to(x, y)
        self.set_button(True)
        self.set_button(False)

    def click_picture(self, picture):
        self.wait_for(picture)
        self.click(*picture.box.centre())

    def press_back_key(self):
        for is_down in True, False:
            xtest.XTestFakeKeyEvent(self.display, xlib.XKeysymToKeycode(self.display, ESCAPE_KEYSYM), is_down, 0)
        xlib.XSync(self.display, False)
