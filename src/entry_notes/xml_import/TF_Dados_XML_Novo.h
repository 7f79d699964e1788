#pragma once

// "Dados XML": the user names the supplier document to import: an NF-e by its access key, fetched
// from the document manager of the emission server, or a carrier's CT-e from a file or from a
// folder of XML files. The dialog reads the document, picks the import form of its layout
// version, loads it, runs the pre-checks and shows that form modally. The entry-note console
// creates one dialog into base/'s slot (RegistraDialogoXml at tulvafat's start-up).

#include "entry_notes/xml_import/Geracao.h"
#include "frame/ManagerEdoc.h"
#include "frame/TF_Single_Form.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes {
class ListaNotasEntrada;
}

namespace tulva::entry_notes::xml_import {

class JanelaImportacao;

class TF_Dados_XML_Novo : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    // Handed to each import it opens: the chosen contract instalment's title number for the
    // console's v_numero_titulo.
    std::function<void(const QString& numeroTitulo)> entregaNumeroTitulo;
    // Called with each import form as soon as it is made, before its document loads: the
    // console's wiring of the form's call points (the older forms' average-cost refresh).
    std::function<void(JanelaImportacao&)> preparaImportacao;
    explicit TF_Dados_XML_Novo(platform::Connection& banco, QWidget* parent = nullptr);

    // Prepares the dialog for the company (its document-manager login, refused with the first
    // missing setting's message before anything shows) and shows it modally.
    void ImportaXML(const QVariant& CodigoEmpresa);
    // Prepares without showing (what ImportaXML does before the modal run).
    void Prepara(const QVariant& CodigoEmpresa);
    // One import: the refusals, the reading, the version, the import form, the pre-checks, the
    // form shown modally and released.
    void B_ImportaClick();
    // Moves the file of the last folder import into the backup folder (folder mode only): the
    // copy is written whole first, and only then the source removed; a copy that fails keeps the
    // source and raises.
    void moverXML();

    // The per-user remembered folders: section preferencias/NotaEntradaImportacaoXML of this
    // workstation's user settings file. Reading never fails (empty); writing raises when the
    // file cannot be written.
    static QString arquivoPreferencias();
    static void salvarRegistro(const QString& dir, const QString& campo);
    static QString carregarRegistro(const QString& campo);
    // Q_ConsultaNota: the refusal's text when the company already has an entry note of that
    // access key (the key read from the document, for an NF-e and a CT-e alike), else empty. An
    // empty key is never looked for: notes without a key are not the same document.
    static QString notaJaImportada(platform::Connection& banco, double empresa, const QString& chave);

    // Controls.
    QGroupBox *RGPTIPO = nullptr, *RGTipoImportacao = nullptr;
    QRadioButton *rbNFe = nullptr, *rbCTe = nullptr, *rbArquivo = nullptr, *rbPasta = nullptr;
    QLabel *lblComando = nullptr, *lblChaveAcesso = nullptr, *lblCaminhoBackup = nullptr;
    QLineEdit *edt_ChaveAcesso = nullptr, *edtChaveAcesso = nullptr, *edtCaminhoBackup = nullptr;
    QPushButton *b_arquivo = nullptr, *btnImportacaoPasta = nullptr, *btnCaminhoBackup = nullptr, *B_Importa = nullptr;
    QAction* Importar1 = nullptr;

    // State.
    QString ServerURL, delimitador, identificacao_ambiente_nfe, CNPJDestinatario, Erro, MsgErro;
    QVariant codEmpresa;
    bool FNotaEntradaNovo = false;
    bool vAtivaModoDesenvolvedor = false;
    QString CaminhoChaveAcesso, CaminhoChaveAcessoBackup, R; // the last folder import: folder, backup, file name
    QByteArray sXML;                                         // and its text
    frame::ParametrosXml parametros;

    // The import form of this import while it is shown (null otherwise).
    JanelaImportacao* janelaImportacao() const;
    // Tests: called with the import form before it is shown modally.
    std::function<void(JanelaImportacao&)> aoMostrarImportacao;
    // The console that made the dialog (null: none): the two newer forms hand the note they
    // store over to the entry-note windows through it (EntregaNaLista).
    ListaNotasEntrada* listaNotas = nullptr;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool nfe() const;
    bool pasta() const;
    void RGPTIPOClick();
    void RGTipoImportacaoClick();
    void mostraPasta(bool mostra);
    void saiDaChave();
    void ativaModoDesenvolvedor(bool ativo);
    QByteArray buscaNFe(const QString& chave);
    bool caminhaPasta(QByteArray& texto);
    void importa(const QByteArray& texto, bool ehNFe);
    void conferencias(JanelaImportacao& janela, bool ehNFe);

    platform::Connection& banco_;
    QPointer<JanelaImportacao> janela_;
};

// Fills base/'s slot of the console's XML import dialog with this one.
void RegistraDialogoXml();

} // namespace tulva::entry_notes::xml_import
