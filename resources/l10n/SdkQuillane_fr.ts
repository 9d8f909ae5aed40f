<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddOnsStoreView</name>
    <message>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>Depuis la version 2.17, les ressources se téléchargent &lt;b&gt;directement depuis l&apos;Add-On Store.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>Vous pouvez ouvrir et décompresser les paquets de ressources téléchargés directement dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>GO TO ADD-ON STORE</source>
        <translation>ALLER À L&apos;ADD-ON STORE</translation>
    </message>
</context>
<context>
    <name>AddSdkPopup</name>
    <message>
        <source>Add SDK</source>
        <translation>Ajouter un SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>Installation settings</source>
        <translation>Paramètres d&apos;installation</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Sélectionner le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>SDK installation path</source>
        <translation>Chemin d&apos;installation du SDK</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Chemin d&apos;installation des exemples</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Taille du téléchargement :</translation>
    </message>
    <message>
        <source>Installed Size:</source>
        <translation>Taille installée :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alternatively&lt;/b&gt;, you can &lt;a href=&apos; &apos;&gt;add the already installed&lt;/a&gt; Corvane SDK from your local drive.</source>
        <translation>&lt;b&gt;Vous pouvez aussi&lt;/b&gt; &lt;a href=&apos; &apos;&gt;ajouter un Corvane SDK déjà installé&lt;/a&gt; depuis votre disque local.</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <source>Add-Ons</source>
        <translation>Modules complémentaires</translation>
    </message>
    <message>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>Faites glisser un module disponible vers la liste de droite pour l&apos;ajouter.</translation>
    </message>
    <message>
        <source>Manage installed add-ons</source>
        <translation>Gérer les modules installés</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Read more in the documentation</source>
        <translation>En savoir plus dans la documentation</translation>
    </message>
    <message>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>L&apos;éditeur est fourni avec le SDK et n&apos;est pas compilé à partir de votre projet.</translation>
    </message>
    <message>
        <source>Please provide a project name</source>
        <translation>Veuillez indiquer un nom de projet</translation>
    </message>
    <message>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>Le nom de projet « %1 » est réservé.</translation>
    </message>
    <message>
        <source>Project name is allowed to contain only spaces, letters, numbers and the underscore-symbols. The name can&apos;t start with a digit!</source>
        <translation>Le nom du projet ne peut contenir que des espaces, des lettres, des chiffres et des traits de soulignement. Il ne peut pas commencer par un chiffre !</translation>
    </message>
    <message>
        <source>Please provide project location path</source>
        <translation>Veuillez indiquer l&apos;emplacement du projet</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>L&apos;emplacement du projet n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Application introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project and try again.</source>
        <translation>Compilez le projet et réessayez.</translation>
    </message>
    <message>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Pour changer l&apos;application lancée, utilisez la boîte de dialogue &lt;b&gt;Personnaliser les options d&apos;exécution&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L&apos;éditeur est manquant : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>Lancez &lt;b&gt;Configurer&lt;/b&gt; sur le projet pour le copier à nouveau.</translation>
    </message>
    <message>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L&apos;éditeur Debug est manquant : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L&apos;éditeur Release est manquant : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Lancez &lt;b&gt;Configurer&lt;/b&gt; sur le projet pour le copier à nouveau. Pour ouvrir plutôt l&apos;éditeur Release, désactivez l&apos;option &lt;b&gt;Débogage&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Personnaliser les options de l&apos;éditeur Corvane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Lancez &lt;b&gt;Configurer&lt;/b&gt; sur le projet pour le copier à nouveau. Pour démarrer plutôt l&apos;éditeur Debug, activez l&apos;option &lt;b&gt;Débogage&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Personnaliser les options de l&apos;éditeur Corvane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>La version Debug est manquante : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>La version Release est manquante : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>Compilez le projet en Debug, ou désactivez l&apos;option &lt;b&gt;Débogage&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Personnaliser les options d&apos;exécution&lt;/b&gt; pour exécuter la version Release.</translation>
    </message>
    <message>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>Compilez le projet en Release, ou activez l&apos;option &lt;b&gt;Débogage&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Personnaliser les options d&apos;exécution&lt;/b&gt; pour exécuter la version Debug.</translation>
    </message>
    <message>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L&apos;application définie dans les options d&apos;exécution est introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>Vérifiez le nom dans le champ &lt;b&gt;Exécutable&lt;/b&gt;, ou remettez &lt;b&gt;Application&lt;/b&gt; sur &lt;b&gt;Par défaut&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Les deux options se trouvent dans la boîte de dialogue &lt;b&gt;Personnaliser les options d&apos;exécution&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>La commande &lt;b&gt;dotnet&lt;/b&gt; est introuvable.</translation>
    </message>
    <message>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>Les projets C# sont lancés via .NET. Installez-le, vérifiez que &lt;b&gt;dotnet&lt;/b&gt; figure dans le PATH, puis réessayez.</translation>
    </message>
    <message>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Le fichier est présent, mais il n&apos;a pas démarré : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Le système signale : &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>Vérifiez les droits d&apos;accès au fichier et assurez-vous qu&apos;il n&apos;est pas verrouillé par un autre programme ni bloqué par un antivirus.</translation>
    </message>
    <message>
        <source>The application could not be started.</source>
        <translation>Impossible de démarrer l&apos;application.</translation>
    </message>
    <message>
        <source>Project name is too long: it can have at most %1 characters.</source>
        <translation>Le nom du projet est trop long : il peut comporter au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Project name can&apos;t start with a hyphen or a space.</source>
        <translation>Le nom du projet ne peut pas commencer par un trait d’union ou un espace.</translation>
    </message>
    <message>
        <source>Project name can&apos;t end with a space.</source>
        <translation>Le nom du projet ne peut pas se terminer par un espace.</translation>
    </message>
</context>
<context>
    <name>App::AddonPresenter</name>
    <message>
        <source>Addon install error</source>
        <translation>Erreur d’installation de l’extension</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <source>Asset install error</source>
        <translation>Erreur d’installation de la ressource</translation>
    </message>
    <message>
        <source>Sdk warning</source>
        <translation>Avertissement SDK</translation>
    </message>
    <message>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>Définissez un SDK 2.15.1 ou ultérieur comme SDK par défaut pour afficher cette ressource.</translation>
    </message>
    <message>
        <source>This asset is not supported by the default SDK.</source>
        <translation>Cette ressource n’est pas prise en charge par le SDK par défaut.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <source>Demo install error</source>
        <translation>Erreur d&apos;installation de la démo</translation>
    </message>
</context>
<context>
    <name>App::DocPresenter</name>
    <message>
        <source>Documentation install error</source>
        <translation>Erreur d&apos;installation de la documentation</translation>
    </message>
