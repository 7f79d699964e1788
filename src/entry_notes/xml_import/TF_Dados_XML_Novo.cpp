// "Dados XML": the XML import dialog (NF-e by key from the document manager, CT-e from a file or a folder).
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/CustoMedioNaLista.h"
#include "entry_notes/xml_import/EntregaNaLista.h"
#include "entry_notes/xml_import/RegrasDadosXml.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/FormBuilder.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/XmlSchema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

const QString kTitulo = u"Dados XML"_s;
// QSettings splits a key at its slashes: in the INI file the first part becomes the section and
// the rest, with the field name appended, the key. The folder stored as "caminho" is therefore
// found only under this exact prefix; changing the text would orphan the folders users already
// have on disk.
const QString kSecao = u"preferencias/NotaEntradaImportacaoXML/"_s;

void Aviso(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Warning); }

// A local document read whole, but never more than the import accepts (one byte past the limit
// is enough for the reader to refuse it).
QByteArray LeArquivo(const QString& nome)
{
    QFile f(nome);
    // Raised for a file that can't be opened for whatever reason. The callers treat it
    // differently: B_ImportaClick shows it itself in the developer and single-file modes, while in
    // folder mode it passes through to whoever called the click.
    if (!f.open(QIODevice::ReadOnly)) throw platform::Error(u"Arquivo Inexistente !"_s);
    return f.read(platform::supplierDocumentLimit() + 1);
}

// Keeps the digits and drops the rest, so that a punctuated number can be compared with a plain
// one: "12.345/6-7" gives "1234567". An empty text, or one without digits, gives an empty string.
QString Digitos(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

} // namespace

JanelaImportacao* CriaJanela(Geracao g, platform::Connection& banco, QWidget* dono)
{
    // No default label, so the compiler can warn when a generation is added and not handled here.
    // V1 leaves the switch and shares the final return, which also gives the function a value on
    // every path.
    switch (g) {
    case Geracao::V3: return new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(banco, dono);
    case Geracao::V2: return new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(banco, dono);
    case Geracao::V1: break;
    }
    return new TF_Nota_Entrada_DE_PARA_Produtos(banco, dono);
}

