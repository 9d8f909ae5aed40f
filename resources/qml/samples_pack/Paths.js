.pragma library
.import com.corvane.quillane 1.0 as Quil

// The installation folder the samples-pack dialogs start with, and the check of the one chosen.

// The folder of the last install, else the project presenter's default project folder.
function defaultInstallationPath() {
    const stored = String(Quil.SamplesPack.loadDefaultInstallationPath() || "")
    if (stored.length > 0)
        return stored
    return typeof Quil.Project.defaultProjectPath === "function"
            ? String(Quil.Project.defaultProjectPath() || "") : ""
}

// The selector's text trimmed; a blank one marks the selector and gives an empty text.
function checkedPath(selector) {
    const path = selector.text.trim()
    if (path.length === 0) {
        // Set again even when it was already set: the mark must show on every try.
        selector.highlightAsError = false
        selector.highlightAsError = true
    }
    return path
}