</context>
<context>
    <name>App::Private::Pipeline</name>
    <message>
        <source>The download of %1 was stopped.</source>
        <translation>Le téléchargement de %1 a été arrêté.</translation>
    </message>
    <message>
        <source>%1 could not be installed.</source>
        <translation>%1 n&apos;a pas pu être installé.</translation>
    </message>
    <message>
        <source>The package could not be queued for installation.</source>
        <translation>Le paquet n&apos;a pas pu être mis en file d&apos;attente pour l&apos;installation.</translation>
    </message>
    <message>
        <source>The SDK is not in the service&apos;s catalogue.</source>
        <translation>Le SDK ne figure pas dans le catalogue du service.</translation>
    </message>
    <message>
        <source>The installed SDK could not be registered.</source>
        <translation>Le SDK installé n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The template is not in the service&apos;s catalogue.</source>
        <translation>Le modèle ne figure pas dans le catalogue du service.</translation>
    </message>
    <message>
        <source>The installed template could not be registered.</source>
        <translation>Le modèle installé n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>App::ProjectPresenter</name>
    <message>
        <source>Content Migration Log</source>
        <translation>Journal de migration du contenu</translation>
    </message>
    <message>
        <source>Source Migration Log</source>
        <translation>Journal de migration des sources</translation>
    </message>
    <message>
        <source>Template Migration Log</source>
        <translation>Journal de migration du modèle</translation>
    </message>
    <message>
        <source>Project Operation Failed</source>
        <translation>Échec de l&apos;opération sur le projet</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed.</source>
        <translation>L&apos;opération sur le projet &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être menée à bien.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>The backup of project &lt;b&gt;%1&lt;/b&gt; into %2 failed. The project was not changed.</source>
        <translation>La sauvegarde du projet &lt;b&gt;%1&lt;/b&gt; dans %2 a échoué. Le projet n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Project Creation Cancelled</source>
        <translation>Création du projet annulée</translation>
    </message>
    <message>
        <source>The folder %1 already held files before the project was created, so it was kept. Remove what you do not need by hand.</source>
        <translation>Le dossier %1 contenait déjà des fichiers avant la création du projet ; il a donc été conservé. Supprimez manuellement ce dont vous n&apos;avez pas besoin.</translation>
    </message>
    <message>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>Impossible de passer en multi-OS</translation>
    </message>
    <message>
        <source>No Corvane SDK %1 is available for this OS.</source>
        <translation>Aucun Corvane SDK %1 n&apos;est disponible pour ce système.</translation>
    </message>
    <message>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>Impossible de supprimer la prise en charge multi-OS</translation>
    </message>
    <message>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>Le SDK avec lequel ce projet a été créé n&apos;est pas installé : %1.</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Impossible de renommer le projet</translation>
    </message>
    <message>
        <source>You already have project %1 in this location</source>
        <translation>Vous avez déjà le projet %1 à cet emplacement</translation>
    </message>
    <message>
        <source>Target project location is unavailable.</source>
        <translation>L’emplacement cible du projet n’est pas disponible.</translation>
    </message>
    <message>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>Un plugin portant le nom et l’éditeur indiqués existe déjà.</translation>
    </message>
    <message>
        <source>C++ Files</source>
        <translation>Fichiers C++</translation>
    </message>
    <message>
        <source>VS Code Files</source>
        <translation>Fichiers VS Code</translation>
    </message>
    <message>
        <source>.csproj Files</source>
        <translation>Fichiers .csproj</translation>
    </message>
    <message>
        <source>invalid format, try updating SDK Quillane</source>
        <translation>format non valide, essayez de mettre à jour SDK Quillane</translation>
    </message>
    <message>
        <source>this project is already added</source>
        <translation>ce projet est déjà ajouté</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>code d’erreur %1</translation>
    </message>
    <message>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>Impossible d’importer le projet &lt;b&gt;%1&lt;/b&gt; : %2</translation>
    </message>
    <message>
        <source>Cannot Open Editor</source>
        <translation>Impossible d’ouvrir l’éditeur</translation>
    </message>
    <message>
        <source>Cannot Run Project</source>
        <translation>Impossible d’exécuter le projet</translation>
    </message>
    <message>
        <source>Project Import Failed</source>
        <translation>Échec de l’importation du projet</translation>
    </message>
    <message>
        <source>Target project location is unavailable: %1 is a file, not a folder.</source>
        <translation>L’emplacement cible du projet n’est pas disponible : %1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Target project location is unavailable: you can&apos;t create folders in %1.</source>
        <translation>L’emplacement cible du projet n’est pas disponible : vous ne pouvez pas créer de dossiers dans %1.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: its project file could not be written (%2). What was made so far is in %3.</source>
        <translation>Le projet &lt;b&gt;%1&lt;/b&gt; n’a pas pu être créé : son fichier de projet n’a pas pu être écrit (%2). Ce qui a déjà été créé se trouve dans %3.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: its project file could not be written (%2). The project file was left as it was.</source>
        <translation>Le projet &lt;b&gt;%1&lt;/b&gt; n’a pas pu être configuré : son fichier de projet n’a pas pu être écrit (%2). Le fichier de projet est resté inchangé.</translation>
    </message>
    <message>
        <source>Failed to rename project: the disk is full</source>
        <translation>Impossible de renommer le projet : le disque est plein</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>le dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>a write error</source>
        <translation>une erreur d’écriture</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed: %2</source>
        <translation>L&apos;opération sur le projet &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être terminée : %2</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2</source>
        <translation>Le projet &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder holds no project file (*.project). Choose the folder of a project or its project file.</source>
        <translation>Le dossier ne contient aucun fichier de projet (*.project). Choisissez le dossier d&apos;un projet ou son fichier de projet.</translation>
    </message>
    <message>
        <source>The folder holds more than one project file: choose one of them.</source>
        <translation>Le dossier contient plus d&apos;un fichier de projet : choisissez-en un.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2 of its steps failed. The first ones:</source>
        <translation>Le projet &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être créé : %2 de ses étapes ont échoué. Les premières :</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: %2 of its steps failed, so it may be only partly configured. The first ones:</source>
        <translation>Le projet &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être configuré : %2 de ses étapes ont échoué, il n&apos;est donc peut-être configuré qu&apos;en partie. Les premières :</translation>
    </message>
    <message>
        <source>Every failed step is in the log file %1.</source>
        <translation>Chaque étape en échec figure dans le fichier journal %1.</translation>
    </message>
    <message>
        <source>The half-made project folder %1 was removed.</source>
        <translation>Le dossier du projet à moitié créé %1 a été supprimé.</translation>
    </message>
    <message>
        <source>What was made so far is in %1.</source>
        <translation>Ce qui a été fait jusqu&apos;ici se trouve dans %1.</translation>
    </message>
    <message>
        <source>The backup of the project as it was is in %1.</source>
        <translation>La sauvegarde du projet dans son état précédent se trouve dans %1.</translation>
    </message>
</context>
<context>
    <name>App::QuillanePresenter</name>
    <message>
        <source>NEW SDK QUILLANE</source>
        <translation>NOUVEAU SDK QUILLANE</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Quillane install error</source>
        <translation>Erreur d’installation de Quillane</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <source>Samples Installation Error</source>
        <translation>Erreur d&apos;installation des exemples</translation>
    </message>
    <message>
        <source>Installing Samples</source>
        <translation>Installation des exemples</translation>
    </message>
    <message>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>Impossible de désinstaller les exemples.</translation>
    </message>
    <message>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>Un paquet avec le même identifiant ou le même chemin de fichier existe déjà.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Fichier manifeste introuvable ou inaccessible. Vérifiez que le fichier existe et que vous disposez des autorisations nécessaires pour y accéder.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Format de fichier non valide ou fichier endommagé.</translation>
    </message>
    <message>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>Le dossier des exemples n&apos;est pas valide. Ce pack d&apos;exemples est destiné à un autre système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>Une erreur s&apos;est produite lors du téléchargement des exemples depuis le serveur distant.</translation>
    </message>
    <message>
        <source>At least %1 of free space is required.</source>
        <translation>Au moins %1 d&apos;espace libre est nécessaire.</translation>
    </message>
    <message>
        <source>Insufficient hard disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>Le dossier d&apos;installation cible n&apos;est pas disponible. Vérifiez que le dossier existe et que vous disposez des autorisations suffisantes pour y accéder.</translation>
    </message>
    <message>
        <source>Samples are already installed.</source>
        <translation>Les exemples sont déjà installés.</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>Ce SDK a déjà été ajouté.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>Le dossier du SDK n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>Ce SDK est destiné à un autre système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>Le SDK est actuellement utilisé par un ou plusieurs projets et ne peut être ni mis à niveau ni désinstallé.</translation>
    </message>
    <message>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>Le SDK est en cours d&apos;installation, de mise à niveau ou de désinstallation. Veuillez attendre la fin de l&apos;opération.</translation>
    </message>
    <message>
        <source>SDK install error</source>
        <translation>Erreur d&apos;installation du SDK</translation>
    </message>
    <message>
        <source>Import SDK</source>
        <translation>Importer un SDK</translation>
    </message>
    <message>
        <source>Install SDK</source>
        <translation>Installer le SDK</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <source>Session expired</source>
        <translation>Session expirée</translation>
    </message>
    <message>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>La session a expiré ou votre compte a été utilisé pour se connecter depuis un autre ordinateur.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Impossible de se déconnecter tant que l&apos;opération en cours n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Login could not be found.</source>
        <translation>Identifiant introuvable.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and &lt;a href=&apos;%1&apos;&gt;email is verified&lt;/a&gt;.</source>
        <translation>&lt;b&gt;IDENTIFIANTS INCORRECTS&lt;/b&gt;&lt;br/&gt;Vérifiez que l&apos;identifiant et le mot de passe sont corrects et que &lt;a href=&apos;%1&apos;&gt;l&apos;adresse e-mail est confirmée&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The account is blocked.</source>
        <translation>Le compte est bloqué.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Le compte est désactivé.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;ADRESSE E-MAIL DÉJÀ UTILISÉE&lt;/b&gt;&lt;br/&gt;Essayez une autre adresse e-mail.</translation>
    </message>
    <message>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;CODE INCORRECT&lt;/b&gt;&lt;br/&gt; Copiez le code de l&apos;e-mail que vous avez reçu et réessayez.</translation>
    </message>
    <message>
        <source>Login already in use.</source>
        <translation>Cet identifiant est déjà utilisé.</translation>
    </message>
    <message>
        <source>Unknown REST error occured (%1).</source>
        <translation>Erreur REST inconnue (%1).</translation>
    </message>
    <message>
        <source>The network is unavailable.</source>
        <translation>Le réseau n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>An internal error occured (%1).</source>
        <translation>Une erreur interne s&apos;est produite (%1).</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <source>template</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Importer le modèle</translation>
    </message>
