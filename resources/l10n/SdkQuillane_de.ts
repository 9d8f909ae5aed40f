<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddOnsStoreView</name>
    <message>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>Seit 2.17 werden Ressourcen &lt;b&gt;direkt aus dem Add-On Store heruntergeladen.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>Heruntergeladene Ressourcenpakete können Sie direkt im Editor öffnen und entpacken.</translation>
    </message>
    <message>
        <source>GO TO ADD-ON STORE</source>
        <translation>ZUM ADD-ON STORE</translation>
    </message>
</context>
<context>
    <name>AddSdkPopup</name>
    <message>
        <source>Add SDK</source>
        <translation>SDK hinzufügen</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>Installation settings</source>
        <translation>Installationseinstellungen</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Installationsordner auswählen</translation>
    </message>
    <message>
        <source>SDK installation path</source>
        <translation>SDK-Installationspfad</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Installationspfad der Beispiele</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Downloadgröße:</translation>
    </message>
    <message>
        <source>Installed Size:</source>
        <translation>Installierte Größe:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alternatively&lt;/b&gt;, you can &lt;a href=&apos; &apos;&gt;add the already installed&lt;/a&gt; Corvane SDK from your local drive.</source>
        <translation>&lt;b&gt;Alternativ&lt;/b&gt; können Sie &lt;a href=&apos; &apos;&gt;ein bereits installiertes&lt;/a&gt; Corvane SDK von Ihrem lokalen Laufwerk hinzufügen.</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <source>Add-Ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>Ziehen Sie ein verfügbares Add-on in die rechte Liste, um es hinzuzufügen.</translation>
    </message>
    <message>
        <source>Manage installed add-ons</source>
        <translation>Installierte Add-ons verwalten</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Read more in the documentation</source>
        <translation>Mehr dazu in der Dokumentation</translation>
    </message>
    <message>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>Der Editor gehört zum SDK und wird nicht aus Ihrem Projekt erstellt.</translation>
    </message>
    <message>
        <source>Please provide a project name</source>
        <translation>Bitte geben Sie einen Projektnamen an</translation>
    </message>
    <message>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>Der Projektname „%1“ ist reserviert.</translation>
    </message>
    <message>
        <source>Project name is allowed to contain only spaces, letters, numbers and the underscore-symbols. The name can&apos;t start with a digit!</source>
        <translation>Der Projektname darf nur Leerzeichen, Buchstaben, Ziffern und Unterstriche enthalten. Er darf nicht mit einer Ziffer beginnen!</translation>
    </message>
    <message>
        <source>Please provide project location path</source>
        <translation>Bitte geben Sie den Speicherort des Projekts an</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>Der Speicherort des Projekts ist ungültig</translation>
    </message>
    <message>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Anwendung nicht gefunden: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project and try again.</source>
        <translation>Erstellen Sie das Projekt und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Um die gestartete Anwendung zu ändern, verwenden Sie den Dialog &lt;b&gt;Ausführungsoptionen anpassen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Editor fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>Führen Sie &lt;b&gt;Konfigurieren&lt;/b&gt; für das Projekt aus, um ihn erneut zu kopieren.</translation>
    </message>
    <message>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Debug-Editor fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Release-Editor fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Führen Sie &lt;b&gt;Konfigurieren&lt;/b&gt; für das Projekt aus, um ihn erneut zu kopieren. Um stattdessen den Release-Editor zu öffnen, schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Optionen des Corvane-Editors anpassen&lt;/b&gt; aus.</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Führen Sie &lt;b&gt;Konfigurieren&lt;/b&gt; für das Projekt aus, um ihn erneut zu kopieren. Um stattdessen den Debug-Editor zu starten, schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Optionen des Corvane-Editors anpassen&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Debug-Build fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Release-Build fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>Erstellen Sie das Projekt in Debug, oder schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Ausführungsoptionen anpassen&lt;/b&gt; aus, um den Release-Build auszuführen.</translation>
    </message>
    <message>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>Erstellen Sie das Projekt in Release, oder schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Ausführungsoptionen anpassen&lt;/b&gt; ein, um den Debug-Build auszuführen.</translation>
    </message>
    <message>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Die in den Ausführungsoptionen festgelegte Anwendung wurde nicht gefunden: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>Prüfen Sie den Namen im Feld &lt;b&gt;Programmdatei&lt;/b&gt;, oder setzen Sie &lt;b&gt;Anwendung&lt;/b&gt; auf &lt;b&gt;Standard&lt;/b&gt; zurück.</translation>
    </message>
    <message>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Beide Optionen finden Sie im Dialog &lt;b&gt;Ausführungsoptionen anpassen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>Der Befehl &lt;b&gt;dotnet&lt;/b&gt; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>C#-Projekte werden über .NET gestartet. Installieren Sie es, prüfen Sie, ob &lt;b&gt;dotnet&lt;/b&gt; im PATH liegt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Die Datei ist vorhanden, wurde aber nicht gestartet: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Das System meldet: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>Prüfen Sie die Zugriffsrechte der Datei und stellen Sie sicher, dass sie nicht von einem anderen Programm gesperrt oder von Antivirensoftware blockiert wird.</translation>
    </message>
    <message>
        <source>The application could not be started.</source>
        <translation>Die Anwendung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Project name is too long: it can have at most %1 characters.</source>
        <translation>Der Projektname ist zu lang: Er darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Project name can&apos;t start with a hyphen or a space.</source>
        <translation>Der Projektname darf nicht mit einem Bindestrich oder einem Leerzeichen beginnen.</translation>
    </message>
    <message>
        <source>Project name can&apos;t end with a space.</source>
        <translation>Der Projektname darf nicht mit einem Leerzeichen enden.</translation>
    </message>
</context>
<context>
    <name>App::AddonPresenter</name>
    <message>
        <source>Addon install error</source>
        <translation>Fehler bei der Add-on-Installation</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <source>Asset install error</source>
        <translation>Fehler bei der Asset-Installation</translation>
    </message>
    <message>
        <source>Sdk warning</source>
        <translation>SDK-Warnung</translation>
    </message>
    <message>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>Legen Sie SDK 2.15.1 oder neuer als Standard-SDK fest, um dieses Asset anzuzeigen.</translation>
    </message>
    <message>
        <source>This asset is not supported by the default SDK.</source>
        <translation>Dieses Asset wird vom Standard-SDK nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <source>Demo install error</source>
        <translation>Fehler bei der Installation der Demo</translation>
    </message>
</context>
<context>
    <name>App::DocPresenter</name>
    <message>
        <source>Documentation install error</source>
        <translation>Fehler bei der Installation der Dokumentation</translation>
    </message>
</context>
<context>
    <name>App::Private::Pipeline</name>
    <message>
        <source>The download of %1 was stopped.</source>
        <translation>Der Download von %1 wurde angehalten.</translation>
    </message>
    <message>
        <source>%1 could not be installed.</source>
        <translation>%1 konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The package could not be queued for installation.</source>
        <translation>Das Paket konnte nicht zur Installation eingereiht werden.</translation>
    </message>
    <message>
        <source>The SDK is not in the service&apos;s catalogue.</source>
        <translation>Das SDK ist nicht im Katalog des Dienstes.</translation>
    </message>
    <message>
        <source>The installed SDK could not be registered.</source>
        <translation>Das installierte SDK konnte nicht registriert werden.</translation>
    </message>
    <message>
        <source>The template is not in the service&apos;s catalogue.</source>
        <translation>Die Vorlage ist nicht im Katalog des Dienstes.</translation>
    </message>
    <message>
        <source>The installed template could not be registered.</source>
        <translation>Die installierte Vorlage konnte nicht registriert werden.</translation>
    </message>
