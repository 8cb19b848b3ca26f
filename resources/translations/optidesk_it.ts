<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Velmora Optidesk is made by Velmora for its printers.</source>
        <translation>Velmora Optidesk è realizzato da Velmora per le proprie stampanti.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Velmora Optidesk developers. Released under the MIT License.</source>
        <translation>Copyright © 2026 gli sviluppatori di Velmora Optidesk. Distribuito con licenza MIT.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Data collection</source>
        <translation>Raccolta dati</translation>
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
        <translation>Opuscolo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Left edge binding</source>
        <translation>Rilegatura a sinistra</translation>
    </message>
    <message>
        <source>Right edge binding</source>
        <translation>Rilegatura a destra</translation>
    </message>
    <message>
        <source>Booklet fold</source>
        <translation>Piegatura opuscolo</translation>
    </message>
</context>
<context>
    <name>FinishingTab</name>
    <message>
        <source>Finishing</source>
        <translation>Finitura</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Separazione</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Offset jobs</source>
        <translation>Sfalsa i lavori</translation>
    </message>
    <message>
        <source>Rotate copies</source>
        <translation>Ruota le copie</translation>
    </message>
    <message>
        <source>Tri-Fold</source>
        <translation>Piega a tre ante</translation>
    </message>
    <message>
        <source>Print side</source>
        <translation>Lato di stampa</translation>
    </message>
    <message>
        <source>Direction of fold</source>
        <translation>Direzione della piega</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Numero di fogli</translation>
    </message>
    <message>
        <source>Z-Fold</source>
        <translation>Piega a Z</translation>
    </message>
    <message>
        <source>Bi-Fold</source>
        <translation>Piega a metà</translation>
    </message>
    <message>
        <source>Engineering Fold</source>
        <translation>Piega per disegni tecnici</translation>
    </message>
    <message>
        <source>Staple:</source>
        <translation>Pinzatura:</translation>
    </message>
    <message>
        <source>Staple location:</source>
        <translation>Posizione dei punti:</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Metodo di pinzatura</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>Punch Method:</source>
        <translation>Tipo di perforazione:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Ruotato 180°</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Media size</source>
        <translation>Formato supporto</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine carta</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Fronte-retro</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lato lungo</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Lato corto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>A colori</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Formato di stampa</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>ImagingTab</name>
    <message>
        <source>Imaging</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Print quality</source>
        <translation>Qualità di stampa</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Trapping</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Modalità lucida</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Ottimizzazione CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Retino mezzitoni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Risparmio toner</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>A colori</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Riproduzione del colore</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversione del colore</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Smussatura (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Stampa i grigi con il toner nero</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prevenzione moiré</translation>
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
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Impostazioni lavoro</translation>
    </message>
    <message>
        <source>Access code:</source>
        <translation>Codice di accesso:</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Numero casella</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilità lavori</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>L&apos;ID account deve essere composto da 1 a 8 cifre</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Seleziona ID account</translation>
    </message>
    <message>
        <source>Account ID List</source>
        <translation>Elenco ID account</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Job name:</source>
        <translation>Nome lavoro:</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Sovrascrivi nome lavoro:</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notifica lavoro via e-mail</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID account</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Account ID:</source>
        <translation>ID account:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Definito dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Usa nome lavoro + data e ora</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Sostituisci file esistente</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Usa ID account specifico</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Stampa riservata</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Casella personalizzata</translation>
    </message>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>Il codice di accesso deve essere composto da 4 cifre.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Inserire un numero di casella personalizzata compreso tra 1 e 1000.</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>È necessario aggiungere un ID account all&apos;elenco.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (&quot;) character.</source>
        <translation>Il valore non può contenere il carattere virgolette doppie (&quot;).</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>Il nome utente deve contenere almeno un carattere.</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 128 character limit.</source>
        <translation>Il campo del nome lavoro personalizzato richiede un nome di massimo 128 caratteri.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.</source>
        <translation>Inserire l&apos;indirizzo e-mail in un formato valido.</translation>
    </message>
    <message>
        <source>For example: </source>
        <translation>Ad esempio: </translation>
    </message>
    <message>
        <source>New Account ID</source>
        <translation>Nuovo ID account</translation>
    </message>
    <message>
        <source>Edit Account ID</source>
        <translation>Modifica ID account</translation>
    </message>
    <message>
        <source>Account ID Error</source>
        <translation>Errore ID account</translation>
    </message>
    <message>
        <source>This Account ID already exists.</source>
        <translation>Questo ID account esiste già.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Note legali</translation>
    </message>
</context>
<context>
    <name>PGTTab</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Nome utente di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>No notifications for policy conflicts</source>
        <translation>Nessuna notifica per conflitti di criteri</translation>
    </message>
    <message>
        <source>Continue printing</source>
        <translation>Continua la stampa</translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation>Annulla la stampa</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before, so your password was not sent.</source>
        <translation>Il server presenta un certificato diverso da prima, perciò la password non è stata inviata.</translation>
    </message>
    <message>
        <source>Certificate trusted so far (SHA-256):
%1

Certificate the server shows now (SHA-256):
%2

Trust the new certificate only if you know that the server&apos;s certificate was replaced, for example because your administrator told you so.</source>
        <translation>Certificato considerato attendibile finora (SHA-256):
%1

Certificato presentato ora dal server (SHA-256):
%2

Considerare attendibile il nuovo certificato solo se si sa che il certificato del server è stato sostituito, ad esempio perché lo ha comunicato l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Considera attendibile il nuovo certificato</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Accesso non riuscito. Il nome utente o la password inseriti non sono corretti.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>Il server e le credenziali dell&apos;utente sono stati autenticati e i criteri sono stati applicati.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>Le credenziali e i criteri verranno verificati di nuovo durante la stampa.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>Non si dispone dell&apos;autorizzazione per stampare.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>È necessario compilare server, porta e dati di accesso dell&apos;utente.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Dopo le modifiche è necessario fare clic su «Verifica».</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before. Click Verify to decide whether to trust it.</source>
        <translation>Il server presenta un certificato diverso da prima. Fare clic su «Verifica» per decidere se considerarlo attendibile.</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Password Prompt</source>
        <translation>Richiesta password</translation>
    </message>
    <message>
        <source>Please enter the root password.</source>
        <translation>Inserire la password di root.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not authorize.</source>
        <translation>Impossibile autorizzare.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Opzioni installate</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>Per modificare le opzioni installabili è richiesto l&apos;accesso root</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Ripristina le impostazioni predefinite della stampante</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Formato di stampa</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine carta</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Fronte-retro</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Opuscolo</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finitura</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Separazione</translation>
    </message>
    <message>
        <source>Folding mode</source>
        <translation>Modalità di piegatura</translation>
    </message>
    <message>
        <source>Folding side</source>
        <translation>Lato di piegatura</translation>
    </message>
    <message>
        <source>Folding direction</source>
        <translation>Direzione di piegatura</translation>
    </message>
    <message>
        <source>Folding method</source>
        <translation>Metodo di piegatura</translation>
    </message>
    <message>
        <source>Z-Folding direction</source>
        <translation>Direzione di piegatura a Z</translation>
    </message>
    <message>
        <source>Z-Folding method</source>
        <translation>Metodo di piegatura a Z</translation>
    </message>
    <message>
        <source>Bi-Folding side</source>
        <translation>Lato di piegatura a metà</translation>
    </message>
    <message>
        <source>Bi-Fold folding method</source>
        <translation>Metodo di piegatura a metà</translation>
    </message>
    <message>
        <source>Staple</source>
        <translation>Pinzatura</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Metodo di pinzatura</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Trapping</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Modalità lucida</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Ottimizzazione CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Retino mezzitoni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Risparmio toner</translation>
    </message>
    <message>
        <source>HSL/Color Balance</source>
        <translation>HSL/Bilanciamento del colore</translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation>Regolazione colore</translation>
    </message>
    <message>
        <source>Monochrome adjustment</source>
        <translation>Regolazione monocromatica</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Riproduzione del colore</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversione del colore</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Smussatura (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Stampa i grigi con il toner nero</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prevenzione moiré</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Pubblicazione</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Copertine</translation>
    </message>
    <message>
        <source>Page insert</source>
        <translation>Inserimento pagine</translation>
    </message>
    <message>
        <source>Transparency interleaving</source>
        <translation>Interfogli per lucidi</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Impostazioni lavoro</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilità lavori</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Nome lavoro</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notifica lavoro via e-mail</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Select profile:</source>
        <translation>Seleziona profilo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Salva profili</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Impostazioni fabbrica</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Stampa riservata</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Casella personalizzata</translation>
    </message>
    <message>
        <source>Custom watermark</source>
        <translation>Filigrana personalizzata</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Profiles (*.cfg)</source>
        <translation>Profili (*.cfg)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Esporta profilo</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importa profilo</translation>
    </message>
    <message>
        <source>The profile could not be exported.</source>
        <translation>Impossibile esportare il profilo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>This file is not a profile.</source>
        <translation>Questo file non è un profilo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a profile name.</source>
        <translation>«%1» non può essere usato come nome di profilo.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; already exists.</source>
        <translation>Esiste già un profilo denominato «%1».</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Impossibile aggiungere il profilo. È stato raggiunto il numero massimo di 25 profili.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
</context>
<context>
    <name>ProfileEditDialog</name>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>The profile could not be changed.</source>
        <translation>Impossibile modificare il profilo.</translation>
    </message>
</context>
<context>
    <name>ProfileSaveDialog</name>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Impossibile aggiungere il profilo. È stato raggiunto il numero massimo di 25 profili.</translation>
    </message>
    <message>
        <source>You must enter a profile name</source>
        <translation>È necessario immettere un nome di profilo</translation>
    </message>
    <message>
        <source>This name is reserved</source>
        <translation>Questo nome è riservato</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
</context>
<context>
    <name>PublishingTab</name>
    <message>
        <source>Publishing</source>
        <translation>Pubblicazione</translation>
    </message>
    <message>
        <source>Cover mode:</source>
        <translation>Copertine:</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anteriore</translation>
    </message>
    <message>
        <source>Front and back</source>
        <translation>Anteriore e posteriore</translation>
    </message>
    <message>
        <source>Print onto:</source>
        <translation>Stampa su:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Posteriore</translation>
    </message>
    <message>
        <source>Paper source for front cover:</source>
        <translation>Origine carta per la copertina anteriore:</translation>
    </message>
    <message>
        <source>Paper source for back cover:</source>
        <translation>Origine carta per la copertina posteriore:</translation>
    </message>
    <message>
        <source>Page insert:</source>
        <translation>Inserimento pagine:</translation>
    </message>
    <message>
        <source>Print onto front</source>
        <translation>Stampa sul fronte</translation>
    </message>
    <message>
        <source>Print onto back</source>
        <translation>Stampa sul retro</translation>
    </message>
    <message>
        <source>Insert before pages:</source>
        <translation>Inserisci prima delle pagine:</translation>
    </message>
    <message>
        <source>Paper source for page:</source>
        <translation>Origine carta per le pagine:</translation>
    </message>
    <message>
        <source>Transparency interleaving:</source>
        <translation>Interfogli per lucidi:</translation>
    </message>
    <message>
        <source>Print onto backing</source>
        <translation>Stampa sugli interfogli</translation>
    </message>
    <message>
        <source>Paper source for backing:</source>
        <translation>Origine carta per gli interfogli:</translation>
    </message>
    <message>
        <source>Please type a page range.</source>
        <translation>Inserire un intervallo di pagine.</translation>
    </message>
    <message>
        <source>Please enter your specified pages.</source>
        <translation>Inserire le pagine nella forma 3, 5-7.</translation>
    </message>
    <message>
        <source>You can only insert up to 50 pages.</source>
        <translation>È possibile inserire al massimo 50 pagine.</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 3 and 511</source>
        <translation>Sono ammessi solo numeri di pagina da 3 a 511</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 2 and 511</source>
        <translation>Sono ammessi solo numeri di pagina da 2 a 511</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Idle</source>
        <translation>Inattiva</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>In stampa</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpstat failed.</source>
        <translation>Errore: la stampante non esiste o lpstat non è riuscito.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestata</translation>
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
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>ERROR: tabName not init&apos;d!</source>
        <translation>ERRORE: tabName non inizializzato!</translation>
    </message>
    <message>
        <source>Bi-fold Mode</source>
        <translation>Piega a metà</translation>
    </message>
    <message>
        <source>Tri-fold Mode</source>
        <translation>Piega a tre ante</translation>
    </message>
    <message>
        <source>Z-fold Mode</source>
        <translation>Piega a Z</translation>
    </message>
    <message>
        <source>Engineering-fold Mode</source>
        <translation>Piega per disegni tecnici</translation>
    </message>
    <message>
        <source>Punch Mode</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>Staple Mode</source>
        <translation>Pinzatura</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Copertine</translation>
    </message>
    <message>
        <source>Cover mode front</source>
        <translation>Solo copertina anteriore</translation>
    </message>
    <message>
        <source>Cover mode front and back</source>
        <translation>Copertina anteriore e posteriore</translation>
    </message>
    <message>
        <source>Cover mode front outside</source>
        <translation>Stampa sull&apos;esterno della copertina anteriore</translation>
    </message>
    <message>
        <source>Cover mode front inside</source>
        <translation>Stampa sull&apos;interno della copertina anteriore</translation>
    </message>
    <message>
        <source>Cover mode back outside</source>
        <translation>Stampa sull&apos;esterno della copertina posteriore</translation>
    </message>
    <message>
        <source>Cover mode back inside</source>
        <translation>Stampa sull&apos;interno della copertina posteriore</translation>
    </message>
    <message>
        <source>Page insert mode</source>
        <translation>Inserimento pagine</translation>
    </message>
    <message>
        <source>Page insert print onto front</source>
        <translation>Stampa sul fronte delle pagine inserite</translation>
    </message>
    <message>
        <source>Page insert print onto back</source>
        <translation>Stampa sul retro delle pagine inserite</translation>
    </message>
    <message>
        <source>Transparency interleaving mode</source>
        <translation>Interfogli per lucidi</translation>
    </message>
    <message>
        <source>Transparency print onto backing</source>
        <translation>Stampa sugli interfogli</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Archiviazione lavori</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilità lavori</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Email notification</source>
        <translation>Notifica via e-mail</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Nome lavoro personalizzato</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Stampa riservata</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Casella personalizzata</translation>
    </message>
    <message>
        <source>Super Watermark</source>
        <translation>Super filigrana</translation>
    </message>
    <message>
        <source>Printgate</source>
        <translation>Printgate</translation>
    </message>
    <message>
        <source>Printgate Duplex</source>
        <translation>Fronte-retro Printgate</translation>
    </message>
    <message>
        <source>Printgate Tonersave</source>
        <translation>Risparmio toner Printgate</translation>
    </message>
    <message>
        <source>Printgate Color Mode</source>
        <translation>Modalità colore Printgate</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Not available with %1</source>
        <translation>Non disponibile con %1</translation>
    </message>
</context>
<context>
    <name>TelemetryDialog</name>
    <message>
        <source>Data Collection</source>
        <translation>Raccolta dati</translation>
    </message>
    <message>
        <source>We ask you to help improve our application and/or products by providing usage information.</source>
        <translation>Chiediamo il vostro aiuto per migliorare la nostra applicazione e i nostri prodotti tramite l&apos;invio di informazioni sull&apos;utilizzo.</translation>
    </message>
    <message>
        <source>The application DOES NOT collect any personal data.</source>
        <translation>L&apos;applicazione NON raccoglie alcun dato personale.</translation>
    </message>
    <message>
        <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
        <translation>Per quanto riguarda la raccolta dati, si prega di leggere l&apos;INFORMATIVA SULLA PRIVACY riportata di seguito.</translation>
    </message>
    <message>
        <source>Yes, I want to help improve your products</source>
        <translation>Sì, desidero contribuire a migliorare i vostri prodotti</translation>
    </message>
    <message>
        <source>No, I do not wish to take part in this feature</source>
        <translation>No, non desidero partecipare a questa funzione</translation>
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
        <translation>Non eseguire %1 come root.</translation>
    </message>
    <message>
        <source>Velmora Optidesk</source>
        <translation>Velmora Optidesk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Sembra che le stampanti installate siano cambiate.
Ricaricamento dell&apos;elenco in corso.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Errore: la stampante non esiste o lpoptions non è riuscito.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Impostazioni applicate.</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Impossibile leggere il file PPD della stampante.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Selezionare una stampante.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder, so your settings can be neither read nor saved: the printers&apos; defaults are shown and Apply changes nothing. Ask your administrator to remove it.</source>
        <translation>La cartella %1 appartiene a un altro account o non è una vera cartella, quindi le impostazioni non possono essere né lette né salvate: vengono mostrate le impostazioni predefinite delle stampanti e «Applica» non modifica nulla. Chiedere all&apos;amministratore di rimuoverla.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name, so no settings can be stored for this printer.</source>
        <translation>Il nome di stampante «%1» non può essere usato come nome di file, quindi per questa stampante non è possibile salvare impostazioni.</translation>
    </message>
    <message>
        <source>Your saved settings for this printer were not read: %1 The printer&apos;s defaults are shown instead; Apply replaces the file.</source>
        <translation>Le impostazioni salvate per questa stampante non sono state lette: %1 Vengono mostrate le impostazioni predefinite della stampante; «Applica» sostituisce il file.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name.</source>
        <translation>Il nome di stampante «%1» non può essere usato come nome di file.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Impossibile salvare le impostazioni, quindi non è stato applicato nulla.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>La cartella %1 non esiste e non può essere creata.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder.</source>
        <translation>La cartella %1 appartiene a un altro account o non è una vera cartella.</translation>
    </message>
    <message>
        <source>%1 is a link or cannot be opened.</source>
        <translation>%1 è un collegamento o non può essere aperto.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartiene a un altro account.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB.</source>
        <translation>%1 supera %2 KiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» non può essere usato come nome di file.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2</source>
        <translation>Impossibile scrivere file in %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>No home folder was found, so the print settings that desktop applications keep were left as they are.</source>
        <translation>Non è stata trovata alcuna cartella home, quindi le impostazioni di stampa salvate dalle applicazioni desktop non sono state modificate.</translation>
    </message>
    <message>
        <source>Print settings kept by desktop applications were brought in line with the new defaults:</source>
        <translation>Le impostazioni di stampa salvate dalle applicazioni desktop sono state allineate alle nuove impostazioni predefinite:</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Rimosso: %1</translation>
    </message>
    <message>
        <source>Rewritten: %1</source>
        <translation>Riscritto: %1</translation>
    </message>
    <message>
        <source>These settings hold a line break, a tab or another control character, which the print system cannot store, so nothing was applied:</source>
        <translation>Queste impostazioni contengono un a capo, una tabulazione o un altro carattere di controllo che il sistema di stampa non può memorizzare, quindi non è stato applicato nulla:</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salva con nome...</translation>
    </message>
    <message>
        <source>&amp;Profiles...</source>
        <translation>&amp;Profili...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appl&amp;ica</translation>
    </message>
    <message>
        <source>Help for this tab (F1)</source>
        <translation>Guida per questa scheda (F1)</translation>
    </message>
    <message>
        <source>About Velmora Optidesk</source>
        <translation>Informazioni su Velmora Optidesk</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Ripristina le impostazioni predefinite della stampante</translation>
    </message>
    <message>
        <source>Your own defaults for &quot;%1&quot; and the settings this panel keeps for it will be removed. Every application then prints with the printer&apos;s defaults.</source>
        <translation>Le impostazioni predefinite personali per «%1» e le impostazioni che questo pannello conserva per essa verranno rimosse. Tutte le applicazioni stamperanno quindi con le impostazioni predefinite della stampante.</translation>
    </message>
    <message>
        <source>The settings this panel keeps for the printer could not be removed.</source>
        <translation>Non è stato possibile rimuovere le impostazioni che questo pannello conserva per la stampante.</translation>
    </message>
    <message>
        <source>The printer&apos;s defaults apply again to &quot;%1&quot;.</source>
        <translation>Le impostazioni predefinite della stampante si applicano di nuovo a «%1».</translation>
    </message>
</context>
<context>
    <name>WatermarkTab</name>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Watermark/Stamp</source>
        <translation>Filigrana/Timbro</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Custom watermark:</source>
        <translation>Filigrana personalizzata:</translation>
    </message>
    <message>
        <source>Repeat watermark</source>
        <translation>Ripeti filigrana</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Super watermark</source>
        <translation>Super filigrana</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
</context>
<context>
    <name>adjustmentDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Impostazioni di regolazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>HSL(hue, saturation and lightness)</source>
        <translation>HSL (tonalità, saturazione e luminosità)</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Bilanciamento del colore</translation>
    </message>
    <message>
        <source>Hue Adjustment</source>
        <translation>Regolazione della tonalità</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Tutti i colori</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Color levels</source>
        <translation>Livelli di colore</translation>
    </message>
</context>
<context>
    <name>monoDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Impostazioni di regolazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
</context>
<context>
    <name>vcurl</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Il server non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>La risposta del server supera %1 MB.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Il server ha risposto con lo stato HTTP %1.</translation>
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
        <translation>Uso: optidesk-cli COMANDO ...
  list                          le stampanti del produttore, con dispositivo e stato
  show QUEUE [--json]           ogni opzione, il suo valore, da dove viene e che cosa è bloccato
  set QUEUE KEY=VALUE... [--dry-run]
                                applica valori come il pannello (stato di uscita 3 in caso di conflitto)
  profile list | show NAME | apply NAME QUEUE | export NAME FILE | import FILE
  --help, --version
Stato di uscita: 0 fatto, 1 errore, 2 uso, 3 conflitto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the maker&apos;s printers, or its PPD could not be read.</source>
        <translation>«%1» non è una delle stampanti del produttore, oppure non è stato possibile leggere il suo file PPD.</translation>
    </message>
    <message>
        <source>Not KEY=VALUE: %1</source>
        <translation>Non nella forma KEY=VALUE: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no option &quot;%2&quot;.</source>
        <translation>«%1» non ha l&apos;opzione «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of %2 (%3): %4</source>
        <translation>«%1» non è una scelta di %2 (%3): %4</translation>
    </message>
    <message>
        <source>The value of %1 holds a control character, which the print system cannot store.</source>
        <translation>Il valore di %1 contiene un carattere di controllo che il sistema di stampa non può memorizzare.</translation>
    </message>
    <message>
        <source>These settings cannot be used together, so nothing was applied:</source>
        <translation>Queste impostazioni non si possono usare insieme, quindi non è stato applicato nulla:</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Impossibile leggere il file PPD della stampante.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Impossibile salvare le impostazioni, quindi non è stato applicato nulla.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation>Non esiste il profilo «%1».</translation>
    </message>
    <message>
        <source>The profile could not be imported.</source>
        <translation>Non è stato possibile importare il profilo.</translation>
    </message>
    <message>
        <source>optidesk-cli does not run as root: it changes your own print settings. Run it as yourself.</source>
        <translation>optidesk-cli non viene eseguito come root: modifica le impostazioni di stampa personali. Eseguirlo con il proprio account.</translation>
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
        <translation>Uso: optidesk [-t|--telemetry true|false] [opzioni di Qt]
Velmora Optidesk, il pannello delle impostazioni delle stampanti: le impostazioni predefinite personali per le code CUPS del produttore.
  -t, --telemetry true|false   registra se si accetta la raccolta dati, poi esce
  -h, --help                   mostra questo aiuto, poi esce
      --version                mostra la versione, poi esce
Le altre opzioni sono quelle di Qt (per esempio -platform o -style).
Senza schermo, usare optidesk-cli.</translation>
    </message>
    <message>
        <source>optidesk needs a graphical desktop, and no display was found (DISPLAY is not set). Without one, use optidesk-cli.</source>
        <translation>optidesk richiede un desktop grafico e non è stato trovato alcuno schermo (DISPLAY non è impostato). Senza schermo, usare optidesk-cli.</translation>
    </message>
</context>
</TS>