</context>
<context>
    <name>App::ToolsPresenter</name>
    <message>
        <source>Tool install error</source>
        <translation>Erreur d’installation de l’outil</translation>
    </message>
    <message>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 est déjà installé. Désinstallez-le pour télécharger une autre version.</translation>
    </message>
    <message>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>Une autre version de %1 est déjà en cours de téléchargement.</translation>
    </message>
</context>
<context>
    <name>AppApi</name>
    <message>
        <source>CorvaneScript only</source>
        <translation>CorvaneScript uniquement</translation>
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
        <translation>C++ (basé sur Qt)</translation>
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
        <translation>Vide</translation>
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
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Drag available asset to the right list to add it.</source>
        <translation>Faites glisser une ressource disponible vers la liste de droite pour l&apos;ajouter.</translation>
    </message>
    <message>
        <source>Manage installed assets</source>
        <translation>Gérer les ressources installées</translation>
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
        <translation>Installées</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibles</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>BundleItem</name>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Au moins %1 d&apos;espace libre requis.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A download&apos;s progress: bytes received of the archive&apos;s bytes.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>CannotQuitMessage</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do Not Close</source>
        <translation>Ne pas fermer</translation>
    </message>
    <message>
        <source>Cannot close the application while the current operation is in progress. </source>
        <translation>Impossible de fermer l&apos;application tant que l&apos;opération en cours n&apos;est pas terminée. </translation>
    </message>
    <message>
        <source>SDK Quillane will close once the operation is complete.</source>
        <translation>SDK Quillane se fermera dès la fin de l&apos;opération.</translation>
    </message>
</context>
<context>
    <name>CdnComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Serveur de téléchargement</translation>
    </message>
    <message>
        <source>Sync in progress, please wait</source>
        <translation>Synchronisation en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <source>Configure Project</source>
        <translation>Configurer le projet</translation>
    </message>
    <message>
        <source>CONFIGURE PROJECT</source>
        <translation>CONFIGURER LE PROJET</translation>
    </message>
    <message>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>Le projet sera mis à niveau vers la version du SDK sélectionnée</translation>
    </message>
</context>
<context>
    <name>ConnectionLostIcon</name>
    <message>
        <source>The remote host cannot be reached. Please make sure 
that &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; is accessible.</source>
        <translation>Le serveur distant est injoignable. Vérifiez 
que &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; est accessible.</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN NOUVEAU PROJET</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN NOUVEAU PROJET</translation>
    </message>
    <message>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, </source>
        <translation>À partir de la version 2.21 du SDK, les projets ne peuvent être créés qu&apos;à partir d&apos;un modèle. Pour en choisir un, </translation>
    </message>
    <message>
        <source>go to the Templates tab</source>
        <translation>ouvrez l&apos;onglet Modèles</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <source>FOREIGN OS</source>
        <translation>AUTRE OS</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>MISE À JOUR REQUISE</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>MULTI-OS</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <source>Keep Cross-OS Support?</source>
        <translation>Conserver la prise en charge multi-OS ?</translation>
    </message>
    <message>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>Ce projet prend en charge plusieurs systèmes d&apos;exploitation. La reconfiguration mettra à jour les fichiers du système d&apos;exploitation actuel. Voulez-vous conserver la prise en charge multi-OS ?&lt;p&gt;&lt;b&gt;Conserver&lt;/b&gt; : met à jour les fichiers du système actuel et marque ceux de l&apos;autre système comme nécessitant une mise à niveau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Abandonner&lt;/b&gt; : supprime les fichiers de l&apos;autre système et convertit le projet en configuration pour un seul système.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>DROP CROSS-OS</source>
        <translation>ABANDONNER MULTI-OS</translation>
    </message>
    <message>
        <source>KEEP CROSS-OS</source>
        <translation>CONSERVER MULTI-OS</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <source>Cross-OS Upgrade Required</source>
        <translation>Mise à niveau multi-OS requise</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>Ce projet multi-OS nécessite une mise à niveau pour le système d&apos;exploitation actuel.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
</context>
<context>
    <name>DemoDelegate</name>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Copy as Project</source>
        <translation>Copier en projet</translation>
    </message>
</context>
<context>
    <name>DemoView</name>
    <message>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Les démos ne sont plus disponibles pour cette version du SDK (&lt;b&gt;%1&lt;/b&gt;). Passez à &lt;b&gt;%2&lt;/b&gt; ou choisissez un autre SDK.</translation>
    </message>
</context>
<context>
    <name>DocDelegate</name>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Double-cliquez pour renommer</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <source>NO DEMOS</source>
        <translation>AUCUNE DÉMO</translation>
    </message>
    <message>
        <source>You do not have any demos installed yet.</source>
        <translation>Vous n&apos;avez encore installé aucune démo.</translation>
    </message>
    <message>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>Aucune démo n&apos;est disponible pour le SDK par défaut. Essayez de choisir une autre version du SDK.</translation>
    </message>
    <message>
        <source>NO PROJECTS</source>
        <translation>AUCUN PROJET</translation>
    </message>
    <message>
        <source>You do not have projects yet.</source>
        <translation>Vous n&apos;avez pas encore de projets.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>Pour commencer, vous pouvez :</translation>
    </message>
    <message>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ Créer un nouveau projet (un SDK doit être installé).</translation>
    </message>
    <message>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ Ajouter un projet existant depuis votre disque local (il sera ensuite facilement accessible ici pour le modifier, le mettre à niveau ou effectuer d&apos;autres actions).</translation>
    </message>
</context>
<context>
    <name>EmptyDelegate</name>
    <message>
        <source>NO SDKs</source>
        <translation>AUCUN SDK</translation>
    </message>
    <message>
        <source>To start working, &lt;b&gt;you should install Corvane SDK&lt;/b&gt; (Software Development Kit):&lt;br&gt;</source>
        <translation>Pour commencer, &lt;b&gt;vous devez installer le Corvane SDK&lt;/b&gt; (kit de développement logiciel) :&lt;br&gt;</translation>
    </message>
    <message>
        <source>1. Sign in with your Corvane developer account.&lt;br&gt;</source>
        <translation>1. Connectez-vous avec votre compte développeur Corvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>2. Choose the edition and version in the form on the left.&lt;br&gt;</source>
        <translation>2. Choisissez l&apos;édition et la version dans le formulaire de gauche.&lt;br&gt;</translation>
    </message>
    <message>
        <source>3. Click &apos;Install&apos;&lt;br&gt;&lt;br&gt;</source>
        <translation>3. Cliquez sur « Installer »&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Alternatively, you can add the already installed Corvane SDK from your local drive.&lt;br&gt;&lt;br&gt;</source>
        <translation>Vous pouvez aussi ajouter un Corvane SDK déjà installé depuis votre disque local.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Note: only the SDKs compatible with your operating system are offered for download.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Remarque : seuls les SDK compatibles avec votre système d&apos;exploitation sont proposés au téléchargement.&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <source>Foreign OS Project</source>
        <translation>Projet d&apos;un autre OS</translation>
    </message>
    <message>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>Ce projet a été créé sous &lt;b&gt;%1&lt;/b&gt;. Voulez-vous le mettre à niveau pour prendre en charge les deux systèmes d&apos;exploitation ?</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) sera téléchargé dans le chemin de &lt;b&gt;stockage&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>Aucun SDK CORVANE pour cet OS n&apos;est disponible pour compiler le projet. Installez ou téléchargez d&apos;abord la version du SDK correspondante.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
