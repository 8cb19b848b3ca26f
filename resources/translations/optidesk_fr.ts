<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Velmora Optidesk is made by Velmora for its printers.</source>
        <translation>Velmora Optidesk est conçu par Velmora pour ses imprimantes.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Velmora Optidesk developers. Released under the MIT License.</source>
        <translation>Copyright © 2026 les développeurs de Velmora Optidesk. Distribué sous licence MIT.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Data collection</source>
        <translation>Collecte de données</translation>
    </message>
</context>
<context>
    <name>BookletTab</name>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Livret</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Left edge binding</source>
        <translation>Reliure à gauche</translation>
    </message>
    <message>
        <source>Right edge binding</source>
        <translation>Reliure à droite</translation>
    </message>
    <message>
        <source>Booklet fold</source>
        <translation>Pliage du livret</translation>
    </message>
</context>
<context>
    <name>FinishingTab</name>
    <message>
        <source>Finishing</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Séparation</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Offset jobs</source>
        <translation>Décaler les travaux</translation>
    </message>
    <message>
        <source>Rotate copies</source>
        <translation>Pivoter les copies</translation>
    </message>
    <message>
        <source>Tri-Fold</source>
        <translation>Pli roulé</translation>
    </message>
    <message>
        <source>Print side</source>
        <translation>Face imprimée</translation>
    </message>
    <message>
        <source>Direction of fold</source>
        <translation>Sens du pli</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Nombre de feuilles</translation>
    </message>
    <message>
        <source>Z-Fold</source>
        <translation>Pli en Z</translation>
    </message>
    <message>
        <source>Bi-Fold</source>
        <translation>Pli en deux</translation>
    </message>
    <message>
        <source>Engineering Fold</source>
        <translation>Pliage de plans</translation>
    </message>
    <message>
        <source>Staple:</source>
        <translation>Agrafage :</translation>
    </message>
    <message>
        <source>Staple location:</source>
        <translation>Position des agrafes :</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Méthode d&apos;agrafage</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>Punch Method:</source>
        <translation>Type de perforation :</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Tourner 180°</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Media size</source>
        <translation>Format du support</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Bord long</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Bord court</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Format d&apos;impression</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ImagingTab</name>
    <message>
        <source>Imaging</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Print quality</source>
        <translation>Qualité d&apos;impression</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Mode brillant</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Optimisation CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Trame de demi-teintes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Économie de toner</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Reproduction des couleurs</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversion des couleurs</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Lissage (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Imprimer les gris en noir</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prévention du moiré</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 ppp</translation>
    </message>
</context>
<context>
    <name>JobTab</name>
    <message>
        <source>Job</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Réglages du travail</translation>
    </message>
    <message>
        <source>Access code:</source>
        <translation>Code d&apos;accès :</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Numéro de boîte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Comptabilité des travaux</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>L&apos;ID de compte doit comporter de 1 à 8 chiffres</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Choisir un ID de compte</translation>
    </message>
    <message>
        <source>Account ID List</source>
        <translation>Liste des ID de compte</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Job name:</source>
        <translation>Nom du travail :</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Remplacer le nom du travail :</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notification du travail par e-mail</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de compte</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Account ID:</source>
        <translation>ID de compte :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Défini par l&apos;application</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Utiliser le nom du travail + la date et l&apos;heure</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Remplacer le fichier existant</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Utiliser un ID de compte précis</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impression confidentielle</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Boîte personnalisée</translation>
    </message>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>Le code d&apos;accès doit comporter 4 chiffres.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Saisissez un numéro de boîte personnalisée compris entre 1 et 1000.</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>Vous devez ajouter un ID de compte à la liste.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (&quot;) character.</source>
        <translation>La valeur ne peut pas contenir de guillemet double (&quot;).</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>Le nom d&apos;utilisateur doit comporter au moins un caractère.</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 128 character limit.</source>
        <translation>Le champ du nom de travail personnalisé exige un nom de 128 caractères au plus.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.</source>
        <translation>Saisissez l&apos;adresse e-mail dans un format valide.</translation>
    </message>
    <message>
        <source>For example: </source>
        <translation>Par exemple : </translation>
    </message>
    <message>
        <source>New Account ID</source>
        <translation>Nouvel ID de compte</translation>
    </message>
    <message>
        <source>Edit Account ID</source>
        <translation>Modifier l&apos;ID de compte</translation>
    </message>
    <message>
        <source>Account ID Error</source>
        <translation>Erreur d&apos;ID de compte</translation>
    </message>
    <message>
        <source>This Account ID already exists.</source>
        <translation>Cet ID de compte existe déjà.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Mentions légales</translation>
    </message>
</context>
<context>
    <name>PGTTab</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>No notifications for policy conflicts</source>
        <translation>Aucune notification en cas de conflit de règles</translation>
    </message>
    <message>
        <source>Continue printing</source>
        <translation>Poursuivre l&apos;impression</translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation>Annuler l&apos;impression</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before, so your password was not sent.</source>
        <translation>Le serveur présente un autre certificat qu&apos;auparavant ; votre mot de passe n&apos;a donc pas été envoyé.</translation>
    </message>
    <message>
        <source>Certificate trusted so far (SHA-256):
%1

Certificate the server shows now (SHA-256):
%2

Trust the new certificate only if you know that the server&apos;s certificate was replaced, for example because your administrator told you so.</source>
        <translation>Certificat approuvé jusqu&apos;ici (SHA-256) :
%1

Certificat présenté maintenant par le serveur (SHA-256) :
%2

N&apos;approuvez le nouveau certificat que si vous savez que le certificat du serveur a été remplacé, par exemple parce que votre administrateur vous l&apos;a indiqué.</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Approuver le nouveau certificat</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Échec de la connexion. Le nom d&apos;utilisateur ou le mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>Le serveur et les identifiants de l&apos;utilisateur ont été authentifiés et les règles ont été appliquées.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>Les identifiants et les règles seront de nouveau vérifiés lors de l&apos;impression.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;imprimer.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>Le serveur, le port et les informations de connexion de l&apos;utilisateur doivent être renseignés.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Vous devez cliquer sur « Vérifier » après avoir fait des modifications.</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before. Click Verify to decide whether to trust it.</source>
        <translation>Le serveur présente un autre certificat qu&apos;auparavant. Cliquez sur « Vérifier » pour décider si vous l&apos;approuvez.</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Password Prompt</source>
        <translation>Demande de mot de passe</translation>
    </message>
    <message>
        <source>Please enter the root password.</source>
        <translation>Veuillez saisir le mot de passe root.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not authorize.</source>
        <translation>Autorisation impossible.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Options installées</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>Accès root requis pour modifier les options installables</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Rétablir les réglages par défaut de l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Format d&apos;impression</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Livret</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Séparation</translation>
    </message>
    <message>
        <source>Folding mode</source>
        <translation>Mode de pliage</translation>
    </message>
    <message>
        <source>Folding side</source>
        <translation>Côté de pliage</translation>
    </message>
    <message>
        <source>Folding direction</source>
        <translation>Sens de pliage</translation>
    </message>
    <message>
        <source>Folding method</source>
        <translation>Méthode de pliage</translation>
    </message>
    <message>
        <source>Z-Folding direction</source>
        <translation>Sens du pliage en Z</translation>
    </message>
    <message>
        <source>Z-Folding method</source>
        <translation>Méthode de pliage en Z</translation>
    </message>
    <message>
        <source>Bi-Folding side</source>
        <translation>Côté de pliage en deux</translation>
    </message>
    <message>
        <source>Bi-Fold folding method</source>
        <translation>Méthode de pliage en deux</translation>
    </message>
    <message>
        <source>Staple</source>
        <translation>Agrafage</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Méthode d&apos;agrafage</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Mode brillant</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Optimisation CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Trame de demi-teintes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Économie de toner</translation>
    </message>
    <message>
        <source>HSL/Color Balance</source>
        <translation>HSL/Balance des couleurs</translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation>Ajustement des couleurs</translation>
    </message>
    <message>
        <source>Monochrome adjustment</source>
        <translation>Ajustement monochrome</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Reproduction des couleurs</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversion des couleurs</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Lissage (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Imprimer les gris en noir</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prévention du moiré</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Couvertures</translation>
    </message>
    <message>
        <source>Page insert</source>
        <translation>Insertion de pages</translation>
    </message>
    <message>
        <source>Transparency interleaving</source>
        <translation>Intercalaires pour transparents</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Réglages du travail</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Comptabilité des travaux</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Nom du travail</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notification du travail par e-mail</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Select profile:</source>
        <translation>Sélectionner un profil :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Enregistrer les profils</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Paramètres du fabricant</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impression confidentielle</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Boîte personnalisée</translation>
    </message>
    <message>
        <source>Custom watermark</source>
        <translation>Filigrane personnalisé</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Profiles (*.cfg)</source>
        <translation>Profils (*.cfg)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>The profile could not be exported.</source>
        <translation>Le profil n&apos;a pas pu être exporté.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>This file is not a profile.</source>
        <translation>Ce fichier n&apos;est pas un profil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a profile name.</source>
        <translation>« %1 » ne peut pas servir de nom de profil.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; already exists.</source>
        <translation>Un profil nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Impossible d&apos;ajouter le profil. Le nombre maximal de 25 profils a été atteint.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
</context>
<context>
    <name>ProfileEditDialog</name>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>The profile could not be changed.</source>
        <translation>Impossible de modifier le profil.</translation>
    </message>
</context>
<context>
    <name>ProfileSaveDialog</name>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Impossible d&apos;ajouter le profil. Le nombre maximal de 25 profils a été atteint.</translation>
    </message>
    <message>
        <source>You must enter a profile name</source>
        <translation>Vous devez saisir un nom de profil</translation>
    </message>
    <message>
        <source>This name is reserved</source>
        <translation>Ce nom est réservé</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
</context>
<context>
    <name>PublishingTab</name>
    <message>
        <source>Publishing</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>Cover mode:</source>
        <translation>Couvertures :</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Front and back</source>
        <translation>Avant et arrière</translation>
    </message>
    <message>
        <source>Print onto:</source>
        <translation>Imprimer sur :</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Paper source for front cover:</source>
        <translation>Source de papier de la couverture avant :</translation>
    </message>
    <message>
        <source>Paper source for back cover:</source>
        <translation>Source de papier de la couverture arrière :</translation>
    </message>
    <message>
        <source>Page insert:</source>
        <translation>Insertion de pages :</translation>
    </message>
    <message>
        <source>Print onto front</source>
        <translation>Imprimer au recto</translation>
    </message>
    <message>
        <source>Print onto back</source>
        <translation>Imprimer au verso</translation>
    </message>
    <message>
        <source>Insert before pages:</source>
        <translation>Insérer avant les pages :</translation>
    </message>
    <message>
        <source>Paper source for page:</source>
        <translation>Source de papier des pages :</translation>
    </message>
    <message>
        <source>Transparency interleaving:</source>
        <translation>Intercalaires pour transparents :</translation>
    </message>
    <message>
        <source>Print onto backing</source>
        <translation>Imprimer sur les intercalaires</translation>
    </message>
    <message>
        <source>Paper source for backing:</source>
        <translation>Source de papier des intercalaires :</translation>
    </message>
    <message>
        <source>Please type a page range.</source>
        <translation>Veuillez saisir des numéros de page.</translation>
    </message>
    <message>
        <source>Please enter your specified pages.</source>
        <translation>Veuillez saisir les pages sous la forme 3, 5-7.</translation>
    </message>
    <message>
        <source>You can only insert up to 50 pages.</source>
        <translation>Vous pouvez insérer 50 pages au maximum.</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 3 and 511</source>
        <translation>Seuls les numéros de page de 3 à 511 sont possibles</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 2 and 511</source>
        <translation>Seuls les numéros de page de 2 à 511 sont possibles</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Idle</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpstat failed.</source>
        <translation>Erreur : l&apos;imprimante n&apos;existe pas ou lpstat a échoué.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>ERROR: tabName not init&apos;d!</source>
        <translation>ERREUR : tabName non initialisé !</translation>
    </message>
    <message>
        <source>Bi-fold Mode</source>
        <translation>Pli en deux</translation>
    </message>
    <message>
        <source>Tri-fold Mode</source>
        <translation>Pli roulé</translation>
    </message>
    <message>
        <source>Z-fold Mode</source>
        <translation>Pli en Z</translation>
    </message>
    <message>
        <source>Engineering-fold Mode</source>
        <translation>Pliage de plans</translation>
    </message>
    <message>
        <source>Punch Mode</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>Staple Mode</source>
        <translation>Agrafage</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Couvertures</translation>
    </message>
    <message>
        <source>Cover mode front</source>
        <translation>Couverture avant seule</translation>
    </message>
    <message>
        <source>Cover mode front and back</source>
        <translation>Couvertures avant et arrière</translation>
    </message>
    <message>
        <source>Cover mode front outside</source>
        <translation>Impression au recto de la couverture avant</translation>
    </message>
    <message>
        <source>Cover mode front inside</source>
        <translation>Impression au verso de la couverture avant</translation>
    </message>
    <message>
        <source>Cover mode back outside</source>
        <translation>Impression au verso de la couverture arrière</translation>
    </message>
    <message>
        <source>Cover mode back inside</source>
        <translation>Impression au recto de la couverture arrière</translation>
    </message>
    <message>
        <source>Page insert mode</source>
        <translation>Insertion de pages</translation>
    </message>
    <message>
        <source>Page insert print onto front</source>
        <translation>Impression au recto des pages insérées</translation>
    </message>
    <message>
        <source>Page insert print onto back</source>
        <translation>Impression au verso des pages insérées</translation>
    </message>
    <message>
        <source>Transparency interleaving mode</source>
        <translation>Intercalaires pour transparents</translation>
    </message>
    <message>
        <source>Transparency print onto backing</source>
        <translation>Impression sur les intercalaires</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Stockage des travaux</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Comptabilité des travaux</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Email notification</source>
        <translation>Notification par e-mail</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Nom de travail personnalisé</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impression confidentielle</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Boîte personnalisée</translation>
    </message>
    <message>
        <source>Super Watermark</source>
        <translation>Super filigrane</translation>
    </message>
    <message>
        <source>Printgate</source>
        <translation>Printgate</translation>
    </message>
    <message>
        <source>Printgate Duplex</source>
        <translation>Recto verso Printgate</translation>
    </message>
    <message>
        <source>Printgate Tonersave</source>
        <translation>Économie de toner Printgate</translation>
    </message>
    <message>
        <source>Printgate Color Mode</source>
        <translation>Mode couleur Printgate</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Not available with %1</source>
        <translation>Indisponible avec %1</translation>
    </message>
</context>
<context>
    <name>TelemetryDialog</name>
    <message>
        <source>Data Collection</source>
        <translation>Collecte de données</translation>
    </message>
    <message>
        <source>We ask you to help improve our application and/or products by providing usage information.</source>
        <translation>Nous vous invitons à nous aider à améliorer notre application et nos produits en nous transmettant des informations d&apos;utilisation.</translation>
    </message>
    <message>
        <source>The application DOES NOT collect any personal data.</source>
        <translation>L&apos;application NE recueille AUCUNE donnée personnelle.</translation>
    </message>
    <message>
        <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
        <translation>Concernant la collecte de données, veuillez lire la POLITIQUE DE CONFIDENTIALITÉ ci-dessous.</translation>
    </message>
    <message>
        <source>Yes, I want to help improve your products</source>
        <translation>Oui, je souhaite aider à améliorer vos produits</translation>
    </message>
    <message>
        <source>No, I do not wish to take part in this feature</source>
        <translation>Non, je ne souhaite pas participer à cette fonction</translation>
    </message>
</context>
<context>
    <name>VelDialog</name>
    <message>
        <source>Optidesk</source>
        <translation>Optidesk</translation>
    </message>
    <message>
        <source>Please do not run %1 as root.</source>
        <translation>Veuillez ne pas exécuter %1 en tant que root.</translation>
    </message>
    <message>
        <source>Velmora Optidesk</source>
        <translation>Velmora Optidesk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Les imprimantes installées semblent avoir changé.
Rechargement de la liste.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Erreur : l&apos;imprimante n&apos;existe pas ou lpoptions a échoué.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Réglages appliqués.</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Le fichier PPD de l&apos;imprimante n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Sélectionnez une imprimante.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder, so your settings can be neither read nor saved: the printers&apos; defaults are shown and Apply changes nothing. Ask your administrator to remove it.</source>
        <translation>Le dossier %1 appartient à un autre compte ou n&apos;est pas un vrai dossier : vos réglages ne peuvent être ni lus ni enregistrés. Les réglages par défaut des imprimantes sont affichés et « Appliquer » ne change rien. Demandez à votre administrateur de supprimer ce dossier.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name, so no settings can be stored for this printer.</source>
        <translation>Le nom d&apos;imprimante « %1 » ne peut pas servir de nom de fichier : aucun réglage ne peut être enregistré pour cette imprimante.</translation>
    </message>
    <message>
        <source>Your saved settings for this printer were not read: %1 The printer&apos;s defaults are shown instead; Apply replaces the file.</source>
        <translation>Vos réglages enregistrés pour cette imprimante n&apos;ont pas été lus : %1 Les réglages par défaut de l&apos;imprimante sont affichés à la place ; « Appliquer » remplace le fichier.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name.</source>
        <translation>Le nom d&apos;imprimante « %1 » ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés, rien n&apos;a donc été appliqué.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Le dossier %1 n&apos;existe pas et ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder.</source>
        <translation>Le dossier %1 appartient à un autre compte ou n&apos;est pas un vrai dossier.</translation>
    </message>
    <message>
        <source>%1 is a link or cannot be opened.</source>
        <translation>%1 est un lien ou ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartient à un autre compte.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB.</source>
        <translation>%1 dépasse %2 Kio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>« %1 » ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2</source>
        <translation>Impossible d&apos;écrire un fichier dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>No home folder was found, so the print settings that desktop applications keep were left as they are.</source>
        <translation>Aucun dossier personnel n&apos;a été trouvé : les réglages d&apos;impression enregistrés par les applications de bureau n&apos;ont donc pas été modifiés.</translation>
    </message>
    <message>
        <source>Print settings kept by desktop applications were brought in line with the new defaults:</source>
        <translation>Les réglages d&apos;impression enregistrés par les applications de bureau ont été alignés sur les nouveaux réglages par défaut :</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Supprimé : %1</translation>
    </message>
    <message>
        <source>Rewritten: %1</source>
        <translation>Réécrit : %1</translation>
    </message>
    <message>
        <source>These settings hold a line break, a tab or another control character, which the print system cannot store, so nothing was applied:</source>
        <translation>Ces réglages contiennent un saut de ligne, une tabulation ou un autre caractère de contrôle que le système d&apos;impression ne peut pas enregistrer : rien n&apos;a été appliqué :</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Profiles...</source>
        <translation>&amp;Profils...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Help for this tab (F1)</source>
        <translation>Aide pour cet onglet (F1)</translation>
    </message>
    <message>
        <source>About Velmora Optidesk</source>
        <translation>À propos de Velmora Optidesk</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Rétablir les réglages par défaut de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Your own defaults for &quot;%1&quot; and the settings this panel keeps for it will be removed. Every application then prints with the printer&apos;s defaults.</source>
        <translation>Vos propres réglages par défaut pour « %1 » et les réglages que ce panneau conserve pour elle seront supprimés. Toutes les applications imprimeront alors avec les réglages par défaut de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The settings this panel keeps for the printer could not be removed.</source>
        <translation>Les réglages que ce panneau conserve pour l&apos;imprimante n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>The printer&apos;s defaults apply again to &quot;%1&quot;.</source>
        <translation>Les réglages par défaut de l&apos;imprimante s&apos;appliquent de nouveau à « %1 ».</translation>
    </message>
</context>
<context>
    <name>WatermarkTab</name>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Watermark/Stamp</source>
        <translation>Filigrane/Tampon</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Custom watermark:</source>
        <translation>Filigrane personnalisé :</translation>
    </message>
    <message>
        <source>Repeat watermark</source>
        <translation>Répéter le filigrane</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Super watermark</source>
        <translation>Super filigrane</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>adjustmentDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Réglages d&apos;ajustement</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HSL(hue, saturation and lightness)</source>
        <translation>TSL (teinte, saturation et luminosité)</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Hue Adjustment</source>
        <translation>Ajustement de la teinte</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Toutes les couleurs</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Color levels</source>
        <translation>Niveaux de couleur</translation>
    </message>
</context>
<context>
    <name>monoDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Réglages d&apos;ajustement</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>vcurl</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas répondu dans un délai de %1 secondes.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>La réponse du serveur dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Le serveur a répondu avec le statut HTTP %1.</translation>
    </message>
</context>
<context>
    <name>OptideskCli</name>
    <message>
        <source>Usage: optidesk-cli COMMAND ...
  list                          the maker&apos;s printers with device and state
  show QUEUE [--json]           every option, its value, where it comes from, and what is blocked
  set QUEUE KEY=VALUE... [--dry-run]
                                applies values as the panel does (exit status 3 on a conflict)
  profile list | show NAME | apply NAME QUEUE | export NAME FILE | import FILE
  --help, --version
Exit status: 0 done, 1 error, 2 usage, 3 conflict.</source>
        <translation>Utilisation : optidesk-cli COMMANDE ...
  list                          les imprimantes du fabricant, avec périphérique et état
  show QUEUE [--json]           chaque option, sa valeur, sa provenance et ce qui est bloqué
  set QUEUE KEY=VALUE... [--dry-run]
                                applique des valeurs comme le panneau (code de sortie 3 en cas de conflit)
  profile list | show NAME | apply NAME QUEUE | export NAME FILE | import FILE
  --help, --version
Codes de sortie : 0 terminé, 1 erreur, 2 utilisation, 3 conflit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the maker&apos;s printers, or its PPD could not be read.</source>
        <translation>« %1 » n&apos;est pas l&apos;une des imprimantes du fabricant, ou son fichier PPD n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Not KEY=VALUE: %1</source>
        <translation>Pas de la forme KEY=VALUE : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no option &quot;%2&quot;.</source>
        <translation>« %1 » n&apos;a pas d&apos;option « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of %2 (%3): %4</source>
        <translation>« %1 » n&apos;est pas un choix de %2 (%3) : %4</translation>
    </message>
    <message>
        <source>The value of %1 holds a control character, which the print system cannot store.</source>
        <translation>La valeur de %1 contient un caractère de contrôle que le système d&apos;impression ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>These settings cannot be used together, so nothing was applied:</source>
        <translation>Ces réglages ne peuvent pas être utilisés ensemble, rien n&apos;a donc été appliqué :</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Le fichier PPD de l&apos;imprimante n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés, rien n&apos;a donc été appliqué.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de profil « %1 ».</translation>
    </message>
    <message>
        <source>The profile could not be imported.</source>
        <translation>Le profil n&apos;a pas pu être importé.</translation>
    </message>
    <message>
        <source>optidesk-cli does not run as root: it changes your own print settings. Run it as yourself.</source>
        <translation>optidesk-cli ne s&apos;exécute pas en tant que root : il modifie vos propres réglages d&apos;impression. Lancez-le sous votre propre compte.</translation>
    </message>
</context>
<context>
    <name>Optidesk</name>
    <message>
        <source>Usage: optidesk [-t|--telemetry true|false] [Qt options]
The Velmora Optidesk printer settings panel: your defaults for the maker&apos;s CUPS queues.
  -t, --telemetry true|false   record whether you agree to data collection, then exit
  -h, --help                   show this help, then exit
      --version                show the version, then exit
Other options are Qt&apos;s (for example -platform or -style).
Without a display, use optidesk-cli.</source>
        <translation>Utilisation : optidesk [-t|--telemetry true|false] [options de Qt]
Velmora Optidesk, le panneau de réglages des imprimantes : vos réglages par défaut pour les files d&apos;attente CUPS du fabricant.
  -t, --telemetry true|false   enregistrer si vous acceptez la collecte de données, puis quitter
  -h, --help                   afficher cette aide, puis quitter
      --version                afficher la version, puis quitter
Les autres options sont celles de Qt (par exemple -platform ou -style).
Sans écran, utilisez optidesk-cli.</translation>
    </message>
    <message>
        <source>optidesk needs a graphical desktop, and no display was found (DISPLAY is not set). Without one, use optidesk-cli.</source>
        <translation>optidesk a besoin d&apos;un bureau graphique, et aucun écran n&apos;a été trouvé (DISPLAY n&apos;est pas défini). Sans écran, utilisez optidesk-cli.</translation>
    </message>
</context>
</TS>
