#!/usr/bin/env python3
"""Loopback stand-in of the developer service, for tests and local runs.

Speaks the service's HTTP protocol on 127.0.0.1 only: form-encoded queries answered in the
{status, httpResponseCode, timestamp, data} envelope, and package archives (real zip files built
on the fly, resumable with Range). Test-only paths under /__control/ read the request log and set
faults. See README.md beside this file.
"""

import argparse
import copy
import hashlib
import json
import os
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import struct
import zipfile
import zlib
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, unquote, urlsplit
from xml.sax.saxutils import escape as xml_escape

HERE = os.path.dirname(os.path.abspath(__file__))

# Pictures: /images/<width>x<height>/<name>.png answers a PNG of that size; the catalogues name
# them relative to the stand-in and get its address filled in when answered.
IMAGE_PREFIX = "/images/"
IMAGE_KINDS = ("addons", "assets", "demos", "tools")
MAX_IMAGE_SIDE = 4096

# Service error codes the stand-in sends itself.
AUTH_ID_WASNT_SET = 1002
API_REQUIRED_PARAMETER = 1006
USER_WRONG_LOGIN = 1008
USER_WRONG_PASSWORD = 1009
INVALID_AUTH_ID = 2000
EMAIL_ALREADY_IN_USE = 5102
VERIFICATION_CODE_ID_NOT_FOUND = 5110
INVALID_VERIFICATION_CODE = 5111
CDN_UPDATE_FAILED = 5140
API_VALIDATION_FAILED = 5001
UNEXPECTED = 1000

# Archive path -> catalogue name in the fixture, manifest resource word.
DOWNLOADS = {
    "/downloadSdk": ("sdks", "sdk"),
    "/downloadDemo": ("demos", "demo"),
    "/downloadAddon": ("addons", "addon"),
    "/downloadDoc": ("docs", "doc"),
    "/downloadQuillane": ("quillane", "quillane"),
    "/downloadAsset": ("assets", "asset"),
    "/downloadSample": ("samples", "samples_pack"),
    "/downloadTemplate": ("templates", "template"),
    "/downloadTool": ("tools", "tool"),
}

# The catalogues whose entries are packages with an archive here.
ARCHIVE_KINDS = {kind for kind, _ in DOWNLOADS.values()}

CATALOGUES = {
    "/sdks": "sdks",
    "/sdks/revoked": "revokedSdks",
    "/sdks/latest": "latestSdk",
    "/demos": "demos",
    "/addOns": "addons",
    "/docs": "docs",
    "/tools": "tools",
    "/assets": "assets",
    "/samples": "samples",
}


def now_ms():
    return str(int(time.time() * 1000))


def envelope_ok(data):
    return {"status": "ok", "httpResponseCode": 200, "timestamp": now_ms(), "data": data}


def envelope_error(code, message):
    return {"status": "error", "httpResponseCode": 200, "timestamp": now_ms(),
            "data": {"code": code, "message": message}}


class ServiceError(Exception):
    def __init__(self, code, message):
        super().__init__(message)
        self.code = code
        self.message = message


def text(value):
    return "" if value is None else str(value)


def gallery(entry):
    return "".join("<image>%s</image>" % xml_escape(text(i)) for i in entry.get("images", []) if i)