TF_Dados_XML_Novo::TF_Dados_XML_Novo(platform::Connection& banco, QWidget* parent) : TF_Single_Form5(parent), banco_(banco)
{
    using platform::Arrange;
    setObjectName(u"F_Dados_XML_Novo"_s);
    setWindowTitle(kTitulo);
    platform::FormBuilder ui(this);
    B_Importa = AdicionaBotao(u"B_Importa"_s, u"&Importa"_s, u"Importar arquivo"_s, B_Sair);
    QMenu* menu = ui.menu(u"PopupMenu1"_s);
    Importar1 = ui.item(menu, u"Importar1"_s, u"Importa"_s, {}, B_Importa);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area tipos = corpo.nested(Arrange::Row);
    platform::Area tipo = tipos.group(u"RGPTIPO"_s, u"Tipo Documento"_s, Arrange::Row);
    RGPTIPO = tipo.as<QGroupBox>();
    rbNFe = tipo.radio(u"rbNFe"_s, u"NFe"_s);
    rbCTe = tipo.radio(u"rbCTe"_s, u"CTe"_s);
    platform::Area importacao = tipos.group(u"RGTipoImportacao"_s, u"Tipo Importação"_s, Arrange::Row);
    RGTipoImportacao = importacao.as<QGroupBox>();
    rbArquivo = importacao.radio(u"rbArquivo"_s, u"Arquivo"_s);
    rbPasta = importacao.radio(u"rbPasta"_s, u"Pasta"_s);
    // These first choices are made before any toggled handler is connected. With the handlers in
    // place, RGPTIPOClick would run here and use edit boxes that are still null; the explicit call
    // at the end of the constructor sets the first state instead.
    rbNFe->setChecked(true);
    rbArquivo->setChecked(true);
    RGTipoImportacao->setEnabled(false);

    platform::Area campos = corpo.nested(Arrange::Grid);
    lblComando = campos.label(u"lblComando"_s, u"Chave de Acesso"_s, platform::at(0, 0));
    edt_ChaveAcesso = campos.lineEdit(u"edt_ChaveAcesso"_s, {}, platform::at(0, 1));
    b_arquivo = campos.button(u"b_arquivo"_s, u"..."_s, platform::at(0, 2));
    btnImportacaoPasta = campos.button(u"btnImportacaoPasta"_s, u"..."_s, platform::at(0, 2)); // in the file button's place
    lblChaveAcesso = campos.label(u"lblChaveAcesso"_s, u"Chave de Acesso"_s, platform::at(1, 0));
    edtChaveAcesso = campos.lineEdit(u"edtChaveAcesso"_s, {}, platform::at(1, 1));
    lblCaminhoBackup = campos.label(u"lblCaminhoBackup"_s, u"Mover para"_s, platform::at(2, 0));
    edtCaminhoBackup = campos.lineEdit(u"edtCaminhoBackup"_s, {}, platform::at(2, 1));
    btnCaminhoBackup = campos.button(u"btnCaminhoBackup"_s, u"..."_s, platform::at(2, 2));
    corpo.stretch();
    // A key holds 44 characters; the paths of the CT-e modes are not cut (RGPTIPOClick).
    edt_ChaveAcesso->setMaxLength(44);
    edtChaveAcesso->setMaxLength(44);
    // One filter serves the three boxes: it remembers their content when focus leaves them and
    // turns F3 into a press of the matching "..." button.
    for (QLineEdit* e : {edt_ChaveAcesso, edtChaveAcesso, edtCaminhoBackup}) e->installEventFilter(this);

    ui.on(B_Importa, [this] { B_ImportaClick(); });
    // A switch inside a pair emits toggled twice, once for the button going off and once for the
    // one going on. Reacting only to the checked one runs the reset once per switch.
    ui.on(rbNFe, &QRadioButton::toggled, [this](bool marcado) {
        if (marcado) RGPTIPOClick();
    });
    ui.on(rbCTe, &QRadioButton::toggled, [this](bool marcado) {
        if (marcado) RGPTIPOClick();
    });
    ui.on(rbArquivo, &QRadioButton::toggled, [this](bool marcado) {
        if (marcado) RGTipoImportacaoClick();
    });
    ui.on(rbPasta, &QRadioButton::toggled, [this](bool marcado) {
        if (marcado) RGTipoImportacaoClick();
    });
    ui.on(b_arquivo, [this] {
        // The chooser starts at the remembered "caminho". A cancelled choice comes back empty and
        // leaves the box untouched, and a file is not accepted in folder mode, where the same box
        // holds a folder.
        const QString nome = platform::Dialogs::openFileName(this, u"Abrir"_s, carregarRegistro(u"caminho"_s), u"xml (*.xml)"_s);
        if (nome.isEmpty() || pasta()) return;
        edt_ChaveAcesso->setText(comExtensaoXml(nome));
    });
    // Shared by both folder buttons, each with its own box and remembered field. Cancelling
    // changes neither. The box is filled before the folder is stored, so a failed write raises but
    // keeps the choice on screen. The two handlers take a copy of this lambda because it is a
    // local of the constructor.
    const auto escolhePasta = [this](QLineEdit* edit, const QString& campo) {
        const QString pastaEscolhida = platform::Dialogs::folderName(this, u"Selecione uma pasta"_s, carregarRegistro(campo));
        if (pastaEscolhida.isEmpty()) return;
        edit->setText(pastaEscolhida);
        salvarRegistro(pastaEscolhida, campo);
    };
    ui.on(btnImportacaoPasta, [this, escolhePasta] { escolhePasta(edt_ChaveAcesso, u"caminho"_s); });
    ui.on(btnCaminhoBackup, [this, escolhePasta] { escolhePasta(edtCaminhoBackup, u"caminhoBackup"_s); });
    RGPTIPOClick();
    resize(560, 190);
}

JanelaImportacao* TF_Dados_XML_Novo::janelaImportacao() const { return janela_.data(); }

