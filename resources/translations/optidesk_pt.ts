<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Velmora Optidesk is made by Velmora for its printers.</source>
        <translation>O Velmora Optidesk é desenvolvido pela Velmora para as suas impressoras.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Velmora Optidesk developers. Released under the MIT License.</source>
        <translation>Copyright © 2026 os programadores do Velmora Optidesk. Distribuído ao abrigo da licença MIT.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Avisos legais</translation>
    </message>
    <message>
        <source>Data collection</source>
        <translation>Recolha de dados</translation>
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
        <translation>Livreto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Left edge binding</source>
        <translation>Encadernação à esquerda</translation>
    </message>
    <message>
        <source>Right edge binding</source>
        <translation>Encadernação à direita</translation>
    </message>
    <message>
        <source>Booklet fold</source>
        <translation>Dobrar livreto</translation>
    </message>
</context>
<context>
    <name>FinishingTab</name>
    <message>
        <source>Finishing</source>
        <translation>Acabamento</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Separação</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Offset jobs</source>
        <translation>Desfasar trabalhos</translation>
    </message>
    <message>
        <source>Rotate copies</source>
        <translation>Rodar cópias</translation>
    </message>
    <message>
        <source>Tri-Fold</source>
        <translation>Dobra em três</translation>
    </message>
    <message>
        <source>Print side</source>
        <translation>Lado de impressão</translation>
    </message>
    <message>
        <source>Direction of fold</source>
        <translation>Sentido da dobra</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Número de folhas</translation>
    </message>
    <message>
        <source>Z-Fold</source>
        <translation>Dobra em Z</translation>
    </message>
    <message>
        <source>Bi-Fold</source>
        <translation>Dobra ao meio</translation>
    </message>
    <message>
        <source>Engineering Fold</source>
        <translation>Dobra de plantas</translation>
    </message>
    <message>
        <source>Staple:</source>
        <translation>Agrafar:</translation>
    </message>
    <message>
        <source>Staple location:</source>
        <translation>Posição do agrafo:</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Método de agrafagem</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perfuração</translation>
    </message>
    <message>
        <source>Punch Method:</source>
        <translation>Tipo de perfuração:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Rodar 180°</translation>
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
        <translation>Tamanho do suporte</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Tipo de suporte</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Frente e verso</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Margem longa</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Margem curta</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>A cores</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Tamanho de impressão</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>ImagingTab</name>
    <message>
        <source>Imaging</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Print quality</source>
        <translation>Qualidade de impressão</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Trapping</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Modo brilhante</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Otimização CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Retícula de meios-tons</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Poupança de toner</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>A cores</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Reprodução de cor</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversão de cor</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Suavização (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Cinzentos só com toner preto</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prevenção de moiré</translation>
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
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Definições do trabalho</translation>
    </message>
    <message>
        <source>Access code:</source>
        <translation>Código de acesso:</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Número da caixa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilização de trabalhos</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>O ID de conta tem de ter entre 1 e 8 algarismos</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Selecionar ID de conta</translation>
    </message>
    <message>
        <source>Account ID List</source>
        <translation>Lista de IDs de conta</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Início de sessão do utilizador</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Job name:</source>
        <translation>Nome do trabalho:</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Substituir nome do trabalho:</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notificação do trabalho por e-mail</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de conta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>ID de conta:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Definido pela aplicação</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Usar nome do trabalho + data e hora</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Substituir ficheiro existente</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Usar ID de conta específico</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impressão privada</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Caixa personalizada</translation>
    </message>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>O código de acesso tem de ter 4 algarismos.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Introduza um número de caixa personalizada entre 1 e 1000.</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>Tem de adicionar um ID de conta à lista.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (&quot;) character.</source>
        <translation>O valor não pode conter o carácter de aspas duplas (&quot;).</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>O nome de utilizador tem de ter pelo menos um carácter.</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 128 character limit.</source>
        <translation>O campo do nome de trabalho personalizado requer um nome com um máximo de 128 caracteres.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.</source>
        <translation>Introduza o endereço de e-mail num formato válido.</translation>
    </message>
    <message>
        <source>For example: </source>
        <translation>Por exemplo: </translation>
    </message>
    <message>
        <source>New Account ID</source>
        <translation>Novo ID de conta</translation>
    </message>
    <message>
        <source>Edit Account ID</source>
        <translation>Editar ID de conta</translation>
    </message>
    <message>
        <source>Account ID Error</source>
        <translation>Erro de ID de conta</translation>
    </message>
    <message>
        <source>This Account ID already exists.</source>
        <translation>Este ID de conta já existe.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Avisos legais</translation>
    </message>
</context>
<context>
    <name>PGTTab</name>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>No notifications for policy conflicts</source>
        <translation>Sem notificações para conflitos de políticas</translation>
    </message>
    <message>
        <source>Continue printing</source>
        <translation>Continuar a impressão</translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation>Cancelar a impressão</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Não foi possível ligar ao servidor.</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before, so your password was not sent.</source>
        <translation>O servidor apresenta um certificado diferente do anterior, por isso a sua palavra-passe não foi enviada.</translation>
    </message>
    <message>
        <source>Certificate trusted so far (SHA-256):
%1

Certificate the server shows now (SHA-256):
%2

Trust the new certificate only if you know that the server&apos;s certificate was replaced, for example because your administrator told you so.</source>
        <translation>Certificado considerado fidedigno até agora (SHA-256):
%1

Certificado que o servidor apresenta agora (SHA-256):
%2

Confie no novo certificado apenas se souber que o certificado do servidor foi substituído, por exemplo porque o seu administrador o informou.</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Confiar no novo certificado</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Falha no início de sessão. O nome de utilizador ou a palavra-passe introduzidos estão incorretos.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>O servidor e as credenciais do utilizador foram autenticados e as políticas foram aplicadas.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>As credenciais e as políticas serão verificadas novamente durante a impressão.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>Não tem permissão para imprimir.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>É necessário preencher o servidor, a porta e os dados de início de sessão do utilizador.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Depois de fazer alterações, tem de clicar em «Verificar».</translation>
    </message>
    <message>
        <source>The server shows a different certificate than before. Click Verify to decide whether to trust it.</source>
        <translation>O servidor apresenta um certificado diferente do anterior. Clique em «Verificar» para decidir se confia nele.</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Password Prompt</source>
        <translation>Pedido de palavra-passe</translation>
    </message>
    <message>
        <source>Please enter the root password.</source>
        <translation>Introduza a palavra-passe de root.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not authorize.</source>
        <translation>Não foi possível autorizar.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impressoras</translation>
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
        <translation>Opções instaladas</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>É necessário acesso root para alterar as opções instaláveis</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Repor as predefinições da impressora</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Tamanho de impressão</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Tipo de suporte</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Frente e verso</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Livreto</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Acabamento</translation>
    </message>
    <message>
        <source>Separation</source>
        <translation>Separação</translation>
    </message>
    <message>
        <source>Folding mode</source>
        <translation>Modo de dobragem</translation>
    </message>
    <message>
        <source>Folding side</source>
        <translation>Lado de dobragem</translation>
    </message>
    <message>
        <source>Folding direction</source>
        <translation>Direção de dobragem</translation>
    </message>
    <message>
        <source>Folding method</source>
        <translation>Método de dobragem</translation>
    </message>
    <message>
        <source>Z-Folding direction</source>
        <translation>Direção de dobragem em Z</translation>
    </message>
    <message>
        <source>Z-Folding method</source>
        <translation>Método de dobragem em Z</translation>
    </message>
    <message>
        <source>Bi-Folding side</source>
        <translation>Lado de dobragem ao meio</translation>
    </message>
    <message>
        <source>Bi-Fold folding method</source>
        <translation>Método de dobragem ao meio</translation>
    </message>
    <message>
        <source>Staple</source>
        <translation>Agrafar</translation>
    </message>
    <message>
        <source>Staple method</source>
        <translation>Método de agrafagem</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Perfuração</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Trapping</source>
        <translation>Trapping</translation>
    </message>
    <message>
        <source>Gloss mode</source>
        <translation>Modo brilhante</translation>
    </message>
    <message>
        <source>CIE optimization</source>
        <translation>Otimização CIE</translation>
    </message>
    <message>
        <source>Halftone screen</source>
        <translation>Retícula de meios-tons</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>TonerSave</source>
        <translation>Poupança de toner</translation>
    </message>
    <message>
        <source>HSL/Color Balance</source>
        <translation>HSL/Equilíbrio de cor</translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation>Ajuste de cor</translation>
    </message>
    <message>
        <source>Monochrome adjustment</source>
        <translation>Ajuste monocromático</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>Color reproduction</source>
        <translation>Reprodução de cor</translation>
    </message>
    <message>
        <source>Color conversion</source>
        <translation>Conversão de cor</translation>
    </message>
    <message>
        <source>VIR</source>
        <translation>Suavização (VIR)</translation>
    </message>
    <message>
        <source>Print grays with black toner</source>
        <translation>Cinzentos só com toner preto</translation>
    </message>
    <message>
        <source>Moire Prevention</source>
        <translation>Prevenção de moiré</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publicação</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Page insert</source>
        <translation>Inserção de páginas</translation>
    </message>
    <message>
        <source>Transparency interleaving</source>
        <translation>Folhas intercaladas para transparências</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Job settings</source>
        <translation>Definições do trabalho</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilização de trabalhos</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Nome do trabalho</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notificação do trabalho por e-mail</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Início de sessão do utilizador</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de água</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Select profile:</source>
        <translation>Selecionar perfil:</translation>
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
        <translation>Item</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfis</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Padrão de fábrica</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impressão privada</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Caixa personalizada</translation>
    </message>
    <message>
        <source>Custom watermark</source>
        <translation>Marca de água personalizada</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Preto e branco</translation>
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
        <translation>Perfis (*.cfg)</translation>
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
        <translation>Não foi possível exportar o perfil.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>This file is not a profile.</source>
        <translation>Este ficheiro não é um perfil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a profile name.</source>
        <translation>«%1» não pode ser usado como nome de perfil.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; already exists.</source>
        <translation>Já existe um perfil com o nome «%1».</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Não foi possível adicionar o perfil. Foi atingido o número máximo de 25 perfis.</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Não foi possível guardar o perfil.</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>The profile could not be changed.</source>
        <translation>Não foi possível alterar o perfil.</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
        <translation>Não foi possível adicionar o perfil. Foi atingido o número máximo de 25 perfis.</translation>
    </message>
    <message>
        <source>You must enter a profile name</source>
        <translation>Tem de introduzir um nome de perfil</translation>
    </message>
    <message>
        <source>This name is reserved</source>
        <translation>Este nome está reservado</translation>
    </message>
    <message>
        <source>The profile could not be saved.</source>
        <translation>Não foi possível guardar o perfil.</translation>
    </message>
</context>
<context>
    <name>PublishingTab</name>
    <message>
        <source>Publishing</source>
        <translation>Publicação</translation>
    </message>
    <message>
        <source>Cover mode:</source>
        <translation>Capas:</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Front and back</source>
        <translation>Capa e contracapa</translation>
    </message>
    <message>
        <source>Print onto:</source>
        <translation>Imprimir em:</translation>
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
        <translation>Contracapa</translation>
    </message>
    <message>
        <source>Paper source for front cover:</source>
        <translation>Origem do papel da capa:</translation>
    </message>
    <message>
        <source>Paper source for back cover:</source>
        <translation>Origem do papel da contracapa:</translation>
    </message>
    <message>
        <source>Page insert:</source>
        <translation>Inserção de páginas:</translation>
    </message>
    <message>
        <source>Print onto front</source>
        <translation>Imprimir na frente</translation>
    </message>
    <message>
        <source>Print onto back</source>
        <translation>Imprimir no verso</translation>
    </message>
    <message>
        <source>Insert before pages:</source>
        <translation>Inserir antes das páginas:</translation>
    </message>
    <message>
        <source>Paper source for page:</source>
        <translation>Origem do papel das páginas:</translation>
    </message>
    <message>
        <source>Transparency interleaving:</source>
        <translation>Folhas intercaladas para transparências:</translation>
    </message>
    <message>
        <source>Print onto backing</source>
        <translation>Imprimir nas folhas intercaladas</translation>
    </message>
    <message>
        <source>Paper source for backing:</source>
        <translation>Origem do papel das folhas intercaladas:</translation>
    </message>
    <message>
        <source>Please type a page range.</source>
        <translation>Introduza um intervalo de páginas.</translation>
    </message>
    <message>
        <source>Please enter your specified pages.</source>
        <translation>Introduza as páginas no formato 3, 5-7.</translation>
    </message>
    <message>
        <source>You can only insert up to 50 pages.</source>
        <translation>Só pode inserir até 50 páginas.</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 3 and 511</source>
        <translation>Só são possíveis números de página entre 3 e 511</translation>
    </message>
    <message>
        <source>You can only enter page numbers between 2 and 511</source>
        <translation>Só são possíveis números de página entre 2 e 511</translation>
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
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Idle</source>
        <translation>Inativa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>A imprimir</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpstat failed.</source>
        <translation>Erro: a impressora não existe ou o lpstat falhou.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parada</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>ERROR: tabName not init&apos;d!</source>
        <translation>ERRO: tabName não inicializado!</translation>
    </message>
    <message>
        <source>Bi-fold Mode</source>
        <translation>Dobra ao meio</translation>
    </message>
    <message>
        <source>Tri-fold Mode</source>
        <translation>Dobra em três</translation>
    </message>
    <message>
        <source>Z-fold Mode</source>
        <translation>Dobra em Z</translation>
    </message>
    <message>
        <source>Engineering-fold Mode</source>
        <translation>Dobra de plantas</translation>
    </message>
    <message>
        <source>Punch Mode</source>
        <translation>Perfuração</translation>
    </message>
    <message>
        <source>Staple Mode</source>
        <translation>Agrafar</translation>
    </message>
    <message>
        <source>Cover mode</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Cover mode front</source>
        <translation>Só capa frontal</translation>
    </message>
    <message>
        <source>Cover mode front and back</source>
        <translation>Capa frontal e contracapa</translation>
    </message>
    <message>
        <source>Cover mode front outside</source>
        <translation>Imprimir no exterior da capa frontal</translation>
    </message>
    <message>
        <source>Cover mode front inside</source>
        <translation>Imprimir no interior da capa frontal</translation>
    </message>
    <message>
        <source>Cover mode back outside</source>
        <translation>Imprimir no exterior da contracapa</translation>
    </message>
    <message>
        <source>Cover mode back inside</source>
        <translation>Imprimir no interior da contracapa</translation>
    </message>
    <message>
        <source>Page insert mode</source>
        <translation>Inserção de páginas</translation>
    </message>
    <message>
        <source>Page insert print onto front</source>
        <translation>Imprimir na frente das páginas inseridas</translation>
    </message>
    <message>
        <source>Page insert print onto back</source>
        <translation>Imprimir no verso das páginas inseridas</translation>
    </message>
    <message>
        <source>Transparency interleaving mode</source>
        <translation>Folhas intercaladas para transparências</translation>
    </message>
    <message>
        <source>Transparency print onto backing</source>
        <translation>Imprimir nas folhas intercaladas</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Armazenamento de trabalhos</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilização de trabalhos</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Início de sessão do utilizador</translation>
    </message>
    <message>
        <source>Email notification</source>
        <translation>Notificação por e-mail</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Nome de trabalho personalizado</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impressão privada</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Caixa personalizada</translation>
    </message>
    <message>
        <source>Super Watermark</source>
        <translation>Supermarca de água</translation>
    </message>
    <message>
        <source>Printgate</source>
        <translation>Printgate</translation>
    </message>
    <message>
        <source>Printgate Duplex</source>
        <translation>Frente e verso Printgate</translation>
    </message>
    <message>
        <source>Printgate Tonersave</source>
        <translation>Poupança de toner Printgate</translation>
    </message>
    <message>
        <source>Printgate Color Mode</source>
        <translation>Modo de cor Printgate</translation>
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
        <translation>Indisponível com %1</translation>
    </message>
</context>
<context>
    <name>TelemetryDialog</name>
    <message>
        <source>Data Collection</source>
        <translation>Recolha de dados</translation>
    </message>
    <message>
        <source>We ask you to help improve our application and/or products by providing usage information.</source>
        <translation>Pedimos a sua ajuda para melhorar a nossa aplicação e os nossos produtos, através do envio de informações de utilização.</translation>
    </message>
    <message>
        <source>The application DOES NOT collect any personal data.</source>
        <translation>A aplicação NÃO recolhe quaisquer dados pessoais.</translation>
    </message>
    <message>
        <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
        <translation>Relativamente à recolha de dados, leia a POLÍTICA DE PRIVACIDADE que se segue.</translation>
    </message>
    <message>
        <source>Yes, I want to help improve your products</source>
        <translation>Sim, quero ajudar a melhorar os vossos produtos</translation>
    </message>
    <message>
        <source>No, I do not wish to take part in this feature</source>
        <translation>Não, não pretendo participar nesta funcionalidade</translation>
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
        <translation>Não execute o %1 como root.</translation>
    </message>
    <message>
        <source>Velmora Optidesk</source>
        <translation>Velmora Optidesk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Parece que as impressoras instaladas mudaram.
A recarregar a lista.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Erro: a impressora não existe ou o lpoptions falhou.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Definições aplicadas.</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Não foi possível ler o ficheiro PPD da impressora.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Selecione uma impressora.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder, so your settings can be neither read nor saved: the printers&apos; defaults are shown and Apply changes nothing. Ask your administrator to remove it.</source>
        <translation>A pasta %1 pertence a outra conta ou não é uma pasta verdadeira, por isso as suas definições não podem ser lidas nem guardadas: são mostradas as predefinições das impressoras e «Aplicar» não altera nada. Peça ao administrador que a remova.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name, so no settings can be stored for this printer.</source>
        <translation>O nome de impressora «%1» não pode ser usado como nome de ficheiro, por isso não é possível guardar definições para esta impressora.</translation>
    </message>
    <message>
        <source>Your saved settings for this printer were not read: %1 The printer&apos;s defaults are shown instead; Apply replaces the file.</source>
        <translation>As definições guardadas para esta impressora não foram lidas: %1 São mostradas as predefinições da impressora; «Aplicar» substitui o ficheiro.</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be used as a file name.</source>
        <translation>O nome de impressora «%1» não pode ser usado como nome de ficheiro.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Não foi possível guardar as suas definições, por isso nada foi aplicado.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>A pasta %1 não existe e não pode ser criada.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another account or is not a real folder.</source>
        <translation>A pasta %1 pertence a outra conta ou não é uma pasta verdadeira.</translation>
    </message>
    <message>
        <source>%1 is a link or cannot be opened.</source>
        <translation>%1 é uma ligação ou não pode ser aberto.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertence a outra conta.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB.</source>
        <translation>%1 tem mais de %2 KiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» não pode ser usado como nome de ficheiro.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2</source>
        <translation>Não é possível escrever ficheiros em %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>No home folder was found, so the print settings that desktop applications keep were left as they are.</source>
        <translation>Não foi encontrada nenhuma pasta pessoal, pelo que as definições de impressão guardadas pelas aplicações de ambiente de trabalho não foram alteradas.</translation>
    </message>
    <message>
        <source>Print settings kept by desktop applications were brought in line with the new defaults:</source>
        <translation>As definições de impressão guardadas pelas aplicações de ambiente de trabalho foram ajustadas às novas predefinições:</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Removido: %1</translation>
    </message>
    <message>
        <source>Rewritten: %1</source>
        <translation>Reescrito: %1</translation>
    </message>
    <message>
        <source>These settings hold a line break, a tab or another control character, which the print system cannot store, so nothing was applied:</source>
        <translation>Estas definições contêm uma quebra de linha, uma tabulação ou outro carácter de controlo que o sistema de impressão não consegue guardar, por isso nada foi aplicado:</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Profiles...</source>
        <translation>&amp;Perfis...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>Help for this tab (F1)</source>
        <translation>Ajuda para este separador (F1)</translation>
    </message>
    <message>
        <source>About Velmora Optidesk</source>
        <translation>Acerca do Velmora Optidesk</translation>
    </message>
    <message>
        <source>Reset to the printer&apos;s defaults</source>
        <translation>Repor as predefinições da impressora</translation>
    </message>
    <message>
        <source>Your own defaults for &quot;%1&quot; and the settings this panel keeps for it will be removed. Every application then prints with the printer&apos;s defaults.</source>
        <translation>As suas predefinições para «%1» e as definições que este painel guarda para ela serão removidas. Todas as aplicações passam a imprimir com as predefinições da impressora.</translation>
    </message>
    <message>
        <source>The settings this panel keeps for the printer could not be removed.</source>
        <translation>Não foi possível remover as definições que este painel guarda para a impressora.</translation>
    </message>
    <message>
        <source>The printer&apos;s defaults apply again to &quot;%1&quot;.</source>
        <translation>As predefinições da impressora voltam a aplicar-se a «%1».</translation>
    </message>
</context>
<context>
    <name>WatermarkTab</name>
    <message>
        <source>Watermark</source>
        <translation>Marca de água</translation>
    </message>
    <message>
        <source>Watermark/Stamp</source>
        <translation>Marca de água/Carimbo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Custom watermark:</source>
        <translation>Marca de água personalizada:</translation>
    </message>
    <message>
        <source>Repeat watermark</source>
        <translation>Repetir marca de água</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Supermarca de água</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
</context>
<context>
    <name>adjustmentDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Definições de ajuste</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>HSL(hue, saturation and lightness)</source>
        <translation>HSL (matiz, saturação e luminosidade)</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Equilíbrio de cor</translation>
    </message>
    <message>
        <source>Hue Adjustment</source>
        <translation>Ajuste de matiz</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Todas as cores</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidade</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Color levels</source>
        <translation>Níveis de cor</translation>
    </message>
</context>
<context>
    <name>monoDialog</name>
    <message>
        <source>Adjustment Settings</source>
        <translation>Definições de ajuste</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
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
        <translation>O servidor não respondeu no prazo de %1 segundos.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>A resposta do servidor é maior do que %1 MB.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>O servidor respondeu com o estado HTTP %1.</translation>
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
        <translation>Utilização: optidesk-cli COMANDO ...
  list                          as impressoras do fabricante, com dispositivo e estado
  show QUEUE [--json]           cada opção, o seu valor, a sua origem e o que está bloqueado
  set QUEUE KEY=VALUE... [--dry-run]
                                aplica valores como o painel (estado de saída 3 num conflito)
  profile list | show NAME | apply NAME QUEUE | export NAME FILE | import FILE
  --help, --version
Estado de saída: 0 concluído, 1 erro, 2 utilização, 3 conflito.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the maker&apos;s printers, or its PPD could not be read.</source>
        <translation>«%1» não é uma das impressoras do fabricante, ou não foi possível ler o seu ficheiro PPD.</translation>
    </message>
    <message>
        <source>Not KEY=VALUE: %1</source>
        <translation>Não está na forma KEY=VALUE: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no option &quot;%2&quot;.</source>
        <translation>«%1» não tem a opção «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of %2 (%3): %4</source>
        <translation>«%1» não é uma escolha de %2 (%3): %4</translation>
    </message>
    <message>
        <source>The value of %1 holds a control character, which the print system cannot store.</source>
        <translation>O valor de %1 contém um carácter de controlo que o sistema de impressão não consegue guardar.</translation>
    </message>
    <message>
        <source>These settings cannot be used together, so nothing was applied:</source>
        <translation>Estas definições não podem ser usadas em conjunto, por isso nada foi aplicado:</translation>
    </message>
    <message>
        <source>The printer&apos;s PPD file could not be read.</source>
        <translation>Não foi possível ler o ficheiro PPD da impressora.</translation>
    </message>
    <message>
        <source>Your settings could not be saved, so nothing was applied.</source>
        <translation>Não foi possível guardar as suas definições, por isso nada foi aplicado.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation>Não existe o perfil «%1».</translation>
    </message>
    <message>
        <source>The profile could not be imported.</source>
        <translation>Não foi possível importar o perfil.</translation>
    </message>
    <message>
        <source>optidesk-cli does not run as root: it changes your own print settings. Run it as yourself.</source>
        <translation>O optidesk-cli não é executado como root: altera as suas próprias definições de impressão. Execute-o com a sua conta.</translation>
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
        <translation>Utilização: optidesk [-t|--telemetry true|false] [opções do Qt]
O Velmora Optidesk, painel de definições de impressoras: as suas predefinições para as filas CUPS do fabricante.
  -t, --telemetry true|false   regista se aceita a recolha de dados e termina
  -h, --help                   mostra esta ajuda e termina
      --version                mostra a versão e termina
As restantes opções são as do Qt (por exemplo -platform ou -style).
Sem ecrã, utilize o optidesk-cli.</translation>
    </message>
    <message>
        <source>optidesk needs a graphical desktop, and no display was found (DISPLAY is not set). Without one, use optidesk-cli.</source>
        <translation>O optidesk precisa de um ambiente gráfico e não foi encontrado nenhum ecrã (DISPLAY não está definido). Sem ecrã, utilize o optidesk-cli.</translation>
    </message>
</context>
</TS>
