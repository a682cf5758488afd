<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChatView</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to create HTML control</source>
        <translation>Das HTML-Steuerelement konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>DesktopFrame</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
</context>
<context>
    <name>FullScreenDialog</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>The desktop keyring could not be used (%1): passwords saved from now on are kept encrypted in Orvex&apos;s own store.</source>
        <translation>Der Schlüsselbund des Desktops konnte nicht verwendet werden (%1): Passwörter, die ab jetzt gespeichert werden, liegen verschlüsselt in Orvex&apos; eigenem Speicher.</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <translation>er hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
    <message>
        <source>Users List...</source>
        <translation>Benutzerliste...</translation>
    </message>
    <message>
        <source>Select Macros...</source>
        <translation>Makros auswählen...</translation>
    </message>
    <message>
        <source>Add to Macros</source>
        <translation>Zu den Makros hinzufügen</translation>
    </message>
    <message>
        <source>Text Commands</source>
        <translation>Textbefehle</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>Letzte Nachrichten</translation>
    </message>
    <message>
        <source>Switch to Tab</source>
        <translation>Zu Tab wechseln</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Aktuellen Tab schließen</translation>
    </message>
    <message>
        <source>Clear Current Tab</source>
        <translation>Aktuellen Tab leeren</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Orvex...</translation>
    </message>
    <message>
        <source>Quick Help...</source>
        <translation>Kurzhilfe...</translation>
    </message>
    <message>
        <source>Traffic Counter...</source>
        <translation>Datenverkehr...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Enable Auto Scroll</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Traffic Counter...</source>
        <translation>&amp;Datenverkehr...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Enable &amp;Auto Scroll</source>
        <translation>&amp;Automatisch scrollen</translation>
    </message>
    <message>
        <source>&amp;Find in Chat...</source>
        <translation>Im Chat &amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Users List...</source>
        <translation>&amp;Benutzerliste...</translation>
    </message>
    <message>
        <source>Select &amp;Macros...</source>
        <translation>&amp;Makros auswählen...</translation>
    </message>
    <message>
        <source>&amp;Text Commands</source>
        <translation>&amp;Textbefehle</translation>
    </message>
    <message>
        <source>&amp;Last Messages</source>
        <translation>&amp;Letzte Nachrichten</translation>
    </message>
    <message>
        <source>&amp;Switch to Tab</source>
        <translation>Zu Tab &amp;wechseln</translation>
    </message>
    <message>
        <source>C&amp;lear Current Tab</source>
        <translation>Aktuellen Tab l&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;Close Current Tab</source>
        <translation>Aktuellen Tab &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Quick Help...</source>
        <translation>&amp;Kurzhilfe...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Über &amp;Orvex...</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tab</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Privatgespräch</translation>
    </message>
    <message>
        <source>&amp;Whois</source>
        <translation>&amp;Whois</translation>
    </message>
    <message>
        <source>&amp;Op</source>
        <translation>&amp;Op geben</translation>
    </message>
    <message>
        <source>&amp;Deop</source>
        <translation>Op &amp;nehmen</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Voice geben</translation>
    </message>
    <message>
        <source>Devoice</source>
        <translation>Voice entziehen</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <translation>&amp;Kicken</translation>
    </message>
    <message>
        <source>&amp;Ban</source>
        <translation>&amp;Bannen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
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
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Open Link</source>
        <translation>Link ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Paste to command line</source>
        <translation>In die &amp;Eingabezeile einfügen</translation>
    </message>
    <message>
        <source>Complete &amp;Nick</source>
        <translation>&amp;Nick vervollständigen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Channel &amp;List...</source>
        <translation>&amp;Kanalliste...</translation>
    </message>
</context>
<context>
    <name>Mobile</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Mention</source>
        <translation>Erwähnen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Privatgespräch</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Whois</source>
        <translation>Whois</translation>
    </message>