def manifest_for(kind, pid, entry):
    """The package's `manifest` file, in the format the installed-package readers expect."""
    e = entry or {}
    fields = []

    def add(name, value):
        fields.append("  <%s>%s</%s>" % (name, xml_escape(text(value)), name))

    if kind == "sdks":
        add("resource", "sdk")
        add("internal_id", e.get("internal_id"))
        add("version", e.get("version"))
        add("edition", e.get("edition"))
        add("type", e.get("type"))
        add("os", e.get("os"))
        add("internal_version", e.get("internal_version"))
        add("samples_meta_path", e.get("samples_meta_path"))
        products = "".join("<product>%s</product>" % xml_escape(p) for p in e.get("products", []))
        fields.append("  <products>%s</products>" % products)
    elif kind in ("addons", "assets"):
        for key in ("title", "name", "version", "os", "description", "features", "requirements",
                    "extern_plugin"):
            add(key, e.get(key))
        add("dependency", e.get("dependency"))
        fields.append("  <images><card_image>%s</card_image>%s</images>"
                      % (xml_escape(text(e.get("card_image"))), gallery(e)))
    elif kind == "demos":
        add("resource", "demo")
        for key in ("title", "name", "version", "os", "description", "features", "requirements",
                    "command", "args", "defines", "starting_world", "custom_app", "precision",
                    "run_workflow", "project_template", "plugins"):
            add(key, e.get(key))
        add("dependency", e.get("dependency"))
        fields.append("  <images><card_image>%s</card_image><thumb>%s</thumb>%s</images>"
                      % (xml_escape(text(e.get("card_image"))), xml_escape(text(e.get("thumb"))),
                         gallery(e)))
    elif kind == "docs":
        add("version", e.get("version"))
        add("release_date", e.get("release_date"))
    elif kind == "samples":
        add("resource", "samples_pack")
        for key in ("title", "name", "version", "os", "description", "precision", "custom_app",
                    "api", "bin_type", "project_template", "plugins"):
            add(key, e.get(key))
        add("dependency", e.get("dependency"))
    elif kind == "tools":
        add("resource", "tool")
        for key in ("title", "tool_name", "version", "os", "description", "documentation_url",
                    "timestamp"):
            add(key, e.get(key))
        fields.append("  <images><card_image>%s</card_image></images>"
                      % xml_escape(text(e.get("card_image"))))
    elif kind == "templates":
        template, version = e
        for key in ("name", "topic", "title", "description"):
            add(key, template.get(key))
        add("is_empty_template", "true" if template.get("is_empty_template") else "false")
        for key in ("version", "os", "features", "custom_app", "starting_world", "precision"):
            add(key, version.get(key))
        add("dependency", version.get("dependency"))
        add("api", version.get("api"))
        add("binary_type", version.get("bin_type"))
        add("plugins", version.get("plugins"))
        add("uncompressed_size", version.get("uncompressed_size"))
        products = "".join("<product>%s</product>" % xml_escape(p)
                           for p in template.get("products", []))
        fields.append("  <products>%s</products>" % products)
        # An installed template names its card picture by the file in .meta/images.
        card = parse_image_path(urlsplit(text(template.get("card_image"))).path)
        fields.append("  <images><card_image>%s</card_image></images>"
                      % xml_escape(card[2] if card else ""))
    elif kind == "quillane":
        for key in ("quillane_version", "build", "os", "package", "version", "resource",
                    "release_date", "notes"):
            add(key, e.get(key))
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest>\n%s\n</manifest>\n" % "\n".join(fields)


def png_bytes(width, height, seed):
    """A plain PNG of one colour (chosen by seed) with a darker frame, width x height pixels."""
    digest = hashlib.sha1(seed.encode("utf-8")).digest()
    fill = bytes(64 + b % 160 for b in digest[:3])
    frame = bytes(b // 2 for b in fill)
    inner = b"\0" + frame + fill * (width - 2) + frame if width >= 2 else b"\0" + frame * width
    edge = b"\0" + frame * width
    rows = [edge if y in (0, height - 1) else inner for y in range(height)]
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def parse_image_path(path):
    """(width, height, file name) of an /images/ path, or None."""
    if not path.startswith(IMAGE_PREFIX):
        return None
    parts = path[len(IMAGE_PREFIX):].split("/")
    if len(parts) != 2 or not parts[1].endswith(".png"):
        return None
    size = parts[0].split("x")
    if len(size) != 2 or not all(n.isdigit() for n in size):
        return None
    width, height = int(size[0]), int(size[1])
    if not (0 < width <= MAX_IMAGE_SIDE and 0 < height <= MAX_IMAGE_SIDE):
        return None
    return width, height, unquote(parts[1])


def image_paths(entry):
    """The picture addresses of a catalogue entry: card first, then the gallery."""
    paths = []
    if entry.get("card_image"):
        paths.append(entry["card_image"])
    paths.extend(i for i in entry.get("images", []) if i)
    return paths


def with_base(entry, base):
    """The entry with its relative picture addresses made absolute on base."""
    e = copy.deepcopy(entry)
    if isinstance(e.get("card_image"), str) and e["card_image"].startswith("/"):
        e["card_image"] = base + e["card_image"]
    if isinstance(e.get("images"), list):
        e["images"] = [base + i if isinstance(i, str) and i.startswith("/") else i
                       for i in e["images"]]
    return e


def folder_name(pid):
    """A safe folder name for the archive's single top folder."""
    safe = "".join(c if c.isalnum() or c in "-_." else "_" for c in pid)
    return safe.strip(".") or "package"


def entry_folder(entry):
    """The folder whose files make a package's archive, when its catalogue entry names one."""
    folder = entry.get("folder") if isinstance(entry, dict) else None
    return folder if isinstance(folder, str) and folder else None


def write_padding(zf, top, size):
    """Stored padding, written in chunks so large archives never sit in memory."""
    info = zipfile.ZipInfo(top + "/data/padding.bin")
    info.compress_type = zipfile.ZIP_STORED
    chunk = b"\0" * (1 << 20)
    with zf.open(info, "w", force_zip64=size > 0xFFFFFFF0) as out:
        left = size
        while left > 0:
            n = min(left, len(chunk))
            out.write(chunk[:n])
            left -= n


# Generated archives are filled up to their entry's size only below this; a larger size (a giant
# package that tests only show and never download) stays in the catalogue as the fixture has it.
FILL_LIMIT = 64 << 20


def declared_size(entry):
    """The "size" of a catalogue entry as a number; None when it is not one."""
    try:
        return int(entry.get("size"))
    except (TypeError, ValueError, AttributeError):
        return None


def fill_to_entry_size(zf, top, entry):
    """A generated archive takes the size its catalogue entry names, when it is smaller, so that
    the fixture's sizes are those served: by a zip comment of the difference (nothing more is
    unpacked), or for a larger difference by a stored file of zeros."""
    wanted = declared_size(entry)
    if wanted is None or wanted > FILL_LIMIT:
        return

    def missing():
        zf.fp.flush()
        # What the archive holds so far, and the central directory and end record to come.
        return wanted - (zf.fp.tell() + 22 + sum(
            46 + len(i.filename.encode()) + len(i.extra) + len(i.comment)
            for i in zf.infolist()))

    name = top + "/data/fill.bin"
    # A stored entry costs its two headers besides its data.
    overhead = 30 + 46 + 2 * len(name.encode())
    if missing() > 0xFFFF and missing() - overhead < 0xFFFFFFFF:
        info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_STORED
        zf.writestr(info, b"\0" * (missing() - overhead))
    if 0 < missing() <= 0xFFFF:
        zf.comment = b" " * missing()


def write_folder_archive(path, top, folder, manifest, size=0):
    """A zip of every file under folder in the single top folder, run bits kept; a manifest
    is generated when the folder has none. A size pads it, as for generated archives."""
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED) as zf:
        has_manifest = False
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            rel_root = os.path.relpath(root, folder)
            if rel_root != "." and not dirs and not files:
                # An empty folder is kept: an SDK must have some, empty or not.
                zf.writestr(zipfile.ZipInfo(top + "/" + rel_root.replace(os.sep, "/") + "/"), "")
            for name in sorted(files):
                full = os.path.join(root, name)
                rel = name if rel_root == "." else os.path.join(rel_root, name)
                if rel == "manifest":
                    has_manifest = True
                info = zipfile.ZipInfo.from_file(full, top + "/" + rel.replace(os.sep, "/"))
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(full, "rb") as f:
                    zf.writestr(info, f.read())
        if not has_manifest:
            zf.writestr(top + "/manifest", manifest)
        if size > 0:
            write_padding(zf, top, size)