</context>
<context>
    <name>App::ProjectPresenter</name>
    <message>
        <source>Content Migration Log</source>
        <translation>Protokoll der Inhaltsmigration</translation>
    </message>
    <message>
        <source>Source Migration Log</source>
        <translation>Protokoll der Quellcodemigration</translation>
    </message>
    <message>
        <source>Template Migration Log</source>
        <translation>Protokoll der Vorlagenmigration</translation>
    </message>
    <message>
        <source>Project Operation Failed</source>
        <translation>Projektvorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed.</source>
        <translation>Der Vorgang für das Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The backup of project &lt;b&gt;%1&lt;/b&gt; into %2 failed. The project was not changed.</source>
        <translation>Die Sicherung des Projekts &lt;b&gt;%1&lt;/b&gt; nach %2 ist fehlgeschlagen. Das Projekt wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Project Creation Cancelled</source>
        <translation>Projekterstellung abgebrochen</translation>
    </message>
    <message>
        <source>The folder %1 already held files before the project was created, so it was kept. Remove what you do not need by hand.</source>
        <translation>Der Ordner %1 enthielt bereits vor dem Erstellen des Projekts Dateien und wurde daher behalten. Entfernen Sie nicht benötigte Dateien von Hand.</translation>
    </message>
    <message>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>Upgrade auf Cross-OS nicht möglich</translation>
    </message>
    <message>
        <source>No Corvane SDK %1 is available for this OS.</source>
        <translation>Für dieses Betriebssystem ist kein Corvane SDK %1 verfügbar.</translation>
    </message>
    <message>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>Cross-OS-Unterstützung kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>Das SDK, mit dem dieses Projekt erstellt wurde, ist nicht installiert: %1.</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Das Projekt konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>You already have project %1 in this location</source>
        <translation>Sie haben bereits das Projekt %1 an diesem Ort</translation>
    </message>
    <message>
        <source>Target project location is unavailable.</source>
        <translation>Der Zielort des Projekts ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>Ein Plugin mit dem angegebenen Namen und Anbieter existiert bereits.</translation>
    </message>
    <message>
        <source>C++ Files</source>
        <translation>C++-Dateien</translation>
    </message>
    <message>
        <source>VS Code Files</source>
        <translation>VS Code-Dateien</translation>
    </message>
    <message>
        <source>.csproj Files</source>
        <translation>.csproj-Dateien</translation>
    </message>
    <message>
        <source>invalid format, try updating SDK Quillane</source>
        <translation>ungültiges Format, versuchen Sie, SDK Quillane zu aktualisieren</translation>
    </message>
    <message>
        <source>this project is already added</source>
        <translation>dieses Projekt wurde bereits hinzugefügt</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>Fehlercode %1</translation>
    </message>
    <message>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot Open Editor</source>
        <translation>Editor kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot Run Project</source>
        <translation>Projekt kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Project Import Failed</source>
        <translation>Projektimport fehlgeschlagen</translation>
    </message>
    <message>
        <source>Target project location is unavailable: %1 is a file, not a folder.</source>
        <translation>Der Zielort des Projekts ist nicht verfügbar: %1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Target project location is unavailable: you can&apos;t create folders in %1.</source>
        <translation>Der Zielort des Projekts ist nicht verfügbar: Sie können in %1 keine Ordner anlegen.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: its project file could not be written (%2). What was made so far is in %3.</source>
        <translation>Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht erstellt werden: Die Projektdatei konnte nicht geschrieben werden (%2). Was bisher erstellt wurde, liegt in %3.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: its project file could not be written (%2). The project file was left as it was.</source>
        <translation>Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht konfiguriert werden: Die Projektdatei konnte nicht geschrieben werden (%2). Die Projektdatei blieb unverändert.</translation>
    </message>
    <message>
        <source>Failed to rename project: the disk is full</source>
        <translation>Projekt konnte nicht umbenannt werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>a write error</source>
        <translation>ein Schreibfehler</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed: %2</source>
        <translation>Der Vorgang für das Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2</source>
        <translation>Das Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>The folder holds no project file (*.project). Choose the folder of a project or its project file.</source>
        <translation>Der Ordner enthält keine Projektdatei (*.project). Wählen Sie den Ordner eines Projekts oder dessen Projektdatei.</translation>
    </message>
    <message>
        <source>The folder holds more than one project file: choose one of them.</source>
        <translation>Der Ordner enthält mehr als eine Projektdatei: Wählen Sie eine davon.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2 of its steps failed. The first ones:</source>
        <translation>Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht erstellt werden: %2 seiner Schritte sind fehlgeschlagen. Die ersten:</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: %2 of its steps failed, so it may be only partly configured. The first ones:</source>
        <translation>Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht konfiguriert werden: %2 seiner Schritte sind fehlgeschlagen, es ist daher womöglich nur teilweise konfiguriert. Die ersten:</translation>
    </message>
    <message>
        <source>Every failed step is in the log file %1.</source>
        <translation>Jeder fehlgeschlagene Schritt steht in der Protokolldatei %1.</translation>
    </message>
    <message>
        <source>The half-made project folder %1 was removed.</source>
        <translation>Der halb erstellte Projektordner %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>What was made so far is in %1.</source>
        <translation>Was bisher erstellt wurde, liegt in %1.</translation>
    </message>
    <message>
        <source>The backup of the project as it was is in %1.</source>
        <translation>Die Sicherung des Projekts im vorherigen Zustand liegt in %1.</translation>
    </message>
</context>
<context>
    <name>App::QuillanePresenter</name>
    <message>
        <source>NEW SDK QUILLANE</source>
        <translation>NEUES SDK QUILLANE</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Quillane install error</source>
        <translation>Fehler bei der Quillane-Installation</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <source>Samples Installation Error</source>
        <translation>Fehler bei der Installation der Beispiele</translation>
    </message>
    <message>
        <source>Installing Samples</source>
        <translation>Beispiele werden installiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>Die Beispiele konnten nicht deinstalliert werden.</translation>
    </message>
    <message>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>Ein Paket mit derselben ID oder demselben Dateipfad ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Die Manifestdatei wurde nicht gefunden oder ist nicht zugänglich. Stellen Sie sicher, dass die Datei vorhanden ist und Sie die nötigen Berechtigungen für den Zugriff haben.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Ungültiges Dateiformat oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>Der Beispielordner ist ungültig. Dieses Beispielpaket ist für ein anderes Betriebssystem bestimmt.</translation>
    </message>
    <message>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>Beim Herunterladen der Beispiele vom entfernten Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>At least %1 of free space is required.</source>
        <translation>Es werden mindestens %1 freier Speicherplatz benötigt.</translation>
    </message>
    <message>
        <source>Insufficient hard disk space.</source>
        <translation>Nicht genügend Festplattenspeicher.</translation>
    </message>
    <message>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>Der Zielordner für die Installation ist nicht verfügbar. Stellen Sie sicher, dass der Ordner vorhanden ist und Sie ausreichende Zugriffsrechte haben.</translation>
    </message>
    <message>
        <source>Samples are already installed.</source>
        <translation>Die Beispiele sind bereits installiert.</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>Dieses SDK wurde bereits hinzugefügt.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>Der SDK-Ordner ist ungültig.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>Dieses SDK ist für ein anderes Betriebssystem bestimmt.</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>Das SDK wird derzeit von einem oder mehreren Projekten verwendet und kann nicht aktualisiert oder deinstalliert werden.</translation>
    </message>
    <message>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>Das SDK wird gerade installiert, aktualisiert oder deinstalliert. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>SDK install error</source>
        <translation>Fehler bei der SDK-Installation</translation>
    </message>
    <message>
        <source>Import SDK</source>
        <translation>SDK importieren</translation>
    </message>
    <message>
        <source>Install SDK</source>
        <translation>SDK installieren</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <source>Session expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>Die Sitzung ist abgelaufen oder Ihr Konto wurde für eine Anmeldung an einem anderen Computer verwendet.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Abmelden ist nicht möglich, solange der aktuelle Vorgang läuft.</translation>
    </message>
    <message>
        <source>Login could not be found.</source>
        <translation>Der Benutzername wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and &lt;a href=&apos;%1&apos;&gt;email is verified&lt;/a&gt;.</source>
        <translation>&lt;b&gt;UNGÜLTIGE ANMELDEDATEN&lt;/b&gt;&lt;br/&gt;Prüfen Sie, ob Benutzername und Passwort stimmen und &lt;a href=&apos;%1&apos;&gt;die E-Mail-Adresse bestätigt ist&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The account is blocked.</source>
        <translation>Das Konto ist gesperrt.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Das Konto ist deaktiviert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;E-MAIL-ADRESSE WIRD BEREITS VERWENDET&lt;/b&gt;&lt;br/&gt;Verwenden Sie eine andere E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;CODE IST FALSCH&lt;/b&gt;&lt;br/&gt; Kopieren Sie den Code aus der erhaltenen E-Mail und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Login already in use.</source>
        <translation>Der Benutzername wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Unknown REST error occured (%1).</source>
        <translation>Unbekannter REST-Fehler (%1).</translation>
    </message>
    <message>
        <source>The network is unavailable.</source>
        <translation>Das Netzwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>An internal error occured (%1).</source>
        <translation>Ein interner Fehler ist aufgetreten (%1).</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <source>template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Vorlage importieren</translation>
    </message>
