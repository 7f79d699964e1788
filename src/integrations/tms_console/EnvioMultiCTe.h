#pragma once
// The console's work over one romaneio without its window: the refresh, the load-state query and
// the send of the load's notes, each note one AdicionarCarga through the call path, its
// protocols stored in ITEM_MULTICTE and, after the note that closes the load, ROMANEIO_MULTICTE.
// The window (TF_MultiCTe) shows what this holds and hands its lines to its progress pane.
#include "integrations/tms_console/ChamadaMultiCTe.h"
#include "integrations/tms_console/RegrasMultiCTe.h"

#include <QColor>
#include <QHash>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace tulva::platform {
class Connection;
class Result;
class Statement;
}

class QWidget;

namespace tulva::integrations::tms_console {

// One line of the progress pane: black progress, green success, red failure.
using SaidaProgresso = std::function<void(const QString& texto, const QColor& cor)>;

class EnvioMultiCTe {
public:
    // banco: the host's session, on which every query runs and every row is written at once.
    EnvioMultiCTe(platform::Connection& banco, double sequencialRomaneio, SaidaProgresso saida);
    ~EnvioMultiCTe();

    // The refresh: header and notes reopened; without a header row nothing else changes.
    void Localiza();
    // The send ("Envia", or "Reenvia" once the platform knows the load): the checks, then every
    // note the rules send, stopping at the first failure with its red line; always the load's
    // state asked afterwards and the refresh.
    void EnviaCarga();
    // The platform's load state stored in the current integration row; any other reply and any
    // error are ignored silently.
    void AtualizaSituacaoCarga(qint64 protocolo);
    // The import pass over the load as last read: each authorised CT-e of a note in "A" or "T"
    // that the register of received documents does not know is registered and imported as an
    // entry note, unattended; then the refresh.
    void ImportaCTesDaCarga();
    // The owner of the forms the import makes (the window, when there is one).
    QWidget* donoImportacao = nullptr;

    // "Resolve" (ResolucaoMultiCTe.cpp): with a cancellation under way only its outcome asked;
    // otherwise each authorised note not integrated uploaded and integrated, then the CT-e page and
    // the MDF-e fetched and stored, the first failure ending this first pass with its red line;
    // then, whatever happened, the import pass, the load's state and the refresh.
    void ResolveCarga();
    // The fetches of "Resolve": the load's CT-e page (record 0, as many as the load has notes, XML
    // and PDF) and its MDF-e (PDF), each page stored as one unit on its rows; a failure raises after
    // its pending log row. Both end with the refresh.
    void BuscaCTesCarga();
    void BuscaMDFesCarga();
    // "Cancela" (CancelamentoMultiCTe.cpp): with a reason the dialog confirmed, the request with
    // the reason and the user, a failure shown in red; with none nothing is sent. Always the
    // load's state asked and the refresh.
    void CancelaCarga(const std::optional<QString>& motivo, const QString& usuario);
    // The request: accepted, the current integration row's SITUACAO_CANCELAMENTO "E", then the
    // outcome asked. A refusal raises platform::Error "Código Retorno: ..." after its pending log row.
    void SolicitaCancelamentoCarga(qint64 protocolo, const QString& motivo, const QString& usuario);
    // The outcome written to the current integration row; a failure raises as the request's.
    void ConsultaCancelamentoCarga(qint64 protocolo);

    bool temCabecalho() const { return !cabecalho_.isEmpty(); }
    const QVariantMap& cabecalho() const { return cabecalho_; }
    const QVector<QVariantMap>& notas() const { return notas_; }
    QVariantMap& dadosApi() { return dadosApi_; }
    const EstadoBotoes& botoes() const { return botoes_; }
    QString descricaoSituacaoCarga() const;
    std::shared_ptr<CapturaXml> captura() const { return captura_; }
    // The whole exchange of one call; past it the call fails as a transport error.
    int tempoLimiteMs = 120000;

private:
    void linha(const QString& texto, const QColor& cor = Qt::black) const;
    // The CT-e import pass (ImportacaoCTeMultiCTe.cpp).
    void ImportaCTesPendentes();
    void validaConfiguracaoAPI();
    void validaSituacaoNFe();
    void enviaNota(const QVariantMap& nota, bool ultima, const QString& palavra);
    void gravaLog(const LogMultiCTe& log);
    void gravaItem(const QVariantMap& nota, qint32 protocoloPedido, qint32 protocoloCarga);
    void gravaProtocoloCarga(qint32 protocoloCarga);
    // Q_ItemMultiCTe and Q_RomaneioMultiCTe: their rows read again, and a post of one row.
    void abreItens();
    void abreRomaneioMultiCTe();
    void postaRomaneioMultiCTe();
    platform::Statement& preparada(std::unique_ptr<platform::Statement>& s, const char* sql);
    // Resolve's steps (ResolucaoMultiCTe.cpp).
    QString enviaXMLNFe(const QVariantMap& nota);
    void integraNotaFiscal(const QVariantMap& nota, const QString& token);
    // The call log of a call just made, from the captured texts; a failure then raises
    // "Código Retorno: ..." (TextoFalha).
    void registraChamada(LogMultiCTe log, int codigo, const QString& mensagem, bool sucesso, bool mensagemInalterada = false);
    QString romaneioTexto() const;
    // The platform's state asked for the protocol of the current integration row as it is now (none
    // once the load's cancellation is done), silent on any error.
    void atualizaSituacaoCorrente();

    platform::Connection& banco_;
    double sequencialRomaneio_;
    SaidaProgresso saida_;
    std::shared_ptr<CapturaXml> captura_ = std::make_shared<CapturaXml>();
    QVariantMap cabecalho_;
    QVector<QVariantMap> notas_;
    QVariantMap dadosApi_, remetente_, transportadora_;
    EstadoBotoes botoes_;
    // The rows the cached queries hold: the item row of each order, the current integration row
    // (empty when the load has none). A post changes the database and these together.
    QHash<qint64, QVariant> itens_;
    QVariantMap romaneioMultiCTe_;
    QVector<QVariantMap> veiculos_; // Q_Veiculo, the same for every note of the load: read once per send
    std::unique_ptr<platform::Statement> qItens_, qItemInsert_, qItemUpdate_, qRomaneio_, qRomaneioInsert_,
        qRomaneioUpdate_, qItensNota_;
    std::unique_ptr<platform::Statement> qArquivoNFe_, qItemToken_, qItemIntegrado_, qItemIntegradoInsert_, qItemCTe_,
        qRomaneioMDFe_, qRomaneioCancelamento_, qRomaneioConsultaCancelamento_;
};

// The rows of a statement as maps by column name (upper case, as the window's fields read).
QVector<QVariantMap> LinhasMultiCTe(platform::Connection& banco, const char* sql, const QVariantMap& parametros);
QVector<QVariantMap> LinhasMultiCTe(const platform::Result& resultado);

} // namespace tulva::integrations::tms_console
