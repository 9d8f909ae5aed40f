pragma Singleton
import QtQuick 2.15
import Quillane.WindowTest 1.0

// Stands in for the session presenter: records every call the views make.
QtObject {
    id: root

    property int state: 0
    property var user: null
    property bool blocked: false
    property var calls: []
    property var lastCredentials: undefined
    property string countryByIp: "DE"
    property bool isCountriesReady: true
    property var countriesModel: WindowTest.keyValueModel(["US", "DE", "FR"],
                                                          ["United States", "Germany", "France"])
    property string cdn: "eu"
    property var cdns: WindowTest.keyValueModel(["eu", "us"], ["Europe", "Americas"])

    signal errorOccured(string error)
    signal verificationCodeIdReceived(string code_id)
    signal verificationCodeConfirmed()
    signal updateUserInfoFinished(bool success)

    function record(name, args) {
        calls = calls.concat([{ "name": name, "args": args }])
    }

    function callsNamed(name) {
        return calls.filter(function(c) { return c.name === name })
    }

    function getLastCredentials() { return lastCredentials }
    function login(username, password, remember) { record("login", [username, password, remember]) }
    function goOffline() { record("goOffline", []) }
    function logout() { record("logout", []) }
    function createMirrorsModel() {
        return WindowTest.keyValueModel(["local", "other"], ["Local stand-in", "Other <b>mirror</b>"])
    }
    function getMirrorId() { return "local" }
    function setMirrorId(id) { record("setMirrorId", [id]) }
    function signUp(first, last, email, password, country, news, eula) {
        record("signUp", [first, last, email, password, country, news, eula])
    }
    function confirmEmail(codeId, code) { record("confirmEmail", [codeId, code]) }
    function refreshVerificationCode(codeId) { record("refreshVerificationCode", [codeId]) }
    function createCDNsModel() { return cdns }
    function getCDN() { return cdn }
    function setCDN(value) { record("setCDN", [value]) }
    function updateUserInfo() { record("updateUserInfo", []) }

    function reset() {
        state = 0
        user = null
        blocked = false
        calls = []
        lastCredentials = undefined
        isCountriesReady = true
    }
}
