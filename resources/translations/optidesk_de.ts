<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Velmora Optidesk is made by Velmora for its printers.</source>
        <translation>Velmora Optidesk wird von Velmora für seine Drucker entwickelt.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Velmora Optidesk developers. Released under the MIT License.</source>
        <translation>Copyright © 2026 die Entwickler von Velmora Optidesk. Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>Data collection</source>
        <translation>Datenerfassung</translation>
    </message>
</context>
<context>
    <name>BookletTab</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Broschüre</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Left edge binding</source>
        <translation>Bindung links</translation>
    </message>
    <message>
        <source>Right edge binding</source>
        <translation>Bindung rechts</translation>
    </message>
    <message>
        <source>Booklet fold</source>
        <translation>Broschüre falzen</translation>
    </message>
</context>
<context>
    <name>FinishingTab</name>
    <message>
        <source>Finishing</source>
        <translation>Endverarbeitung</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Trennung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Offset jobs</source>
        <translation>Aufträge versetzt ablegen</translation>
    </message>
    <message>
        <source>Rotate copies</source>
        <translation>Kopien gedreht ablegen</translation>
    </message>
    <message>
        <source>Tri-Fold</source>
        <translation>Wickelfalz</translation>
    </message>
    <message>
        <source>Print side</source>
        <translation>Druckseite</translation>
    </message>
    <message>
        <source>Direction of fold</source>
        <translation>Falzrichtung</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Anzahl der Blätter</translation>
    </message>
    <message>
        <source>Z-Fold</source>
        <translation>Z-Falz</translation>
    </message>
    <message>
        <source>Bi-Fold</source>
        <translation>Mittenfalz</translation>
    </message>
    <message>
        <source>Engineering Fold</source>
        <translation>Planfalz</translation>
    </message>
    <message>
        <source>Staple:</source>
        <translation>Heften:</translation>
    </message>
    <message>
        <source>Staple location:</source>
        <translation>Heftposition:</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Heftart</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Lochen</translation>
    </message>
    <message>
        <source>Punch Method:</source>
        <translation>Lochung:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Rotiert 180°</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Media size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Papierquelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Beidseitig</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Kante</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Kurze Kante</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Farbig</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Druckformat</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ImagingTab</name>
    <message>
        <source>Imaging</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Print quality</source>
        <translation>Druckqualität</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Überfüllung</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Glanzmodus</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>CIE-Optimierung</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Rasterung</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Tonersparmodus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Farbig</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Farbwiedergabe</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Farbumwandlung</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Kantenglättung (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Grau mit schwarzem Toner drucken</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Moiré-Vermeidung</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
</context>
<context>
    <name>JobTab</name>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Auftragseinstellungen</translation>
    </message>
    <message>
        <source>Access code:</source>
        <translation>Zugangscode:</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Boxnummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Auftragsabrechnung</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>Die Konto-ID muss aus 1 bis 8 Ziffern bestehen</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Konto-ID auswählen</translation>
    </message>
    <message>
        <source>Account ID List</source>
        <translation>Konto-ID-Liste</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Job name:</source>
        <translation>Auftragsname:</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Auftragsname überschreiben:</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>E-Mail-Benachrichtigung zum Auftrag</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Konto-ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Account ID:</source>
        <translation>Konto-ID:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Von der Anwendung vorgegeben</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Auftragsname + Datum und Uhrzeit verwenden</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Vorhandene Datei ersetzen</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Bestimmte Konto-ID verwenden</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Vertraulicher Druck</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Eigene Box</translation>
    </message>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>Der Zugangscode muss aus 4 Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Geben Sie für die eigene Box eine Nummer zwischen 1 und 1000 ein.</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>Sie müssen der Liste eine Konto-ID hinzufügen.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (&quot;) character.</source>
        <translation>Der Wert darf kein doppeltes Anführungszeichen (&quot;) enthalten.</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>Der Benutzername muss mindestens ein Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 128 character limit.</source>
        <translation>Das Feld für den eigenen Auftragsnamen braucht einen Namen mit höchstens 128 Zeichen.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.</source>
        <translation>Geben Sie die E-Mail-Adresse in einem gültigen Format ein.</translation>
    </message>
    <message>
        <source>For example: </source>
        <translation>Zum Beispiel: </translation>
    </message>
    <message>
        <source>New Account ID</source>
        <translation>Neue Konto-ID</translation>
    </message>
    <message>
        <source>Edit Account ID</source>
        <translation>Konto-ID bearbeiten</translation>
    </message>
    <message>
        <source>Account ID Error</source>
        <translation>Fehler bei der Konto-ID</translation>
    </message>
    <message>
        <source>This Account ID already exists.</source>
        <translation>Diese Konto-ID ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
</context>
<context>
    <name>PGTTab</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>No notifications for policy conflicts</source>
        <translation>Keine Meldungen bei Richtlinienkonflikten</translation>
    </message>
    <message>
        <source>Continue printing</source>
        <translation>Druck fortsetzen</translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation>Druck abbrechen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before, so your password was not sent.</source>
        <translation>Der Server zeigt ein anderes Zertifikat als zuvor; Ihr Kennwort wurde deshalb nicht gesendet.</translation>
    </message>
    <message>
        <source>Certificate trusted so far (SHA-256):
%1

Certificate the server shows now (SHA-256):
%2

Trust the new certificate only if you know that the server&apos;s certificate was replaced, for example because your administrator told you so.</source>
        <translation>Bisher vertrautes Zertifikat (SHA-256):
%1

Zertifikat, das der Server jetzt zeigt (SHA-256):
%2

Vertrauen Sie dem neuen Zertifikat nur, wenn Sie wissen, dass das Zertifikat des Servers ersetzt wurde, etwa weil Ihr Administrator es Ihnen mitgeteilt hat.</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Neuem Zertifikat vertrauen</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Anmeldung fehlgeschlagen. Der eingegebene Benutzername oder das Kennwort ist falsch.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>Server und Zugangsdaten des Benutzers wurden bestätigt und die Richtlinien wurden angewendet.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>Anmeldedaten und Richtlinien werden beim Drucken erneut geprüft.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>Sie haben keine Berechtigung zum Drucken.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>Server, Port und Benutzername müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Nach Änderungen müssen Sie auf „Prüfen“ klicken.</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before. Click Verify to decide whether to trust it.</source>
        <translation>Der Server zeigt ein anderes Zertifikat als zuvor. Klicken Sie auf „Prüfen“, um zu entscheiden, ob Sie ihm vertrauen.</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Password Prompt</source>
        <translation>Kennwortabfrage</translation>
    </message>
    <message>
        <source>Please enter the root password.</source>
        <translation>Bitte geben Sie das Root-Kennwort ein.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not authorize.</source>
        <translation>Autorisierung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Installierte Optionen</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>Zum Ändern installierbarer Optionen ist Root-Zugriff nötig</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Auf die Standardeinstellungen des Druckers zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Druckformat</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Papierquelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Beidseitig</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Broschüre</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Endverarbeitung</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Trennung</translation>
    </message>
    <message>
        <source>Folding mode</source>
        <translation>Falzmodus</translation>
    </message>
    <message>
        <source>Folding side</source>
        <translation>Falzseite</translation>
    </message>
    <message>
        <source>Folding direction</source>
        <translation>Falzrichtung</translation>
    </message>
    <message>
        <source>Folding method</source>
        <translation>Falzmethode</translation>
    </message>
    <message>
        <source>Z-Folding direction</source>
        <translation>Falzrichtung (Z-Falz)</translation>
    </message>
    <message>
        <source>Z-Folding method</source>
        <translation>Falzmethode (Z-Falz)</translation>
    </message>
    <message>
        <source>Bi-Folding side</source>
        <translation>Falzseite (Mittenfalz)</translation>
    </message>
    <message>
        <source>Bi-Fold folding method</source>
        <translation>Falzmethode (Mittenfalz)</translation>
    </message>
    <message>
        <source>Staple</source>
        <translation>Heften</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Heftart</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Lochen</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Überfüllung</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Glanzmodus</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>CIE-Optimierung</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Rasterung</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Tonersparmodus</translation>
    </message>
    <message>
        <source>HSL/Color Balance</source>
        <translation>HSL/Farbbalance</translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>Monochrome adjustment</source>
        <translation>Monochrom-Anpassung</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Farbwiedergabe</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Farbumwandlung</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Kantenglättung (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Grau mit schwarzem Toner drucken</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Moiré-Vermeidung</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publishing</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Deckblätter</translation>
    </message>
    <message>
        <source>Page insert</source>
        <translation>Seiten einfügen</translation>
    </message>
    <message>
        <source>Transparency interleaving</source>
        <translation>Folien mit Zwischenblättern</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Auftragseinstellungen</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Auftragsabrechnung</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Auftragsname</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>E-Mail-Benachrichtigung zum Auftrag</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Select profile:</source>
        <translation>Profil auswählen:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Profile speichern</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Vertraulicher Druck</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Eigene Box</translation>
    </message>
    <message>
        <source>Custom watermark</source>
        <translation>Eigenes Wasserzeichen</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Profiles (*.cfg)</source>
        <translation>Profile (*.cfg)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>The profile could not be exported.</source>
        <translation>Das Profil konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This file is not a profile.</source>
        <translation>Diese Datei ist kein Profil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a profile name.</source>
        <translation>„%1“ kann nicht als Profilname verwendet werden.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; already exists.</source>
        <translation>Ein Profil namens „%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Das Profil konnte nicht hinzugefügt werden. Die maximale Anzahl von 25 Profilen wurde erreicht.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ProfileEditDialog</name>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>The profile could not be changed.</source>
        <translation>Das Profil konnte nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>ProfileSaveDialog</name>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Das Profil konnte nicht hinzugefügt werden. Die maximale Anzahl von 25 Profilen wurde erreicht.</translation>
    </message>
    <message>
        <source>You must enter a profile name</source>
        <translation>Sie müssen einen Profilnamen eingeben</translation>
    </message>
    <message>
        <source>This name is reserved</source>
        <translation>Dieser Name ist reserviert</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PublishingTab</name>
    <message>
        <source>Publishing</source>
        <translation>Publishing</translation>
    </message>
    <message>
        <source>Cover mode:</source>
        <translation>Deckblätter:</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Front and back</source>
        <translation>Vorne und hinten</translation>
    </message>
    <message>
        <source>Print onto:</source>
        <translation>Bedrucken:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Paper source for front cover:</source>
        <translation>Papierquelle für das vordere Deckblatt:</translation>
    </message>
    <message>
        <source>Paper source for back cover:</source>
        <translation>Papierquelle für das hintere Deckblatt:</translation>
    </message>
    <message>
        <source>Page insert:</source>
        <translation>Seiten einfügen:</translation>
    </message>
    <message>
        <source>Print onto front</source>
        <translation>Vorderseite bedrucken</translation>
    </message>
    <message>
        <source>Print onto back</source>
        <translation>Rückseite bedrucken</translation>
    </message>
    <message>
        <source>Insert before pages:</source>
        <translation>Vor diesen Seiten einfügen:</translation>
    </message>
    <message>
        <source>Paper source for page:</source>
        <translation>Papierquelle für Einlegeblätter:</translation>
    </message>
    <message>
        <source>Transparency interleaving:</source>
        <translation>Folien mit Zwischenblättern:</translation>
    </message>
    <message>
        <source>Print onto backing</source>
        <translation>Zwischenblatt drucken</translation>
    </message>
    <message>
        <source>Paper source for backing:</source>
        <translation>Papierquelle für Zwischenblätter:</translation>
    </message>
    <message>
        <source>Please type a page range.</source>
        <translation>Bitte geben Sie Seitenzahlen ein.</translation>
    </message>
    <message>
        <source>Please enter your specified pages.</source>
        <translation>Bitte geben Sie die Seiten als Liste wie 3, 5-7 ein.</translation>
    </message>
    <message>
        <source>You can only insert up to 50 pages.</source>
        <translation>Sie können höchstens 50 Seiten einfügen.</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 3 and 511</source>
        <translation>Nur Seitenzahlen zwischen 3 und 511 sind möglich</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 2 and 511</source>
        <translation>Nur Seitenzahlen zwischen 2 und 511 sind möglich</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpstat failed.</source>
        <translation>Fehler: Drucker existiert nicht oder lpstat ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>ERROR: tabName not init&apos;d!</source>
        <translation>FEHLER: tabName nicht initialisiert!</translation>
    </message>
    <message>
        <source>Bi-fold Mode</source>
        <translation>Mittenfalz</translation>
    </message>
    <message>
        <source>Tri-fold Mode</source>
        <translation>Wickelfalz</translation>
    </message>
    <message>
        <source>Z-fold Mode</source>
        <translation>Z-Falz</translation>
    </message>
    <message>
        <source>Engineering-fold Mode</source>
        <translation>Planfalz</translation>
    </message>
    <message>
        <source>Punch Mode</source>
        <translation>Lochen</translation>
    </message>
    <message>
        <source>Staple Mode</source>
        <translation>Heften</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Deckblätter</translation>
    </message>
    <message>
        <source>Cover mode front</source>
        <translation>Nur vorderes Deckblatt</translation>
    </message>
    <message>
        <source>Cover mode front and back</source>
        <translation>Vorderes und hinteres Deckblatt</translation>
    </message>
    <message>
        <source>Cover mode front outside</source>
        <translation>Deckblatt vorn außen bedrucken</translation>
    </message>
    <message>
        <source>Cover mode front inside</source>
        <translation>Deckblatt vorn innen bedrucken</translation>
    </message>
    <message>
        <source>Cover mode back outside</source>
        <translation>Deckblatt hinten außen bedrucken</translation>
    </message>
    <message>
        <source>Cover mode back inside</source>
        <translation>Deckblatt hinten innen bedrucken</translation>
    </message>
    <message>
        <source>Page insert mode</source>
        <translation>Seiten einfügen</translation>
    </message>
    <message>
        <source>Page insert print onto front</source>
        <translation>Eingefügte Seiten vorn bedrucken</translation>
    </message>
    <message>
        <source>Page insert print onto back</source>
        <translation>Eingefügte Seiten hinten bedrucken</translation>
    </message>
    <message>
        <source>Transparency interleaving mode</source>
        <translation>Folien mit Zwischenblättern</translation>
    </message>
    <message>
        <source>Transparency print onto backing</source>
        <translation>Zwischenblatt bedrucken</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Auftragsspeicherung</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Auftragsabrechnung</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Email notification</source>
        <translation>Benachrichtigung per E-Mail</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Eigener Auftragsname</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Vertraulicher Druck</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Eigene Box</translation>
    </message>
    <message>
        <source>Super Watermark</source>
        <translation>Super-Wasserzeichen</translation>
    </message>
    <message>
        <source>Printgate</source>
        <translation>Printgate</translation>
    </message>
    <message>
        <source>Printgate Duplex</source>
        <translation>Printgate-Beidseitigdruck</translation>
    </message>
    <message>
        <source>Printgate Tonersave</source>
        <translation>Printgate-Tonersparmodus</translation>
    </message>
    <message>
        <source>Printgate Color Mode</source>
        <translation>Printgate-Farbmodus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Not available with %1</source>
        <translation>Nicht möglich mit %1</translation>
    </message>
</context>
<context>
    <name>TelemetryDialog</name>
    <message>
        <source>Data Collection</source>
        <translation>Datenerfassung</translation>
    </message>
    <message>
        <source>We ask you to help improve our application and/or products by providing usage information.</source>
        <translation>Wir bitten Sie, uns mit Nutzungsdaten dabei zu helfen, unser Programm und unsere Produkte zu verbessern.</translation>
    </message>
    <message>
        <source>The application DOES NOT collect any personal data.</source>
        <translation>Das Programm erfasst KEINE personenbezogenen Daten.</translation>
    </message>
    <message>
        <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
        <translation>Bitte lesen Sie zur Datenerfassung die folgende DATENSCHUTZERKLÄRUNG.</translation>
    </message>
    <message>
        <source>Yes, I want to help improve your products</source>
        <translation>Ja, ich möchte helfen, Ihre Produkte zu verbessern</translation>
    </message>
    <message>
        <source>No, I do not wish to take part in this feature</source>
        <translation>Nein, ich möchte an dieser Funktion nicht teilnehmen</translation>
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
        <translation>Bitte führen Sie %1 nicht als root aus.</translation>
    </message>
    <message>
        <source>Velmora Optidesk</source>
        <translation>Velmora Optidesk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Die installierten Drucker haben sich anscheinend geändert.
Die Liste wird neu geladen.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Fehler: Drucker existiert nicht oder lpoptions ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Einstellungen angewendet.</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Die PPD-Datei des Druckers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Wählen Sie einen Drucker aus.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder, so your settings can be neither read nor saved: the printers&apos; defaults are shown and Apply changes nothing. Ask your administrator to remove it.</source>
        <translation>Der Ordner %1 gehört einem anderen Konto oder ist kein echter Ordner. Ihre Einstellungen können daher weder gelesen noch gespeichert werden: Es werden die Standardeinstellungen der Drucker angezeigt, und „Anwenden“ ändert nichts. Bitten Sie Ihre Systemverwaltung, den Ordner zu entfernen.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name, so no settings can be stored for this printer.</source>
        <translation>Der Druckername „%1“ kann nicht als Dateiname verwendet werden, daher lassen sich für diesen Drucker keine Einstellungen speichern.</translation>
    </message>
    <message>
        <source>Your saved settings for this printer were not read: %1 The printer&apos;s defaults are shown instead; Apply replaces the file.</source>
        <translation>Ihre gespeicherten Einstellungen für diesen Drucker wurden nicht gelesen: %1 Stattdessen werden die Standardeinstellungen des Druckers angezeigt; „Anwenden“ ersetzt die Datei.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name.</source>
        <translation>Der Druckername „%1“ kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden, daher wurde nichts angewendet.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Der Ordner %1 existiert nicht und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder.</source>
        <translation>Der Ordner %1 gehört einem anderen Konto oder ist kein echter Ordner.</translation>
    </message>
    <message>
        <source>%1 is a link or cannot be opened.</source>
        <translation>%1 ist eine Verknüpfung oder lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 gehört einem anderen Konto.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB.</source>
        <translation>%1 ist größer als %2 KiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>„%1“ kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2</source>
        <translation>In %1 kann keine Datei geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No home folder was found, so the print settings that desktop applications keep were left as they are.</source>
        <translation>Es wurde kein persönlicher Ordner gefunden, daher wurden die Druckeinstellungen, die Desktop-Anwendungen speichern, nicht verändert.</translation>
    </message>
    <message>
        <source>Print settings kept by desktop applications were brought in line with the new defaults:</source>
        <translation>Die von Desktop-Anwendungen gespeicherten Druckeinstellungen wurden an die neuen Standardeinstellungen angepasst:</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>Rewritten: %1</source>
        <translation>Neu geschrieben: %1</translation>
    </message>
    <message>
        <source>These settings hold a line break, a tab or another control character, which the print system cannot store, so nothing was applied:</source>
        <translation>Diese Einstellungen enthalten einen Zeilenumbruch, einen Tabulator oder ein anderes Steuerzeichen, das das Drucksystem nicht speichern kann, daher wurde nichts angewendet:</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Profiles...</source>
        <translation>&amp;Profile...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>An&amp;wenden</translation>
    </message>
    <message>
        <source>Help for this tab (F1)</source>
        <translation>Hilfe zu dieser Registerkarte (F1)</translation>
    </message>
    <message>
        <source>About Velmora Optidesk</source>
        <translation>Über Velmora Optidesk</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Auf die Standardeinstellungen des Druckers zurücksetzen</translation>
    </message>
    <message>
        <source>Your own defaults for &quot;%1&quot; and the settings this panel keeps for it will be removed. Every application then prints with the printer&apos;s defaults.</source>
        <translation>Ihre eigenen Standardeinstellungen für „%1“ und die Einstellungen, die dieses Programm dafür speichert, werden entfernt. Alle Anwendungen drucken dann mit den Standardeinstellungen des Druckers.</translation>
    </message>
    <message>
        <source>The settings this panel keeps for the printer could not be removed.</source>
        <translation>Die Einstellungen, die dieses Programm für den Drucker speichert, konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The printer&apos;s defaults apply again to &quot;%1&quot;.</source>
        <translation>Für „%1“ werden wieder die Standardeinstellungen des Druckers angewendet.</translation>
    </message>
</context>
<context>
    <name>WatermarkTab</name>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Watermark/Stamp</source>
        <translation>Wasserzeichen/Stempel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Custom watermark:</source>
        <translation>Eigenes Wasserzeichen:</translation>
    </message>
    <message>
        <source>Repeat watermark</source>
        <translation>Wasserzeichen wiederholen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Super watermark</source>
        <translation>Super-Wasserzeichen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>adjustmentDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Anpassungseinstellungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HSL(hue, saturation and lightness)</source>
        <translation>HSL (Farbton, Sättigung und Helligkeit)</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Hue Adjustment</source>
        <translation>Farbtonanpassung</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Alle Farben</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Color levels</source>
        <translation>Farbniveaus</translation>
    </message>
</context>
<context>
    <name>monoDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Anpassungseinstellungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
</context>
<context>
    <name>vcurl</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>Die Antwort des Servers ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Der Server hat mit dem HTTP-Status %1 geantwortet.</translation>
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
        <translation>Aufruf: optidesk-cli BEFEHL ...
  list                          die Drucker des Herstellers mit Gerät und Zustand
  show QUEUE [--json]           jede Option, ihr Wert, woher er kommt und was gerade gesperrt ist
  set QUEUE KEY=VALUE... [--dry-run]
                                wendet Werte wie das Programm an (Exit-Status 3 bei einem Konflikt)
  profile list | show NAME | apply NAME QUEUE | export NAME FILE | import FILE
  --help, --version
Exit-Status: 0 erledigt, 1 Fehler, 2 falscher Aufruf, 3 Konflikt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the maker&apos;s printers, or its PPD could not be read.</source>
        <translation>„%1“ ist keiner der Drucker des Herstellers, oder seine PPD-Datei ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>Not KEY=VALUE: %1</source>
        <translation>Nicht KEY=VALUE: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no option &quot;%2&quot;.</source>
        <translation>„%1“ hat keine Option „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of %2 (%3): %4</source>
        <translation>„%1“ ist keine Auswahl von %2 (%3): %4</translation>
    </message>
    <message>
        <source>The value of %1 holds a control character, which the print system cannot store.</source>
        <translation>Der Wert von %1 enthält ein Steuerzeichen, das das Drucksystem nicht speichern kann.</translation>
    </message>
    <message>
        <source>These settings cannot be used together, so nothing was applied:</source>
        <translation>Diese Einstellungen passen nicht zusammen, daher wurde nichts angewendet:</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Die PPD-Datei des Druckers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden, daher wurde nichts angewendet.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation>Es gibt kein Profil „%1“.</translation>
    </message>
    <message>
        <source>The profile could not be imported.</source>
        <translation>Das Profil konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>optidesk-cli does not run as root: it changes your own print settings. Run it as yourself.</source>
        <translation>optidesk-cli läuft nicht als root: Es ändert Ihre eigenen Druckeinstellungen. Starten Sie es als Sie selbst.</translation>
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
        <translation>Aufruf: optidesk [-t|--telemetry true|false] [Qt-Optionen]
Das Druckereinstellungsprogramm Velmora Optidesk: Ihre Standardeinstellungen für die CUPS-Warteschlangen des Herstellers.
  -t, --telemetry true|false   festhalten, ob Sie der Datenerfassung zustimmen, dann beenden
  -h, --help                   diese Hilfe zeigen, dann beenden
      --version                die Version zeigen, dann beenden
Weitere Optionen sind die von Qt (zum Beispiel -platform oder -style).
Ohne Bildschirm verwenden Sie optidesk-cli.</translation>
    </message>
    <message>
        <source>optidesk needs a graphical desktop, and no display was found (DISPLAY is not set). Without one, use optidesk-cli.</source>
        <translation>optidesk braucht eine grafische Arbeitsumgebung, und es wurde kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Ohne einen verwenden Sie optidesk-cli.</translation>
    </message>
</context>
</TS>
