<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Optidesk is made by Velmora for its printers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 the Velmora Optidesk developers. Released under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookletTab</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left edge binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right edge binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booklet fold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishingTab</name>
    <message>
        <source>Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tri-Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staple:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staple location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punch Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagingTab</name>
    <message>
        <source>Imaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobTab</name>
    <message>
        <source>Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (&quot;) character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 128 character limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Account ID already exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PGTTab</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notifications for policy conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server shows a different certificate than before, so your password was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate trusted so far (SHA-256):
%1

Certificate the server shows now (SHA-256):
%2

Trust the new certificate only if you know that the server&apos;s certificate was replaced, for example because your administrator told you so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server shows a different certificate than before. Click Verify to decide whether to trust it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Password Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the root password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not authorize.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Folding direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Folding method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-Folding side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-Fold folding method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL/Color Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency interleaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a profile name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileEditDialog</name>
    <message>
        <source>Edit Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileSaveDialog</name>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name is reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublishingTab</name>
    <message>
        <source>Publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front and back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print onto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper source for front cover:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper source for back cover:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page insert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print onto front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print onto back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert before pages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper source for page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency interleaving:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print onto backing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper source for backing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a page range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your specified pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only insert up to 50 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only enter page numbers between 3 and 511</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only enter page numbers between 2 and 511</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpstat failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: tabName not init&apos;d!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-fold Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tri-fold Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-fold Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering-fold Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punch Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staple Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode front and back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode front outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode front inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode back outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover mode back inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page insert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page insert print onto front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page insert print onto back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency interleaving mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency print onto backing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printgate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printgate Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printgate Tonersave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printgate Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available with %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryDialog</name>
    <message>
        <source>Data Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We ask you to help improve our application and/or products by providing usage information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application DOES NOT collect any personal data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I want to help improve your products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, I do not wish to take part in this feature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelDialog</name>
    <message>
        <source>Optidesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not run %1 as root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Optidesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder, so your settings can be neither read nor saved: the printers&apos; defaults are shown and Apply changes nothing. Ask your administrator to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name, so no settings can be stored for this printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved settings for this printer were not read: %1 The printer&apos;s defaults are shown instead; Apply replaces the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link or cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file can be written in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No home folder was found, so the print settings that desktop applications keep were left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print settings kept by desktop applications were brought in line with the new defaults:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewritten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings hold a line break, a tab or another control character, which the print system cannot store, so nothing was applied:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Profiles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for this tab (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velmora Optidesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own defaults for &quot;%1&quot; and the settings this panel keeps for it will be removed. Every application then prints with the printer&apos;s defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings this panel keeps for the printer could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer&apos;s defaults apply again to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatermarkTab</name>
    <message>
        <source>Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark/Stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom watermark:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>adjustmentDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL(hue, saturation and lightness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>monoDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vcurl</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the maker&apos;s printers, or its PPD could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not KEY=VALUE: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no option &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of %2 (%3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of %1 holds a control character, which the print system cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings cannot be used together, so nothing was applied:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optidesk-cli does not run as root: it changes your own print settings. Run it as yourself.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optidesk needs a graphical desktop, and no display was found (DISPLAY is not set). Without one, use optidesk-cli.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