bool TF_Dados_XML_Novo::nfe() const { return rbNFe->isChecked(); }
// Folder mode needs CT-e as well as rbPasta: a switch to NF-e disables the import-type group but
// leaves its choice as it was, so rbPasta alone can still be checked during an NF-e import.
bool TF_Dados_XML_Novo::pasta() const { return !nfe() && rbPasta->isChecked(); }

void TF_Dados_XML_Novo::mostraPasta(bool mostra)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup,
                                                      btnCaminhoBackup, btnImportacaoPasta})
        w->setVisible(mostra);
    // The file and folder buttons share grid cell (0, 2), so at most one may show: the folder
    // button in folder mode, this one for a single CT-e file, and neither for an NF-e, whose key
    // is typed.
    b_arquivo->setVisible(!mostra && !nfe());
}

// Resets the boxes, labels and limits for the chosen document type. The constructor, Prepara and
// RGTipoImportacaoClick call it too, so it must be able to run at any time and not only on a
// change.
void TF_Dados_XML_Novo::RGPTIPOClick()
{
    edtChaveAcesso->clear();
    if (nfe()) {
        lblComando->setText(u"Chave de Acesso"_s);
        RGTipoImportacao->setEnabled(false);
        edt_ChaveAcesso->setMaxLength(vAtivaModoDesenvolvedor ? 32767 : 44);
        edt_ChaveAcesso->clear();
        mostraPasta(false);
        b_arquivo->setVisible(false);
        return;
    }
    lblComando->setText(u"Arquivo XML"_s);
    RGTipoImportacao->setEnabled(true);
    // Raised before the remembered folder is put in below. setText cuts to the current limit, so
    // with the 44 of the NF-e mode a longer path would lose its end.
    edt_ChaveAcesso->setMaxLength(32767);
    if (rbPasta->isChecked()) {
        lblComando->setText(u"Caminho"_s);
        mostraPasta(true);
        edt_ChaveAcesso->setText(carregarRegistro(u"caminho"_s));
        edtCaminhoBackup->setText(carregarRegistro(u"caminhoBackup"_s));
    } else {
        mostraPasta(false);
        edt_ChaveAcesso->clear();
    }
}

void TF_Dados_XML_Novo::RGTipoImportacaoClick()
{
    edtChaveAcesso->clear();
    // Folder mode is set up here directly, with the remembered folders. The box's limit was
    // already raised when CT-e was chosen, the only type for which this group is enabled.
    if (rbPasta->isChecked()) {
        lblComando->setText(u"Caminho"_s);
        mostraPasta(true);
        edt_ChaveAcesso->setText(carregarRegistro(u"caminho"_s));
        edtCaminhoBackup->setText(carregarRegistro(u"caminhoBackup"_s));
        return;
    }
    RGPTIPOClick();
    mostraPasta(false);
    edt_ChaveAcesso->clear();
}

void TF_Dados_XML_Novo::saiDaChave()
{
    // Nothing is remembered for an NF-e, whose box holds a key, nor for an empty box. Both CT-e
    // modes store under the same field "caminho", which is also where the file chooser next
    // starts.
    if (nfe() || edt_ChaveAcesso->text().isEmpty()) return;
    if (!pasta()) edt_ChaveAcesso->setText(comExtensaoXml(edt_ChaveAcesso->text()));
    salvarRegistro(edt_ChaveAcesso->text(), u"caminho"_s);
}