def unpacked_size(path):
    with zipfile.ZipFile(path) as zf:
        return sum(i.file_size for i in zf.infolist())


class State:
    def __init__(self, fixture, builder=None):
        self.lock = threading.Lock()
        # The fixture-SDK builder: entries with "fixturesdk" arguments get their folder from it.
        self.builder = builder
        self.build_lock = threading.Lock()
        self.built = {}
        self.fixture = fixture
        self.users = {u["login"]: dict(u) for u in fixture.get("users", [])}
        self.tokens = {}
        self.pending_signups = {}
        self.log = []
        self.faults = {}
        self.archive_sizes = {}
        self.archive_dir = tempfile.mkdtemp(prefix="devservice-")
        self.archives = {}

    def folder_of(self, entry, pid):
        """The folder that makes the package's archive: the entry's own, or one the builder
        writes (once) from the entry's "fixturesdk" arguments."""
        folder = entry_folder(entry)
        if folder or not self.builder or not isinstance(entry, dict):
            return folder
        arguments = entry.get("fixturesdk")
        if not isinstance(arguments, list) or not arguments:
            return None
        with self.build_lock:
            if pid not in self.built:
                target = os.path.join(self.archive_dir, "folders", folder_name(pid))
                done = subprocess.run([self.builder, target] + [str(a) for a in arguments],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                self.built[pid] = target if done.returncode == 0 else None
            return self.built[pid]

    def cleanup(self):
        shutil.rmtree(self.archive_dir, ignore_errors=True)

    def reset(self):
        with self.lock:
            self.log = []
            self.faults = {}

    def find_package(self, kind, pid):
        fx = self.fixture
        if kind == "templates":
            for template in fx.get("templates", []):
                for version in template.get("versions", []):
                    if version.get("internal_id") == pid:
                        return (template, version)
            return None
        if kind == "quillane":
            for entry in fx.get("quillane", {}).values():
                if entry.get("internal_id") == pid:
                    return entry
            return None
        return fx.get(kind, {}).get(pid)

    def archive_path(self, kind, pid, entry, base=""):
        """Builds (once) and returns the zip of a package: one folder with a `manifest` and, for
        the kinds with pictures, those pictures in `.meta/images` under their file names."""
        size = self.archive_sizes.get(pid, 0)
        key = (kind, pid, size, base)
        if kind in IMAGE_KINDS:
            entry = with_base(entry, base)
        with self.lock:
            path = self.archives.get(key)
            if path and os.path.exists(path):
                return path
            name = hashlib.sha1(repr(key).encode()).hexdigest() + ".zip"
            path = os.path.join(self.archive_dir, name)
            top = folder_name(pid)
            folder = self.folder_of(entry, pid)
            if folder:
                write_folder_archive(path, top, folder, manifest_for(kind, pid, entry), size)
                self.archives[key] = path
                return path
            with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED) as zf:
                zf.writestr(top + "/manifest", manifest_for(kind, pid, entry))
                zf.writestr(top + "/README.txt", "Package %s\n" % pid)
                zf.writestr(zipfile.ZipInfo(top + "/data/"), "")
                if kind == "templates":
                    # A project made from a template takes its world over under its own name.
                    zf.writestr(top + "/data/project.world", "<world/>\n")
                    zf.writestr(top + "/data/project.world.meta",
                                "<asset><runtimes><runtime name=\"project.world\"/></runtimes>"
                                "</asset>\n")
                pictured = entry[0] if kind == "templates" else entry
                if kind in IMAGE_KINDS or kind == "templates":
                    for address in image_paths(pictured):
                        picture = parse_image_path(urlsplit(address).path)
                        if picture:
                            width, height, file_name = picture
                            zf.writestr(top + "/.meta/images/" + file_name,
                                        png_bytes(width, height, file_name))
                if kind == "docs":
                    # The compiled help file an installed documentation package is opened by.
                    zf.writestr(top + "/CorvaneManual.chm", b"ITSF" + pid.encode())
                if kind == "sdks":
                    # The folders an installed SDK must have.
                    for sub in ("bin", "include", "source", "utils"):
                        zf.writestr(zipfile.ZipInfo(top + "/" + sub + "/"), "")
                    # Templates that come with the SDK, one folder each below "templates".
                    for template_id in entry.get("carried_templates", []):
                        carried = self.find_package("templates", template_id)
                        if carried:
                            zf.writestr(top + "/templates/" + folder_name(template_id)
                                        + "/manifest",
                                        manifest_for("templates", template_id, carried))
                if size > 0:
                    write_padding(zf, top, size)
                else:
                    fill_to_entry_size(zf, top, entry[1] if kind == "templates" else entry)
            self.archives[key] = path
            return path


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "DevService/1.0"
    # An answer's headers and body go out in separate writes: without TCP_NODELAY the body waits
    # for the client's delayed acknowledgement (about 40 ms) on every reused connection.
    disable_nagle_algorithm = True

    def log_message(self, fmt, *args):  # quiet: tests read /__control/log instead
        pass

    @property
    def state(self):
        return self.server.state

    # ---- plumbing -------------------------------------------------------------------------

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def send_json(self, obj, status=200, extra_headers=None, faults=None):
        body = json.dumps(obj).encode("utf-8")
        faults = faults or {}
        if faults.get("htmlBody"):
            return self.send_html_page()
        if faults.get("truncate") is not None:
            # The answer is whole, its JSON is not.
            body = body[:max(0, int(faults["truncate"]))]
        delta = int(faults.get("lengthDelta") or 0)
        limit = faults.get("closeAfter")
        self.send_response(status)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(max(0, len(body) + delta)))
        for k, v in (extra_headers or {}).items():
            self.send_header(k, v)
        self.end_headers()
        if self.command == "HEAD":
            return
        if limit is not None and int(limit) < len(body):
            self.wfile.write(body[:int(limit)])
            self.drop_connection()
            return
        self.wfile.write(body)
        if delta:
            # The body does not match its announced length: nothing more can follow on this
            # connection.
            self.close_connection = True

    def send_html_page(self):
        # A proxy's or portal's page where the answer should be.
        page = (b"<!DOCTYPE html>\n<html><head><title>503 Service Unavailable</title></head>"
                b"<body><h1>Service Unavailable</h1></body></html>\n")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def drop_connection(self):
        """Ends the connection mid-body."""
        self.wfile.flush()
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def send_plain(self, status, message=b""):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(message)))
        self.end_headers()
        self.wfile.write(message)

    def fault_applies(self, path):
        faults = self.state.faults
        paths = faults.get("paths")
        if not paths:
            return True
        return any(path.startswith(p) for p in paths)

    def live_rate(self, path):
        with self.state.lock:
            if not self.state.faults or not self.fault_applies(path):
                return 0
            return int(self.state.faults.get("rate") or 0)

    # ---- entry points ---------------------------------------------------------------------

    def do_GET(self):
        self.dispatch("GET")

    def do_POST(self):
        self.dispatch("POST")

    def do_PUT(self):
        self.dispatch("PUT")

    def do_DELETE(self):
        self.dispatch("DELETE")

    def dispatch(self, method):
        split = urlsplit(self.path)
        path = split.path
        body = self.read_body()
        if path.startswith("/__control/"):
            return self.control(method, path, body)

        with self.state.lock:
            self.state.log.append({
                "method": method,
                "path": path,
                "query": split.query,
                "headers": {k: v for k, v in self.headers.items()},
                "body": body.decode("utf-8", "replace"),
            })
            faults = dict(self.state.faults)

        if path.startswith(IMAGE_PREFIX) and method == "GET":
            return self.send_image(path)

        if faults and self.fault_applies(path):
            if "redirectTo" in faults:
                target = faults["redirectTo"].rstrip("/") + self.path
                self.send_response(302)
                self.send_header("Location", target)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if "status" in faults:
                return self.send_plain(int(faults["status"]), b"fault\n")
            if "serviceError" in faults and path not in DOWNLOADS:
                err = faults["serviceError"]
                return self.send_json(envelope_error(err.get("code", UNEXPECTED), err.get("message", "")))
            if faults.get("stall") and faults.get("paths") and path not in DOWNLOADS:
                # A query named by "paths" waits for its answer until the fault is lifted (the
                # request is logged already); without "paths" a stall holds downloads only.
                self.hold("stall")

        try:
            if path in DOWNLOADS:
                return self.download(path, split.query, faults if self.fault_applies(path) else {})
            data = self.api(method, path, split.query, body)
        except ServiceError as e:
            return self.send_json(envelope_error(e.code, e.message))
        if data is None:
            return self.send_json(envelope_error(UNEXPECTED, "Not found"), status=404)
        # The body faults reach a query's answer only where "paths" names it, so that a fault
        # meant for archives leaves the sign-in and the catalogues alone.
        named = faults if faults.get("paths") and self.fault_applies(path) else None
        self.send_json(envelope_ok(data), faults=named)

    def base_address(self):
        return "http://127.0.0.1:%d" % self.server.server_address[1]

    def send_image(self, path):
        picture = parse_image_path(path)
        if picture is None:
            return self.send_plain(404, b"no such picture\n")
        width, height, file_name = picture
        data = png_bytes(width, height, file_name)
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    # ---- control --------------------------------------------------------------------------

    def control(self, method, path, body):
        st = self.state
        if path == "/__control/log" and method == "GET":
            with st.lock:
                return self.send_json(list(st.log))
        if path == "/__control/reset" and method == "POST":
            st.reset()
            return self.send_json({"ok": True})
        if path == "/__control/fault" and method == "POST":
            try:
                update = json.loads(body or b"{}")
            except ValueError:
                return self.send_plain(400, b"bad json\n")
            with st.lock:
                st.faults.update(update)
            return self.send_json({"ok": True, "faults": st.faults})
        if path == "/__control/lift" and method == "POST":
            # The mirror recovers: every fault goes, the log stays.
            with st.lock:
                st.faults = {}
            return self.send_json({"ok": True})
        if path == "/__control/release" and method == "POST":
            # Replaces the program release offered for one OS ({"os": "linux", "release": {…}});
            # an empty release offers none.
            try:
                wanted = json.loads(body or b"{}")
                os_name, release = str(wanted["os"]), dict(wanted.get("release") or {})
            except (ValueError, KeyError, TypeError):
                return self.send_plain(400, b"bad release\n")
            with st.lock:
                st.fixture.setdefault("quillane", {})[os_name] = release
            return self.send_json({"ok": True})
        if path == "/__control/archive" and method == "POST":
            try:
                wanted = json.loads(body or b"{}")
                st.archive_sizes[str(wanted["id"])] = int(wanted.get("size", 0))
            except (ValueError, KeyError):
                return self.send_plain(400, b"bad archive request\n")
            return self.send_json({"ok": True})
        if path == "/__control/token" and method == "POST":
            # Mirrors of one service share their sign-ins: a token issued by another stand-in
            # is taken as this one's.
            try:
                wanted = json.loads(body or b"{}")
                token, login = str(wanted["authId"]), str(wanted["login"])
            except (ValueError, KeyError):
                return self.send_plain(400, b"bad token request\n")
            if login not in st.users:
                return self.send_plain(400, b"no such user\n")
            with st.lock:
                st.tokens[token] = login
            return self.send_json({"ok": True})
        if path == "/__control/file" and method == "GET":
            # A plain file of the given type and text (card pictures and other plain downloads).
            q = dict(parse_qsl(urlsplit(self.path).query, keep_blank_values=True))
            data = q.get("text", "").encode("utf-8")
            self.send_response(200)
            self.send_header("Content-Type", q.get("type", "application/octet-stream"))
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            return
        self.send_plain(404, b"unknown control path\n")

    # ---- API ------------------------------------------------------------------------------

    def form(self, body):
        # The client encodes values with percent escapes for everything but unreserved
        # characters, then decodes spaces and non-ASCII back; "+" is never a space here.
        result = {}
        for pair in body.decode("utf-8", "replace").split("&"):
            if not pair:
                continue
            key, _, value = pair.partition("=")
            result[unquote(key)] = unquote(value)
        return result

    def user_for_token(self, required=True):
        token = self.headers.get("Auth-Id")
        if token is None:
            if required:
                raise ServiceError(AUTH_ID_WASNT_SET, "Auth-Id was not set")
            return None
        with self.state.lock:
            login = self.state.tokens.get(token)
        if login is None:
            if required:
                raise ServiceError(INVALID_AUTH_ID, "Invalid Auth-Id")
            return None
        return self.state.users[login]

    @staticmethod
    def public_user(u):
        return {k: u.get(k, "") for k in ("email", "login", "firstname", "lastname", "cdn", "avatar",
                                           "isGetStatisticOnline")}

    def issue_token(self, login):
        token = secrets.token_hex(16)
        with self.state.lock:
            self.state.tokens[token] = login
        return token

    def api(self, method, path, query, body):
        fx = self.state.fixture
        q = dict(parse_qsl(query, keep_blank_values=True))

        if path == "/login" and method == "POST":
            f = self.form(body)
            name = f.get("username", "")
            user = self.state.users.get(name)
            if user is None:
                user = next((u for u in self.state.users.values() if u.get("email") == name), None)
            if user is None:
                raise ServiceError(USER_WRONG_LOGIN, "Wrong login")
            if f.get("password", "") != user.get("password"):
                raise ServiceError(USER_WRONG_PASSWORD, "Wrong password")
            return {"user": self.public_user(user), "authId": self.issue_token(user["login"])}

        if path == "/requestBrenna" and method == "POST":
            f = self.form(body)
            for key in ("firstname", "lastname", "email", "password", "countryCode"):
                if not f.get(key):
                    raise ServiceError(API_REQUIRED_PARAMETER, "Required parameter: %s" % key)
            if any(u.get("email") == f["email"] for u in self.state.users.values()):
                raise ServiceError(EMAIL_ALREADY_IN_USE, "E-mail already in use")
            code_id = secrets.token_hex(8)
            with self.state.lock:
                self.state.pending_signups[code_id] = f
            return {"emailConfirmationCodeId": code_id}

        if path == "/confirmationCode/refresh" and method == "POST":
            f = self.form(body)
            with self.state.lock:
                pending = self.state.pending_signups.pop(f.get("emailConfirmationCodeId", ""), None)
                if pending is None:
                    raise ServiceError(VERIFICATION_CODE_ID_NOT_FOUND, "Code id not found")
                code_id = secrets.token_hex(8)
                self.state.pending_signups[code_id] = pending
            return {"emailConfirmationCodeId": code_id}

        if path == "/confirmEmail" and method == "POST":
            f = self.form(body)
            with self.state.lock:
                pending = self.state.pending_signups.get(f.get("emailConfirmationCodeId", ""))
            if pending is None:
                raise ServiceError(VERIFICATION_CODE_ID_NOT_FOUND, "Code id not found")
            if f.get("code", "") != text(fx.get("confirmationCode", "")):
                raise ServiceError(INVALID_VERIFICATION_CODE, "Invalid verification code")
            login = pending["email"].split("@")[0]
            user = {"login": login, "email": pending["email"], "password": pending["password"],
                    "firstname": pending["firstname"], "lastname": pending["lastname"],
                    "cdn": (fx.get("cdns") or [{"slug": ""}])[0]["slug"], "avatar": "",
                    "isGetStatisticOnline": False}
            with self.state.lock:
                self.state.pending_signups.pop(f["emailConfirmationCodeId"], None)
                self.state.users[login] = user
            return {"user": self.public_user(user), "authId": self.issue_token(login)}

        if path == "/countries" and method == "GET":
            return fx.get("countries", {"countryByIp": {}, "items": []})

        # Everything below needs a signed-in user.
        user = self.user_for_token()

        if path == "/users/current" and method == "POST":
            f = self.form(body)
            slug = f.get("cdn", "")
            if not any(c.get("slug") == slug for c in fx.get("cdns", [])):
                raise ServiceError(CDN_UPDATE_FAILED, "Unknown CDN")
            with self.state.lock:
                user["cdn"] = slug
            return {"id": user["login"], "globalRoles": ["user"], "isGuest": False}
        if path == "/cdns" and method == "GET":
            return fx.get("cdns", [])
        if path == "/getUserInfo" and method == "GET":
            return {"user": self.public_user(user)}
        if path == "/healthCheck" and method == "GET":
            return {}
        if path == "/statistics" and method == "POST":
            try:
                document = json.loads(body or b"null")
            except ValueError:
                document = None
            if not isinstance(document, dict):
                raise ServiceError(API_VALIDATION_FAILED, "Statistics must be a JSON object")
            return {}
        if path in CATALOGUES and method == "GET":
            name = CATALOGUES[path]
            answer = copy.deepcopy(fx.get(name, {}))
            if isinstance(answer, dict):
                answer = {key: self.with_archive_sizes(name, entry, key)
                          if isinstance(entry, dict) else entry for key, entry in answer.items()}
            if name in IMAGE_KINDS:
                base = self.base_address()
                answer = {key: with_base(entry, base) for key, entry in answer.items()}
            return answer
        if path == "/templates" and method == "GET":
            # "first_page" (fixture only) cuts a template's versions in the list answer, as the
            # service does for templates with many versions; the rest comes from /templates/<name>.
            templates = []
            for template in fx.get("templates", []):
                t = copy.deepcopy(template)
                first = t.pop("first_page", None)
                versions = template.get("versions", [])
                t["versions"] = self.with_version_sizes(
                    template, versions[:first] if first is not None else versions)
                templates.append(t)
            base = self.base_address()
            return [with_base(t, base) for t in templates]
        if path.startswith("/templates/") and method == "GET":
            name = unquote(path[len("/templates/"):])
            template = next((t for t in fx.get("templates", []) if t.get("name") == name), None)
            if template is None:
                return None
            skip = max(0, int(q.get("skip", "0") or 0))
            limit = max(0, int(q.get("limit", "5") or 5))
            return {"versions": self.with_version_sizes(
                template, template.get("versions", [])[skip:skip + limit])}
        if path == "/latestQuillane" and method == "GET":
            return self.with_archive_sizes("quillane",
                                           fx.get("quillane", {}).get(q.get("os", ""), {}))
        return None

    def answered_size(self, kind, pid, entry, original):
        """The catalogue's size of a package: that of the archive served for it, in the type the
        fixture gives (a number stays a number, a text a text: the client reads them apart)."""
        declared = declared_size(original)
        if (declared is not None and declared > FILL_LIMIT and not self.state.folder_of(entry, pid)
                and not self.state.archive_sizes.get(pid)):
            return original.get("size")
        size = os.path.getsize(self.state.archive_path(kind, pid, entry, self.base_address()))
        return size if isinstance(original.get("size"), int) else str(size)

    def with_archive_sizes(self, kind, entry, pid=None):
        """The entry as answered: its "size" is that of the archive served for it now (padding
        included), as the service's catalogue gives the size of its archives; one made from a
        folder also carries its unpacked size and never shows where the folder is."""
        e = copy.deepcopy(entry)
        e.pop("fixturesdk", None)
        if kind not in ARCHIVE_KINDS:
            return e
        if pid is None:
            pid = entry.get("internal_id", "")
        if not pid:
            return e
        e["size"] = self.answered_size(kind, pid, entry, entry)
        if self.state.folder_of(entry, pid):
            archive = self.state.archive_path(kind, pid, entry, self.base_address())
            e["uncompressed_size"] = str(unpacked_size(archive))
            e.pop("folder", None)
        return e

    def with_version_sizes(self, template, versions):
        """A template's versions as answered, each with the size of its archive."""
        answered = []
        for version in versions:
            pid = version.get("internal_id", "") if isinstance(version, dict) else ""
            if not pid:
                answered.append(version)
                continue
            v = copy.deepcopy(version)
            v["size"] = self.answered_size("templates", pid, (template, version), version)
            answered.append(v)
        return answered

    # ---- archives -------------------------------------------------------------------------

    def hold(self, fault):
        """Keeps the connection open, sending nothing more, until `fault` is lifted."""
        self.wfile.flush()
        while True:
            with self.state.lock:
                if not self.state.faults.get(fault):
                    break
            if self.server.stopping.wait(0.05):
                break
        self.close_connection = True

    def download(self, path, query, faults):
        kind, _ = DOWNLOADS[path]
        try:
            self.user_for_token()
        except ServiceError as e:
            return self.send_json(envelope_error(e.code, e.message))
        if "jsonErrorOnDownload" in faults:
            err = faults["jsonErrorOnDownload"]
            return self.send_json(envelope_error(err.get("code", UNEXPECTED), err.get("message", "")))
        if "serviceError" in faults:
            err = faults["serviceError"]
            return self.send_json(envelope_error(err.get("code", UNEXPECTED), err.get("message", "")))
        if faults.get("htmlBody"):
            return self.send_html_page()
        pid = dict(parse_qsl(query, keep_blank_values=True)).get("id", "")
        entry = self.state.find_package(kind, pid)
        if entry is None:
            return self.send_plain(404, b"no such package\n")
        archive = self.state.archive_path(kind, pid, entry, self.base_address())
        total = os.path.getsize(archive)
        if faults.get("truncate") is not None:
            # The archive itself is cut short: the answer is whole, the file is not.
            total = min(total, max(0, int(faults["truncate"])))
        # Bytes served after the archive, counted in the answer's length: a whole answer of
        # another size than the catalogue gives.
        extra = max(0, int(faults.get("extraBytes") or 0))
        total += extra

        start = 0
        rng = self.headers.get("Range")
        if rng and faults.get("refuseRange"):
            self.send_response(416)
            self.send_header("Content-Range", "bytes */%d" % total)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if rng and not faults.get("ignoreRange"):
            asked = rng.strip()
            if not asked.startswith("bytes=") or not asked[6:].rstrip("-").isdigit():
                return self.send_plain(416, b"bad range\n")
            start = int(asked[6:].split("-")[0])
            if start >= total:
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % total)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return

        if start > 0:
            self.send_response(206)
            shown = start + 1 if faults.get("badContentRange") else start
            self.send_header("Content-Range", "bytes %d-%d/%d" % (shown, total - 1, total))
        else:
            self.send_response(200)
        self.send_header("Content-Type", "application/zip")
        delta = int(faults.get("lengthDelta") or 0)
        self.send_header("Content-Length", str(max(0, total - start + delta)))
        self.send_header("Accept-Ranges", "bytes")
        self.end_headers()
        if delta:
            # The body does not match its announced length: nothing more can follow on this
            # connection.
            self.close_connection = True

        if faults.get("stall"):
            self.hold("stall")
            return

        limit = faults.get("closeAfter")
        hold_at = faults.get("stallAfter")
        rate = 0
        began = time.monotonic()
        paced = 0
        sent = 0
        remaining = total - start
        with open(archive, "rb") as f:
            f.seek(start)
            while True:
                want = min(1 << 18, remaining - sent)
                if want <= 0:
                    break
                # The pace is read again for every piece: lifting the fault speeds up an answer
                # already under way, as a mirror that recovers would.
                live = self.live_rate(path)
                if live != rate:
                    rate, began, paced = live, time.monotonic(), sent
                if rate > 0:
                    # Small pieces at the asked pace, so a client sees progress and can pause.
                    want = min(want, max(1, rate // 20))
                    ahead = began + (sent - paced) / rate - time.monotonic()
                    if ahead > 0 and self.server.stopping.wait(ahead):
                        return
                if hold_at is not None:
                    want = min(want, int(hold_at) - sent)
                    if want <= 0:
                        # Part of the body is out: the download runs on without progress.
                        self.hold("stallAfter")
                        return
                if limit is not None:
                    want = min(want, int(limit) - sent)
                    if want <= 0:
                        break
                chunk = f.read(want)
                if not chunk:
                    if not extra:
                        break
                    chunk = b"\0" * want
                if faults.get("garble"):
                    # Damaged in place: every byte after the first 64 of the archive changed.
                    keep = max(0, 64 - (start + sent))
                    chunk = chunk[:keep] + bytes(b ^ 0x5A for b in chunk[keep:])
                try:
                    self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    return
                sent += len(chunk)
        if limit is not None and sent < total - start:
            self.drop_connection()


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, state):
        super().__init__(address, Handler)
        self.state = state
        self.stopping = threading.Event()


def main(argv=None):
    parser = argparse.ArgumentParser(description="Loopback stand-in of the developer service")
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: any free port)")
    parser.add_argument("--fixture", default=os.path.join(HERE, "fixture.json"),
                        help="catalogue and users (JSON)")
    parser.add_argument("--exit-on-stdin-close", action="store_true",
                        help="stop when standard input closes (a parent process went away)")
    parser.add_argument("--fixturesdk", default=None,
                        help="the fixture-SDK builder, which writes the folders of catalogue "
                             "entries that carry \"fixturesdk\" arguments")
    args = parser.parse_args(argv)

    with open(args.fixture, "r", encoding="utf-8") as f:
        fixture = json.load(f)
    state = State(fixture, args.fixturesdk)
    server = Server(("127.0.0.1", args.port), state)
    print("PORT %d" % server.server_address[1], flush=True)

    def stop(*_):
        server.stopping.set()
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)

    if args.exit_on_stdin_close:
        def watch_stdin():
            try:
                while sys.stdin.buffer.read(4096):
                    pass
            except (OSError, ValueError):
                pass
            stop()
        threading.Thread(target=watch_stdin, daemon=True).start()

    try:
        server.serve_forever(poll_interval=0.1)
    finally:
        server.server_close()
        state.cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(main())