</context>
<context>
    <name>Fs</name>
    <message>
        <source>The source file does not exist.</source>
        <translation>Le fichier source n’existe pas.</translation>
    </message>
    <message>
        <source>The destination directory is not exists.</source>
        <translation>Le dossier de destination n’existe pas.</translation>
    </message>
    <message>
        <source>The source file could not be opened.</source>
        <translation>Le fichier source n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The destination file could not be opened.</source>
        <translation>Le fichier de destination n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>Une erreur s’est produite lors de la lecture du fichier.</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file (Out of memory, permission denied, etc.).</source>
        <translation>Une erreur s’est produite lors de l’écriture du fichier (mémoire insuffisante, accès refusé, etc.).</translation>
    </message>
    <message>
        <source>Not enough free disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Failed to set file permissions (due to access rights restrictions, the file is unavailable, the access rights format is incorrect, or system errors)</source>
        <translation>Impossible de définir les permissions du fichier (droits d’accès restreints, fichier indisponible, format des droits incorrect ou erreur système)</translation>
    </message>
</context>
<context>
    <name>GroupButton</name>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;Précision inconnue&gt;</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>Importer un projet</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>L&apos;emplacement du projet n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Project path</source>
        <translation>Chemin du projet</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>Sélectionner le fichier du projet</translation>
    </message>
    <message>
        <source>Project File (*%1)</source>
        <translation>Fichier de projet (*%1)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>IMPORT PROJECT</source>
        <translation>IMPORTER LE PROJET</translation>
    </message>
</context>
<context>
    <name>InstallDialog</name>
    <message>
        <source>Create New Samples Project</source>
        <translation>Créer un nouveau projet d&apos;exemples</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Sélectionner le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Samples Installation Path</source>
        <translation>Chemin d&apos;installation des exemples</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN NOUVEAU PROJET</translation>
    </message>
</context>
<context>
    <name>InstallSdkDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>KnowledgeView</name>
    <message>
        <source>ONLINE DOCS</source>
        <translation>DOCUMENTATION EN LIGNE</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within CORVANE.

Online version is constantly updated by the team of technical writers.</source>
        <translation>Notre documentation complète et bien organisée couvre tous les aspects du développement avec CORVANE.

La version en ligne est constamment mise à jour par l&apos;équipe de rédacteurs techniques.</translation>
    </message>
    <message>
        <source>OFFLINE DOCS</source>
        <translation>DOCUMENTATION HORS LIGNE</translation>
    </message>
    <message>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>La version hors ligne est un instantané de la documentation en ligne au format CHM (vous devrez peut-être installer une visionneuse).</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>FORUM</translation>
    </message>
    <message>
        <source>There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others.</source>
        <translation>Il existe une communauté formidable et conviviale de professionnels de la 3D temps réel qui partagent leurs connaissances en ligne. Rejoignez-la pour demander de l&apos;aide ou partager vos idées.</translation>
    </message>
    <message>
        <source>DISCORD SERVER</source>
        <translation>SERVEUR DISCORD</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what&apos;s important for you.</source>
        <translation>Le moyen le plus rapide d&apos;entrer en contact avec les passionnés de CORVANE et l&apos;équipe de développement. Discutez en temps réel de ce qui compte pour vous.</translation>
    </message>
    <message>
        <source>PRIVATE SUPPORT</source>
        <translation>ASSISTANCE PRIVÉE</translation>
    </message>
    <message>
        <source>Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA.</source>
        <translation>Une équipe d&apos;assistance dédiée travaille avec les ingénieurs de la technologie de base pour vous aider à résoudre toute question lors de l&apos;utilisation de CORVANE. Obtenez rapidement une aide professionnelle ! Utilisez ce canal sécurisé si vous devez aborder un sujet couvert par un accord de confidentialité.</translation>
    </message>