bool TF_Dados_XML_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // saiDaChave and salvarRegistro may throw when the preferences can't be written, and Qt
        // does not support an exception leaving an event handler, hence Guarded. The focus event
        // is only observed: it goes on to the base filter, so the edit box still handles it.
        if (watched == edt_ChaveAcesso || watched == edtChaveAcesso)
            platform::Guarded([this] { saiDaChave(); });
        else if (watched == edtCaminhoBackup && !nfe() && !edtCaminhoBackup->text().isEmpty())
            platform::Guarded([this] { salvarRegistro(edtCaminhoBackup->text(), u"caminhoBackup"_s); });
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // A hidden button belongs to another mode, so its visibility decides whether F3 applies. A
        // handled F3 returns true and goes no further; otherwise the key continues as usual.
        if ((watched == edt_ChaveAcesso || watched == edtChaveAcesso) && b_arquivo->isVisible()) {
            b_arquivo->click();
            return true;
        }
        if (watched == edtCaminhoBackup && btnCaminhoBackup->isVisible()) {
            btnCaminhoBackup->click();
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_Dados_XML_Novo::ativaModoDesenvolvedor(bool ativo)
{
    vAtivaModoDesenvolvedor = ativo;
    // In developer mode the NF-e box takes a file's name, which a key's 44 characters would cut.
    if (nfe()) edt_ChaveAcesso->setMaxLength(ativo ? 32767 : 44);
    setWindowTitle(ativo ? u"Dados XML - Modo Desenvolvedor Ativado"_s : kTitulo);
}

void TF_Dados_XML_Novo::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Shift+M, exactly these modifiers, and only where the installation allows it: a local
    // file then stands for the manager's reply, read and checked the same way.
    if (event->key() == Qt::Key_M && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // The setting is read at each press, so a change takes effect without reopening the
        // dialog. The key is accepted even where the mode is not allowed, and so never reaches the
        // base form.
        if (platform::setting(u"xml_import/modo_desenvolvedor"_s).trimmed() == u"1") ativaModoDesenvolvedor(!vAtivaModoDesenvolvedor);
        event->accept();
        return;
    }
    TF_Single_Form5::keyPressEvent(event);
}

void TF_Dados_XML_Novo::FormShow()
{
    edt_ChaveAcesso->setFocus();
    // Each showing starts in normal mode, whatever the previous one was left in.
    ativaModoDesenvolvedor(false);
}

void TF_Dados_XML_Novo::Prepara(const QVariant& CodigoEmpresa)
{
    // Loaded first: if it throws, the dialog keeps its former company and settings. B_ImportaClick
    // and the steps below it read codEmpresa, ServerURL and parametros, so Prepara must have run
    // before an import.
    parametros = frame::CarregaParametrosXml(banco_, CodigoEmpresa.toDouble());
    codEmpresa = CodigoEmpresa;
    delimitador = parametros.delimitador;
    identificacao_ambiente_nfe = parametros.ambiente;
    ServerURL = parametros.endereco();
    (FNotaEntradaNovo ? rbCTe : rbNFe)->setChecked(true);
    RGPTIPO->setEnabled(!FNotaEntradaNovo);
    // setChecked emits toggled only when the state changes, so with the right type already chosen
    // no handler has run. This call clears what an earlier import left in the boxes either way.
    RGPTIPOClick();
}

void TF_Dados_XML_Novo::ImportaXML(const QVariant& CodigoEmpresa)
{
    Prepara(CodigoEmpresa);
    platform::Dialogs::exec(*this);
}

QString TF_Dados_XML_Novo::arquivoPreferencias()
{
    // GenericConfigLocation is the user's shared configuration folder and carries no application
    // name, so the "tulva" folder is added here. salvarRegistro creates it when it is absent.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/tulva/preferencias.ini"_s;
}

void TF_Dados_XML_Novo::salvarRegistro(const QString& dir, const QString& campo)
{
    const QString arquivo = arquivoPreferencias();
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QSettings s(arquivo, QSettings::IniFormat);
    s.setValue(kSecao + campo, dir);
    // Writes to disk now. Without it QSettings would write later, at the latest in its destructor,
    // and the status tested next would miss a failure.
    s.sync();
    if (s.status() != QSettings::NoError || !QFileInfo(arquivo).isWritable())
        throw platform::Error(u"As preferências do usuário não puderam ser gravadas em %1."_s.arg(arquivo));
}

QString TF_Dados_XML_Novo::carregarRegistro(const QString& campo)
{
    const QSettings s(arquivoPreferencias(), QSettings::IniFormat);
    return s.value(kSecao + campo).toString();
}

