#pragma once

// The NF-e family's cancellation and XML export in the document manager console: the selection
// check (a note with a goods-return occurrence left out with its message, the refusals), the
// cancellation dialog and the run over the selection, one note cancelled at the emission server
// and in the database as one unit (the note set P and committed first; cancelar_nfe, the
// server's cancel and the record of protocol, date and XML committed together only when the
// server's consult says C, so any failure leaves the database as it was and the note in P for
// resolve), the record of a cancellation a consult reports (cancelar_nfe run there, once), the
// database-only cancellation of companies without electronic notes, the export of the notes'
// XML into a chosen folder, and the taxable-unit print option.

#include "fiscal_docs/console/TRetornoManager.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <memory>

namespace tulva::platform {
class Connection;
class Query;
} // namespace tulva::platform
namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::nfe {

class EnvioNFe;

// True when the note's order has items in a goods-return occurrence bulletin.
bool VerificaBO(platform::Connection& banco, double idNFe);

// The event XML of a consult reply: its first 9 characters (the CDATA opening) dropped, cut
// after "</procCancNFe>"; empty when the closing tag is missing.
QString XmlCancelamentoDaResposta(const QString& resposta);

// The print check of companies without electronic notes, before their notes print: a
// selection, at most 50 notes, all in D; each failure warns and answers false.
bool VerificaImpressaoSemEDoc(const platform::Query& selecao);
// A printed note of such a company: A, committed; a failure raises "Problemas ao setar a
// situação da Nota para Impressa! \r" and the database's message.
void MarcaNotaImpressa(platform::Connection& banco, double idNota);

class CancelamentoNFe {
public:
    CancelamentoNFe(console::TF_eDoc& janela, EnvioNFe& envio);

    // "Cancela" on the NF-e tabs: select, check, confirm, run; failures logged in red.
    void cancelarFacade();
    // Over the console's selected notes; aborts after its warning.
    void verificaSelecaoCancelamento();
    // Shows the dialog (with the print flag), then cancels every note not left out; true when
    // the dialog was confirmed.
    bool gerenciaCancelamento(int imprime);
    void cancelarNFe(const QString& chave, double idNota);
    void cancelarNFeBanco(double idNota, const QDateTime& data);
    void cancelarNFeSemEDoc(double idNota);
    console::TRetornoManager validaRetornoCancelamento(const QString& resposta, double idNota, const QString& chave);
    // The record of a cancellation: with `executaCancelamentoBanco` (a consult found C) the
    // database cancellation runs first, in the same unit.
    void setarSituacaoNFeCancelada(double idNota, const QString& chave, const QString& protocolo, const QString& data,
                                   bool executaCancelamentoBanco);
    QString recuperarXMLCancelamento(const QString& chave);

    // "Exporta XML".
    void exportarXmlFacade();
    void verificaSelecaoExportaXml();
    void gerenciaExportacao(const QString& pasta);
    void exportarXMLNFe(const QString& chave, const QString& pasta, double idNota);
    // The NFS-e export of one note (its number, issue date and the company's city).
    void exportarXMLNFSe(double idNota, const QString& pasta);

    // "1" when an item of the notes under key 1 has a commercial unit other than its taxable
    // one, or the installation sells per box; sent to the server's mode path.
    void definirImpressaoUnidadeTributada();
    static QString FlagUnidadeTributada(platform::Connection& banco);

    // What the dialog handed over, and whether its several-notes rows hold the per-note values.
    dialogs::DadosCancelamento dados;
    bool variosDocumentosComLeitor = false;
    QString tipoDocumento = QStringLiteral("0");
    QSet<qint64> deixadas; // notes left out for their occurrence bulletin

private:
    struct LinhaCancelamento {
        QString chave, numero, serie, situacao, justificativa;
        QDateTime dataCancelamento;
        double empresa = 0;
        bool existe = false;
    };
    LinhaCancelamento linha(double idNota) const;
    QString justificativaEfetiva(const LinhaCancelamento& l) const;
    bool utilizaNFe(double empresa) const;
    void gravaCancelamento(double idNota, const QString& xml, const QString& protocolo, const QString& data);

    console::TF_eDoc& janela_;
    EnvioNFe& envio_;
    platform::Connection& banco_;
    QString ultimaMensagem_;
};

// Installs the cancellation, the export, the taxable-unit option and the print panel's
// cancellation on the console, and the writer of a C result on the send.
void InstalaCancelamento(console::TF_eDoc& janela, const std::shared_ptr<EnvioNFe>& envio);

} // namespace tulva::fiscal_docs::nfe