</context>
<context>
    <name>LanguageComboBox</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane ne peut pas recevoir les liens des lancements suivants : son canal d’instance unique n’a pas pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>Incompatible libraries found. Required Microsoft Visual C++ Redistributable version: %1. Please download and install the latest version here: </source>
        <translation>Bibliothèques incompatibles détectées. Version requise de Microsoft Visual C++ Redistributable : %1. Téléchargez et installez la dernière version ici : </translation>
    </message>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
    <message>
        <source>Cannot write to the installation directory %1. Reinstall SDK Quillane into a writable location.</source>
        <translation>Impossible d&apos;écrire dans le dossier d&apos;installation %1. Réinstallez SDK Quillane dans un emplacement accessible en écriture.</translation>
    </message>
    <message>
        <source>Error occurred</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>Impossible de passer en ligne. Passage en mode hors ligne.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>%1 could not be installed. %2</source>
        <translation>Impossible d&apos;installer %1. %2</translation>
    </message>
    <message>
        <source>The service answered a catalogue request with the error %1, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>Le service a répondu à une demande de catalogue par l&apos;erreur %1 ; certaines listes sont donc vides. Déconnectez-vous puis reconnectez-vous pour les charger une fois le service rétabli.</translation>
    </message>
    <message>
        <source>Some catalogues could not be loaded: the connection to the service failed, so some lists are empty. Sign out and in again to load them once the service can be reached.</source>
        <translation>Certains catalogues n&apos;ont pas pu être chargés : la connexion au service a échoué ; certaines listes sont donc vides. Déconnectez-vous puis reconnectez-vous pour les charger une fois le service joignable.</translation>
    </message>
    <message>
        <source>Catalogues not loaded</source>
        <translation>Catalogues non chargés</translation>
    </message>
    <message>
        <source>SDK Quillane cannot start: it has no list of the developer service&apos;s mirrors to connect to.</source>
        <translation>SDK Quillane ne peut pas démarrer : il n&apos;a aucune liste des miroirs du service développeur auxquels se connecter.</translation>
    </message>
    <message>
        <source>Start it with --config &lt;file&gt; naming a mirror list, or place quillane.xml beside the program.</source>
        <translation>Lancez-le avec --config &lt;fichier&gt; désignant une liste de miroirs, ou placez quillane.xml à côté du programme.</translation>
    </message>
    <message>
        <source>SDK Quillane is already running for this user, but this start cannot reach it (%1). It may run in another session of yours (another login or desktop): use it there, or close it there and start SDK Quillane here again.</source>
        <translation>SDK Quillane est déjà en cours d&apos;exécution pour cet utilisateur, mais ce lancement ne peut pas le joindre (%1). Il tourne peut-être dans une autre de vos sessions (une autre connexion ou un autre bureau) : utilisez-le là-bas, ou fermez-le là-bas et relancez SDK Quillane ici.</translation>
    </message>
    <message>
        <source>The service&apos;s answer to a catalogue request could not be read, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>La réponse du service à une demande de catalogue n&apos;a pas pu être lue ; certaines listes sont donc vides. Déconnectez-vous puis reconnectez-vous pour les charger une fois le service rétabli.</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Welcome to SDK Quillane</source>
        <translation>Bienvenue dans SDK Quillane</translation>
    </message>
    <message>
        <source>Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.</source>
        <translation>Gérez tous vos projets et SDK CORVANE, découvrez des démos et une vaste bibliothèque d&apos;exemples pour artistes et programmeurs, le tout dans une seule application.</translation>
    </message>
    <message>
        <source>Login or Email</source>
        <translation>Identifiant ou e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>SE CONNECTER</translation>
    </message>
    <message>
        <source>New to CORVANE?</source>
        <translation>Nouveau sur CORVANE ?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Having problems?</source>
        <translation>Un problème ?</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Travailler hors ligne</translation>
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
        <translation>(compilation %1)</translation>
    </message>
    <message>
        <source>© Corvane. All rights reserved.</source>
        <translation>© Corvane. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>MainViewHeader</name>
    <message>
        <source>No SDKs. Add</source>
        <translation>Aucun SDK. Ajouter</translation>
    </message>
    <message>
        <source>Select SDK folder</source>
        <translation>Sélectionner le dossier du SDK</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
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
        <translation>Le modèle nécessaire à la mise à niveau de votre projet n&apos;est pas disponible hors ligne. Il sera téléchargé automatiquement dans le &lt;b&gt;Chemin d&apos;installation des modèles&lt;/b&gt; pendant la mise à niveau. Connectez-vous à Internet et réessayez.</translation>
    </message>
    <message>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>Le modèle %1 (%2) est nécessaire. Il sera téléchargé automatiquement dans le &lt;b&gt;Chemin d&apos;installation des modèles&lt;/b&gt; pendant la mise à niveau du projet.</translation>
    </message>
    <message>
        <source>Backup Path</source>
        <translation>Chemin de sauvegarde</translation>
    </message>
    <message>
        <source>Upgrade Project</source>
        <translation>Mettre à niveau le projet</translation>
    </message>
    <message>
        <source>You are going to upgrade the project to &lt;b&gt;%1 (%2)&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>Vous allez mettre à niveau le projet vers &lt;b&gt;%1 (%2)&lt;/b&gt;. Vous ne pourrez ni annuler cette opération ni rétrograder le projet ensuite. Certains plugins ou modules pourraient devenir indisponibles ou mal fonctionner.</translation>
    </message>
    <message>
        <source>Make Backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Emplacement de la sauvegarde</translation>
    </message>
    <message>
        <source>Migrate Content</source>
        <translation>Migrer le contenu</translation>
    </message>
    <message>
        <source>Patch Project Files</source>
        <translation>Corriger les fichiers du projet</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>UPGRADE PROJECT</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <source>Project Migration Problems</source>
        <translation>Problèmes de migration du projet</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;ATTENTION !&lt;/b&gt; Le projet a été migré avec des erreurs.&lt;br&gt;Certains fichiers du projet n&apos;ont peut-être pas été mis à niveau.</translation>
    </message>
    <message>
        <source>An upgrade script did not finish successfully.</source>
        <translation>Un script de mise à niveau ne s&apos;est pas terminé correctement.</translation>
    </message>
    <message>
        <source>ERRORS</source>
        <translation>ERREURS</translation>
    </message>
    <message>
        <source>...and %1 more.</source>
        <translation>...et %1 de plus.</translation>
    </message>
    <message>
        <source>See the migration logs for details:</source>
        <translation>Consultez les journaux de migration pour plus de détails :</translation>
    </message>
    <message>
        <source>A backup of the original project was saved to %1.</source>
        <translation>Une sauvegarde du projet d&apos;origine a été enregistrée dans %1.</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>DÉPANNAGE</translation>
    </message>
    <message>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>Découvrez comment résoudre les problèmes de migration dans la documentation</translation>
    </message>
    <message>
        <source>Ask the community on Discord</source>
        <translation>Demandez à la communauté sur Discord</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contacter le support</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>NavigationMenu</name>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>My Projects</source>
        <translation>Mes projets</translation>
    </message>
    <message>
        <source>SDKs</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Add-Ons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Démos</translation>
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
        <translation>Tiers</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Connaissances</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Offline Docs</source>
        <translation>Documentation hors ligne</translation>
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
        <translation>Assistance privée</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>Options générales</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <source>Corvane %1 is now available for download! See what&apos;s new in our &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</source>
        <translation>Corvane %1 est disponible au téléchargement ! Découvrez les nouveautés dans notre &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <source>hotfix</source>
        <translation>correctif</translation>
    </message>
    <message>
        <source>is now available</source>
        <translation>est maintenant disponible</translation>
    </message>
    <message>
        <source>INSTALL NEW VERSION</source>
        <translation>INSTALLER LA NOUVELLE VERSION</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOUVEAUTÉS</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <source>NO ASSETS</source>
        <translation>AUCUNE RESSOURCE</translation>
    </message>
    <message>
        <source>You don&apos;t have any assets yet.</source>
        <translation>Vous n&apos;avez encore aucune ressource.</translation>
    </message>
    <message>
        <source>You can get new assets in </source>
        <translation>Vous pouvez obtenir de nouvelles ressources sur l&apos;</translation>
    </message>
    <message>
        <source>Asset Store</source>
        <translation>Asset Store</translation>
    </message>
    <message>
        <source>: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation> : cliquez sur le bouton GET sur le site de l&apos;Asset Store et la ressource choisie sera disponible dans cet onglet pour être téléchargée et utilisée.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>Chemin de stockage</translation>
    </message>
    <message>
        <source>Select storage path</source>
        <translation>Sélectionner le chemin de stockage</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <translation>Afficher l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Fermer dans la zone de notification</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Qt Path</source>
        <translation>Chemin de Qt</translation>
    </message>
    <message>
        <source>Select Qt folder</source>
        <translation>Sélectionner le dossier de Qt</translation>
    </message>
    <message>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>OPTIONS VIDÉO PAR DÉFAUT</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Débogage vidéo</translation>
    </message>
    <message>
        <source>Offscreen</source>
        <translation>Hors écran</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Moniteurs</translation>
    </message>
    <message>
        <source>Stereo 3D</source>
        <translation>3D stéréo</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLIQUER</translation>
    </message>
    <message>
        <source>The desktop has no system tray to close to.</source>
        <translation>Le bureau n&apos;a pas de zone de notification dans laquelle fermer.</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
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
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>OPEN FOLDER</source>
        <translation>OUVRIR LE DOSSIER</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>COPY AS PROJECT</source>
        <translation>COPIER EN PROJET</translation>
    </message>