QByteArray TF_Dados_XML_Novo::buscaNFe(const QString& chave)
{
    const platform::HttpRequest pedido = frame::PedidoManager(
        ServerURL, u"/ManagerAPIWeb/nfe/xml"_s,
        {{u"ChaveNota"_s, chave}, {u"encode"_s, u"true"_s}, {u"grupo"_s, parametros.grupo}, {u"cnpj"_s, parametros.cnpj}},
        parametros.login(), frame::TempoLimiteManagerMs(), frame::CertificadosManager());
    const platform::HttpResponse r = platform::HttpCall(pedido);
    // Anything outside 200 to 299 stops the import with the status in the message. The body is
    // returned as received; B_ImportaClick strips it and checks it for an error reply.
    if (r.status < 200 || r.status >= 300)
        throw platform::Error(
            u"O servidor %1 respondeu com o código HTTP %2."_s.arg(platform::HttpDestination(pedido.url)).arg(r.status));
    return r.body;
}

bool TF_Dados_XML_Novo::caminhaPasta(QByteArray& texto)
{
    const QString pastaOrigem = edt_ChaveAcesso->text().trimmed();
    const QString chave = edtChaveAcesso->text();
    const QDir dir(pastaOrigem);
    // The file system's order is no order: the last match in name order is the one imported.
    const QString nome = escolheArquivoPasta(
        dir.entryList({u"*.xml"_s}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name), chave);
    if (nome.isEmpty()) {
        Aviso(u"Arquivo xml não encontrado!"_s);
        return false;
    }
    // The document is read and the backup folder created before any member is set, so a failure in
    // either leaves the data of the last folder import whole. It also brings up a bad backup path
    // before a note is stored.
    texto = LeArquivo(dir.filePath(nome));
    const QString backup = edtCaminhoBackup->text().trimmed();
    if (!QDir().mkpath(backup)) throw platform::Error(u"A pasta %1 não pôde ser criada."_s.arg(backup));
    CaminhoChaveAcesso = dir.absolutePath();
    CaminhoChaveAcessoBackup = QDir(backup).absolutePath();
    R = nome;
    // moverXML writes this text and does not read the file again, so the backup holds exactly what
    // was imported even if the source changes meanwhile.
    sXML = texto;
    return true;
}

void TF_Dados_XML_Novo::B_ImportaClick()
{
    const QString texto = edt_ChaveAcesso->text().trimmed();
    if (texto.isEmpty()) {
        Aviso(nfe() ? u"É necessário informar uma chave de acesso! Por favor Verifique!"_s
                    : pasta() ? u"É necessário informar o caminho! Por favor Verifique!"_s
                              : u"É necessário informar um arquivo XML CTe válido! Por favor Verifique!"_s);
        return;
    }
    if (pasta()) {
        if (edtCaminhoBackup->text().trimmed().isEmpty()) {
            Aviso(u"É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"_s);
            edtCaminhoBackup->setFocus();
            return;
        }
        if (edtChaveAcesso->text().trimmed().isEmpty()) {
            Aviso(u"É necessário informar a chave a ser localizada! Por favor Verifique!"_s);
            return;
        }
        // The untrimmed length is tested, so a key typed with a space before or after it is
        // refused here.
        if (edtChaveAcesso->text().size() != 44) {
            Aviso(u"Informe uma chave válida! Por favor Verifique!"_s);
            edtChaveAcesso->setFocus();
            return;
        }
    }
    QString arquivo;
    if (!nfe() && !pasta()) {
        // The extension is completed here too, because an import started while the focus is still
        // in the box has not gone through saiDaChave. The box then shows the name really used.
        arquivo = comExtensaoXml(texto);
        edt_ChaveAcesso->setText(arquivo);
        if (!QFileInfo(arquivo).isFile()) {
            platform::Messages::erro(u"Arquivo Inexistente !"_s);
            edt_ChaveAcesso->setFocus();
            return;
        }
    }

    QByteArray documento;
    if (nfe()) {
        try {
            documento = vAtivaModoDesenvolvedor ? LeArquivo(comExtensaoXml(texto)) : buscaNFe(texto);
            // Stripped before anything reads the text, so the error check, the version detection
            // and the import all work on the same content.
            documento.replace("|", "");
            verificaExcecaoRetorno(QString::fromUtf8(documento), delimitador, Aviso);
        } catch (const platform::Abort&) {
            // Here an Abort follows a message already shown, so it passes on unchanged; the
            // handler below would add a second message.
            throw;
        } catch (const std::exception& e) {
            platform::Messages::erro(QString::fromUtf8(e.what()), u"Erro ao importar XML"_s);
            platform::abortSilently();
        }
    } else if (pasta()) {
        if (!caminhaPasta(documento)) return;
    } else {
        try {
            documento = LeArquivo(arquivo);
        } catch (const std::exception& e) {
            platform::Messages::erro(QString::fromUtf8(e.what()), u"Erro ao Recuperar XML do Cte! "_s);
            platform::abortSilently();
        }
    }
    importa(documento, nfe());
    edt_ChaveAcesso->setFocus();
}

