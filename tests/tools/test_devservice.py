"""Checks the developer-service stand-in itself: the protocol the C++ client relies on."""

import http.client
import io
import json
import os
import subprocess
import sys
import unittest
import urllib.error
import urllib.request
import zipfile
from urllib.parse import quote

SERVICE = os.environ.get("DEVSERVICE") or os.path.join(
    os.path.dirname(__file__), "..", "..", "tools", "devservice", "devservice.py")

# Never route loopback traffic through a proxy.
OPENER = urllib.request.build_opener(urllib.request.ProxyHandler({}))


class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args, **kwargs):
        return None


class DevServiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.proc = subprocess.Popen([sys.executable, SERVICE, "--port", "0"],
                                    stdout=subprocess.PIPE, text=True)
        line = cls.proc.stdout.readline().split()
        assert line[0] == "PORT", line
        cls.base = "http://127.0.0.1:%s" % line[1]

    @classmethod
    def tearDownClass(cls):
        cls.proc.terminate()
        cls.proc.wait(10)
        cls.proc.stdout.close()

    def setUp(self):
        self.call("POST", "/__control/reset")

    def call(self, method, path, body=None, headers=None, opener=OPENER):
        req = urllib.request.Request(self.base + path, data=body, method=method,
                                     headers=headers or {})
        try:
            with opener.open(req, timeout=10) as r:
                return r.status, dict(r.headers), r.read()
        except urllib.error.HTTPError as e:
            return e.code, dict(e.headers), e.read()

    def login(self):
        status, _, body = self.call("POST", "/login", b"username=demo&password=demo-password",
                                    {"Content-Type": "application/x-www-form-urlencoded"})
        self.assertEqual(status, 200)
        return json.loads(body)["data"]["authId"]

    def test_envelope_and_token_rules(self):
        status, _, body = self.call("GET", "/sdks")
        env = json.loads(body)
        self.assertEqual((status, env["status"], env["data"]["code"]), (200, "error", 1002))
        status, _, body = self.call("GET", "/sdks", headers={"Auth-Id": "bogus"})
        self.assertEqual(json.loads(body)["data"]["code"], 2000)
        token = self.login()
        env = json.loads(self.call("GET", "/sdks", headers={"Auth-Id": token})[2])
        self.assertEqual(env["status"], "ok")
        self.assertIn("sdk_brenna_bin_linux-2.20.0", env["data"])
        self.assertTrue(env["timestamp"].isdigit())
        # Countries need no token.
        env = json.loads(self.call("GET", "/countries")[2])
        self.assertEqual(env["data"]["countryByIp"]["code"], "US")

    def test_login_errors_and_encoded_fields(self):
        cases = [(b"username=nobody&password=x", 1008), (b"username=demo&password=wrong", 1009)]
        for form, code in cases:
            env = json.loads(self.call("POST", "/login", form)[2])
            self.assertEqual((env["status"], env["data"]["code"]), ("error", code))
        # Percent escapes in a field are decoded before the check.
        env = json.loads(self.call("POST", "/login", b"username=demo&password=demo%2Dpassword")[2])
        self.assertEqual(env["status"], "ok")

    def test_sign_up_confirm_and_refresh(self):
        form = (b"firstname=A&lastname=B&email=new%40example.invalid&password=p&countryCode=DE"
                b"&isSubscribed=false&isAgreedWithEula=true")
        code_id = json.loads(self.call("POST", "/requestBrenna", form)[2])["data"]["emailConfirmationCodeId"]
        new_id = json.loads(self.call("POST", "/confirmationCode/refresh",
                                      b"emailConfirmationCodeId=" + code_id.encode())[2])["data"]["emailConfirmationCodeId"]
        env = json.loads(self.call("POST", "/confirmEmail",
                                   b"emailConfirmationCodeId=" + new_id.encode() + b"&code=1")[2])
        self.assertEqual(env["data"]["code"], 5111)
        env = json.loads(self.call("POST", "/confirmEmail",
                                   b"emailConfirmationCodeId=" + new_id.encode() + b"&code=424242")[2])
        self.assertEqual(env["status"], "ok")
        self.assertTrue(env["data"]["authId"])

    def test_template_versions_paging(self):
        token = self.login()
        env = json.loads(self.call("GET", "/templates/Empty%20Project?limit=1&skip=1",
                                   headers={"Auth-Id": token})[2])
        self.assertEqual([v["version"] for v in env["data"]["versions"]], ["2.20.0"])

    def test_archive_is_a_zip_with_manifest_and_resumes(self):
        token = self.login()
        path = "/downloadSdk?id=sdk_brenna_bin_linux-2.20.0"
        status, headers, whole = self.call("GET", path, headers={"Auth-Id": token})
        self.assertEqual(status, 200)
        names = zipfile.ZipFile(io.BytesIO(whole)).namelist()
        self.assertIn("sdk_brenna_bin_linux-2.20.0/manifest", names)
        status, headers, tail = self.call("GET", path, headers={"Auth-Id": token, "Range": "bytes=100-"})
        self.assertEqual(status, 206)
        self.assertEqual(headers["Content-Range"], "bytes 100-%d/%d" % (len(whole) - 1, len(whole)))
        self.assertEqual(tail, whole[100:])

    def test_faults(self):
        token = self.login()
        auth = {"Auth-Id": token}
        path = "/downloadSdk?id=sdk_brenna_bin_linux-2.20.0"
        whole = self.call("GET", path, headers=auth)[2]

        self.call("POST", "/__control/fault", json.dumps({"ignoreRange": True}).encode())
        status, _, body = self.call("GET", path, headers=dict(auth, Range="bytes=10-"))
        self.assertEqual((status, body), (200, whole))

        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"status": 503, "paths": ["/sdks"]}).encode())
        self.assertEqual(self.call("GET", "/sdks", headers=auth)[0], 503)
        self.assertEqual(self.call("GET", "/docs", headers=auth)[0], 200)

        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault",
                  json.dumps({"jsonErrorOnDownload": {"code": 1009, "message": "m"}}).encode())
        status, headers, body = self.call("GET", path, headers=auth)
        self.assertTrue(headers["Content-Type"].startswith("application/json"))
        self.assertEqual(json.loads(body)["data"]["code"], 1009)

        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"redirectTo": "http://127.0.0.1:9"}).encode())
        status, headers, _ = self.call("GET", path, headers=auth,
                                       opener=urllib.request.build_opener(urllib.request.ProxyHandler({}), NoRedirect))
        self.assertEqual((status, headers["Location"]), (302, "http://127.0.0.1:9" + path))

    def test_archive_faults(self):
        token = self.login()
        auth = {"Auth-Id": token}
        path = "/downloadSdk?id=sdk_brenna_bin_linux-2.20.0"
        whole = self.call("GET", path, headers=auth)[2]

        self.call("POST", "/__control/fault", json.dumps({"htmlBody": True}).encode())
        status, headers, body = self.call("GET", path, headers=auth)
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/html"))
        self.assertTrue(body.startswith(b"<!DOCTYPE html>"))

        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"truncate": 100}).encode())
        status, headers, body = self.call("GET", path, headers=auth)
        self.assertEqual((status, headers["Content-Length"], body), (200, "100", whole[:100]))

        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"extraBytes": 10}).encode())
        status, headers, body = self.call("GET", path, headers=auth)
        self.assertEqual((status, headers["Content-Length"]), (200, str(len(whole) + 10)))
        self.assertEqual(body, whole + b"\0" * 10)

        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"garble": True}).encode())
        status, headers, body = self.call("GET", path, headers=auth)
        self.assertEqual((status, len(body), body[:64]), (200, len(whole), whole[:64]))
        self.assertNotEqual(body[64:], whole[64:])

        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"refuseRange": True}).encode())
        status, headers, _ = self.call("GET", path, headers=dict(auth, Range="bytes=10-"))
        self.assertEqual((status, headers["Content-Range"]), (416, "bytes */%d" % len(whole)))
        self.assertEqual(self.call("GET", path, headers=auth)[2], whole)

        # A length below the body's: the client reads what was announced.
        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"lengthDelta": -10}).encode())
        status, headers, body = self.call("GET", path, headers=auth)
        self.assertEqual((status, headers["Content-Length"]), (200, str(len(whole) - 10)))
        self.assertEqual(body, whole[:-10])

        # A length beyond the body's: the connection closes before the announced end.
        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"lengthDelta": 10}).encode())
        with self.assertRaises(http.client.IncompleteRead):
            self.call("GET", path, headers=auth)

    def test_query_answer_faults(self):
        token = self.login()
        auth = {"Auth-Id": token}
        whole = self.call("GET", "/addOns", headers=auth)[2]
        self.assertGreater(len(whole), 200)

        def faulted(fault):
            self.call("POST", "/__control/reset")
            fault["paths"] = ["/addOns"]
            self.call("POST", "/__control/fault", json.dumps(fault).encode())

        faulted({"htmlBody": True})
        status, headers, body = self.call("GET", "/addOns", headers=auth)
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/html"))
        self.assertTrue(body.startswith(b"<!DOCTYPE html>"))

        # The envelope's time stamp changes from answer to answer: lengths and the JSON's start.
        faulted({"truncate": 100})
        body = self.call("GET", "/addOns", headers=auth)[2]
        self.assertEqual((len(body), body[:20]), (100, whole[:20]))

        faulted({"lengthDelta": -10})
        status, headers, body = self.call("GET", "/addOns", headers=auth)
        self.assertEqual((headers["Content-Length"], len(body)), (str(len(whole) - 10), len(whole) - 10))

        faulted({"lengthDelta": 10})
        with self.assertRaises(http.client.IncompleteRead):
            self.call("GET", "/addOns", headers=auth)

        faulted({"closeAfter": 100})
        with self.assertRaises(http.client.IncompleteRead):
            self.call("GET", "/addOns", headers=auth)

        # Other queries, and a body fault that names no path, leave the answers alone.
        self.assertEqual(self.call("GET", "/sdks", headers=auth)[0], 200)
        self.call("POST", "/__control/reset")
        self.call("POST", "/__control/fault", json.dumps({"closeAfter": 100}).encode())
        self.assertEqual(len(self.call("GET", "/addOns", headers=auth)[2]), len(whole))

    def test_sdk_catalogue(self):
        token = self.login()
        sdks = json.loads(self.call("GET", "/sdks", headers={"Auth-Id": token})[2])["data"]
        linux = sorted(k for k in sdks if "linux" in k)
        self.assertEqual(linux, ["sdk_brenna_bin_linux-2.17.0",
                                 "sdk_brenna_bin_linux-2.18.0",
                                 "sdk_brenna_bin_linux-2.20.0",
                                 "sdk_brenna_bin_pro_linux-2.14.0",
                                 "sdk_brenna_bin_pro_linux-2.15.1",
                                 "sdk_caldrin_bin_editor_linux-2.21.0",
                                 "sdk_caldrin_bin_linux-2.20.1",
                                 "sdk_caldrin_bin_linux-2.21.0",
                                 "sdk_caldrin_bin_linux-2.22.0.2"])
        for key, sdk in sdks.items():
            self.assertEqual(key, sdk["internal_id"] + "-" + sdk["version"])
            numbers = [int(n) for n in sdk["version"].split(".")]
            self.assertLessEqual(numbers, [2, 22, 0, 2], key)
        self.assertEqual(sdks["sdk_caldrin_bin_editor_linux-2.21.0"]["type"], "bin_editor")
        # Without a builder the builder-made SDKs answer a generated archive; either way the
        # builder's arguments stay here.
        self.assertNotIn("fixturesdk", sdks["sdk_caldrin_bin_linux-2.20.1"])
        latest = json.loads(self.call("GET", "/sdks/latest", headers={"Auth-Id": token})[2])["data"]
        self.assertEqual(latest["version"], "2.22.0.2")

    def test_pictures_answer_pngs_of_the_asked_size(self):
        import struct
        for path, size in (("/images/336x252/card.png", (336, 252)),
                           ("/images/1x1/dot.png", (1, 1))):
            status, headers, body = self.call("GET", path)
            self.assertEqual((status, headers["Content-Type"]), (200, "image/png"), path)
            self.assertEqual(body[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", body[16:24]), size)
        for path in ("/images/0x10/a.png", "/images/9999x1/a.png", "/images/10x10/a.jpg",
                     "/images/10x10/../a.png", "/images/10/a.png"):
            self.assertEqual(self.call("GET", path)[0], 404, path)
        log = json.loads(self.call("GET", "/__control/log")[2])
        self.assertEqual(log[0]["path"], "/images/336x252/card.png")

    def test_catalogue_pictures_are_on_the_stand_in_and_in_the_archives(self):
        token = self.login()
        auth = {"Auth-Id": token}
        for path, download in (("/addOns", "/downloadAddon"), ("/assets", "/downloadAsset"),
                               ("/demos", "/downloadDemo"), ("/tools", "/downloadTool")):
            catalogue = json.loads(self.call("GET", path, headers=auth)[2])["data"]
            with_pictures = {k: e for k, e in catalogue.items() if e.get("card_image")}
            self.assertTrue(with_pictures, path)
            for key, entry in with_pictures.items():
                addresses = [entry["card_image"]] + entry.get("images", [])
                for address in addresses:
                    self.assertTrue(address.startswith(self.base + "/images/"), address)
                    self.assertEqual(self.call("GET", address[len(self.base):])[0], 200)
                status, _, body = self.call("GET", download + "?id=" + key, headers=auth)
                self.assertEqual(status, 200)
                names = zipfile.ZipFile(io.BytesIO(body)).namelist()
                for address in addresses:
                    picture = address.rsplit("/", 1)[1]
                    self.assertTrue(any(n.endswith("/.meta/images/" + picture) for n in names),
                                    (key, picture, names))
                manifest = next(n for n in names if n.endswith("/manifest"))
                text = zipfile.ZipFile(io.BytesIO(body)).read(manifest).decode()
                self.assertIn("<card_image>%s</card_image>" % entry["card_image"], text)

    def test_template_pictures_products_and_sdk_carried_templates(self):
        token = self.login()
        auth = {"Auth-Id": token}
        templates = json.loads(self.call("GET", "/templates", headers=auth)[2])["data"]
        vr = next(t for t in templates if t["name"] == "vr")
        self.assertTrue(vr["card_image"].startswith(self.base + "/images/"), vr["card_image"])
        self.assertEqual(self.call("GET", vr["card_image"][len(self.base):])[0], 200)
        version = vr["versions"][0]["internal_id"]
        status, _, body = self.call("GET", "/downloadTemplate?id=" + version, headers=auth)
        self.assertEqual(status, 200)
        archive = zipfile.ZipFile(io.BytesIO(body))
        names = archive.namelist()
        self.assertTrue(any(n.endswith("/.meta/images/vr.png") for n in names), names)
        manifest = archive.read(next(n for n in names if n.endswith("/manifest"))).decode()
        self.assertIn("<card_image>vr.png</card_image>", manifest)
        self.assertIn("<products><product>caldrin</product></products>", manifest)

        status, _, body = self.call("GET", "/downloadSdk?id=sdk_caldrin_bin_editor_linux-2.21.0",
                                    headers=auth)
        self.assertEqual(status, 200)
        archive = zipfile.ZipFile(io.BytesIO(body))
        carried = [n for n in archive.namelist() if "/templates/" in n and n.endswith("/manifest")]
        self.assertEqual(len(carried), 1, archive.namelist())
        text = archive.read(carried[0]).decode()
        self.assertIn("<name>empty_cpp</name>", text)
        self.assertIn("<is_empty_template>true</is_empty_template>", text)

    def test_catalogues_give_the_size_of_the_served_archive(self):
        token = self.login()
        auth = {"Auth-Id": token}
        sdk = "sdk_brenna_bin_linux-2.20.0"

        def catalogue_size():
            sdks = json.loads(self.call("GET", "/sdks", headers=auth)[2])["data"]
            return int(sdks[sdk]["size"])

        def served_size():
            return len(self.call("GET", "/downloadSdk?id=" + sdk, headers=auth)[2])

        # A generated archive takes the size of its fixture entry.
        self.assertEqual((catalogue_size(), served_size()), (20480, 20480))
        self.call("POST", "/__control/archive", json.dumps({"id": sdk, "size": 100000}).encode())
        self.assertEqual(catalogue_size(), served_size())
        self.assertGreater(served_size(), 100000)
        self.call("POST", "/__control/archive", json.dumps({"id": sdk, "size": 0}).encode())

        addons = json.loads(self.call("GET", "/addOns", headers=auth)[2])["data"]
        for key, entry in addons.items():
            body = self.call("GET", "/downloadAddon?id=" + key, headers=auth)[2]
            self.assertEqual(int(entry["size"]), len(body), key)
        templates = json.loads(self.call("GET", "/templates", headers=auth)[2])["data"]
        version = templates[0]["versions"][0]
        body = self.call("GET", "/downloadTemplate?id=" + quote(version["internal_id"]),
                         headers=auth)[2]
        self.assertEqual(int(version["size"]), len(body))

    def test_rate_fault_paces_an_archive(self):
        import time
        token = self.login()
        auth = {"Auth-Id": token}
        path = "/downloadSdk?id=sdk_caldrin_bin_linux-2.21.0"
        self.call("POST", "/__control/archive",
                  json.dumps({"id": "sdk_caldrin_bin_linux-2.21.0", "size": 200000}).encode())
        whole = self.call("GET", path, headers=auth)[2]
        self.assertGreater(len(whole), 200000)

        self.call("POST", "/__control/fault", json.dumps({"rate": 400000}).encode())
        began = time.monotonic()
        status, _, paced = self.call("GET", path, headers=auth)
        self.assertEqual((status, paced), (200, whole))
        self.assertGreaterEqual(time.monotonic() - began, 0.4)

        status, _, tail = self.call("GET", path, headers=dict(auth, Range="bytes=1000-"))
        self.assertEqual((status, tail), (206, whole[1000:]))
        self.call("POST", "/__control/archive",
                  json.dumps({"id": "sdk_caldrin_bin_linux-2.21.0", "size": 0}).encode())

    def test_lifted_rate_fault_speeds_up_an_answer_under_way(self):
        token = self.login()
        path = "/downloadSdk?id=sdk_caldrin_bin_linux-2.21.0"
        self.call("POST", "/__control/archive",
                  json.dumps({"id": "sdk_caldrin_bin_linux-2.21.0", "size": 200000}).encode())
        whole = self.call("GET", path, headers={"Auth-Id": token})[2]
        # At this pace the archive would take minutes; lifted, the rest comes at once.
        self.call("POST", "/__control/fault", json.dumps({"rate": 2000}).encode())
        host, port = self.base[len("http://"):].split(":")
        connection = http.client.HTTPConnection(host, int(port), timeout=10)
        try:
            connection.request("GET", path, headers={"Auth-Id": token})
            answer = connection.getresponse()
            first = answer.read(50)
            self.call("POST", "/__control/fault", json.dumps({"rate": 0}).encode())
            self.assertEqual(first + answer.read(), whole)
        finally:
            connection.close()
        self.call("POST", "/__control/archive",
                  json.dumps({"id": "sdk_caldrin_bin_linux-2.21.0", "size": 0}).encode())

    def test_lift_clears_every_fault_and_keeps_the_log(self):
        self.call("POST", "/__control/fault", json.dumps({"status": 503}).encode())
        status, _, _ = self.call("GET", "/healthCheck")
        self.assertEqual(status, 503)
        # An empty set of faults adds nothing and lifts nothing.
        self.call("POST", "/__control/fault", b"{}")
        self.assertEqual(self.call("GET", "/healthCheck")[0], 503)
        self.call("POST", "/__control/lift", b"")
        self.assertEqual(self.call("GET", "/healthCheck")[0], 200)
        paths = [entry["path"] for entry in json.loads(self.call("GET", "/__control/log")[2])]
        self.assertEqual(paths.count("/healthCheck"), 3)

    def test_request_log(self):
        self.call("POST", "/login", b"username=demo&password=demo-password",
                  {"X-Mirror": "local"})
        log = json.loads(self.call("GET", "/__control/log")[2])
        self.assertEqual(len(log), 1)
        self.assertEqual((log[0]["method"], log[0]["path"], log[0]["headers"]["X-Mirror"]),
                         ("POST", "/login", "local"))
        self.assertIn("password=demo-password", log[0]["body"])


if __name__ == "__main__":
    unittest.main()


class BuilderMadeSdkTest(unittest.TestCase):
    """SDK entries with builder arguments are served from the folder the fixture-SDK builder
    writes for them."""

    def setUp(self):
        builder = os.environ.get("FIXTURESDK")
        if not builder or not os.path.exists(builder):
            self.skipTest("the fixture-SDK builder is not built")
        self.proc = subprocess.Popen([sys.executable, SERVICE, "--port", "0", "--fixturesdk", builder],
                                     stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline().split()
        self.assertEqual(line[0], "PORT")
        self.base = "http://127.0.0.1:%s" % line[1]

    def tearDown(self):
        self.proc.terminate()
        self.proc.wait(10)
        self.proc.stdout.close()

    call = DevServiceTest.call
    login = DevServiceTest.login

    def test_samples_pack_is_served_from_a_builder_folder(self):
        auth = {"Auth-Id": self.login()}
        packs = json.loads(self.call("GET", "/samples", headers=auth)[2])["data"]
        pid = "samples_packstarter_kit2.20.1linux"
        entry = packs[pid]
        self.assertNotIn("fixturesdk", entry)
        status, _, whole = self.call("GET", "/downloadSample?id=" + pid, headers=auth)
        self.assertEqual(status, 200)
        self.assertEqual(entry["size"], str(len(whole)))
        archive = zipfile.ZipFile(io.BytesIO(whole))
        names = archive.namelist()
        for name in ("starter_kit.sample", "data/starter_kit/lights/sun/sun.world",
                     "bin/starter_kit_double_x64", "bin/starter_kit_double_x64d"):
            self.assertIn(pid + "/" + name, names)
        manifest = archive.read(pid + "/manifest").decode()
        for field in ("<name>starter_kit</name>", "<version>2.20.1</version>", "<os>linux</os>",
                      "<custom_app>starter_kit</custom_app>", "<api>cmakecpp</api>",
                      "<bin_type>development</bin_type>", "<precision>double</precision>",
                      "<project_template>empty</project_template>"):
            self.assertIn(field, manifest)

    def test_builder_folders_make_the_archives(self):
        auth = {"Auth-Id": self.login()}
        sdks = json.loads(self.call("GET", "/sdks", headers=auth)[2])["data"]
        cases = [("sdk_brenna_bin_linux-2.17.0", "2.17.0", "54", "brenna"),
                 ("sdk_brenna_bin_linux-2.18.0", "2.18.0", "55", "brenna"),
                 ("sdk_caldrin_bin_linux-2.20.1", "2.20.1", "57", "caldrin")]
        for pid, version, internal, edition in cases:
            with self.subTest(pid):
                entry = sdks[pid]
                self.assertNotIn("fixturesdk", entry)
                self.assertNotIn("folder", entry)
                status, _, whole = self.call("GET", "/downloadSdk?id=" + pid, headers=auth)
                self.assertEqual(status, 200)
                self.assertEqual(entry["size"], str(len(whole)))
                names = zipfile.ZipFile(io.BytesIO(whole)).namelist()
                self.assertIn(pid + "/bin/", {n[:len(pid) + 5] for n in names})
                self.assertTrue(any(n.startswith(pid + "/utils/project/") for n in names), names)
                # The folders an installed SDK must have, empty ones too.
                for sub in ("bin", "data", "include", "source", "utils"):
                    self.assertTrue(any(n.startswith("%s/%s/" % (pid, sub)) for n in names), sub)
                # What a project created from it copies, folders and files.
                for name in ("data/root_mount.cvmount", "data/core/",
                             "utils/project/launch_release.sh",
                             "utils/project/template/default/data/project.world"):
                    self.assertIn("%s/%s" % (pid, name), names)
                manifest = zipfile.ZipFile(io.BytesIO(whole)).read(pid + "/manifest").decode()
                self.assertIn("<version>%s</version>" % version, manifest)
                self.assertIn("<internal_version>%s</internal_version>" % internal, manifest)
                self.assertIn("<edition>%s</edition>" % edition, manifest)
        # The SDK of the samples pack carries its metadata and that of a local "cross" pack.
        pid = "sdk_caldrin_bin_linux-2.20.1"
        whole = self.call("GET", "/downloadSdk?id=" + pid, headers=auth)[2]
        names = zipfile.ZipFile(io.BytesIO(whole)).namelist()
        for meta in ("starter_kit.sample", "field_kit.sample"):
            self.assertIn(pid + "/samples/packs/" + meta, names)
        manifest = zipfile.ZipFile(io.BytesIO(whole)).read(pid + "/manifest").decode()
        self.assertIn("<samples_meta_path>samples/packs</samples_meta_path>", manifest)
        # Padding makes a builder-made archive large enough to be served slowly.
        pid = "sdk_caldrin_bin_linux-2.20.1"
        small = len(self.call("GET", "/downloadSdk?id=" + pid, headers=auth)[2])
        self.call("POST", "/__control/archive", json.dumps({"id": pid, "size": 300000}).encode())
        padded = len(self.call("GET", "/downloadSdk?id=" + pid, headers=auth)[2])
        self.assertGreater(padded, small + 290000)