</context>
<context>
    <name>PackagePickerDialog</name>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBLES</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>UTILISÉS</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>Pk</name>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Au moins %1 d&apos;espace libre est nécessaire.</translation>
    </message>
    <message>
        <source>Target installation folder is unavailable.</source>
        <translation>Le dossier d&apos;installation cible n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The provided package is already queued.</source>
        <translation>Ce paquet est déjà dans la file d&apos;attente.</translation>
    </message>
    <message>
        <source>A %1 with the same ID or filepath already exists.</source>
        <translation>Un élément %1 avec le même identifiant ou le même chemin existe déjà.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Fichier manifeste introuvable ou inaccessible. Vérifiez que le fichier existe et que vous disposez des droits nécessaires pour y accéder.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Format de fichier non valide ou fichier endommagé.</translation>
    </message>
    <message>
        <source>Archive extraction stopped: the archive could not be read (%1)</source>
        <translation>Extraction de l’archive arrêtée : l’archive n’a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>no progress</source>
        <translation>aucune progression</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>plantage</translation>
    </message>
    <message>
        <source>This %1 is intended for other Operating System.</source>
        <translation>Cet élément (%1) est destiné à un autre système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>The connection to the service was lost or timed out. The download goes on when the service can be reached again.</source>
        <translation>La connexion au service a été perdue ou a expiré. Le téléchargement reprendra lorsque le service sera de nouveau joignable.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Le service est injoignable.</translation>
    </message>
    <message>
        <source>The archive could not be written to the disk.</source>
        <translation>L&apos;archive n&apos;a pas pu être écrite sur le disque.</translation>
    </message>
    <message>
        <source>The service answered the download with the error %1.</source>
        <translation>Le service a répondu au téléchargement par l’erreur %1.</translation>
    </message>
    <message>
        <source>The service sent something other than the archive (such as a web page).</source>
        <translation>Le service a envoyé autre chose que l&apos;archive (par exemple une page web).</translation>
    </message>
    <message>
        <source>The sign-in has expired. Sign in again to go on.</source>
        <translation>La connexion a expiré. Reconnectez-vous pour continuer.</translation>
    </message>
    <message>
        <source>The service refused the download (%1).</source>
        <translation>Le service a refusé le téléchargement (%1).</translation>
    </message>
    <message>
        <source>The service refused the download: %1</source>
        <translation>Le service a refusé le téléchargement : %1</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged or incomplete and could not be unpacked.</source>
        <translation>L&apos;archive téléchargée est endommagée ou incomplète et n&apos;a pas pu être décompressée.</translation>
    </message>
    <message>
        <source>The service could not be reached, or the connection was lost, at each of %1 automatic retries. Install the package again to start over.</source>
        <translation>Le service était injoignable, ou la connexion a été perdue, à chacune des %1 nouvelles tentatives automatiques. Installez à nouveau le paquet pour recommencer.</translation>
    </message>
    <message>
        <source>The downloaded archive has %1 bytes, but the catalogue gives %2 bytes for it. It was removed without being unpacked.</source>
        <translation>L’archive téléchargée fait %1 octets, mais le catalogue indique %2 octets. Elle a été supprimée sans être décompressée.</translation>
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
        <translation>Requis par %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>Pr::StepFailure</name>
    <message>
        <source>Can&apos;t open file (%1)</source>
        <translation>Impossible d’ouvrir le fichier (%1)</translation>
    </message>
    <message>
        <source>File writing error(%1)</source>
        <translation>Erreur d’écriture du fichier (%1)</translation>
    </message>
    <message>
        <source>Folder could not be made (%1)</source>
        <translation>Impossible de créer le dossier (%1)</translation>
    </message>
    <message>
        <source>Path outside the project folder refused: %1</source>
        <translation>Chemin hors du dossier du projet refusé : %1</translation>
    </message>
    <message>
        <source>Copying failed: %1 (%2 =&gt; %3)</source>
        <translation>Échec de la copie : %1 (%2 =&gt; %3)</translation>
    </message>
    <message>
        <source>Source directory isn&apos;t found (%1)</source>
        <translation>Dossier source introuvable (%1)</translation>
    </message>
    <message>
        <source>Destination directory isn&apos;t available (%1)</source>
        <translation>Dossier de destination indisponible (%1)</translation>
    </message>
    <message>
        <source>Packer could not be started: %1</source>
        <translation>Impossible de démarrer l’empaqueteur : %1</translation>
    </message>
    <message>
        <source>Setting XML attribute failed filepath: %1, attribute: %2, value: %3, description: %4</source>
        <translation>Échec de la définition de l’attribut XML, fichier : %1, attribut : %2, valeur : %3, description : %4</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <source>Select project folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <source>Cross-OS Project</source>
        <translation>Projet multi-OS</translation>
    </message>
    <message>
        <source>This project is configured for multiple operating systems.</source>
        <translation>Ce projet est configuré pour plusieurs systèmes d&apos;exploitation.</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>SUPPRIMER LE MULTI-OS</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APPLICATION</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FONCTIONNALITÉS</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Système de composants</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Générateur de runtimes en ligne de commande</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Outil de compilation en ligne de commande</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed et mode sans interface</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>Boîte à outils IA</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Plugin d&apos;éditeur du modèle</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Plugin de moteur du modèle</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>ProjectDelegate</name>
    <message>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;Des fichiers importants du projet sont manquants.&lt;/b&gt;&lt;br&gt;Pour les restaurer, sélectionnez la version du SDK appropriée dans la fenêtre &lt;b&gt;Configurer le projet&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Make Cross-OS</source>
        <translation>Rendre multi-OS</translation>
    </message>
    <message>
        <source>Upgrade Cross-OS</source>
        <translation>Mise à niveau multi-OS</translation>
    </message>
    <message>
        <source>Open Editor</source>
        <translation>Ouvrir l&apos;éditeur</translation>
    </message>
    <message>
        <source>Open Code IDE</source>
        <translation>Ouvrir l&apos;IDE</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>Le projet peut être mis à niveau. Nous vous recommandons d&apos;en faire une sauvegarde avant, car un projet mis à niveau ne peut pas être restauré.</translation>
    </message>
    <message>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>Ce projet a été créé sous un autre système d&apos;exploitation. Activez la prise en charge multi-OS pour le compiler et l&apos;exécuter ici.</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>Ce projet multi-OS nécessite une mise à niveau pour le système d&apos;exploitation actuel avant de pouvoir s&apos;exécuter.</translation>
    </message>
    <message>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>CONFIGURER ET METTRE À NIVEAU</translation>
    </message>
    <message>
        <source>MAKE CROSS-OS</source>
        <translation>RENDRE MULTI-OS</translation>
    </message>
    <message>
        <source>UPGRADE CROSS-OS</source>
        <translation>MISE À NIVEAU MULTI-OS</translation>
    </message>
    <message>
        <source>FOREIGN OS</source>
        <translation>AUTRE OS</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>MISE À JOUR REQUISE</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>MULTI-OS</translation>
    </message>
    <message>
        <source>SDK not installed</source>
        <translation>SDK non installé</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No suitable SDKs</source>
        <translation>Aucun SDK adapté</translation>
    </message>
    <message>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>Vous n&apos;avez aucun SDK adapté pour mettre à niveau le projet</translation>
    </message>
    <message>
        <source>Other OS Needs Upgrade</source>
        <translation>L&apos;autre OS doit être mis à niveau</translation>
    </message>
    <message>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>Les fichiers pour ce système d&apos;exploitation ont été mis à jour. Ouvrez le projet sur l&apos;autre système d&apos;exploitation pour synchroniser et mettre à jour ses fichiers.</translation>
    </message>
    <message>
        <source>CREATE NEW</source>
        <translation>CRÉER</translation>
    </message>
    <message>
        <source>ADD EXISTING</source>
        <translation>AJOUTER EXISTANT</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Default IDE</source>
        <translation>IDE par défaut</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <source>Development</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>Creating Project</source>
        <translation>Création du projet</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Configuration du projet</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Suppression du projet</translation>
    </message>
</context>
<context>
    <name>RegionComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Serveur de téléchargement</translation>
    </message>
</context>
<context>
    <name>ReinstallDialog</name>
    <message>
        <source>Reinstall samples</source>
        <translation>Réinstaller les exemples</translation>
    </message>
    <message>
        <source>You are about to remove the sample files and reinstall them.</source>
        <translation>Vous êtes sur le point de supprimer les fichiers d&apos;exemples et de les réinstaller.</translation>
    </message>
    <message>
        <source> What should be done with your existing sample project?</source>
        <translation> Que faire de votre projet d&apos;exemples existant ?</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Sélectionner le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Chemin d&apos;installation des exemples</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>CONSERVER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <source>Remove Cross-OS Support?</source>
        <translation>Supprimer la prise en charge multi-OS ?</translation>
    </message>
    <message>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>Les binaires de l&apos;autre système d&apos;exploitation seront supprimés et le projet converti en configuration pour un seul système. Les fichiers du système actuel sont conservés. Vous pourrez réactiver la prise en charge multi-OS plus tard.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>SUPPRIMER LE MULTI-OS</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&apos;Delete All&apos;&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Keep Data&apos;&lt;/b&gt;  deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ folder and its contents&lt;/li&gt;&lt;li&gt;source/ folder and its contents&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;Tout supprimer&apos;&lt;/b&gt; supprime définitivement le dossier du projet et tout son contenu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Conserver les données&apos;&lt;/b&gt;  supprime tous les fichiers du projet, sauf :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;le dossier data/%project_name%/ et son contenu&lt;/li&gt;&lt;li&gt;le dossier source/ et son contenu&lt;/li&gt;&lt;li&gt;les fichiers créés par l&apos;utilisateur&lt;/li&gt;&lt;li&gt;les fichiers modifiés par l&apos;utilisateur&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>TOUT SUPPRIMER</translation>
    </message>
    <message>
        <source>KEEP DATA</source>
        <translation>CONSERVER LES DONNÉES</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; in %2</source>
        <translation>Projet &lt;b&gt;%1&lt;/b&gt; dans %2</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <source>UPGRADE SDK</source>
        <translation>METTRE À NIVEAU LE SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <source>Customize Corvane Editor Options</source>
        <translation>Personnaliser les options de l&apos;éditeur Corvane</translation>
    </message>
    <message>
        <source>Additional arguments</source>
        <translation>Arguments supplémentaires</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile activé</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <source>Customize Code Options</source>
        <translation>Personnaliser les options de code</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <source>Select IDE</source>
        <translation>Sélectionner l&apos;IDE</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>$(Folder) — Project folder path (e.g., %1)</source>
        <translation>$(Folder) — chemin du dossier du projet (p. ex. %1)</translation>
    </message>
    <message>
        <source>$(File) — IDE project file path (e.g., %1)</source>
        <translation>$(File) — chemin du fichier de projet de l&apos;IDE (p. ex. %1)</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <source>Customize Run Options</source>
        <translation>Personnaliser les options d&apos;exécution</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile activé</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <source>Samples are not currently installed.&lt;br/&gt;To view and edit them, click the &lt;b&gt;INSTALL&lt;/b&gt; button above.</source>
        <translation>Les exemples ne sont pas installés pour le moment.&lt;br/&gt;Pour les voir et les modifier, cliquez sur le bouton &lt;b&gt;INSTALLER&lt;/b&gt; ci-dessus.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Edit in Editor</source>
        <translation>Modifier dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Ouvrir la source</translation>
    </message>
