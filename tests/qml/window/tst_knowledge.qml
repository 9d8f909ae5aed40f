import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml/know" as Know

// The knowledge page: its five cards, and the offline documentation card following the
// presenter.
WindowTestCase {
    id: testCase
    name: "KnowledgePage"
    width: 1200
    height: 900

    Component {
        id: knowledgeComponent
        Know.KnowledgeView {
            width: 882
            height: 720
        }
    }

    Component {
        id: docCardComponent
        Know.DocDelegate {}
    }

    function init() {
        Quil.Doc.reset()
        WindowTest.reset()
    }

    function cleanup() {
        Quil.Doc.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function button(card, name) {
        return findNamed(card, "KnowledgeView." + name + "Button")
    }

    function test_fiveCards() {
        const view = createTemporaryObject(knowledgeComponent, testCase)
        compare(view.count, 5)
        const names = ["OnlineDocs", "OfflineDocs", "Forum", "DiscordServer", "PrivateSupport"]
        for (let i = 0; i < names.length; ++i)
            tryVerify(function() { return findNamed(view, "KnowledgeView." + names[i]) !== null },
                      5000, names[i])
        compare(view.model[0].text.split("\n").length, 3)
        compare(view.model[1].link, "")
        verify(view.model[2].link.indexOf("https://") === 0)
    }

    // Versions highest first; the lowest is chosen whenever the list changes.
    function test_comboPicksLowest() {
        Quil.Doc.add("2.15")
        Quil.Doc.add("2.18")
        const card = createTemporaryObject(docCardComponent, testCase)
        const combo = findNamed(card, "KnowledgeView.VersionComboBox")
        compare(combo.count, 2)
        compare(combo.textAt(0), "2.18")
        compare(combo.textAt(1), "2.15")
        compare(combo.currentIndex, 1)
        compare(card.docId, "doc2.15")
        Quil.Doc.add("2.10")
        tryCompare(card, "docId", "doc2.10")
        compare(combo.currentIndex, 2)
        Quil.Doc.reset()
        tryCompare(card, "docId", "")
        verify(card.isBlocked)
        verify(!card.isInstalled)
    }

    function test_states_data() {
        return [
            { tag: "nothing to choose", versions: [], steps: [], install: [true, false],
              uninstall: [false, false], open: false },
            { tag: "not installed", versions: ["2.14.0"], steps: [], install: [true, true],
              uninstall: [false, true], open: false },
            { tag: "downloading", versions: ["2.14.0"], steps: [["blocked", "doc2.14.0"]],
              install: [true, false], uninstall: [false, false], open: false },
            { tag: "installed", versions: ["2.14.0"],
              steps: [["blocked", "doc2.14.0"], ["installed", "doc2.14.0"],
                      ["unblocked", "doc2.14.0"]],
              install: [false, true], uninstall: [true, true], open: true },
            // Any id's signal reads the flags of the chosen one again.
            { tag: "other id", versions: ["2.14.0", "2.20.0"],
              steps: [["blocked", "doc2.20.0"], ["installed", "doc2.20.0"]],
              install: [true, true], uninstall: [false, true], open: false },
        ]
    }

    function test_states(data) {
        for (let i = 0; i < data.versions.length; ++i)
            Quil.Doc.add(data.versions[i])
        const card = createTemporaryObject(docCardComponent, testCase)
        for (let i = 0; i < data.steps.length; ++i) {
            const step = data.steps[i]
            if (step[0] === "blocked" || step[0] === "unblocked")
                Quil.Doc.setBlocked(step[1], step[0] === "blocked")
            else
                Quil.Doc.setInstalled(step[1], step[0] === "installed")
        }
        compare([testCase.button(card, "Install").visible,
                 testCase.button(card, "Install").enabled], data.install)
        compare([testCase.button(card, "Uninstall").visible,
                 testCase.button(card, "Uninstall").enabled], data.uninstall)
        verify(testCase.button(card, "Open").visible)
        compare(testCase.button(card, "Open").enabled, data.open)
        compare(String(testCase.button(card, "Uninstall").icon.source),
                "qrc:/icons/uninstall-icon.svg")
    }

    function test_buttonsCallPresenter() {
        Quil.Doc.add("2.14.0")
        const card = createTemporaryObject(docCardComponent, testCase)
        mouseClick(testCase.button(card, "Install"))
        Quil.Doc.setInstalled("doc2.14.0", true)
        mouseClick(testCase.button(card, "Open"))
        mouseClick(testCase.button(card, "Uninstall"))
        compare(Quil.Doc.calls, ["install doc2.14.0", "open doc2.14.0", "uninstall doc2.14.0"])
    }
}