</context>
<context>
    <name>NickList</name>
    <message>
        <source>owner %1</source>
        <translation>Besitzer %1</translation>
    </message>
    <message>
        <source>admin %1</source>
        <translation>Admin %1</translation>
    </message>
    <message>
        <source>operator %1</source>
        <translation>Operator %1</translation>
    </message>
    <message>
        <source>half-operator %1</source>
        <translation>Halb-Operator %1</translation>
    </message>
    <message>
        <source>voiced %1</source>
        <translation>Voice %1</translation>
    </message>
    <message>
        <source>Nicks</source>
        <translation>Nicks</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Nickname:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Vollständiger Name:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation>Servername:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Secure connection (TLS)</source>
        <translation>Sichere Verbindung (TLS)</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Account password:</source>
        <translation>Kontopasswort:</translation>
    </message>
    <message>
        <source>Client certificate file (PEM with key):</source>
        <translation>Client-Zertifikatsdatei (PEM mit Schlüssel):</translation>
    </message>
    <message>
        <source>Codepage (received UTF-8 is always read as UTF-8):</source>
        <translation>Zeichensatz (empfangenes UTF-8 wird immer als UTF-8 gelesen):</translation>
    </message>
    <message>
        <source>Internet Connection:</source>
        <translation>Internetverbindung:</translation>
    </message>
    <message>
        <source>Set T9 as default input mode</source>
        <translation>T9 als Standard-Eingabemodus verwenden</translation>
    </message>
    <message>
        <source>Play sound on new message:</source>
        <translation>Ton bei neuer Nachricht abspielen:</translation>
    </message>
    <message>
        <source>Don&apos;t allow device to go to suspended mode when connected</source>
        <translation>Ruhezustand verhindern, solange eine Verbindung besteht</translation>
    </message>
    <message>
        <source>Show colours</source>
        <translation>Farben anzeigen</translation>
    </message>
    <message>
        <source>Highlight words:</source>
        <translation>Hervorgehobene Wörter:</translation>
    </message>
    <message>
        <source>Notify of highlights and private messages</source>
        <translation>Bei Hervorhebungen und privaten Nachrichten benachrichtigen</translation>
    </message>
    <message>
        <source>Keep chat logs</source>
        <translation>Chat-Protokolle speichern</translation>
    </message>
    <message>
        <source>Lines kept per tab:</source>
        <translation>Behaltene Zeilen pro Tab:</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Sprache (ab dem nächsten Start):</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Tondatei auswählen</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the settings store is not open</source>
        <translation>der Speicher der Einstellungen ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The key file of the stored passwords, %1, could be read by other users (mode %2); it is now yours alone (0600). Passwords kept with it may have been read: consider changing them.</source>
        <translation>Die Schlüsseldatei der gespeicherten Passwörter, %1, war für andere Benutzer lesbar (Modus %2); jetzt gehört sie nur noch Ihnen (0600). Die damit gespeicherten Passwörter könnten gelesen worden sein: Ändern Sie sie am besten.</translation>
    </message>
    <message>
        <source>The key file of the stored passwords, %1, can be read by other users (mode %2) and could not be made yours alone: %3.</source>
        <translation>Die Schlüsseldatei der gespeicherten Passwörter, %1, ist für andere Benutzer lesbar (Modus %2) und konnte nicht auf Sie allein beschränkt werden: %3.</translation>
    </message>
    <message>
        <source>the cryptography library could not start</source>
        <translation>die Kryptografie-Bibliothek konnte nicht starten</translation>
    </message>
    <message>
        <source>cannot create the folder of %1</source>
        <translation>der Ordner von %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>die Schlüsseldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read or create the key file %1</source>
        <translation>die Schlüsseldatei %1 kann weder gelesen noch angelegt werden</translation>
    </message>
    <message>
        <source>the settings file was damaged and was kept as %1</source>
        <translation>die Datei der Einstellungen war beschädigt und wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>The settings file was damaged and could not be read: it was kept as %1, and a new one was started.</source>
        <translation>Die Datei der Einstellungen war beschädigt und konnte nicht gelesen werden: Sie wurde als %1 aufbewahrt, und eine neue wurde begonnen.</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot start writing</source>
        <translation>das Schreiben kann nicht beginnen</translation>
    </message>
    <message>
        <source>cannot write the settings</source>
        <translation>die Einstellungen können nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>a message names you</source>
        <translation>eine Nachricht nennt Sie</translation>
    </message>
    <message>
        <source>unread messages</source>
        <translation>ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>you were kicked</source>
        <translation>Sie wurden gekickt</translation>
    </message>
    <message>
        <source>left behind on another server</source>
        <translation>auf einem anderen Server zurückgelassen</translation>
    </message>