</context>
<context>
    <name>App::ToolsPresenter</name>
    <message>
        <source>Tool install error</source>
        <translation>Fehler bei der Werkzeug-Installation</translation>
    </message>
    <message>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 ist bereits installiert. Deinstallieren Sie es, um eine andere Version herunterzuladen.</translation>
    </message>
    <message>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>Eine andere Version von %1 wird bereits heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>AppApi</name>
    <message>
        <source>CorvaneScript only</source>
        <translation>Nur CorvaneScript</translation>
    </message>
    <message>
        <source>C++ (Visual Studio 2015+)</source>
        <translation>C++ (Visual Studio 2015+)</translation>
    </message>
    <message>
        <source>C++ (Visual Studio 2013 / 2015)</source>
        <translation>C++ (Visual Studio 2013 / 2015)</translation>
    </message>
    <message>
        <source>C++ SDL2</source>
        <translation>C++ SDL2</translation>
    </message>
    <message>
        <source>C++ (GNU Make)</source>
        <translation>C++ (GNU Make)</translation>
    </message>
    <message>
        <source>C++ (Qt-based)</source>
        <translation>C++ (Qt-basiert)</translation>
    </message>
    <message>
        <source>C++ (CMake)</source>
        <translation>C++ (CMake)</translation>
    </message>
    <message>
        <source>C++ (CMake + Qt)</source>
        <translation>C++ (CMake + Qt)</translation>
    </message>
    <message>
        <source>C# (.NET)</source>
        <translation>C# (.NET)</translation>
    </message>
    <message>
        <source>C# (.NET Framework)</source>
        <translation>C# (.NET Framework)</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>IG</source>
        <translation>IG</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>IG + VR</source>
        <translation>IG + VR</translation>
    </message>
</context>
<context>
    <name>AssetDialog</name>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Drag available asset to the right list to add it.</source>
        <translation>Ziehen Sie ein verfügbares Asset in die rechte Liste, um es hinzuzufügen.</translation>
    </message>
    <message>
        <source>Manage installed assets</source>
        <translation>Installierte Assets verwalten</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <source>ASSET STORE</source>
        <translation>ASSET STORE</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>BundleItem</name>
    <message>
        <source>Installing</source>
        <translation>Wird installiert</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Wird deinstalliert</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Wird entfernt</translation>
    </message>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Mindestens %1 freier Speicherplatz erforderlich.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Nicht genügend Speicherplatz.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A download&apos;s progress: bytes received of the archive&apos;s bytes.</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>CannotQuitMessage</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do Not Close</source>
        <translation>Nicht schließen</translation>
    </message>
    <message>
        <source>Cannot close the application while the current operation is in progress. </source>
        <translation>Die Anwendung kann nicht geschlossen werden, solange der aktuelle Vorgang läuft. </translation>
    </message>
    <message>
        <source>SDK Quillane will close once the operation is complete.</source>
        <translation>SDK Quillane wird geschlossen, sobald der Vorgang abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>CdnComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Download-Server</translation>
    </message>
    <message>
        <source>Sync in progress, please wait</source>
        <translation>Synchronisierung läuft, bitte warten</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <source>Configure Project</source>
        <translation>Projekt konfigurieren</translation>
    </message>
    <message>
        <source>CONFIGURE PROJECT</source>
        <translation>PROJEKT KONFIGURIEREN</translation>
    </message>
    <message>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>Das Projekt wird auf die gewählte SDK-Version aktualisiert</translation>
    </message>
</context>
<context>
    <name>ConnectionLostIcon</name>
    <message>
        <source>The remote host cannot be reached. Please make sure 
that &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; is accessible.</source>
        <translation>Der entfernte Server ist nicht erreichbar. Bitte stellen Sie sicher, 
dass &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; erreichbar ist.</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Neues Projekt erstellen</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Neues Projekt erstellen</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
    <message>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, </source>
        <translation>Ab SDK-Version 2.21 lassen sich Projekte nur aus einer Vorlage erstellen. Um eine auszuwählen, </translation>
    </message>
    <message>
        <source>go to the Templates tab</source>
        <translation>wechseln Sie zum Tab „Vorlagen“</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <source>FOREIGN OS</source>
        <translation>FREMDES BS</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>UPDATE NÖTIG</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>OS-ÜBERGREIFEND</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <source>Keep Cross-OS Support?</source>
        <translation>Betriebssystemübergreifende Unterstützung behalten?</translation>
    </message>
    <message>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>Dieses Projekt unterstützt mehrere Betriebssysteme. Beim Neukonfigurieren werden die Dateien für das aktuelle Betriebssystem aktualisiert. Möchten Sie die betriebssystemübergreifende Unterstützung behalten?&lt;p&gt;&lt;b&gt;Behalten&lt;/b&gt;: Aktualisiert die Dateien für das aktuelle Betriebssystem und markiert die Dateien für das andere Betriebssystem als aktualisierungsbedürftig.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Entfernen&lt;/b&gt;: Entfernt die Dateien für das andere Betriebssystem und wandelt das Projekt in eine Konfiguration für ein Betriebssystem um.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>DROP CROSS-OS</source>
        <translation>MEHR-OS ENTFERNEN</translation>
    </message>
    <message>
        <source>KEEP CROSS-OS</source>
        <translation>MEHR-OS BEHALTEN</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <source>Cross-OS Upgrade Required</source>
        <translation>OS-übergreifendes Upgrade erforderlich</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>Dieses OS-übergreifende Projekt benötigt ein Upgrade für das aktuelle Betriebssystem.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
</context>
<context>
    <name>DemoDelegate</name>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Copy as Project</source>
        <translation>Als Projekt kopieren</translation>
    </message>
</context>
<context>
    <name>DemoView</name>
    <message>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Für diese SDK-Version (&lt;b&gt;%1&lt;/b&gt;) sind keine Demos mehr verfügbar. Aktualisieren Sie auf &lt;b&gt;%2&lt;/b&gt; oder wählen Sie ein anderes SDK.</translation>
    </message>
</context>
<context>
    <name>DocDelegate</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Zum Umbenennen doppelklicken</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <source>NO DEMOS</source>
        <translation>KEINE DEMOS</translation>
    </message>
    <message>
        <source>You do not have any demos installed yet.</source>
        <translation>Sie haben noch keine Demos installiert.</translation>
    </message>
    <message>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>Für das Standard-SDK sind keine Demos verfügbar. Wählen Sie eine andere SDK-Version.</translation>
    </message>
    <message>
        <source>NO PROJECTS</source>
        <translation>KEINE PROJEKTE</translation>
    </message>
    <message>
        <source>You do not have projects yet.</source>
        <translation>Sie haben noch keine Projekte.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>Um loszulegen, können Sie:</translation>
    </message>
    <message>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ Ein neues Projekt erstellen (dazu muss ein SDK installiert sein).</translation>
    </message>
    <message>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ Ein vorhandenes Projekt von Ihrem lokalen Laufwerk hinzufügen (danach ist es hier bequem zum Bearbeiten, Upgraden und für andere Aktionen erreichbar).</translation>
    </message>
</context>
<context>
    <name>EmptyDelegate</name>
    <message>
        <source>NO SDKs</source>
        <translation>KEINE SDKs</translation>
    </message>
    <message>
        <source>To start working, &lt;b&gt;you should install Corvane SDK&lt;/b&gt; (Software Development Kit):&lt;br&gt;</source>
        <translation>Um loszulegen, &lt;b&gt;sollten Sie das Corvane SDK installieren&lt;/b&gt; (Software Development Kit):&lt;br&gt;</translation>
    </message>
    <message>
        <source>1. Sign in with your Corvane developer account.&lt;br&gt;</source>
        <translation>1. Melden Sie sich mit Ihrem Corvane-Entwicklerkonto an.&lt;br&gt;</translation>
    </message>
    <message>
        <source>2. Choose the edition and version in the form on the left.&lt;br&gt;</source>
        <translation>2. Wählen Sie Edition und Version im Formular links.&lt;br&gt;</translation>
    </message>
    <message>
        <source>3. Click &apos;Install&apos;&lt;br&gt;&lt;br&gt;</source>
        <translation>3. Klicken Sie auf „Installieren“&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Alternatively, you can add the already installed Corvane SDK from your local drive.&lt;br&gt;&lt;br&gt;</source>
        <translation>Alternativ können Sie ein bereits installiertes Corvane SDK von Ihrem lokalen Laufwerk hinzufügen.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Note: only the SDKs compatible with your operating system are offered for download.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Hinweis: Zum Herunterladen werden nur die SDKs angeboten, die mit Ihrem Betriebssystem kompatibel sind.&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <source>Foreign OS Project</source>
        <translation>Projekt eines anderen Betriebssystems</translation>
    </message>
    <message>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>Dieses Projekt wurde unter &lt;b&gt;%1&lt;/b&gt; erstellt. Möchten Sie es für beide Betriebssysteme upgraden?</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) wird in den &lt;b&gt;Speicher&lt;/b&gt;-Pfad heruntergeladen.</translation>
    </message>
    <message>
        <source>No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>Für dieses Betriebssystem ist kein CORVANE SDK zum Erstellen des Projekts verfügbar. Installieren oder laden Sie zuerst die passende SDK-Version herunter.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
