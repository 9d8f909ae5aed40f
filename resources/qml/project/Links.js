.pragma library

// Documentation addresses the project dialogs point to; kept in one place so that a build for
// another site changes them here.
var aiDocsUrl = "https://developer.example.com/docs/projects/ai-toolkit/"
var migrationPatchesUrl = "https://developer.example.com/docs/projects/migration/#patches"