</context>
<context>
    <name>TabSet</name>
    <message>
        <source>Chat in %1</source>
        <translation>Chat in %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Active Code Page</source>
        <translation>Aktive Codepage</translation>
    </message>
    <message>
        <source>1251 Windows Cyrillic</source>
        <translation>1251 Windows Kyrillisch</translation>
    </message>
    <message>
        <source>866 MS-DOS Russian</source>
        <translation>866 MS-DOS Russisch</translation>
    </message>
    <message>
        <source>UTF-8 (Unicode)</source>
        <translation>UTF-8 (Unicode)</translation>
    </message>
    <message>
        <source>1252 Windows US</source>
        <translation>1252 Windows Westeuropäisch</translation>
    </message>
    <message>
        <source>1253 Windows Greek</source>
        <translation>1253 Windows Griechisch</translation>
    </message>
    <message>
        <source>1254 Windows Turkish</source>
        <translation>1254 Windows Türkisch</translation>
    </message>
    <message>
        <source>1257 Baltic</source>
        <translation>1257 Baltisch</translation>
    </message>
    <message>
        <source>Ukranian - KOI8-U</source>
        <translation>Ukrainisch - KOI8-U</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>21866 Urkanian - KOI8</source>
        <translation>21866 Ukrainisch - KOI8</translation>
    </message>
    <message>
        <source>28592 ISO 8859-2 Eastern European</source>
        <translation>28592 ISO 8859-2 Osteuropäisch</translation>
    </message>
    <message>
        <source>28593 ISO 8859-3 Turkish</source>
        <translation>28593 ISO 8859-3 Türkisch</translation>
    </message>
    <message>
        <source>28594 ISO 8859-4 Baltic</source>
        <translation>28594 ISO 8859-4 Baltisch</translation>
    </message>
    <message>
        <source>28595 ISO 8859-5 Cyrillic</source>
        <translation>28595 ISO 8859-5 Kyrillisch</translation>
    </message>
    <message>
        <source>28597 ISO 8859-7 Greek</source>
        <translation>28597 ISO 8859-7 Griechisch</translation>
    </message>
    <message>
        <source>* Unable to connect to server, given up trying</source>
        <translation>* Keine Verbindung zum Server möglich, keine weiteren Versuche</translation>
    </message>
    <message>
        <source>* Connected to %s.</source>
        <translation>* Verbunden mit %s.</translation>
    </message>
    <message>
        <source>* Connecting to %s ...</source>
        <translation>* Verbindung zu %s wird aufgebaut ...</translation>
    </message>
    <message>
        <source>* %s has joined %s</source>
        <translation>* %s hat %s betreten</translation>
    </message>
    <message>
        <source>* Now talking in %s</source>
        <translation>* Jetzt im Channel %s</translation>
    </message>
    <message>
        <source>* %s has left %s</source>
        <translation>* %s hat %s verlassen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>* You are now disconnected from server</source>
        <translation>* Die Verbindung zum Server ist jetzt getrennt</translation>
    </message>
    <message>
        <source>Current tab has been cleared.</source>
        <translation>Der aktuelle Tab wurde geleert.</translation>
    </message>
    <message>
        <source>Welcome to Orvex!</source>
        <translation>Willkommen bei Orvex!</translation>
    </message>
    <message>
        <source>* %s has kicked %s (%s)</source>
        <translation>* %s hat %s gekickt (%s)</translation>
    </message>
    <message>
        <source>* Failed to join %s, too many channels created</source>
        <translation>* %s konnte nicht betreten werden: zu viele Channels</translation>
    </message>
    <message>
        <source>* %s changed name to %s</source>
        <translation>* %s heißt jetzt %s</translation>
    </message>
    <message>
        <source>%s sets topic: %s</source>
        <translation>%s setzt das Thema: %s</translation>
    </message>
    <message>
        <source>* Requesting channel topic</source>
        <translation>* Das Thema des Channels wird abgefragt</translation>
    </message>
    <message>
        <source>* Current topic is %s</source>
        <translation>* Das aktuelle Thema ist %s</translation>
    </message>
    <message>
        <source>* Now talking with %s</source>
        <translation>* Jetzt im Gespräch mit %s</translation>
    </message>
    <message>
        <source>* %s has quit IRC (%s)</source>
        <translation>* %s hat IRC verlassen (%s)</translation>
    </message>
    <message>
        <source>Orvex %s on %s</source>
        <translation>Orvex %s auf %s</translation>
    </message>
    <message>
        <source>* %s is using: %s</source>
        <translation>* %s benutzt: %s</translation>
    </message>
    <message>
        <source>* Requesting version of %s</source>
        <translation>* Die Version von %s wird abgefragt</translation>
    </message>
    <message>
        <source>* Not connected to a server</source>
        <translation>* Nicht mit einem Server verbunden</translation>
    </message>
    <message>
        <source>* Chat window has been automatically cleared</source>
        <translation>* Das Chatfenster wurde automatisch geleert</translation>
    </message>
    <message>
        <source>New messages below</source>
        <translation>Neue Nachrichten unten</translation>
    </message>
    <message>
        <source>* Not a channel: use /msg nick text or /quote for a raw line</source>
        <translation>* Kein Kanal: /msg Nick Text sendet eine Nachricht, /quote eine rohe Zeile</translation>
    </message>
    <message>
        <source>%s: %s unread messages, %s of them highlights</source>
        <translation>%s: %s ungelesene Nachrichten, davon %s Hervorhebungen</translation>
    </message>
    <message>
        <source>* Listing channels :</source>
        <translation>* Liste der Channels:</translation>
    </message>
    <message>
        <source>- End of channel list</source>
        <translation>- Ende der Channel-Liste</translation>
    </message>
    <message>
        <source>(*.wav)#*.wav#(*.*)#*.*##</source>
        <translation>(*.wav)#*.wav#(*.*)#*.*##</translation>
    </message>
    <message>
        <source>- %s is idle for %s, signon time %s.</source>
        <translation>- %s ist untätig seit %s, angemeldet seit %s.</translation>
    </message>
    <message>
        <source>- %s is %s %s (%s).</source>
        <translation>- %s ist %s %s (%s).</translation>
    </message>
    <message>
        <source>- %s is joined to: %s.</source>
        <translation>- %s ist in: %s.</translation>
    </message>
    <message>
        <source>- %s - %s.</source>
        <translation>- %s - %s.</translation>
    </message>
    <message>
        <source>- %s is on server %s(%s).</source>
        <translation>- %s ist auf dem Server %s(%s).</translation>
    </message>
    <message>
        <source>* Settings could not be saved (%s)</source>
        <translation>* Die Einstellungen konnten nicht gespeichert werden (%s)</translation>
    </message>
    <message>
        <source>* Settings could not be read (%s)</source>
        <translation>* Die Einstellungen konnten nicht gelesen werden (%s)</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>* Could not connect to %s: %s</source>
        <translation>* Keine Verbindung zu %s möglich: %s</translation>
    </message>
    <message>
        <source>* Connection to %s lost: %s</source>
        <translation>* Verbindung zu %s verloren: %s</translation>
    </message>
    <message>
        <source>no answer within 20 seconds</source>
        <translation>keine Antwort innerhalb von 20 Sekunden</translation>
    </message>
    <message>
        <source>nothing received for 3 minutes</source>
        <translation>seit 3 Minuten nichts empfangen</translation>
    </message>
    <message>
        <source>* The certificate of %s is not trusted: %s (SHA-256 fingerprint %s)</source>
        <translation>* Dem Zertifikat von %s wird nicht vertraut: %s (SHA-256-Fingerabdruck %s)</translation>
    </message>
    <message>
        <source>* Logging in to the account failed (%s); going on without it</source>
        <translation>* Die Anmeldung am Konto ist fehlgeschlagen (%s); es geht ohne Anmeldung weiter</translation>
    </message>
    <message>
        <source>* %s offers no account login (SASL); going on without it</source>
        <translation>* %s bietet keine Kontoanmeldung (SASL) an; es geht ohne Anmeldung weiter</translation>
    </message>
    <message>
        <source>* Every nick tried was taken or refused; choose another with /nick and a name</source>
        <translation>* Jeder versuchte Nick war belegt oder wurde abgelehnt; wählen Sie mit /nick und einem Namen einen anderen</translation>
    </message>
    <message>
        <source>* %s sent too long a list of capabilities; going on without them or an account login</source>
        <translation>* %s hat eine zu lange Liste von Fähigkeiten gesendet; es geht ohne sie und ohne Kontoanmeldung weiter</translation>
    </message>
    <message>
        <source>* %s refused the user name %s; set another Username (letters and digits) in Preferences and connect again</source>
        <translation>* %s hat den Benutzernamen %s abgelehnt; stellen Sie in den Einstellungen einen anderen Benutzernamen ein (Buchstaben und Ziffern) und verbinden Sie sich erneut</translation>
    </message>
    <message>
        <source>* The server sent a %s line that could not be read; such lines are dropped</source>
        <translation>* Der Server hat eine unlesbare %s-Zeile gesendet; solche Zeilen werden verworfen</translation>
    </message>
    <message>
        <source>* Unknown command: %s</source>
        <translation>* Unbekannter Befehl: %s</translation>
    </message>
    <message>
        <source>* Sending CTCP %s to %s</source>
        <translation>* CTCP %s wird an %s gesendet</translation>
    </message>
    <message>
        <source>-&gt; %s: %s</source>
        <translation>-&gt; %s: %s</translation>
    </message>
    <message numerus="yes">
        <source>Send %n lines to %s?</source>
        <translation>
            <numerusform>%n Zeile an %s senden?</numerusform>
            <numerusform>%n Zeilen an %s senden?</numerusform>
        </translation>
    </message>
    <message>
        <source>* %s sets mode %s</source>
        <translation>* %s setzt den Modus %s</translation>
    </message>
    <message>
        <source>* Ignoring %s</source>
        <translation>* %s wird ignoriert</translation>
    </message>
    <message>
        <source>* No longer ignoring %s</source>
        <translation>* %s wird nicht mehr ignoriert</translation>
    </message>
    <message>
        <source>* Ignored: %s</source>
        <translation>* Ignoriert: %s</translation>
    </message>
    <message>
        <source>* Nobody is ignored</source>
        <translation>* Niemand wird ignoriert</translation>
    </message>
    <message>
        <source>* %s is not ignored</source>
        <translation>* %s wird nicht ignoriert</translation>
    </message>
    <message>
        <source>* %s asked for your %s</source>
        <translation>* %s hat Ihr %s abgefragt</translation>
    </message>
    <message>
        <source>* Users on %s: %s</source>
        <translation>* Benutzer in %s: %s</translation>
    </message>
    <message>
        <source>* Not sent: the line is longer than a server takes (512 bytes with your nick and address); shorten it</source>
        <translation>* Nicht gesendet: Die Zeile ist länger, als ein Server annimmt (512 Bytes mit Ihrem Nick und Ihrer Adresse); bitte kürzen Sie sie</translation>
    </message>
    <message>
        <source>* A topic belongs to a channel: /topic #channel text</source>
        <translation>* Ein Thema gehört zu einem Channel: /topic #channel Text</translation>
    </message>
    <message numerus="yes">
        <source>* %n lines are waiting to go out: the server takes about one every two seconds</source>
        <translation>
            <numerusform>* %n Zeile wartet auf den Versand: Der Server nimmt etwa eine alle zwei Sekunden an</numerusform>
            <numerusform>* %n Zeilen warten auf den Versand: Der Server nimmt etwa eine alle zwei Sekunden an</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>* %n typed lines were not sent before the connection ended</source>
        <translation>
            <numerusform>* %n getippte Zeile wurde nicht mehr gesendet, bevor die Verbindung endete</numerusform>
            <numerusform>* %n getippte Zeilen wurden nicht mehr gesendet, bevor die Verbindung endete</numerusform>
        </translation>
    </message>
    <message>
        <source>* The chat log could not be written (%s)</source>
        <translation>* Das Chat-Protokoll konnte nicht geschrieben werden (%s)</translation>
    </message>
    <message>
        <source>* Topic set by %s on %s</source>
        <translation>* Thema gesetzt von %s am %s</translation>
    </message>
    <message>
        <source>* Channel %s created on %s</source>
        <translation>* Channel %s wurde am %s erstellt</translation>
    </message>
    <message>
        <source>* Channel %s modes: %s</source>
        <translation>* Modi des Channels %s: %s</translation>
    </message>
    <message>
        <source>* Channel %s has no modes set</source>
        <translation>* Für den Channel %s sind keine Modi gesetzt</translation>
    </message>
    <message>
        <source>* %s invites you to %s</source>
        <translation>* %s lädt Sie nach %s ein</translation>
    </message>
    <message numerus="yes">
        <source>%n new messages in %s</source>
        <translation>
            <numerusform>%n neue Nachricht in %s</numerusform>
            <numerusform>%n neue Nachrichten in %s</numerusform>
        </translation>
    </message>
    <message>
        <source>* %s could not prove that it knows the account&apos;s password; the login was abandoned</source>
        <translation>* %s konnte nicht beweisen, dass es das Passwort des Kontos kennt; die Anmeldung wurde abgebrochen</translation>
    </message>
    <message>
        <source>* %s asks for secure connections only; connecting again over TLS to port %s</source>
        <translation>* %s verlangt ausschließlich sichere Verbindungen; neue Verbindung über TLS zu Port %s</translation>
    </message>
    <message>
        <source>* %s asks for secure connections only, so its certificate must pass the checks; it cannot be trusted by hand</source>
        <translation>* %s verlangt ausschließlich sichere Verbindungen, daher muss sein Zertifikat die Prüfung bestehen; von Hand vertrauen ist nicht möglich</translation>
    </message>
    <message>
        <source>* %s is %s</source>
        <translation>* %s ist %s</translation>
    </message>
    <message>
        <source>* %s is %s (%s)</source>
        <translation>* %s ist %s (%s)</translation>
    </message>
    <message>
        <source>- channels: %s</source>
        <translation>- Kanäle: %s</translation>
    </message>
    <message>
        <source>- server: %s</source>
        <translation>- Server: %s</translation>
    </message>
    <message>
        <source>- server: %s (%s)</source>
        <translation>- Server: %s (%s)</translation>
    </message>
    <message>
        <source>- account: %s</source>
        <translation>- Konto: %s</translation>
    </message>
    <message>
        <source>- idle %s</source>
        <translation>- untätig seit %s</translation>
    </message>
    <message>
        <source>- idle %s, signed on %s</source>
        <translation>- untätig seit %s, angemeldet am %s</translation>
    </message>
    <message>
        <source>- away: %s</source>
        <translation>- abwesend: %s</translation>
    </message>
    <message>
        <source>* %s is away: %s</source>
        <translation>* %s ist abwesend: %s</translation>
    </message>
    <message>
        <source>%s s</source>
        <translation>%s Sek.</translation>
    </message>
    <message>
        <source>%s min %s s</source>
        <translation>%s Min. %s Sek.</translation>
    </message>
    <message>
        <source>%s h %s min</source>
        <translation>%s Std. %s Min.</translation>
    </message>
    <message>
        <source>%s d %s h</source>
        <translation>%s T. %s Std.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to initialize HTML control</source>
        <translation>Das HTML-Steuerelement konnte nicht initialisiert werden</translation>
    </message>