</context>
<context>
    <name>Fs</name>
    <message>
        <source>The source file does not exist.</source>
        <translation>Die Quelldatei existiert nicht.</translation>
    </message>
    <message>
        <source>The destination directory is not exists.</source>
        <translation>Der Zielordner existiert nicht.</translation>
    </message>
    <message>
        <source>The source file could not be opened.</source>
        <translation>Die Quelldatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The destination file could not be opened.</source>
        <translation>Die Zieldatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file (Out of memory, permission denied, etc.).</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten (kein Speicher frei, Zugriff verweigert usw.).</translation>
    </message>
    <message>
        <source>Not enough free disk space.</source>
        <translation>Nicht genügend freier Speicherplatz.</translation>
    </message>
    <message>
        <source>Failed to set file permissions (due to access rights restrictions, the file is unavailable, the access rights format is incorrect, or system errors)</source>
        <translation>Die Dateiberechtigungen konnten nicht gesetzt werden (eingeschränkte Zugriffsrechte, Datei nicht verfügbar, ungültiges Format der Zugriffsrechte oder Systemfehler)</translation>
    </message>
</context>
<context>
    <name>GroupButton</name>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;Unbekannte Genauigkeit&gt;</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>Projekt importieren</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>Der Speicherort des Projekts ist ungültig</translation>
    </message>
    <message>
        <source>Project path</source>
        <translation>Projektpfad</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>Projektdatei auswählen</translation>
    </message>
    <message>
        <source>Project File (*%1)</source>
        <translation>Projektdatei (*%1)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>IMPORT PROJECT</source>
        <translation>PROJEKT IMPORTIEREN</translation>
    </message>
</context>
<context>
    <name>InstallDialog</name>
    <message>
        <source>Create New Samples Project</source>
        <translation>Neues Beispielprojekt erstellen</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Installationsordner auswählen</translation>
    </message>
    <message>
        <source>Samples Installation Path</source>
        <translation>Installationspfad der Beispiele</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
</context>
<context>
    <name>InstallSdkDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>KnowledgeView</name>
    <message>
        <source>ONLINE DOCS</source>
        <translation>ONLINE-DOKUMENTATION</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within CORVANE.

Online version is constantly updated by the team of technical writers.</source>
        <translation>Unsere gründliche und gut gegliederte Dokumentation behandelt alle Aspekte der Entwicklung mit CORVANE.

Die Online-Version wird vom Team der technischen Redakteure laufend aktualisiert.</translation>
    </message>
    <message>
        <source>OFFLINE DOCS</source>
        <translation>OFFLINE-DOKUMENTATION</translation>
    </message>
    <message>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>Die Offline-Version ist eine Momentaufnahme der Online-Dokumentation im CHM-Format (eventuell müssen Sie einen Betrachter installieren).</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>FORUM</translation>
    </message>
    <message>
        <source>There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others.</source>
        <translation>Es gibt eine großartige und freundliche Gemeinschaft von Echtzeit-3D-Profis, die ihr Wissen online teilen. Machen Sie mit und bitten Sie um Hilfe oder teilen Sie Ihre Ideen mit anderen.</translation>
    </message>
    <message>
        <source>DISCORD SERVER</source>
        <translation>DISCORD-SERVER</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what&apos;s important for you.</source>
        <translation>Der schnellste Weg, mit CORVANE-Begeisterten und dem Entwicklungsteam in Kontakt zu treten. Besprechen Sie in Echtzeit, was Ihnen wichtig ist.</translation>
    </message>
    <message>
        <source>PRIVATE SUPPORT</source>
        <translation>PRIVATER SUPPORT</translation>
    </message>
    <message>
        <source>Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA.</source>
        <translation>Ein eigenes Support-Team arbeitet mit den Ingenieuren der Kerntechnologie zusammen, um Ihnen bei jeder Frage zur Nutzung von CORVANE zu helfen. Erhalten Sie schnell professionelle Hilfe! Nutzen Sie diesen sicheren Kanal, wenn Sie etwas besprechen müssen, das unter eine Geheimhaltungsvereinbarung fällt.</translation>
    </message>