</context>
<context>
    <name>SampleListElement</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Edit Content</source>
        <translation>Modifier le contenu</translation>
    </message>
    <message>
        <source>Edit in IDE</source>
        <translation>Modifier dans l’IDE</translation>
    </message>
</context>
<context>
    <name>SampleView</name>
    <message>
        <source>DEMOS</source>
        <translation>DÉMOS</translation>
    </message>
    <message>
        <source>See the power of CORVANE in various demos showcasing different technology features.</source>
        <translation>Découvrez la puissance de CORVANE dans diverses démos présentant différentes fonctionnalités technologiques.</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>500+ samples in CorvaneScript covering virtually every feature in the engine</source>
        <translation>Plus de 500 exemples en CorvaneScript couvrant pratiquement toutes les fonctionnalités du moteur</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>API C++</translation>
    </message>
    <message>
        <source>C++ API usage examples.</source>
        <translation>Exemples d’utilisation de l’API C++.</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>API C#</translation>
    </message>
    <message>
        <source>C# API usage examples.</source>
        <translation>Exemples d’utilisation de l’API C#.</translation>
    </message>
    <message>
        <source>3RD PARTY</source>
        <translation>TIERS</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.</source>
        <translation>Exemples d’intégration montrant comment faire fonctionner CORVANE avec diverses plateformes et systèmes tiers.</translation>
    </message>
</context>
<context>
    <name>SamplesPackGridView</name>
    <message>
        <source>3RD PARTY</source>
        <translation>TIERS</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.</source>
        <translation>Exemples d&apos;intégration montrant comment faire fonctionner Corvane avec diverses plateformes et divers systèmes tiers.</translation>
    </message>
    <message>
        <source>Samples are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Les exemples ne sont plus disponibles pour cette version du SDK (&lt;b&gt;%1&lt;/b&gt;). Passez à &lt;b&gt;%2&lt;/b&gt; ou choisissez un autre SDK.</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>INSTALLER LE PACK D&apos;EXEMPLES COMME PROJET</translation>
    </message>
    <message>
        <source>SAMPLES PROJECT</source>
        <translation>PROJET D&apos;EXEMPLES</translation>
    </message>
    <message>
        <source>REINSTALL</source>
        <translation>RÉINSTALLER</translation>
    </message>
    <message>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>VOIR LES SOURCES SUR GITHUB</translation>
    </message>
</context>
<context>
    <name>SdkDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
</context>
<context>
    <name>SdkInfoItem</name>
    <message>
        <source>Default SDK:</source>
        <translation>SDK par défaut :</translation>
    </message>
</context>
<context>
    <name>SdkView</name>
    <message>
        <source>Select SDK folder</source>
        <translation>Sélectionner le dossier du SDK</translation>
    </message>
    <message>
        <source>ADD SDK</source>
        <translation>AJOUTER UN SDK</translation>
    </message>
</context>
<context>
    <name>SignUpStep1</name>
    <message>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;SAISIE NON VALIDE&lt;/b&gt;&lt;br/&gt;La valeur doit comporter moins de 50 caractères et ne contenir que des lettres, des chiffres, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; ou des espaces.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;IDENTIFIANTS NON VALIDES&lt;/b&gt;&lt;br/&gt;Vérifiez que l&apos;adresse e-mail est valide et que le mot de passe contient au moins 6 caractères.</translation>
    </message>
    <message>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>Vous devez confirmer l&apos;acceptation du CLUF et de la politique de confidentialité ! Cochez l&apos;option correspondante pour terminer l&apos;inscription.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Auto-detect...</source>
        <translation>Détection automatique...</translation>
    </message>
    <message>
        <source>I agree to receive information about CORVANE updates</source>
        <translation>J&apos;accepte de recevoir des informations sur les mises à jour de CORVANE</translation>
    </message>
    <message>
        <source>I confirm that I read and agree with </source>
        <translation>Je confirme avoir lu et accepté </translation>
    </message>
    <message>
        <source>the Privacy Policy Terms</source>
        <translation>les conditions de la politique de confidentialité</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Vous avez déjà un compte ?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>SignUpStep2</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>Saisissez le code de vérification</translation>
    </message>
    <message>
        <source>Please check &lt;b&gt;%1&lt;/b&gt; inbox for a verification message. If you can&apos;t find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:</source>
        <translation>Consultez la boîte de réception de &lt;b&gt;%1&lt;/b&gt; pour trouver le message de vérification. Si vous ne le trouvez pas, vérifiez le dossier des courriers indésirables. Cliquez sur le lien de l&apos;e-mail ou saisissez ici le code de vérification qu&apos;il contient :</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Code de vérification</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>Haven&apos;t received the email?</source>
        <translation>Vous n&apos;avez pas reçu l&apos;e-mail ?</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
</context>
<context>
    <name>SignUpSuccess</name>
    <message>
        <source>Email is verified</source>
        <translation>Adresse e-mail vérifiée</translation>
    </message>
    <message>
        <source>Congratulations! Now you can sign in and start using CORVANE SDK.</source>
        <translation>Félicitations ! Vous pouvez maintenant vous connecter et commencer à utiliser CORVANE SDK.</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Travailler hors ligne</translation>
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
        <translation>Documentation</translation>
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
        <translation>octets</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a size: number and unit</comment>
        <translation>%1&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>Ouvrir SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>Quitter SDK Quillane</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <source>Creating Project</source>
        <translation>Création du projet</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Configuration du projet</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Suppression du projet</translation>
    </message>
    <message>
        <source>Backing Up Project</source>
        <translation>Sauvegarde du projet</translation>
    </message>
    <message>
        <source>Upgrading to Cross-OS</source>
        <translation>Passage en multi-OS</translation>
    </message>
</context>
<context>
    <name>TaskDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>SDK version: %1</source>
        <translation>Version du SDK : %1</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>Créer un projet</translation>
    </message>
    <message>
        <source>none for your platform</source>
        <translation>aucune pour votre plateforme</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <source>Create Project from %1</source>
        <translation>Créer un projet à partir de %1</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Select project folder</source>
        <translation>Sélectionner le dossier du projet</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Select template installation folder</source>
        <translation>Sélectionner le dossier d&apos;installation du modèle</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Chemin d&apos;installation du modèle</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FONCTIONNALITÉS</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Système de composants</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Générateur de runtimes en ligne de commande</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Outil de compilation en ligne de commande</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Mode Varnock distribué et sans interface</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Plugin d&apos;éditeur du modèle</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Plugin de moteur du modèle</translation>
    </message>
    <message>
        <source>Plugins (%1)</source>
        <translation>Plugins (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) sera téléchargé dans le chemin de &lt;b&gt;stockage&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>%1 %2 (%3) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (%3) sera téléchargé dans le &lt;b&gt;chemin d&apos;installation du modèle&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN NOUVEAU PROJET</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>Boîte à outils IA</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <source>NO TEMPLATES</source>
        <translation>AUCUN MODÈLE</translation>
    </message>
    <message>
        <source>You do not have templates yet.</source>
        <translation>Vous n&apos;avez pas encore de modèles.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>Pour commencer, vous pouvez :</translation>
    </message>
    <message>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ Ajouter un modèle existant depuis votre disque local (il sera ensuite facilement accessible ici).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <source>CREATE PROJECT</source>
        <translation>CRÉER UN PROJET</translation>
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
        <translation>Versions du SDK prises en charge</translation>
    </message>
    <message>
        <source>Hide Info</source>
        <translation>Masquer les infos</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <source>Download Template</source>
        <translation>Télécharger le modèle</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Sélectionner le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Chemin d&apos;installation du modèle</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Vos plugins de moteur et d&apos;éditeur ne peuvent pas porter le même nom</translation>
    </message>
    <message>
        <source>Plugin name should be a valid identifier</source>
        <translation>Le nom du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>L&apos;éditeur du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Le nom de votre plugin ne peut pas être celui d&apos;un plugin d&apos;exemple existant</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Nom du plugin</translation>
    </message>
    <message>
        <source>Plugin Vendor</source>
        <translation>Éditeur du plugin</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <source>Version manager</source>
        <translation>Gestionnaire de versions</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