</context>
<context>
    <name>orvex::AboutDialog</name>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version. It comes with absolutely no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder jede spätere Version. Sie kommt ohne jegliche Gewährleistung.</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Hilfe:</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>About Orvex</source>
        <translation>Über Orvex</translation>
    </message>
    <message>
        <source>Orvex %1
IRC client on %2</source>
        <translation>Orvex %1
IRC-Client auf %2</translation>
    </message>
</context>
<context>
    <name>orvex::ChannelListModel</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
</context>
<context>
    <name>orvex::ChannelListWindow</name>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <source>Find in names and topics</source>
        <translation>In Namen und Themen suchen</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>mindestens </translation>
    </message>
    <message>
        <source> users</source>
        <translation> Benutzer</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n channels</source>
        <translation>
            <numerusform>%1 von %n Kanal</numerusform>
            <numerusform>%1 von %n Kanälen</numerusform>
        </translation>
    </message>
    <message>
        <source>, more arriving</source>
        <translation>, weitere kommen</translation>
    </message>
</context>
<context>
    <name>orvex::ChatSearch</name>
    <message>
        <source>Find in the chat</source>
        <translation>Im Chat suchen</translation>
    </message>
</context>
<context>
    <name>orvex::ClientWindow</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Enter sends the line to the shown tab; a line starting with / is a command</source>
        <translation>Die Eingabetaste sendet die Zeile an den angezeigten Tab; eine Zeile, die mit / beginnt, ist ein Befehl</translation>
    </message>