</context>
<context>
    <name>LanguageComboBox</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane kann keine Links von späteren Starts empfangen: Der Kanal für die Einzelinstanz konnte nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>Incompatible libraries found. Required Microsoft Visual C++ Redistributable version: %1. Please download and install the latest version here: </source>
        <translation>Inkompatible Bibliotheken gefunden. Erforderliche Version von Microsoft Visual C++ Redistributable: %1. Bitte laden Sie die neueste Version hier herunter und installieren Sie sie: </translation>
    </message>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
    <message>
        <source>Cannot write to the installation directory %1. Reinstall SDK Quillane into a writable location.</source>
        <translation>In das Installationsverzeichnis %1 kann nicht geschrieben werden. Installieren Sie SDK Quillane an einem beschreibbaren Ort neu.</translation>
    </message>
    <message>
        <source>Error occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>Die Verbindung konnte nicht hergestellt werden. Es wird in den Offlinemodus gewechselt.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 could not be installed. %2</source>
        <translation>%1 konnte nicht installiert werden. %2</translation>
    </message>
    <message>
        <source>The service answered a catalogue request with the error %1, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>Der Dienst hat eine Katalogabfrage mit dem Fehler %1 beantwortet, daher sind einige Listen leer. Melden Sie sich ab und wieder an, um sie zu laden, sobald der Dienst wieder funktioniert.</translation>
    </message>
    <message>
        <source>Some catalogues could not be loaded: the connection to the service failed, so some lists are empty. Sign out and in again to load them once the service can be reached.</source>
        <translation>Einige Kataloge konnten nicht geladen werden: Die Verbindung zum Dienst ist fehlgeschlagen, daher sind einige Listen leer. Melden Sie sich ab und wieder an, um sie zu laden, sobald der Dienst erreichbar ist.</translation>
    </message>
    <message>
        <source>Catalogues not loaded</source>
        <translation>Kataloge nicht geladen</translation>
    </message>
    <message>
        <source>SDK Quillane cannot start: it has no list of the developer service&apos;s mirrors to connect to.</source>
        <translation>SDK Quillane kann nicht starten: Es fehlt die Liste der Spiegelserver des Entwicklerdienstes, mit denen es sich verbinden kann.</translation>
    </message>
    <message>
        <source>Start it with --config &lt;file&gt; naming a mirror list, or place quillane.xml beside the program.</source>
        <translation>Starten Sie es mit --config &lt;Datei&gt; und einer Spiegelserverliste, oder legen Sie quillane.xml neben das Programm.</translation>
    </message>
    <message>
        <source>SDK Quillane is already running for this user, but this start cannot reach it (%1). It may run in another session of yours (another login or desktop): use it there, or close it there and start SDK Quillane here again.</source>
        <translation>SDK Quillane läuft bereits für diesen Benutzer, aber dieser Start erreicht es nicht (%1). Es läuft vielleicht in einer anderen Sitzung von Ihnen (einer anderen Anmeldung oder Arbeitsfläche): Verwenden Sie es dort, oder beenden Sie es dort und starten Sie SDK Quillane hier erneut.</translation>
    </message>
    <message>
        <source>The service&apos;s answer to a catalogue request could not be read, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>Die Antwort des Dienstes auf eine Katalogabfrage konnte nicht gelesen werden, daher sind einige Listen leer. Melden Sie sich ab und wieder an, um sie zu laden, sobald der Dienst wieder funktioniert.</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Welcome to SDK Quillane</source>
        <translation>Willkommen bei SDK Quillane</translation>
    </message>
    <message>
        <source>Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.</source>
        <translation>Verwalten Sie alle Ihre CORVANE-Projekte und SDKs und entdecken Sie Demos sowie eine umfangreiche Bibliothek mit Beispielen für Künstler und Programmierer – alles in einer App.</translation>
    </message>
    <message>
        <source>Login or Email</source>
        <translation>Benutzername oder E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>New to CORVANE?</source>
        <translation>Neu bei CORVANE?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Having problems?</source>
        <translation>Probleme?</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Offline arbeiten</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>(build %1)</source>
        <translation>(Build %1)</translation>
    </message>
    <message>
        <source>© Corvane. All rights reserved.</source>
        <translation>© Corvane. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>MainViewHeader</name>
    <message>
        <source>No SDKs. Add</source>
        <translation>Keine SDKs. Hinzufügen</translation>
    </message>
    <message>
        <source>Select SDK folder</source>
        <translation>SDK-Ordner auswählen</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>Die für die Aktualisierung Ihres Projekts benötigte Vorlage ist offline nicht verfügbar. Sie wird während der Aktualisierung automatisch in den &lt;b&gt;Installationspfad für Vorlagen&lt;/b&gt; heruntergeladen. Bitte stellen Sie eine Internetverbindung her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>Die Vorlage %1 (%2) wird benötigt. Sie wird während der Projektaktualisierung automatisch in den &lt;b&gt;Installationspfad für Vorlagen&lt;/b&gt; heruntergeladen.</translation>
    </message>
    <message>
        <source>Backup Path</source>
        <translation>Sicherungspfad</translation>
    </message>
    <message>
        <source>Upgrade Project</source>
        <translation>Projekt aktualisieren</translation>
    </message>
    <message>
        <source>You are going to upgrade the project to &lt;b&gt;%1 (%2)&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>Sie aktualisieren das Projekt auf &lt;b&gt;%1 (%2)&lt;/b&gt;. Dieser Vorgang lässt sich nicht rückgängig machen, und das Projekt kann später nicht herabgestuft werden. Beachten Sie, dass manche Plugins/Add-ons danach nicht mehr verfügbar sein oder fehlerhaft arbeiten könnten.</translation>
    </message>
    <message>
        <source>Make Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Speicherort der Sicherung</translation>
    </message>
    <message>
        <source>Migrate Content</source>
        <translation>Inhalte migrieren</translation>
    </message>
    <message>
        <source>Patch Project Files</source>
        <translation>Projektdateien anpassen</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>UPGRADE PROJECT</source>
        <translation>PROJEKT AKTUALISIEREN</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <source>Project Migration Problems</source>
        <translation>Probleme bei der Projektmigration</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;WARNUNG!&lt;/b&gt; Das Projekt wurde mit Fehlern migriert.&lt;br&gt;Einige Projektdateien wurden möglicherweise nicht aktualisiert.</translation>
    </message>
    <message>
        <source>An upgrade script did not finish successfully.</source>
        <translation>Ein Upgrade-Skript wurde nicht erfolgreich beendet.</translation>
    </message>
    <message>
        <source>ERRORS</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>...and %1 more.</source>
        <translation>...und %1 weitere.</translation>
    </message>
    <message>
        <source>See the migration logs for details:</source>
        <translation>Details finden Sie in den Migrationsprotokollen:</translation>
    </message>
    <message>
        <source>A backup of the original project was saved to %1.</source>
        <translation>Eine Sicherung des ursprünglichen Projekts wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>FEHLERBEHEBUNG</translation>
    </message>
    <message>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>In der Dokumentation erfahren, wie sich Migrationsprobleme beheben lassen</translation>
    </message>
    <message>
        <source>Ask the community on Discord</source>
        <translation>Die Community auf Discord fragen</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>NavigationMenu</name>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>My Projects</source>
        <translation>Meine Projekte</translation>
    </message>
    <message>
        <source>SDKs</source>
        <translation>SDKs</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Add-Ons</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Demos</translation>
    </message>
    <message>
        <source>CorvaneScript</source>
        <translation>CorvaneScript</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>C++ API</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>C# API</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Drittanbieter</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Offline Docs</source>
        <translation>Offline-Dokumentation</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Private Support</source>
        <translation>Persönlicher Support</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <source>Corvane %1 is now available for download! See what&apos;s new in our &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</source>
        <translation>Corvane %1 steht jetzt zum Download bereit! Was neu ist, steht in unserem &lt;a href=&quot;devlog&quot;&gt;Devlog&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <source>hotfix</source>
        <translation>Hotfix</translation>
    </message>
    <message>
        <source>is now available</source>
        <translation>ist jetzt verfügbar</translation>
    </message>
    <message>
        <source>INSTALL NEW VERSION</source>
        <translation>NEUE VERSION INSTALLIEREN</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>WAS IST NEU</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <source>NO ASSETS</source>
        <translation>KEINE RESSOURCEN</translation>
    </message>
    <message>
        <source>You don&apos;t have any assets yet.</source>
        <translation>Sie haben noch keine Ressourcen.</translation>
    </message>
    <message>
        <source>You can get new assets in </source>
        <translation>Neue Ressourcen erhalten Sie im </translation>
    </message>
    <message>
        <source>Asset Store</source>
        <translation>Asset Store</translation>
    </message>
    <message>
        <source>: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>: Klicken Sie auf der Website des Asset Store auf GET, dann steht die gewählte Ressource in diesem Tab zum Herunterladen und Verwenden bereit.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Das Verzeichnis existiert nicht</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>Speicherpfad</translation>
    </message>
    <message>
        <source>Select storage path</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <translation>Willkommensbildschirm anzeigen</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Beim Schließen in den Infobereich</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Qt Path</source>
        <translation>Qt-Pfad</translation>
    </message>
    <message>
        <source>Select Qt folder</source>
        <translation>Qt-Ordner auswählen</translation>
    </message>
    <message>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>STANDARD-VIDEOOPTIONEN</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Video-Debugging</translation>
    </message>
    <message>
        <source>Offscreen</source>
        <translation>Ohne Bildschirmausgabe</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>Stereo 3D</source>
        <translation>Stereo-3D</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ANWENDEN</translation>
    </message>
    <message>
        <source>The desktop has no system tray to close to.</source>
        <translation>Die Arbeitsfläche hat keinen Infobereich, in den geschlossen werden könnte.</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
</context>
<context>
    <name>PackageDetail</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <source>OPEN FOLDER</source>
        <translation>ORDNER ÖFFNEN</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Systemanforderungen</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>STARTEN</translation>
    </message>
    <message>
        <source>COPY AS PROJECT</source>
        <translation>ALS PROJEKT KOPIEREN</translation>
    </message>