void TF_Dados_XML_Novo::importa(const QByteArray& texto, bool ehNFe)
{
    const TipoDocumento tipo = ehNFe ? TipoDocumento::NFe : TipoDocumento::CTe;
    const QString tituloErro = ehNFe ? u"Erro ao importar XML"_s : u"Erro ao Recuperar XML do Cte! "_s;
    // The version is read from the text before any window is made, since it decides which window
    // class is created. An unknown version ends the import here.
    const std::optional<Geracao> geracao = geracaoDoDocumento(tipo, retornaVersao(texto, tipo));
    if (!geracao) {
        Aviso(QString::fromUtf8(kVersaoNaoSuportada));
        platform::Messages::erro(QString::fromUtf8(platform::Abort().what()), tituloErro);
        platform::abortSilently();
    }
    const QString uf = banco_.scalar(u"SELECT uf FROM tulva_fis.empresa WHERE codigo_empresa = :empresa"_s,
                                     {{u"empresa"_s, codEmpresa.toDouble()}})
                           .toString();
    janela_ = CriaJanela(*geracao, banco_, this);
    janela_->motor().entregaNumeroTitulo = entregaNumeroTitulo;
    // The middle form's save moves the imported file once its note is committed; the oldest
    // form's clears the key typed here.
    if (*geracao == Geracao::V2) janela_->motor().moveArquivo = [this] { moverXML(); };
    if (*geracao == Geracao::V1) janela_->motor().limpaChaveAcesso = [this] { edt_ChaveAcesso->clear(); };
    // The two newer forms hand their note over to the console; the oldest form ends on its own.
    if (listaNotas && janela_->motor().perfil().gravacao.itens.fim != GravacaoGeracao::Itens::Fim::Antiga)
        EntregaNaLista(*janela_, *listaNotas);
    if (preparaImportacao) preparaImportacao(*janela_);
    // Frees the window on every way out, exceptions included. janela_ is a QPointer: if the window
    // has already deleted itself on closing it is null, and deleting null does nothing.
    struct Libera {
        QPointer<JanelaImportacao>& j;
        ~Libera() { delete j.data(); }
    } libera{janela_};
    const QString chave = ehNFe ? edt_ChaveAcesso->text().trimmed() : QString();
    if (ehNFe && *geracao == Geracao::V1) janela_->motor().ChaveNFe = chave;
    // Turns true when the first callback starts. A failure before that is shown here as an
    // unreadable document; a later one, such as a database error in conferencias, is rethrown for
    // the caller to report.
    bool lido = false;
    try {
        ImportacaoInterativa(
            janela_->motor(), {codEmpresa.toDouble(), ehNFe ? u"NFE"_s : u"CTE"_s, chave, uf, 0}, texto,
            [&](MotorImportacao&) {
                lido = true;
                conferencias(*janela_, ehNFe);
            },
            [&](MotorImportacao&) {
                if (aoMostrarImportacao) aoMostrarImportacao(*janela_);
                platform::Dialogs::exec(*janela_);
            });
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // A refused or unreadable document: told once here, then the import stops.
        if (lido) throw;
        platform::Messages::erro(QString::fromUtf8(e.what()), tituloErro);
        platform::abortSilently();
    }
}