</context>
<context>
    <name>ToolDelegate</name>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
</context>
<context>
    <name>UninstallDialog</name>
    <message>
        <source>SDK Upgrade</source>
        <translation>Mise à niveau du SDK</translation>
    </message>
    <message>
        <source>SDK Uninstall</source>
        <translation>Désinstallation du SDK</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be upgraded to &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; sera mis à niveau vers &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be removed&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; sera supprimé&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed during the upgrade. </source>
        <translation>&lt;p&gt;&lt;b&gt;Attention :&lt;/b&gt; la version actuelle du SDK sera entièrement supprimée pendant la mise à niveau. </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed. </source>
        <translation>&lt;p&gt;&lt;b&gt;Attention :&lt;/b&gt; la version actuelle du SDK sera entièrement supprimée. </translation>
    </message>
    <message>
        <source>Any modifications to its files and structure will be lost.&lt;/p&gt;</source>
        <translation>Toute modification de ses fichiers et de sa structure sera perdue.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you sure you want to continue?&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Voulez-vous vraiment continuer ?&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This version may also have installed demo, documentation, and sample projects that are not </source>
        <translation>&lt;p&gt;Cette version a peut-être aussi installé des projets de démonstration, de la documentation et des projets d&apos;exemple qui ne sont pas </translation>
    </message>
    <message>
        <source>compatible with the new SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>compatibles avec le nouveau SDK et qui resteront sur le disque s&apos;ils ne sont pas supprimés.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>compatible with any other SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>compatibles avec un autre SDK et qui resteront sur le disque s&apos;ils ne sont pas supprimés.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Choose how to handle them using the options below:&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Choisissez comment les traiter avec les options ci-dessous :&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove demo projects and documentation</source>
        <translation>Supprimer les projets de démonstration et la documentation</translation>
    </message>
    <message>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>Supprimer les projets d&apos;exemple (ils peuvent contenir vos modifications)</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;These projects use this SDK&lt;/b&gt; and cannot be run or edited until they are configured with another SDK:&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ces projets utilisent ce SDK&lt;/b&gt; et ne pourront plus être lancés ni modifiés tant qu&apos;ils ne seront pas configurés avec un autre SDK :&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UnsupportedText</name>
    <message>
        <source>&lt;b&gt;SDK QUILLANE 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the </source>
        <translation>&lt;b&gt;SDK QUILLANE 2 NE PREND PAS EN CHARGE CETTE VERSION DU PROJET&lt;/b&gt;, des erreurs peuvent donc survenir lors de son exécution. Utilisez SDK Quillane 1.9.* ou suivez les </translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>instructions</translation>
    </message>
</context>
<context>
    <name>UpdateQuillaneDialog</name>
    <message>
        <source>Install New SDK Quillane Update?</source>
        <translation>Installer la nouvelle mise à jour de SDK Quillane ?</translation>
    </message>
    <message>
        <source>The new SDK Quillane version required for flawless running of the latest SDK version</source>
        <translation>La nouvelle version de SDK Quillane est requise pour le bon fonctionnement de la dernière version du SDK</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>PLUS TARD</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Manage Account</source>
        <translation>Gérer le compte</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Float</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Vos plugins de moteur et d&apos;éditeur ne peuvent pas porter le même nom</translation>
    </message>
    <message>
        <source>Float Precision</source>
        <translation>Simple précision</translation>
    </message>
    <message>
        <source>Double Precision</source>
        <translation>Double précision</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
</context>
<context>
    <name>VersionNotSupportedPopup</name>
    <message>
        <source>Incompatible SDK Version</source>
        <translation>Version du SDK incompatible</translation>
    </message>
    <message>
        <source>The SDK Quillane version does not match the SDK version in use. This may lead to unstable or unexpected behavior.</source>
        <translation>La version de SDK Quillane ne correspond pas à la version du SDK utilisée. Cela peut entraîner un comportement instable ou inattendu.</translation>
    </message>
    <message>
        <source>UPDATE SDK QUILLANE</source>
        <translation>METTRE À JOUR SDK QUILLANE</translation>
    </message>
    <message>
        <source>PROCEED ANYWAY (NOT RECOMMENDED)</source>
        <translation>CONTINUER QUAND MÊME (DÉCONSEILLÉ)</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Résolution du système</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Écran unique</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1 (Experimental)</source>
        <translation>%1 (expérimental)</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <source>Welcome to Corvane</source>
        <translation>Bienvenue dans Corvane</translation>
    </message>
    <message>
        <source>You&apos;re about to download SDK and start developing your application.</source>
        <translation>Vous êtes sur le point de télécharger le SDK et de commencer à développer votre application.</translation>
    </message>
    <message>
        <source>What else you can do:</source>
        <translation>Ce que vous pouvez faire d&apos;autre :</translation>
    </message>
    <message>
        <source>Watch the </source>
        <translation>Regardez le </translation>
    </message>
    <message>
        <source>video tutorial</source>
        <translation>tutoriel vidéo</translation>
    </message>
    <message>
        <source> on how to &lt;b&gt;use SDK Quillane&lt;/b&gt;.</source>
        <translation> sur &lt;b&gt;l&apos;utilisation de SDK Quillane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Check out &lt;b&gt;Samples&lt;/b&gt; and learn something new.</source>
        <translation>Découvrez les &lt;b&gt;exemples&lt;/b&gt; et apprenez quelque chose de nouveau.</translation>
    </message>
    <message>
        <source>Adjust storage path, graphics settings and video mode in &lt;b&gt;Options menu&lt;/b&gt;.</source>
        <translation>Réglez le chemin de stockage, les paramètres graphiques et le mode vidéo dans le &lt;b&gt;menu Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use assets from &lt;b&gt;Add-Ons&lt;/b&gt; in your projects.</source>
        <translation>Utilisez les ressources des &lt;b&gt;modules&lt;/b&gt; dans vos projets.</translation>
    </message>
    <message>
        <source>Read the </source>
        <translation>Consultez la </translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>documentation</translation>
    </message>
    <message>
        <source>List of </source>
        <translation>La liste des </translation>
    </message>
    <message>
        <source>video tutorials</source>
        <translation>tutoriels vidéo</translation>
    </message>
    <message>
        <source> will guide you through the main aspects of the technology.</source>
        <translation> vous guidera à travers les principaux aspects de la technologie.</translation>
    </message>
    <message>
        <source>Search the </source>
        <translation>Parcourez le </translation>
    </message>
    <message>
        <source>forum</source>
        <translation>forum</translation>
    </message>
    <message>
        <source> to find answers to your questions.</source>
        <translation> pour trouver des réponses à vos questions.</translation>
    </message>
    <message>
        <source>Join our </source>
        <translation>Rejoignez notre </translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>serveur Discord</translation>
    </message>
    <message>
        <source> to discuss in real-time what&apos;s important for you.</source>
        <translation> pour discuter en temps réel de ce qui compte pour vous.</translation>
    </message>
    <message>
        <source>START CREATING</source>
        <translation>COMMENCER À CRÉER</translation>
    </message>
    <message>
        <source>Do not show this screen in the future</source>
        <translation>Ne plus afficher cet écran</translation>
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