</context>
<context>
    <name>PackagePickerDialog</name>
    <message>
        <source>AVAILABLE</source>
        <translation>VERFÜGBAR</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>VERWENDET</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>Pk</name>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Es werden mindestens %1 freier Speicherplatz benötigt.</translation>
    </message>
    <message>
        <source>Target installation folder is unavailable.</source>
        <translation>Der Zielordner der Installation ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The provided package is already queued.</source>
        <translation>Das angegebene Paket ist bereits in der Warteschlange.</translation>
    </message>
    <message>
        <source>A %1 with the same ID or filepath already exists.</source>
        <translation>Ein Element vom Typ %1 mit derselben ID oder demselben Dateipfad ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Die Manifestdatei wurde nicht gefunden oder ist nicht zugänglich. Stellen Sie sicher, dass die Datei existiert und Sie die nötigen Zugriffsrechte haben.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Ungültiges Dateiformat oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Archive extraction stopped: the archive could not be read (%1)</source>
        <translation>Entpacken abgebrochen: Das Archiv konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>no progress</source>
        <translation>kein Fortschritt</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>abgestürzt</translation>
    </message>
    <message>
        <source>This %1 is intended for other Operating System.</source>
        <translation>Dieses Element (%1) ist für ein anderes Betriebssystem bestimmt.</translation>
    </message>
    <message>
        <source>The connection to the service was lost or timed out. The download goes on when the service can be reached again.</source>
        <translation>Die Verbindung zum Dienst wurde unterbrochen oder hat das Zeitlimit überschritten. Der Download wird fortgesetzt, sobald der Dienst wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Der Dienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The archive could not be written to the disk.</source>
        <translation>Das Archiv konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The service answered the download with the error %1.</source>
        <translation>Der Dienst hat den Download mit dem Fehler %1 beantwortet.</translation>
    </message>
    <message>
        <source>The service sent something other than the archive (such as a web page).</source>
        <translation>Der Dienst hat statt des Archivs etwas anderes gesendet (etwa eine Webseite).</translation>
    </message>
    <message>
        <source>The sign-in has expired. Sign in again to go on.</source>
        <translation>Die Anmeldung ist abgelaufen. Melden Sie sich erneut an, um fortzufahren.</translation>
    </message>
    <message>
        <source>The service refused the download (%1).</source>
        <translation>Der Dienst hat den Download abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The service refused the download: %1</source>
        <translation>Der Dienst hat den Download abgelehnt: %1</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged or incomplete and could not be unpacked.</source>
        <translation>Das heruntergeladene Archiv ist beschädigt oder unvollständig und konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>The service could not be reached, or the connection was lost, at each of %1 automatic retries. Install the package again to start over.</source>
        <translation>Der Dienst war bei jedem der %1 automatischen Wiederholungsversuche nicht erreichbar, oder die Verbindung brach ab. Installieren Sie das Paket erneut, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>The downloaded archive has %1 bytes, but the catalogue gives %2 bytes for it. It was removed without being unpacked.</source>
        <translation>Das heruntergeladene Archiv hat %1 Bytes, laut Katalog sind es aber %2 Bytes. Es wurde entfernt, ohne entpackt zu werden.</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Required by %1</source>
        <translation>Benötigt von %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>Pr::StepFailure</name>
    <message>
        <source>Can&apos;t open file (%1)</source>
        <translation>Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>File writing error(%1)</source>
        <translation>Fehler beim Schreiben der Datei (%1)</translation>
    </message>
    <message>
        <source>Folder could not be made (%1)</source>
        <translation>Ordner konnte nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>Path outside the project folder refused: %1</source>
        <translation>Pfad außerhalb des Projektordners abgelehnt: %1</translation>
    </message>
    <message>
        <source>Copying failed: %1 (%2 =&gt; %3)</source>
        <translation>Kopieren fehlgeschlagen: %1 (%2 =&gt; %3)</translation>
    </message>
    <message>
        <source>Source directory isn&apos;t found (%1)</source>
        <translation>Quellordner nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>Destination directory isn&apos;t available (%1)</source>
        <translation>Zielordner nicht verfügbar (%1)</translation>
    </message>
    <message>
        <source>Packer could not be started: %1</source>
        <translation>Packer konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Setting XML attribute failed filepath: %1, attribute: %2, value: %3, description: %4</source>
        <translation>Setzen des XML-Attributs fehlgeschlagen, Datei: %1, Attribut: %2, Wert: %3, Beschreibung: %4</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <source>Select project folder</source>
        <translation>Projektordner auswählen</translation>
    </message>
    <message>
        <source>Cross-OS Project</source>
        <translation>Betriebssystemübergreifendes Projekt</translation>
    </message>
    <message>
        <source>This project is configured for multiple operating systems.</source>
        <translation>Dieses Projekt ist für mehrere Betriebssysteme konfiguriert.</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>MEHR-OS-UNTERSTÜTZUNG ENTFERNEN</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ANWENDUNG</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Komponentensystem</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Kommandozeilen-Generator für Laufzeitdateien</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Kommandozeilen-Build-Werkzeug</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed &amp; Headless-Modus</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>KI-Toolkit</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Editor-Plugin der Vorlage</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Engine-Plugin der Vorlage</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>ProjectDelegate</name>
    <message>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;Wichtige Projektdateien fehlen.&lt;/b&gt;&lt;br&gt;Wählen Sie zum Wiederherstellen die passende SDK-Version im Fenster &lt;b&gt;Projekt konfigurieren&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Make Cross-OS</source>
        <translation>OS-übergreifend machen</translation>
    </message>
    <message>
        <source>Upgrade Cross-OS</source>
        <translation>OS-übergreifend upgraden</translation>
    </message>
    <message>
        <source>Open Editor</source>
        <translation>Editor öffnen</translation>
    </message>
    <message>
        <source>Open Code IDE</source>
        <translation>Code-IDE öffnen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>Das Projekt kann aktualisiert werden. Wir empfehlen vor dem Upgrade eine Sicherung, da ein aktualisiertes Projekt nicht zurückgesetzt werden kann.</translation>
    </message>
    <message>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>Dieses Projekt wurde unter einem anderen Betriebssystem erstellt. Aktivieren Sie die OS-übergreifende Unterstützung, um es hier zu erstellen und auszuführen.</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>Dieses OS-übergreifende Projekt benötigt ein Upgrade für das aktuelle Betriebssystem, bevor es ausgeführt werden kann.</translation>
    </message>
    <message>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>KONFIGURIEREN UND UPGRADEN</translation>
    </message>
    <message>
        <source>MAKE CROSS-OS</source>
        <translation>OS-ÜBERGREIFEND MACHEN</translation>
    </message>
    <message>
        <source>UPGRADE CROSS-OS</source>
        <translation>OS-ÜBERGREIFEND UPGRADEN</translation>
    </message>
    <message>
        <source>FOREIGN OS</source>
        <translation>FREMDES BS</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>UPDATE NÖTIG</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>OS-ÜBERGREIFEND</translation>
    </message>
    <message>
        <source>SDK not installed</source>
        <translation>SDK nicht installiert</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No suitable SDKs</source>
        <translation>Keine passenden SDKs</translation>
    </message>
    <message>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>Sie haben keine passenden SDKs, um das Projekt zu aktualisieren</translation>
    </message>
    <message>
        <source>Other OS Needs Upgrade</source>
        <translation>Anderes Betriebssystem benötigt Upgrade</translation>
    </message>
    <message>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>Die Dateien für dieses Betriebssystem wurden aktualisiert. Öffnen Sie das Projekt auf dem anderen Betriebssystem, um dessen Dateien abzugleichen und zu aktualisieren.</translation>
    </message>
    <message>
        <source>CREATE NEW</source>
        <translation>NEU ERSTELLEN</translation>
    </message>
    <message>
        <source>ADD EXISTING</source>
        <translation>VORHANDENES HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Default IDE</source>
        <translation>Standard-IDE</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <source>Development</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Wird installiert</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Wird deinstalliert</translation>
    </message>
    <message>
        <source>Creating Project</source>
        <translation>Projekt wird erstellt</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Projekt wird konfiguriert</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Projekt wird entfernt</translation>
    </message>
</context>
<context>
    <name>RegionComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Download-Server</translation>
    </message>
</context>
<context>
    <name>ReinstallDialog</name>
    <message>
        <source>Reinstall samples</source>
        <translation>Beispiele neu installieren</translation>
    </message>
    <message>
        <source>You are about to remove the sample files and reinstall them.</source>
        <translation>Die Beispieldateien werden entfernt und neu installiert.</translation>
    </message>
    <message>
        <source> What should be done with your existing sample project?</source>
        <translation> Was soll mit Ihrem bestehenden Beispielprojekt geschehen?</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Installationsordner auswählen</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Installationspfad der Beispiele</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>BEHALTEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <source>Remove Cross-OS Support?</source>
        <translation>Betriebssystemübergreifende Unterstützung entfernen?</translation>
    </message>
    <message>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>Dadurch werden die Binärdateien für das andere Betriebssystem entfernt und das Projekt in eine Konfiguration für ein Betriebssystem umgewandelt. Die Dateien für das aktuelle Betriebssystem bleiben erhalten. Sie können die betriebssystemübergreifende Unterstützung später wieder aktivieren.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>MEHR-OS-UNTERSTÜTZUNG ENTFERNEN</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&apos;Delete All&apos;&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Keep Data&apos;&lt;/b&gt;  deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ folder and its contents&lt;/li&gt;&lt;li&gt;source/ folder and its contents&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;Alles löschen&apos;&lt;/b&gt; löscht den Projektordner mit seinem gesamten Inhalt endgültig.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Daten behalten&apos;&lt;/b&gt;  löscht alle Projektdateien außer:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;dem Ordner data/%project_name%/ und seinem Inhalt&lt;/li&gt;&lt;li&gt;dem Ordner source/ und seinem Inhalt&lt;/li&gt;&lt;li&gt;vom Benutzer erstellten Dateien&lt;/li&gt;&lt;li&gt;vom Benutzer geänderten Dateien&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>ALLES LÖSCHEN</translation>
    </message>
    <message>
        <source>KEEP DATA</source>
        <translation>DATEN BEHALTEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; in %2</source>
        <translation>Projekt &lt;b&gt;%1&lt;/b&gt; in %2</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <source>UPGRADE SDK</source>
        <translation>SDK AKTUALISIEREN</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <source>Customize Corvane Editor Options</source>
        <translation>Optionen des Corvane-Editors anpassen</translation>
    </message>
    <message>
        <source>Additional arguments</source>
        <translation>Zusätzliche Argumente</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile aktiviert</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>STARTEN</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <source>Customize Code Options</source>
        <translation>Code-Optionen anpassen</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>Select IDE</source>
        <translation>IDE auswählen</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>$(Folder) — Project folder path (e.g., %1)</source>
        <translation>$(Folder) — Pfad des Projektordners (z. B. %1)</translation>
    </message>
    <message>
        <source>$(File) — IDE project file path (e.g., %1)</source>
        <translation>$(File) — Pfad der IDE-Projektdatei (z. B. %1)</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>STARTEN</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <source>Customize Run Options</source>
        <translation>Ausführungsoptionen anpassen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile aktiviert</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>STARTEN</translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <source>Samples are not currently installed.&lt;br/&gt;To view and edit them, click the &lt;b&gt;INSTALL&lt;/b&gt; button above.</source>
        <translation>Die Beispiele sind derzeit nicht installiert.&lt;br/&gt;Klicken Sie oben auf &lt;b&gt;INSTALLIEREN&lt;/b&gt;, um sie anzusehen und zu bearbeiten.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Edit in Editor</source>
        <translation>Im Editor bearbeiten</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Quelltext öffnen</translation>
    </message>
