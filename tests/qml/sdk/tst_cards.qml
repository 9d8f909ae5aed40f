import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/sdk" as Sdk
import "qrc:/qml/sdk/Utils.js" as SdkUtils

// The card of an installed SDK over the real presenter: what it shows, which buttons it
// enables, and what they do.
SdkTestCase {
    id: testCase
    name: "SdkCards"
    width: 1000
    height: 800

    Component {
        id: viewComponent
        Item {
            property alias view: inner
            width: testCase.width
            height: testCase.height
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Sdk.SdkView {
                id: inner
                anchors.fill: parent
            }
        }
    }

    function init() {
        resetAll()
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOnline
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        resetAll()
        checkNoWarnings()
    }

    function makeView() {
        const holder = createTemporaryObject(viewComponent, testCase)
        verify(holder)
        return holder.view
    }

    function hasShaderEffect(item) {
        if (item instanceof ShaderEffect)
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (hasShaderEffect(item.children[i]))
                return true
        }
        return false
    }

    function named(parent, name) {
        const found = findNamed(parent, name)
        verify(found, name)
        return found
    }

    // The card of `id`, once the grid shows it.
    function card(view, id) {
        let found = null
        tryVerify(function() {
            found = findAllNamed(named(view, "SdkView.Grid"), "SdkDelegate").filter(
                function(c) { return c.visible && c.sdkId === id })[0] || null
            return found !== null
        }, 5000, "no card for " + id)
        return found
    }

    function test_showsTheSdk() {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        const c = card(view, id)
        compare(c.width, 336)
        compare(c.height, 368)
        compare(named(c, "SdkDelegate.Version").text, "2.20.0")
        verify(named(c, "SdkDelegate.Name").text.length > 0)
        compare(named(c, "SdkDelegate.Name").textFormat, Text.PlainText)
        compare(String(named(c, "SdkDelegate.Image").source), "qrc:/icons/sdk-brenna.svg")
        compare(named(c, "SdkDelegate.Image").status, Image.Ready)
        // The only SDK is the default one.
        verify(named(c, "SdkDelegate.DefaultMarker").visible)
        verify(!named(c, "SdkDelegate.ProgressBar").visible)
        compare(named(c, "SdkDelegate.MakeDefaultButton").text, "Make Default")
        compare(named(c, "SdkDelegate.UpgradeButton").text, "Upgrade")
        compare(named(c, "SdkDelegate.UninstallButton").text, "Uninstall")
    }

    // Enabled unless the SDK is the default one or editor-only.
    function test_makeDefault() {
        const view = makeView()
        const first = SdkTest.addSdk("brenna", "2.20.0")
        const second = SdkTest.addSdk("caldrin", "2.21.0")
        const editor = SdkTest.addSdk("caldrin", "2.21.0", "bin_editor")
        const firstCard = card(view, first)
        const secondCard = card(view, second)
        const editorCard = card(view, editor)
        compare(String(Quil.Sdk.defaultSdk.id), first)
        verify(!named(firstCard, "SdkDelegate.MakeDefaultButton").enabled)
        verify(named(secondCard, "SdkDelegate.MakeDefaultButton").enabled)
        verify(!named(editorCard, "SdkDelegate.MakeDefaultButton").enabled)
        verify(!named(secondCard, "SdkDelegate.DefaultMarker").visible)

        mouseClick(named(secondCard, "SdkDelegate.MakeDefaultButton"))
        compare(String(Quil.Sdk.defaultSdk.id), second)
        tryCompare(named(secondCard, "SdkDelegate.DefaultMarker"), "visible", true)
        tryCompare(named(firstCard, "SdkDelegate.DefaultMarker"), "visible", false)
        verify(!named(secondCard, "SdkDelegate.MakeDefaultButton").enabled)
        verify(named(firstCard, "SdkDelegate.MakeDefaultButton").enabled)
    }

    // Offered when the catalogue holds a newer SDK of the edition.
    function test_upgradeEnabled() {
        const view = makeView()
        const older = SdkTest.addSdk("caldrin", "2.21.0")
        const newest = SdkTest.addSdk("brenna", "2.20.0")
        tryCompare(named(card(view, older), "SdkDelegate.UpgradeButton"), "enabled", true)
        compare(named(card(view, newest), "SdkDelegate.UpgradeButton").enabled, false)
    }

    // While a package task works on the SDK, nothing else can be done with it.
    function test_blockedCard_data() {
        return [ { tag: "left-to-right", direction: Qt.LeftToRight },
                 { tag: "right-to-left", direction: Qt.RightToLeft } ]
    }

    function test_blockedCard(data) {
        WindowTest.setLayoutDirection(data.direction)
        const view = makeView()
        const id = SdkTest.addSdk("caldrin", "2.21.0")
        SdkTest.addSdk("brenna", "2.20.0")
        const c = card(view, id)
        const footer = named(c, "SdkDelegate.Footer")
        verify(footer.enabled)
        SdkTest.setBusy(id, true, 40)
        tryCompare(footer, "enabled", false)
        for (const name of ["SdkDelegate.MakeDefaultButton", "SdkDelegate.UpgradeButton",
                            "SdkDelegate.UninstallButton"])
            verify(!named(c, name).enabled, name)
        const bar = named(c, "SdkDelegate.ProgressBar")
        verify(bar.visible)
        compare(bar.height, 16)
        fuzzyCompare(bar.value, 40, 0.01)
        compare(bar.to, 100)
        const fill = bar.contentItem.children[0]
        fuzzyCompare(fill.width, bar.width * 0.4, 1)
        compare(fill.color, c.modelData.cardColor)
        if (data.direction === Qt.RightToLeft)
            fuzzyCompare(fill.x + fill.width, bar.width, 1)
        else
            compare(fill.x, 0)

        // The picture shows greyed out: a plain image, no shader effect.
        const greyed = named(c, "SdkDelegate.GreyedImage")
        tryCompare(greyed, "status", Image.Ready)
        verify(greyed.visible)
        verify(!named(c, "SdkDelegate.Image").visible)
        verify(greyed.source.toString().startsWith("image://greyedimage/"), greyed.source)
        verify(!hasShaderEffect(greyed.parent), "a shader effect over the busy card's picture")

        SdkTest.setBusy(id, false)
        tryCompare(footer, "enabled", true)
        verify(!bar.visible)
        verify(!greyed.visible)
        verify(named(c, "SdkDelegate.Image").visible)
    }

    function test_openFolder() {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        const c = card(view, id)
        mouseClick(named(c, "SdkDelegate.KebabButton"))
        const item = findNamed(c, "SdkDelegate.OpenFolderItem")
            || WindowTest.childrenNamed(c, "SdkDelegate.OpenFolderItem")[0]
        verify(item, "no Open Folder item")
        tryCompare(item, "visible", true)
        compare(item.text, "Open Folder")
        mouseClick(item)
        compare(SdkTest.openedUrls, ["file://" + SdkTest.sdkPath(id)])
    }

    // Names and versions are the service's or a manifest's: shown as they are, never as markup.
    function test_nameWithMarkupShowsAsText() {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        const c = card(view, id)
        SdkTest.setCardName(id, "<b>Bold</b> & <i>co</i>")
        const name = named(c, "SdkDelegate.Name")
        tryCompare(name, "text", "<b>Bold</b> & <i>co</i>")
        compare(name.textFormat, Text.PlainText)
        compare(named(c, "SdkDelegate.Version").textFormat, Text.PlainText)
    }

    // The version is a byte string: an empty one must count as empty.
    function test_emptyVersion() {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        const c = card(view, id)
        const version = named(c, "SdkDelegate.Version")
        verify(version.visible)
        SdkTest.setCardVersion(id, "")
        tryCompare(version, "visible", false)
        compare(version.text, "")
        compare(c.sdkId, id)
        compare(typeof c.sdkId, "string")
    }

    function test_installCardEmptyVersion() {
        const view = makeView()
        const id = SdkTest.addInstallCard("caldrin", "2.21.0", 25)
        let install = null
        tryVerify(function() {
            install = findAllNamed(named(view, "SdkView.Grid"), "InstallSdkDelegate")[0] || null
            return install !== null
        })
        compare(install.sdkId, id)
        const version = named(install, "InstallSdkDelegate.Version")
        compare(version.text, "2.21.0")
        verify(version.visible)
        const bar = named(install, "InstallSdkDelegate.ProgressBar")
        verify(bar.visible)
        fuzzyCompare(bar.value, 25, 0.01)
        SdkTest.setCardVersion(id, "")
        tryCompare(version, "visible", false)
        SdkTest.setCardName(id, "<b>x</b>")
        tryCompare(named(install, "InstallSdkDelegate.Name"), "text", "<b>x</b>")
        compare(named(install, "InstallSdkDelegate.Name").textFormat, Text.PlainText)
    }

    // "name version" of a record, read through the byte-string version; nothing for no record.
    function test_sdkTitle() {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        const c = card(view, id)
        compare(SdkUtils.sdkTitle(c.modelData.sdk), c.modelData.name + " 2.20.0")
        compare(SdkUtils.sdkTitle(null), "")
        compare(SdkUtils.sdkTitle(undefined), "")
        compare(SdkUtils.dialogTitle(c.modelData.name, c.modelData.version),
                c.modelData.name + " (2.20.0)")
    }
}
