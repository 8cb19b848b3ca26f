<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Velmora Optidesk is made by Velmora for its printers.</source>
        <translation>Velmora Optidesk es un programa de Velmora para sus impresoras.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Velmora Optidesk developers. Released under the MIT License.</source>
        <translation>Copyright © 2026 los desarrolladores de Velmora Optidesk. Publicado bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Avisos legales</translation>
    </message>
    <message>
        <source>Data collection</source>
        <translation>Recopilación de datos</translation>
    </message>
</context>
<context>
    <name>BookletTab</name>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Folleto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Left edge binding</source>
        <translation>Encuadernación izquierda</translation>
    </message>
    <message>
        <source>Right edge binding</source>
        <translation>Encuadernación derecha</translation>
    </message>
    <message>
        <source>Booklet fold</source>
        <translation>Plegado de folleto</translation>
    </message>
</context>
<context>
    <name>FinishingTab</name>
    <message>
        <source>Finishing</source>
        <translation>Acabado</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Offset jobs</source>
        <translation>Desplazar trabajos</translation>
    </message>
    <message>
        <source>Rotate copies</source>
        <translation>Girar copias</translation>
    </message>
    <message>
        <source>Tri-Fold</source>
        <translation>Plegado tríptico</translation>
    </message>
    <message>
        <source>Print side</source>
        <translation>Cara impresa</translation>
    </message>
    <message>
        <source>Direction of fold</source>
        <translation>Sentido de plegado</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Número de hojas</translation>
    </message>
    <message>
        <source>Z-Fold</source>
        <translation>Plegado en Z</translation>
    </message>
    <message>
        <source>Bi-Fold</source>
        <translation>Plegado por la mitad</translation>
    </message>
    <message>
        <source>Engineering Fold</source>
        <translation>Plegado de planos</translation>
    </message>
    <message>
        <source>Staple:</source>
        <translation>Grapado:</translation>
    </message>
    <message>
        <source>Staple location:</source>
        <translation>Posición de la grapa:</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Método de grapado</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perforación</translation>
    </message>
    <message>
        <source>Punch Method:</source>
        <translation>Tipo de perforación:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Girado 180°</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Media size</source>
        <translation>Tamaño del soporte</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Borde largo</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Borde corto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>En color</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Tamaño de impresión</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>ImagingTab</name>
    <message>
        <source>Imaging</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Print quality</source>
        <translation>Calidad de impresión</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Reventado</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Modo brillo</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Optimización CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Trama de semitonos</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Ahorro de tóner</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>En color</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Reproducción del color</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversión del color</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Suavizado (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Imprimir grises con tóner negro</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prevención de muaré</translation>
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
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Ajustes del trabajo</translation>
    </message>
    <message>
        <source>Access code:</source>
        <translation>Código de acceso:</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Número de buzón</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilidad de trabajos</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>El ID de cuenta debe tener de 1 a 8 dígitos</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Seleccionar ID de cuenta</translation>
    </message>
    <message>
        <source>Account ID List</source>
        <translation>Lista de ID de cuenta</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Job name:</source>
        <translation>Nombre del trabajo:</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Sobrescribir nombre del trabajo:</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notificación del trabajo por correo electrónico</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de cuenta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Account ID:</source>
        <translation>ID de cuenta:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Definido por la aplicación</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Usar nombre del trabajo + fecha y hora</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Reemplazar archivo existente</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Usar un ID de cuenta específico</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impresión privada</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Buzón personalizado</translation>
    </message>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>El código de acceso debe tener 4 dígitos.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Introduzca un número de buzón personalizado entre 1 y 1000.</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>Debe añadir un ID de cuenta a la lista.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (&quot;) character.</source>
        <translation>El valor no puede contener el carácter de comillas dobles (&quot;).</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>El nombre de usuario debe tener al menos un carácter.</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 128 character limit.</source>
        <translation>El campo del nombre de trabajo personalizado requiere un nombre de 128 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.</source>
        <translation>Introduzca la dirección de correo electrónico en un formato válido.</translation>
    </message>
    <message>
        <source>For example: </source>
        <translation>Por ejemplo: </translation>
    </message>
    <message>
        <source>New Account ID</source>
        <translation>Nuevo ID de cuenta</translation>
    </message>
    <message>
        <source>Edit Account ID</source>
        <translation>Editar ID de cuenta</translation>
    </message>
    <message>
        <source>Account ID Error</source>
        <translation>Error de ID de cuenta</translation>
    </message>
    <message>
        <source>This Account ID already exists.</source>
        <translation>Este ID de cuenta ya existe.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Avisos legales</translation>
    </message>
</context>
<context>
    <name>PGTTab</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>No notifications for policy conflicts</source>
        <translation>Sin notificaciones de conflictos de directivas</translation>
    </message>
    <message>
        <source>Continue printing</source>
        <translation>Continuar la impresión</translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation>Cancelar la impresión</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>No se puede conectar con el servidor.</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before, so your password was not sent.</source>
        <translation>El servidor muestra un certificado distinto del anterior, por lo que su contraseña no se ha enviado.</translation>
    </message>
    <message>
        <source>Certificate trusted so far (SHA-256):
%1

Certificate the server shows now (SHA-256):
%2

Trust the new certificate only if you know that the server&apos;s certificate was replaced, for example because your administrator told you so.</source>
        <translation>Certificado de confianza hasta ahora (SHA-256):
%1

Certificado que muestra ahora el servidor (SHA-256):
%2

Confíe en el nuevo certificado solo si sabe que el certificado del servidor se ha sustituido, por ejemplo porque se lo ha indicado su administrador.</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Confiar en el nuevo certificado</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Error de inicio de sesión. El nombre de usuario o la contraseña introducidos no son correctos.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>Se han autenticado el servidor y las credenciales del usuario y se han aplicado las directivas.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>Las credenciales y las directivas se volverán a comprobar al imprimir.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>No tiene permiso para imprimir.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>Debe rellenar el servidor, el puerto y los datos de inicio de sesión del usuario.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Después de hacer cambios debe hacer clic en «Verificar».</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before. Click Verify to decide whether to trust it.</source>
        <translation>El servidor muestra un certificado distinto del anterior. Haga clic en «Verificar» para decidir si confía en él.</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Password Prompt</source>
        <translation>Solicitud de contraseña</translation>
    </message>
    <message>
        <source>Please enter the root password.</source>
        <translation>Introduzca la contraseña de root.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not authorize.</source>
        <translation>No se pudo autorizar.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Opciones instaladas</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>Se requiere acceso root para cambiar las opciones instalables</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Restablecer los valores predeterminados de la impresora</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Tamaño de impresión</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Folleto</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Acabado</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Folding mode</source>
        <translation>Modo de plegado</translation>
    </message>
    <message>
        <source>Folding side</source>
        <translation>Lado de plegado</translation>
    </message>
    <message>
        <source>Folding direction</source>
        <translation>Dirección de plegado</translation>
    </message>
    <message>
        <source>Folding method</source>
        <translation>Método de plegado</translation>
    </message>
    <message>
        <source>Z-Folding direction</source>
        <translation>Dirección de plegado en Z</translation>
    </message>
    <message>
        <source>Z-Folding method</source>
        <translation>Método de plegado en Z</translation>
    </message>
    <message>
        <source>Bi-Folding side</source>
        <translation>Lado de plegado por la mitad</translation>
    </message>
    <message>
        <source>Bi-Fold folding method</source>
        <translation>Método de plegado por la mitad</translation>
    </message>
    <message>
        <source>Staple</source>
        <translation>Grapado</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Método de grapado</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perforación</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Reventado</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Modo brillo</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Optimización CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Trama de semitonos</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Ahorro de tóner</translation>
    </message>
    <message>
        <source>HSL/Color Balance</source>
        <translation>HSL/Equilibrio de color</translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>Monochrome adjustment</source>
        <translation>Ajuste monocromático</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Reproducción del color</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversión del color</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Suavizado (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Imprimir grises con tóner negro</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prevención de muaré</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publicación</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Portadas</translation>
    </message>
    <message>
        <source>Page insert</source>
        <translation>Inserción de páginas</translation>
    </message>
    <message>
        <source>Transparency interleaving</source>
        <translation>Hojas intercaladas para transparencias</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Ajustes del trabajo</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilidad de trabajos</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Nombre del trabajo</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notificación del trabajo por correo electrónico</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Select profile:</source>
        <translation>Seleccionar perfil:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfiles</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Valor predeterminado de fábrica</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impresión privada</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Buzón personalizado</translation>
    </message>
    <message>
        <source>Custom watermark</source>
        <translation>Marca de agua personalizada</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Profiles (*.cfg)</source>
        <translation>Perfiles (*.cfg)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>The profile could not be exported.</source>
        <translation>No se ha podido exportar el perfil.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se ha podido leer el archivo.</translation>
    </message>
    <message>
        <source>This file is not a profile.</source>
        <translation>Este archivo no es un perfil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a profile name.</source>
        <translation>«%1» no se puede usar como nombre de perfil.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; already exists.</source>
        <translation>Ya existe un perfil llamado «%1».</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>No se pudo añadir el perfil. Se ha alcanzado el número máximo de 25 perfiles.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
</context>
<context>
    <name>ProfileEditDialog</name>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>The profile could not be changed.</source>
        <translation>No se pudo modificar el perfil.</translation>
    </message>
</context>
<context>
    <name>ProfileSaveDialog</name>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>No se pudo añadir el perfil. Se ha alcanzado el número máximo de 25 perfiles.</translation>
    </message>
    <message>
        <source>You must enter a profile name</source>
        <translation>Debe introducir un nombre de perfil</translation>
    </message>
    <message>
        <source>This name is reserved</source>
        <translation>Este nombre está reservado</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
</context>
<context>
    <name>PublishingTab</name>
    <message>
        <source>Publishing</source>
        <translation>Publicación</translation>
    </message>
    <message>
        <source>Cover mode:</source>
        <translation>Portadas:</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delantera</translation>
    </message>
    <message>
        <source>Front and back</source>
        <translation>Delantera y trasera</translation>
    </message>
    <message>
        <source>Print onto:</source>
        <translation>Imprimir en:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Trasera</translation>
    </message>
    <message>
        <source>Paper source for front cover:</source>
        <translation>Origen del papel de la portada:</translation>
    </message>
    <message>
        <source>Paper source for back cover:</source>
        <translation>Origen del papel de la contraportada:</translation>
    </message>
    <message>
        <source>Page insert:</source>
        <translation>Inserción de páginas:</translation>
    </message>
    <message>
        <source>Print onto front</source>
        <translation>Imprimir en el anverso</translation>
    </message>
    <message>
        <source>Print onto back</source>
        <translation>Imprimir en el reverso</translation>
    </message>
    <message>
        <source>Insert before pages:</source>
        <translation>Insertar antes de las páginas:</translation>
    </message>
    <message>
        <source>Paper source for page:</source>
        <translation>Origen del papel de las páginas:</translation>
    </message>
    <message>
        <source>Transparency interleaving:</source>
        <translation>Hojas intercaladas para transparencias:</translation>
    </message>
    <message>
        <source>Print onto backing</source>
        <translation>Imprimir en las hojas intercaladas</translation>
    </message>
    <message>
        <source>Paper source for backing:</source>
        <translation>Origen del papel de las hojas intercaladas:</translation>
    </message>
    <message>
        <source>Please type a page range.</source>
        <translation>Escriba un intervalo de páginas.</translation>
    </message>
    <message>
        <source>Please enter your specified pages.</source>
        <translation>Escriba las páginas con el formato 3, 5-7.</translation>
    </message>
    <message>
        <source>You can only insert up to 50 pages.</source>
        <translation>Solo se pueden insertar hasta 50 páginas.</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 3 and 511</source>
        <translation>Solo se admiten números de página entre 3 y 511</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 2 and 511</source>
        <translation>Solo se admiten números de página entre 2 y 511</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpstat failed.</source>
        <translation>Error: la impresora no existe o lpstat ha fallado.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ERROR: tabName not init&apos;d!</source>
        <translation>ERROR: ¡tabName no inicializado!</translation>
    </message>
    <message>
        <source>Bi-fold Mode</source>
        <translation>Plegado por la mitad</translation>
    </message>
    <message>
        <source>Tri-fold Mode</source>
        <translation>Plegado tríptico</translation>
    </message>
    <message>
        <source>Z-fold Mode</source>
        <translation>Plegado en Z</translation>
    </message>
    <message>
        <source>Engineering-fold Mode</source>
        <translation>Plegado de planos</translation>
    </message>
    <message>
        <source>Punch Mode</source>
        <translation>Perforación</translation>
    </message>
    <message>
        <source>Staple Mode</source>
        <translation>Grapado</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Portadas</translation>
    </message>
    <message>
        <source>Cover mode front</source>
        <translation>Solo portada delantera</translation>
    </message>
    <message>
        <source>Cover mode front and back</source>
        <translation>Portada delantera y trasera</translation>
    </message>
    <message>
        <source>Cover mode front outside</source>
        <translation>Imprimir en el exterior de la portada</translation>
    </message>
    <message>
        <source>Cover mode front inside</source>
        <translation>Imprimir en el interior de la portada</translation>
    </message>
    <message>
        <source>Cover mode back outside</source>
        <translation>Imprimir en el exterior de la contraportada</translation>
    </message>
    <message>
        <source>Cover mode back inside</source>
        <translation>Imprimir en el interior de la contraportada</translation>
    </message>
    <message>
        <source>Page insert mode</source>
        <translation>Inserción de páginas</translation>
    </message>
    <message>
        <source>Page insert print onto front</source>
        <translation>Imprimir en el anverso de las páginas insertadas</translation>
    </message>
    <message>
        <source>Page insert print onto back</source>
        <translation>Imprimir en el reverso de las páginas insertadas</translation>
    </message>
    <message>
        <source>Transparency interleaving mode</source>
        <translation>Hojas intercaladas para transparencias</translation>
    </message>
    <message>
        <source>Transparency print onto backing</source>
        <translation>Imprimir en las hojas intercaladas</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Almacenamiento de trabajos</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilidad de trabajos</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Email notification</source>
        <translation>Notificación por correo electrónico</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Nombre de trabajo personalizado</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impresión privada</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Buzón personalizado</translation>
    </message>
    <message>
        <source>Super Watermark</source>
        <translation>Supermarca de agua</translation>
    </message>
    <message>
        <source>Printgate</source>
        <translation>Printgate</translation>
    </message>
    <message>
        <source>Printgate Duplex</source>
        <translation>Doble cara de Printgate</translation>
    </message>
    <message>
        <source>Printgate Tonersave</source>
        <translation>Ahorro de tóner de Printgate</translation>
    </message>
    <message>
        <source>Printgate Color Mode</source>
        <translation>Modo de color de Printgate</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Not available with %1</source>
        <translation>No disponible con %1</translation>
    </message>
</context>
<context>
    <name>TelemetryDialog</name>
    <message>
        <source>Data Collection</source>
        <translation>Recopilación de datos</translation>
    </message>
    <message>
        <source>We ask you to help improve our application and/or products by providing usage information.</source>
        <translation>Le pedimos que nos ayude a mejorar nuestra aplicación y nuestros productos proporcionándonos información de uso.</translation>
    </message>
    <message>
        <source>The application DOES NOT collect any personal data.</source>
        <translation>La aplicación NO recopila ningún dato personal.</translation>
    </message>
    <message>
        <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
        <translation>En relación con la recopilación de datos, lea la POLÍTICA DE PRIVACIDAD que figura a continuación.</translation>
    </message>
    <message>
        <source>Yes, I want to help improve your products</source>
        <translation>Sí, quiero ayudar a mejorar sus productos</translation>
    </message>
    <message>
        <source>No, I do not wish to take part in this feature</source>
        <translation>No, no deseo participar en esta función</translation>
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
        <translation>No ejecute %1 como root.</translation>
    </message>
    <message>
        <source>Velmora Optidesk</source>
        <translation>Velmora Optidesk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Parece que las impresoras instaladas han cambiado.
Recargando la lista.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Error: la impresora no existe o lpoptions ha fallado.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Ajustes aplicados.</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>No se ha podido leer el archivo PPD de la impresora.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Seleccione una impresora.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder, so your settings can be neither read nor saved: the printers&apos; defaults are shown and Apply changes nothing. Ask your administrator to remove it.</source>
        <translation>La carpeta %1 pertenece a otra cuenta o no es una carpeta real, así que sus ajustes no se pueden leer ni guardar: se muestran los valores predeterminados de las impresoras y «Aplicar» no cambia nada. Pida a su administrador que la elimine.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name, so no settings can be stored for this printer.</source>
        <translation>El nombre de impresora «%1» no se puede usar como nombre de archivo, así que no se pueden guardar ajustes para esta impresora.</translation>
    </message>
    <message>
        <source>Your saved settings for this printer were not read: %1 The printer&apos;s defaults are shown instead; Apply replaces the file.</source>
        <translation>No se han leído los ajustes guardados para esta impresora: %1 Se muestran los valores predeterminados de la impresora; «Aplicar» sustituye el archivo.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name.</source>
        <translation>El nombre de impresora «%1» no se puede usar como nombre de archivo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>No se han podido guardar sus ajustes, así que no se ha aplicado nada.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>La carpeta %1 no existe y no se puede crear.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder.</source>
        <translation>La carpeta %1 pertenece a otra cuenta o no es una carpeta real.</translation>
    </message>
    <message>
        <source>%1 is a link or cannot be opened.</source>
        <translation>%1 es un enlace o no se puede abrir.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertenece a otra cuenta.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB.</source>
        <translation>%1 ocupa más de %2 KiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» no se puede usar como nombre de archivo.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2</source>
        <translation>No se puede escribir ningún archivo en %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>No home folder was found, so the print settings that desktop applications keep were left as they are.</source>
        <translation>No se ha encontrado ninguna carpeta personal, por lo que los ajustes de impresión que guardan las aplicaciones de escritorio no se han modificado.</translation>
    </message>
    <message>
        <source>Print settings kept by desktop applications were brought in line with the new defaults:</source>
        <translation>Los ajustes de impresión que guardan las aplicaciones de escritorio se han adaptado a los nuevos valores predeterminados:</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Eliminado: %1</translation>
    </message>
    <message>
        <source>Rewritten: %1</source>
        <translation>Reescrito: %1</translation>
    </message>
    <message>
        <source>These settings hold a line break, a tab or another control character, which the print system cannot store, so nothing was applied:</source>
        <translation>Estos ajustes contienen un salto de línea, un tabulador u otro carácter de control que el sistema de impresión no puede guardar, así que no se ha aplicado nada:</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Profiles...</source>
        <translation>&amp;Perfiles...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>Help for this tab (F1)</source>
        <translation>Ayuda para esta pestaña (F1)</translation>
    </message>
    <message>
        <source>About Velmora Optidesk</source>
        <translation>Acerca de Velmora Optidesk</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Restablecer los valores predeterminados de la impresora</translation>
    </message>
    <message>
        <source>Your own defaults for &quot;%1&quot; and the settings this panel keeps for it will be removed. Every application then prints with the printer&apos;s defaults.</source>
        <translation>Se eliminarán sus valores predeterminados propios para «%1» y los ajustes que este panel guarda para ella. Todas las aplicaciones imprimirán entonces con los valores predeterminados de la impresora.</translation>
    </message>
    <message>
        <source>The settings this panel keeps for the printer could not be removed.</source>
        <translation>No se han podido eliminar los ajustes que este panel guarda para la impresora.</translation>
    </message>
    <message>
        <source>The printer&apos;s defaults apply again to &quot;%1&quot;.</source>
        <translation>Los valores predeterminados de la impresora vuelven a aplicarse a «%1».</translation>
    </message>
</context>
<context>
    <name>WatermarkTab</name>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Watermark/Stamp</source>
        <translation>Marca de agua/Sello</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Custom watermark:</source>
        <translation>Marca de agua personalizada:</translation>
    </message>
    <message>
        <source>Repeat watermark</source>
        <translation>Repetir marca de agua</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Super watermark</source>
        <translation>Supermarca de agua</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>adjustmentDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Ajustes de la corrección</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>HSL(hue, saturation and lightness)</source>
        <translation>HSL (tono, saturación y luminosidad)</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Equilibrio de color</translation>
    </message>
    <message>
        <source>Hue Adjustment</source>
        <translation>Ajuste del tono</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Todos los colores</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Color levels</source>
        <translation>Niveles de color</translation>
    </message>
</context>
<context>
    <name>monoDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Ajustes de la corrección</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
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
        <translation>El servidor no ha respondido en %1 segundos.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>La respuesta del servidor supera los %1 MB.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>El servidor ha respondido con el estado HTTP %1.</translation>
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
        <translation>Uso: optidesk-cli ORDEN ...
  list                          las impresoras del fabricante, con dispositivo y estado
  show QUEUE [--json]           cada opción, su valor, su procedencia y lo que está bloqueado
  set QUEUE KEY=VALUE... [--dry-run]
                                aplica valores como el panel (estado de salida 3 si hay un conflicto)
  profile list | show NAME | apply NAME QUEUE | export NAME FILE | import FILE
  --help, --version
Estado de salida: 0 hecho, 1 error, 2 uso, 3 conflicto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the maker&apos;s printers, or its PPD could not be read.</source>
        <translation>«%1» no es una de las impresoras del fabricante, o no se ha podido leer su archivo PPD.</translation>
    </message>
    <message>
        <source>Not KEY=VALUE: %1</source>
        <translation>No tiene la forma KEY=VALUE: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no option &quot;%2&quot;.</source>
        <translation>«%1» no tiene la opción «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of %2 (%3): %4</source>
        <translation>«%1» no es una opción de %2 (%3): %4</translation>
    </message>
    <message>
        <source>The value of %1 holds a control character, which the print system cannot store.</source>
        <translation>El valor de %1 contiene un carácter de control que el sistema de impresión no puede guardar.</translation>
    </message>
    <message>
        <source>These settings cannot be used together, so nothing was applied:</source>
        <translation>Estos ajustes no pueden usarse juntos, así que no se ha aplicado nada:</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>No se ha podido leer el archivo PPD de la impresora.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>No se han podido guardar sus ajustes, así que no se ha aplicado nada.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation>No existe el perfil «%1».</translation>
    </message>
    <message>
        <source>The profile could not be imported.</source>
        <translation>No se ha podido importar el perfil.</translation>
    </message>
    <message>
        <source>optidesk-cli does not run as root: it changes your own print settings. Run it as yourself.</source>
        <translation>optidesk-cli no se ejecuta como root: cambia sus propios ajustes de impresión. Ejecútelo con su propia cuenta.</translation>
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
        <translation>Uso: optidesk [-t|--telemetry true|false] [opciones de Qt]
Velmora Optidesk, el panel de ajustes de impresoras: sus valores predeterminados para las colas CUPS del fabricante.
  -t, --telemetry true|false   registra si acepta la recopilación de datos y termina
  -h, --help                   muestra esta ayuda y termina
      --version                muestra la versión y termina
Las demás opciones son las de Qt (por ejemplo -platform o -style).
Sin pantalla, use optidesk-cli.</translation>
    </message>
    <message>
        <source>optidesk needs a graphical desktop, and no display was found (DISPLAY is not set). Without one, use optidesk-cli.</source>
        <translation>optidesk necesita un escritorio gráfico y no se ha encontrado ninguna pantalla (DISPLAY no está definida). Sin pantalla, use optidesk-cli.</translation>
    </message>
</context>
</TS>