void TF_Dados_XML_Novo::conferencias(JanelaImportacao& janela, bool ehNFe)
{
    MotorImportacao& motor = janela.motor();
    // Runs between the load and the showing of the form. Each refusal shows its message and
    // aborts, so the window never appears for a refused document. The duplicate check comes first
    // because it is the one a CT-e shares.
    CNPJDestinatario = motor.CNPJDestinatario;
    // The same key twice would make a second note and second payables, for a CT-e as for an NF-e;
    // the key is the document's own (in developer mode the edit holds a file's name).
    const QString duplicada = notaJaImportada(banco_, codEmpresa.toDouble(), motor.documento() ? motor.documento()->key : QString());
    if (!duplicada.isEmpty()) {
        platform::Messages::erro(duplicada);
        platform::abortSilently();
    }
    if (!ehNFe) return;
    // Compared only in environment "1"; with another value the recipient is not checked. Digitos
    // strips the document's punctuation, so parametros.cnpj must hold bare digits for the two to
    // match.
    if (identificacao_ambiente_nfe == u"1" && Digitos(CNPJDestinatario) != parametros.cnpj) {
        platform::Messages::erro(u"CNPJ do Destinatário da Nota não confere com a Empresa selecionada."_s, u"Erro"_s);
        platform::abortSilently();
    }
    const std::optional<double> fornecedor = FornecedorPorCnpj(banco_, motor.CNPJEmitente);
    if (!fornecedor) {
        platform::Messages::informacao(u"Fornecedor não cadastrado"_s, u"Importação XML"_s);
        platform::abortSilently();
    }
    motor.codigo_fornecedor = *fornecedor;
}

QString TF_Dados_XML_Novo::notaJaImportada(platform::Connection& banco, double empresa, const QString& chave)
{
    return NotaJaImportada(banco, empresa, chave);
}

void TF_Dados_XML_Novo::moverXML()
{
    // Callers needn't check the mode: outside folder mode, or before a folder import has set R,
    // nothing is moved. A source that is already gone also ends quietly.
    if (!pasta() || R.isEmpty()) return;
    const QString origem = QDir(CaminhoChaveAcesso).filePath(R);
    if (!QFileInfo::exists(origem)) return;
    const QString destino = QDir(CaminhoChaveAcessoBackup).filePath(R);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves no half file under the final name. Only after a successful commit is the source
    // removed.
    QSaveFile copia(destino);
    if (!copia.open(QIODevice::WriteOnly) || copia.write(sXML) != sXML.size() || !copia.commit())
        throw platform::Error(u"O arquivo %1 não pôde ser copiado para %2: %3. O arquivo de origem foi mantido."_s.arg(
            R, CaminhoChaveAcessoBackup, copia.errorString()));
    if (!QFile::remove(origem)) throw platform::Error(u"O arquivo %1 foi copiado, mas não pôde ser removido da pasta de origem."_s.arg(origem));
}

void RegistraDialogoXml()
{
    Fabricas().dadosXml = [](ListaNotasEntrada& lista) -> QDialog* {
        // The connection is fetched when the dialog is made, not at registration, so
        // DataModule_Library need not exist before then. The callbacks below hold the list by
        // reference, so the dialog must not outlive it.
        auto* dialogo = new TF_Dados_XML_Novo(frame::DataModule_Library->Data_Base.connection(), lista.janelaLista());
        // The older forms' average costs through the console's detail and item windows.
        dialogo->preparaImportacao = [&lista](JanelaImportacao& janela) { CustoMedioNaLista(janela, lista); };
        // The contract instalment an import chose, for the detail the imported note opens in.
        dialogo->entregaNumeroTitulo = [&lista](const QString& numero) { lista.v_numero_titulo = numero; };
        dialogo->listaNotas = &lista;
        return dialogo;
    };
}

} // namespace tulva::entry_notes::xml_import
