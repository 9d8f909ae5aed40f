import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "../window"
import "qrc:/qml/samples_pack" as SamplesPack

// The samples-pack grid over the presenter's stand-in: which cards show for the default SDK,
// their places, the integration samples' card and the withdrawn SDK's notice.
WindowTestCase {
    id: testCase
    name: "SamplesPackGrid"
    width: 1200
    height: 900

    readonly property var sdkRows: [
        { id: "sdk_a", name: "Corvane 2 Brenna", version: "2.20.0", editionId: "brenna-bin" },
        { id: "sdk_b", name: "Corvane 2 Velmor", version: "2.20.0", editionId: "velmor-bin" }
    ]
    property string thirdPartySdk

    Component {
        id: gridComponent
        SamplesPack.SamplesPackGridView {
            width: 882
            height: 720
        }
    }

    SignalSpy {
        id: activated
        signalName: "elementActivated"
    }

    SignalSpy {
        id: thirdParty
        signalName: "thirdPartyActivated"
    }

    function init() {
        WindowTest.reset()
        Quil.SamplesPack.reset()
        Quil.Sdk.reset()
    }

    function cleanup() {
        SampleTest.reset()
        Quil.SamplesPack.reset()
        Quil.Sdk.reset()
        activated.clear()
        thirdParty.clear()
        checkNoWarnings()
    }

    function makeGrid() {
        const grid = createTemporaryObject(gridComponent, testCase)
        activated.target = grid
        thirdParty.target = grid
        return grid
    }

    function card(grid, name) {
        return findNamed(grid, "SamplesPackCard." + name)
    }

    // The cards of packs, in their order on the grid (the integration card left out).
    function shownPacks(grid) {
        const repeater = findNamed(grid, "SamplesPackGridView.Packs")
        const names = []
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item.visible)
                names.push(item.name)
        }
        return names
    }

    function test_noDefaultSdkShowsOnlyTheIntegrationCard() {
        Quil.Sdk.useSdks(testCase.sdkRows)
        Quil.SamplesPack.addPack("sdk_a", "vehicles", { available: true })
        Quil.SamplesPack.addPack("sdk_b", "terrain", { projectId: "p1" })
        const grid = makeGrid()
        compare(findNamed(grid, "SamplesPackGridView.Packs").count, 0)
        const integration = card(grid, "thirdParty")
        verify(integration.visible)
        compare(findNamed(integration, "SamplesPackTitle").text, "3RD PARTY")
        // Without integration samples it stays disabled, its picture without colour.
        verify(!integration.enabled)
        verify(!findNamed(integration, "SamplesPackImage").visible)
        const grey = findNamed(integration, "SamplesPackImage.Disabled")
        verify(grey.visible)
        compare(grey.opacity, 0.7)
        compare(grey.desaturation, 1)
        mouseClick(integration)
        compare(thirdParty.count, 0)
    }

    function test_integrationCardFollowsItsSamples() {
        if (testCase.thirdPartySdk.length === 0)
            testCase.thirdPartySdk = SampleTest.addSdk("grid", true)
        verify(testCase.thirdPartySdk.length > 0)
        const grid = makeGrid()
        const integration = card(grid, "thirdParty")
        verify(!integration.enabled)
        SampleTest.select(testCase.thirdPartySdk)
        tryVerify(function() { return integration.enabled })
        verify(findNamed(integration, "SamplesPackImage").visible)
        verify(!findNamed(integration, "SamplesPackImage.Disabled").visible)
        mouseClick(integration)
        compare(thirdParty.count, 1)
        compare(activated.count, 0)
    }

    // Only the default SDK's packs that are installed or on offer, by name, without gaps for
    // the hidden ones.
    function test_cardsOfTheDefaultSdk() {
        Quil.Sdk.useSdks(testCase.sdkRows, 0)
        Quil.SamplesPack.addPack("sdk_a", "gamma", { available: true })
        Quil.SamplesPack.addPack("sdk_a", "beta")
        Quil.SamplesPack.addPack("sdk_a", "alpha", { projectId: "p1" })
        Quil.SamplesPack.addPack("sdk_a", "Zeta", { available: true })
        Quil.SamplesPack.addPack("sdk_b", "delta", { available: true })
        Quil.SamplesPack.addPack("sdk_a1", "epsilon", { available: true })
        const grid = makeGrid()
        compare(shownPacks(grid), ["Zeta", "alpha", "gamma"])
        verify(!card(grid, "beta").visible)
        compare(card(grid, "delta"), null)
        compare(card(grid, "epsilon"), null)
        // One cell after another: the hidden beta takes no place.
        const zeta = card(grid, "Zeta"), alpha = card(grid, "alpha"), gamma = card(grid, "gamma")
        compare(alpha.x - zeta.x, 240)
        compare(gamma.x - alpha.x, 240)
        // Three columns at this width: the integration card opens the second row.
        compare(card(grid, "thirdParty").x, 0)
        compare(card(grid, "thirdParty").y, 336 + 32)
        compare(zeta.width, 208)
        compare(zeta.height, 336)

        // A later offer of beta shows it in its place.
        Quil.SamplesPack.setAvailableForDownload(
                    String(Quil.SamplesPack.getResourceId(
                               Quil.SamplesPack.lookupSamplesPackInternalId("sdk_a", "beta"))))
        tryCompare(card(grid, "beta"), "visible", true)
        compare(shownPacks(grid), ["Zeta", "alpha", "beta", "gamma"])

        // Another default SDK filters again.
        Quil.Sdk.useSdks(testCase.sdkRows, 1)
        tryCompare(findNamed(grid, "SamplesPackGridView.Packs"), "count", 1)
        compare(shownPacks(grid), ["delta"])
    }

    function test_activationNamesThePack() {
        Quil.Sdk.useSdks(testCase.sdkRows, 0)
        const internalId = Quil.SamplesPack.addPack("sdk_a", "vehicles", { available: true })
        const grid = makeGrid()
        mouseClick(card(grid, "vehicles"))
        compare(activated.count, 1)
        compare(activated.signalArguments[0][0], internalId)
        compare(thirdParty.count, 0)
    }

    function test_columns_data() {
        return [
            { tag: "minimum window", width: 882, columns: 3 },
            { tag: "wider", width: 1248, columns: 4 },
            { tag: "narrow", width: 400, columns: 1 },
        ]
    }

    // Cells of 240: as many whole columns as the margins leave room for.
    function test_columns(data) {
        Quil.Sdk.useSdks(testCase.sdkRows, 0)
        for (let i = 0; i < 6; ++i)
            Quil.SamplesPack.addPack("sdk_a", "pack" + i, { available: true })
        const grid = makeGrid()
        grid.width = data.width
        const positioner = findNamed(grid, "SamplesPackGridView.Grid")
        tryCompare(positioner, "columns", data.columns)
        compare(positioner.spacing, 32)
        compare(card(grid, "pack0").y, 0)
        compare(card(grid, "pack" + data.columns).y, 336 + 32)
        compare(card(grid, "pack" + data.columns).x, 0)
    }

    // Descriptions come from metadata: only sanitised markup; titles are plain text.
    function test_markupInAPackDescription() {
        Quil.Sdk.useSdks(testCase.sdkRows, 0)
        const desc = "Drives <b>cars</b> over hills.<script>alert(1)</script>"
                + "<img src=\"file:///etc/passwd\">"
        Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, title: "<i>Vehicles</i>", desc: desc
        })
        const grid = makeGrid()
        const vehicles = card(grid, "vehicles")
        const text = findNamed(vehicles, "SamplesPackDesc")
        compare(text.text, WindowTest.sanitizeRichText(desc))
        verify(text.text.indexOf("<b>cars</b>") >= 0)
        // Other tags show as text: nothing runs, nothing is loaded.
        verify(text.text.indexOf("<script") < 0)
        verify(text.text.indexOf("<img") < 0)
        compare(text.textFormat, Text.StyledText)
        const title = findNamed(vehicles, "SamplesPackTitle")
        compare(title.textFormat, Text.PlainText)
        compare(title.text, "<i>Vehicles</i>")
    }

    // The withdrawn SDK's notice names both SDKs, escaped into its own markup.
    function test_revokedNoticeEscapesTheTitles() {
        Quil.Sdk.useSdks([{ id: "sdk_a", name: "Corvane 2 <Brenna>", version: "2.20.0",
                            editionId: "brenna-bin" }], 0)
        const grid = makeGrid()
        const notice = findNamed(grid, "RevokedSdkNotice")
        verify(!notice.visible)
        Quil.Sdk.revokedReplacement = WindowTest.sdkRecord({
            id: "sdk_r", name: "Corvane 2 B&B", version: "2.21.0", editionId: "brenna-bin"
        })
        tryVerify(function() { return notice.visible })
        compare(findNamed(notice, "RevokedSdkNotice.Message").text,
                "Samples are no longer available for this SDK version (<b>Corvane 2 &lt;Brenna&gt; 2.20.0</b>). Upgrade to <b>Corvane 2 B&amp;B 2.21.0</b>, or choose another SDK.")
    }
}