</context>
<context>
    <name>SampleListElement</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Edit Content</source>
        <translation>Inhalt bearbeiten</translation>
    </message>
    <message>
        <source>Edit in IDE</source>
        <translation>In IDE bearbeiten</translation>
    </message>
</context>
<context>
    <name>SampleView</name>
    <message>
        <source>DEMOS</source>
        <translation>DEMOS</translation>
    </message>
    <message>
        <source>See the power of CORVANE in various demos showcasing different technology features.</source>
        <translation>Erleben Sie die Leistung von CORVANE in verschiedenen Demos, die unterschiedliche Technologiefunktionen zeigen.</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SKRIPT</translation>
    </message>
    <message>
        <source>500+ samples in CorvaneScript covering virtually every feature in the engine</source>
        <translation>Über 500 Beispiele in CorvaneScript, die nahezu jede Funktion der Engine abdecken</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>C++-API</translation>
    </message>
    <message>
        <source>C++ API usage examples.</source>
        <translation>Beispiele zur Verwendung der C++-API.</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>C#-API</translation>
    </message>
    <message>
        <source>C# API usage examples.</source>
        <translation>Beispiele zur Verwendung der C#-API.</translation>
    </message>
    <message>
        <source>3RD PARTY</source>
        <translation>DRITTANBIETER</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.</source>
        <translation>Integrationsbeispiele, die zeigen, wie CORVANE mit verschiedenen Plattformen und Systemen von Drittanbietern zusammenarbeitet.</translation>
    </message>
</context>
<context>
    <name>SamplesPackGridView</name>
    <message>
        <source>3RD PARTY</source>
        <translation>DRITTANBIETER</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.</source>
        <translation>Integrationsbeispiele, die zeigen, wie Corvane mit verschiedenen Plattformen und Systemen von Drittanbietern zusammenarbeitet.</translation>
    </message>
    <message>
        <source>Samples are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Für diese SDK-Version (&lt;b&gt;%1&lt;/b&gt;) sind keine Beispiele mehr verfügbar. Aktualisieren Sie auf &lt;b&gt;%2&lt;/b&gt; oder wählen Sie ein anderes SDK.</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>BEISPIELPAKET ALS PROJEKT INSTALLIEREN</translation>
    </message>
    <message>
        <source>SAMPLES PROJECT</source>
        <translation>BEISPIELPROJEKT</translation>
    </message>
    <message>
        <source>REINSTALL</source>
        <translation>NEU INSTALLIEREN</translation>
    </message>
    <message>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>QUELLEN AUF GITHUB ANSEHEN</translation>
    </message>
</context>
<context>
    <name>SdkDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
</context>
<context>
    <name>SdkInfoItem</name>
    <message>
        <source>Default SDK:</source>
        <translation>Standard-SDK:</translation>
    </message>
</context>
<context>
    <name>SdkView</name>
    <message>
        <source>Select SDK folder</source>
        <translation>SDK-Ordner auswählen</translation>
    </message>
    <message>
        <source>ADD SDK</source>
        <translation>SDK HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>SignUpStep1</name>
    <message>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;UNGÜLTIGE EINGABE&lt;/b&gt;&lt;br/&gt;Der Wert muss kürzer als 50 Zeichen sein und darf nur Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; oder Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;UNGÜLTIGE ANMELDEDATEN&lt;/b&gt;&lt;br/&gt;Die E-Mail-Adresse muss gültig sein und das Passwort mindestens 6 Zeichen enthalten.</translation>
    </message>
    <message>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>Sie müssen die Annahme der EULA und der Datenschutzrichtlinie bestätigen! Aktivieren Sie die entsprechende Option, um die Registrierung abzuschließen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Auto-detect...</source>
        <translation>Automatische Erkennung...</translation>
    </message>
    <message>
        <source>I agree to receive information about CORVANE updates</source>
        <translation>Ich möchte Informationen über CORVANE-Updates erhalten</translation>
    </message>
    <message>
        <source>I confirm that I read and agree with </source>
        <translation>Ich bestätige, dass ich Folgendes gelesen habe und akzeptiere: </translation>
    </message>
    <message>
        <source>the Privacy Policy Terms</source>
        <translation>die Datenschutzbestimmungen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Sie haben bereits ein Konto?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>SignUpStep2</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>Bestätigungscode eingeben</translation>
    </message>
    <message>
        <source>Please check &lt;b&gt;%1&lt;/b&gt; inbox for a verification message. If you can&apos;t find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:</source>
        <translation>Bitte prüfen Sie den Posteingang von &lt;b&gt;%1&lt;/b&gt; auf eine Bestätigungsnachricht. Falls Sie sie nicht finden, sehen Sie im Spam-Ordner nach. Klicken Sie auf den Link in der E-Mail oder geben Sie hier den Bestätigungscode aus der E-Mail ein:</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>Haven&apos;t received the email?</source>
        <translation>Keine E-Mail erhalten?</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
</context>
<context>
    <name>SignUpSuccess</name>
    <message>
        <source>Email is verified</source>
        <translation>E-Mail-Adresse bestätigt</translation>
    </message>
    <message>
        <source>Congratulations! Now you can sign in and start using CORVANE SDK.</source>
        <translation>Herzlichen Glückwunsch! Sie können sich jetzt anmelden und CORVANE SDK verwenden.</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>LOSLEGEN</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Offline arbeiten</translation>
    </message>
</context>
<context>
    <name>SocialView</name>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>Str</name>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a size: number and unit</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>SDK Quillane öffnen</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>SDK Quillane beenden</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <source>Creating Project</source>
        <translation>Projekt wird erstellt</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Projekt wird konfiguriert</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Projekt wird entfernt</translation>
    </message>
    <message>
        <source>Backing Up Project</source>
        <translation>Projekt wird gesichert</translation>
    </message>
    <message>
        <source>Upgrading to Cross-OS</source>
        <translation>Umstellung auf Cross-OS</translation>
    </message>
</context>
<context>
    <name>TaskDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>SDK version: %1</source>
        <translation>SDK-Version: %1</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>Projekt erstellen</translation>
    </message>
    <message>
        <source>none for your platform</source>
        <translation>keine für Ihre Plattform</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <source>Create Project from %1</source>
        <translation>Projekt aus %1 erstellen</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Select project folder</source>
        <translation>Projektordner auswählen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Select template installation folder</source>
        <translation>Installationsordner der Vorlage auswählen</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Installationspfad der Vorlage</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Komponentensystem</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Laufzeitgenerator für die Befehlszeile</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Build-Werkzeug für die Befehlszeile</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed- und Headless-Modus</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Editor-Plugin aus der Vorlage</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Engine-Plugin aus der Vorlage</translation>
    </message>
    <message>
        <source>Plugins (%1)</source>
        <translation>Plugins (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) wird in den &lt;b&gt;Speicher&lt;/b&gt;-Pfad heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 %2 (%3) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (%3) wird in den &lt;b&gt;Installationspfad der Vorlage&lt;/b&gt; heruntergeladen.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>KI-Toolkit</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <source>NO TEMPLATES</source>
        <translation>KEINE VORLAGEN</translation>
    </message>
    <message>
        <source>You do not have templates yet.</source>
        <translation>Sie haben noch keine Vorlagen.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>Um loszulegen, können Sie:</translation>
    </message>
    <message>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ Eine vorhandene Vorlage von Ihrem lokalen Laufwerk hinzufügen (danach ist sie hier bequem zur Verwendung erreichbar).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>HERUNTERLADEN</translation>
    </message>
    <message>
        <source>CREATE PROJECT</source>
        <translation>PROJEKT ERSTELLEN</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Supported SDK Versions</source>
        <translation>Unterstützte SDK-Versionen</translation>
    </message>
    <message>
        <source>Hide Info</source>
        <translation>Info ausblenden</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <source>Download Template</source>
        <translation>Vorlage herunterladen</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Installationsordner auswählen</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Installationspfad der Vorlage</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>HERUNTERLADEN</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Engine- und Editor-Plugin dürfen nicht denselben Namen haben</translation>
    </message>
    <message>
        <source>Plugin name should be a valid identifier</source>
        <translation>Der Plugin-Name muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Der Plugin-Anbieter muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Ihr Plugin-Name darf nicht dem Namen eines vorhandenen Beispiel-Plugins entsprechen</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Plugin-Name</translation>
    </message>
    <message>
        <source>Plugin Vendor</source>
        <translation>Plugin-Anbieter</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <source>Version manager</source>
        <translation>Versionsverwaltung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
