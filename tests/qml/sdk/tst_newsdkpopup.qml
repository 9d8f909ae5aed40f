import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0
import "qrc:/qml/sdk" as Sdk

// The new-SDK popup over the real presenter and the stand-in's latest answer (2.22.0.2, a
// hotfix): opened as the window opens it; installing closes it first.
SdkTestCase {
    id: testCase
    name: "NewSdkPopup"
    width: 1100
    height: 700

    Item {
        id: host
        anchors.fill: parent
    }

    Component {
        id: popupComponent
        Sdk.NewSdkPopup {
            modal: true
            focus: true
            closePolicy: Popup.NoAutoClose
        }
    }

    SignalSpy {
        id: addSdkSpy
        target: Quil.Sdk
        signalName: "showAddSdkPopup"
    }

    property var events: []

    function init() {
        resetAll()
        SdkTest.forgetSeenVersions()
        verify(SdkTest.fetchLatestSdk(), "the stand-in's latest answer did not come")
        addSdkSpy.clear()
        events = []
    }

    function cleanup() {
        resetAll()
        checkNoWarnings()
    }

    function openPopup() {
        const popup = createTemporaryObject(popupComponent, host)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_texts() {
        const popup = openPopup()
        compare(popup.width, 520)
        compare(popup.height, 480)
        const version = findNamed(popup.contentItem, "NewSdkPopup.Version")
        compare(version.text, "2.22.0.2")
        compare(version.textFormat, Text.PlainText)
        compare(String(version.color), "#a2dd40")
        compare(findNamed(popup.contentItem, "NewSdkPopup.InstallButton").text,
                "INSTALL NEW VERSION")
        compare(findNamed(popup.contentItem, "NewSdkPopup.WhatsNewButton").text, "WHAT'S NEW")
        compare(findNamed(popup.contentItem, "NewSdkPopup.Available").text, "is now available")
        verify(findNamed(popup.contentItem, "NewSdkPopup.CloseButton").visible)
        compare(findNamed(popup.contentItem, "NewSdkPopup.Logo").source,
                "qrc:/icons/corvane-logo-icon.svg")
    }

    // The fourth number above zero makes a hotfix: smaller digits and the word under them.
    function test_hotfixSize() {
        verify(Quil.Sdk.newSdkHotfix)
        const popup = openPopup()
        const version = findNamed(popup.contentItem, "NewSdkPopup.Version")
        const hotfix = findNamed(popup.contentItem, "NewSdkPopup.Hotfix")
        compare(version.font.pixelSize, 84)
        verify(hotfix.visible)
        compare(hotfix.text, "hotfix")
        // Once seen, nothing is announced: no hotfix, the full size.
        Quil.Sdk.markLatestSdkAsSeen()
        verify(!Quil.Sdk.newSdkHotfix)
        compare(version.font.pixelSize, 144)
        verify(!hotfix.visible)
    }

    function test_installClosesThenOffersTheInstall() {
        const popup = openPopup()
        popup.closed.connect(function() { testCase.events = testCase.events.concat(["closed"]) })
        const record = function(sdk) {
            testCase.events = testCase.events.concat(
                        ["showAddSdkPopup " + String(sdk.version) + " open=" + popup.visible])
        }
        Quil.Sdk.showAddSdkPopup.connect(record)
        mouseClick(findNamed(popup.contentItem, "NewSdkPopup.InstallButton"))
        Quil.Sdk.showAddSdkPopup.disconnect(record)
        compare(addSdkSpy.count, 1)
        tryCompare(popup, "opened", false)
        // Closed before the add-SDK popup is asked for.
        verify(events.length === 2 && events[0] === "closed", JSON.stringify(events))
        compare(events[1], "showAddSdkPopup 2.22.0.2 open=false")
        compare(SdkTest.openedUrls, [])
    }

    function test_whatsNewOpensTheNews() {
        const popup = openPopup()
        mouseClick(findNamed(popup.contentItem, "NewSdkPopup.WhatsNewButton"))
        compare(SdkTest.openedUrls, ["https://example.invalid/devlog"])
        verify(popup.opened)
        compare(addSdkSpy.count, 0)
    }

    function test_closeButtonOnlyCloses() {
        const popup = openPopup()
        mouseClick(findNamed(popup.contentItem, "NewSdkPopup.CloseButton"))
        tryCompare(popup, "opened", false)
        compare(addSdkSpy.count, 0)
        compare(SdkTest.openedUrls, [])
        compare(Quil.Sdk.newSdkVersion, "2.22.0.2")
    }

    // Opened without automatic closing: a press outside and Escape leave it open.
    function test_staysOpen() {
        const popup = openPopup()
        mouseClick(host, 5, 5)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(popup.opened)
    }
}