</context>
<context>
    <name>orvex::MacroListWindow</name>
    <message>
        <source>Macros List</source>
        <translation>Makroliste</translation>
    </message>
    <message>
        <source>default</source>
        <translation>neu</translation>
    </message>
</context>
<context>
    <name>orvex::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Default Internet Connection</source>
        <translation>Standard-Internetverbindung</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>orvex::SendLinesDialog</name>
    <message>
        <source>Send Lines</source>
        <translation>Zeilen senden</translation>
    </message>
</context>
<context>
    <name>orvex::SpinButtons</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>orvex::TrafficCounterDialog</name>
    <message>
        <source>Current Session</source>
        <translation>Aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Send:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>Recv:</source>
        <translation>Empfangen:</translation>
    </message>
    <message>
        <source>Traffic Counter</source>
        <translation>Datenverkehr</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>orvex::TrustCertificateDialog</name>
    <message>
        <source>Untrusted Certificate</source>
        <translation>Nicht vertrauenswürdiges Zertifikat</translation>
    </message>
    <message>
        <source>Trust this certificate for %1?</source>
        <translation>Diesem Zertifikat für %1 vertrauen?</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-Fingerabdruck:</translation>
    </message>
    <message>
        <source>The certificate of %1 has changed. Trust the new one?</source>
        <translation>Das Zertifikat von %1 hat sich geändert. Dem neuen vertrauen?</translation>
    </message>
    <message>
        <source>It differs from the certificate you trusted before for this server. Trust it only if the server&apos;s operators announced the change.</source>
        <translation>Es unterscheidet sich von dem Zertifikat, dem Sie bei diesem Server bisher vertraut haben. Vertrauen Sie ihm nur, wenn die Betreiber des Servers den Wechsel angekündigt haben.</translation>
    </message>
    <message>
        <source>Trusted before (SHA-256):</source>
        <translation>Bisher vertraut (SHA-256):</translation>
    </message>
    <message>
        <source>Shown now (SHA-256):</source>
        <translation>Jetzt vorgelegt (SHA-256):</translation>
    </message>
</context>
<context>
    <name>orvex::UsersListDialog</name>
    <message>
        <source>Users List</source>
        <translation>Benutzerliste</translation>
    </message>
</context>
</TS>