</context>
<context>
    <name>ToolDelegate</name>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>HERUNTERLADEN</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
</context>
<context>
    <name>UninstallDialog</name>
    <message>
        <source>SDK Upgrade</source>
        <translation>SDK-Aktualisierung</translation>
    </message>
    <message>
        <source>SDK Uninstall</source>
        <translation>SDK-Deinstallation</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be upgraded to &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; wird auf &lt;b&gt;%2&lt;/b&gt; aktualisiert&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be removed&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; wird entfernt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed during the upgrade. </source>
        <translation>&lt;p&gt;&lt;b&gt;Warnung:&lt;/b&gt; Die aktuelle SDK-Version wird bei der Aktualisierung vollständig entfernt. </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed. </source>
        <translation>&lt;p&gt;&lt;b&gt;Warnung:&lt;/b&gt; Die aktuelle SDK-Version wird vollständig entfernt. </translation>
    </message>
    <message>
        <source>Any modifications to its files and structure will be lost.&lt;/p&gt;</source>
        <translation>Alle Änderungen an ihren Dateien und ihrer Struktur gehen verloren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you sure you want to continue?&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Möchten Sie wirklich fortfahren?&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This version may also have installed demo, documentation, and sample projects that are not </source>
        <translation>&lt;p&gt;Diese Version hat möglicherweise auch Demo-, Dokumentations- und Beispielprojekte installiert, die nicht </translation>
    </message>
    <message>
        <source>compatible with the new SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>mit dem neuen SDK kompatibel sind und auf dem Datenträger bleiben, wenn sie nicht entfernt werden.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>compatible with any other SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>mit einem anderen SDK kompatibel sind und auf dem Datenträger bleiben, wenn sie nicht entfernt werden.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Choose how to handle them using the options below:&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Wählen Sie mit den folgenden Optionen, was damit geschehen soll:&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove demo projects and documentation</source>
        <translation>Demo-Projekte und Dokumentation entfernen</translation>
    </message>
    <message>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>Beispielprojekte entfernen (können Ihre Änderungen enthalten)</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;These projects use this SDK&lt;/b&gt; and cannot be run or edited until they are configured with another SDK:&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Diese Projekte verwenden dieses SDK&lt;/b&gt; und lassen sich erst wieder starten oder bearbeiten, wenn sie mit einem anderen SDK konfiguriert sind:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UnsupportedText</name>
    <message>
        <source>&lt;b&gt;SDK QUILLANE 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the </source>
        <translation>&lt;b&gt;SDK QUILLANE 2 UNTERSTÜTZT DIESE PROJEKTVERSION NICHT&lt;/b&gt;, daher können beim Ausführen des Projekts Fehler auftreten. Verwenden Sie SDK Quillane 1.9.* oder folgen Sie den </translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>Anweisungen</translation>
    </message>
</context>
<context>
    <name>UpdateQuillaneDialog</name>
    <message>
        <source>Install New SDK Quillane Update?</source>
        <translation>Neues SDK-Quillane-Update installieren?</translation>
    </message>
    <message>
        <source>The new SDK Quillane version required for flawless running of the latest SDK version</source>
        <translation>Die neue SDK-Quillane-Version wird für den einwandfreien Betrieb der neuesten SDK-Version benötigt</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>SPÄTER</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Manage Account</source>
        <translation>Konto verwalten</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Float</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Ihre Engine- und Editor-Plugins dürfen nicht denselben Namen haben</translation>
    </message>
    <message>
        <source>Float Precision</source>
        <translation>Einfache Genauigkeit</translation>
    </message>
    <message>
        <source>Double Precision</source>
        <translation>Doppelte Genauigkeit</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
</context>
<context>
    <name>VersionNotSupportedPopup</name>
    <message>
        <source>Incompatible SDK Version</source>
        <translation>Inkompatible SDK-Version</translation>
    </message>
    <message>
        <source>The SDK Quillane version does not match the SDK version in use. This may lead to unstable or unexpected behavior.</source>
        <translation>Die Version von SDK Quillane passt nicht zur verwendeten SDK-Version. Dies kann zu instabilem oder unerwartetem Verhalten führen.</translation>
    </message>
    <message>
        <source>UPDATE SDK QUILLANE</source>
        <translation>SDK QUILLANE AKTUALISIEREN</translation>
    </message>
    <message>
        <source>PROCEED ANYWAY (NOT RECOMMENDED)</source>
        <translation>TROTZDEM FORTFAHREN (NICHT EMPFOHLEN)</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemauflösung</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzelner Monitor</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>%1 (Experimental)</source>
        <translation>%1 (experimentell)</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <source>Welcome to Corvane</source>
        <translation>Willkommen bei Corvane</translation>
    </message>
    <message>
        <source>You&apos;re about to download SDK and start developing your application.</source>
        <translation>Gleich laden Sie das SDK herunter und beginnen mit der Entwicklung Ihrer Anwendung.</translation>
    </message>
    <message>
        <source>What else you can do:</source>
        <translation>Was Sie außerdem tun können:</translation>
    </message>
    <message>
        <source>Watch the </source>
        <translation>Sehen Sie sich das </translation>
    </message>
    <message>
        <source>video tutorial</source>
        <translation>Video-Tutorial</translation>
    </message>
    <message>
        <source> on how to &lt;b&gt;use SDK Quillane&lt;/b&gt;.</source>
        <translation> zur &lt;b&gt;Verwendung von SDK Quillane&lt;/b&gt; an.</translation>
    </message>
    <message>
        <source>Check out &lt;b&gt;Samples&lt;/b&gt; and learn something new.</source>
        <translation>Sehen Sie sich die &lt;b&gt;Beispiele&lt;/b&gt; an und lernen Sie etwas Neues.</translation>
    </message>
    <message>
        <source>Adjust storage path, graphics settings and video mode in &lt;b&gt;Options menu&lt;/b&gt;.</source>
        <translation>Passen Sie Speicherpfad, Grafikeinstellungen und Videomodus im &lt;b&gt;Optionsmenü&lt;/b&gt; an.</translation>
    </message>
    <message>
        <source>Use assets from &lt;b&gt;Add-Ons&lt;/b&gt; in your projects.</source>
        <translation>Verwenden Sie Ressourcen aus den &lt;b&gt;Erweiterungen&lt;/b&gt; in Ihren Projekten.</translation>
    </message>
    <message>
        <source>Read the </source>
        <translation>Lesen Sie die </translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>List of </source>
        <translation>Die </translation>
    </message>
    <message>
        <source>video tutorials</source>
        <translation>Video-Tutorials</translation>
    </message>
    <message>
        <source> will guide you through the main aspects of the technology.</source>
        <translation> führen Sie durch die wichtigsten Aspekte der Technologie.</translation>
    </message>
    <message>
        <source>Search the </source>
        <translation>Durchsuchen Sie das </translation>
    </message>
    <message>
        <source>forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source> to find answers to your questions.</source>
        <translation>, um Antworten auf Ihre Fragen zu finden.</translation>
    </message>
    <message>
        <source>Join our </source>
        <translation>Treten Sie unserem </translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>Discord-Server</translation>
    </message>
    <message>
        <source> to discuss in real-time what&apos;s important for you.</source>
        <translation> bei, um in Echtzeit zu besprechen, was Ihnen wichtig ist.</translation>
    </message>
    <message>
        <source>START CREATING</source>
        <translation>JETZT STARTEN</translation>
    </message>
    <message>
        <source>Do not show this screen in the future</source>
        <translation>Diesen Bildschirm nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
</context>
</TS>
