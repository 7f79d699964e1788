#pragma once

// The MDF-e lifecycle against the emission server: send, consult, resolve, discard,
// cancellation, closing, the XML export and the service status, on the console's client and the
// library's connection. It owns no window: the console hands it the selection and the mode, and
// lends it the status display.

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/console/TNFe.h"
#include "fiscal_docs/console/TRetornoManager.h"
#include "platform/Connection.h"

#include <QList>
#include <QString>

#include <functional>

namespace tulva::fiscal_docs::mdfe {

// One manifest of the working selection (key 1), as the actions read it.
using console::ManifestoSelecionado;
// The manifests under key 1, by number.
QList<ManifestoSelecionado> ManifestosSelecionados(platform::Connection& banco);

// The MDF-e mode of the console's combo: 1 Normal, 2 Contingência, with the contingency reason.
struct ModoMDFe {
    int codigo = 1;
    QString motivo;
    QString texto() const { return codigo == 2 ? QStringLiteral("CONTINGENCIA") : QStringLiteral("NORMAL"); }
};

// The server's form fields of a manifest's cancellation and closing, in order (the client encodes
// each value, so "&" or "=" in a justification stays inside its field).
console::CamposEdoc CamposCancelamento(const QString& chave, const QString& justificativa, const QString& dataHoraEvento);
console::CamposEdoc CamposEncerramento(const QString& chave, const QString& dataHoraEvento, const QString& protocolo,
                                       const QString& dataEncerramento, const QString& uf, const QString& municipio);
// The key of one line of the send's reply: a line carrying "999" or "CONTINGÊNCIA" gives its
// first field, any other its second; empty when there is none.
QString ChaveDaLinhaEnvio(const QString& linha, const QString& delimitador);
// The cancellation XML of the consult's reply: the CDATA marker dropped, kept up to and including
// "</procCancMDFe>"; empty when the tag is missing.
QString XmlCancelamentoDaResposta(const QString& resposta);

class CicloMDFe {
public:
    CicloMDFe(platform::Connection& banco, console::ClienteEdoc& cliente);

    ModoMDFe modo;
    // The status panel's display of a status reply (the console's ExibirStatusManager); none: not shown.
    std::function<void(const QString& resposta)> exibirStatus;
    // The console's failure panel showing an expired certificate's warning from a status reply;
    // none: not shown.
    std::function<void(const QString& aviso)> exibirCertificadoVencido;
    // The "Atualiza" button and its timer as the status query leaves them.
    console::ClienteEdoc::ControleStatus controleStatus;

    // --- send
    // Every selected manifest's romaneio checked; the first whose romaneio holds a note neither
    // authorised, cancelled, in T nor in editing under FS-DA is named in the warning, and false.
    bool verificaRomaneios(const QList<ManifestoSelecionado>& selecao);
    // 'E' send (all in D, a reason in Contingência) or 'R' resolve (all in P); warnings and false.
    bool verificaSelecaoEnvioResolveMDFe(const QList<ManifestoSelecionado>& selecao, QChar operacao);
    // The checks, the status, then the batch; failures in red.
    void gerenciaEnvioMDFe(const QList<ManifestoSelecionado>& selecao);
    // One batch number, each manifest's form and P, the texts, the post, each reply line's result.
    void enviarLoteMDFe(const QList<ManifestoSelecionado>& selecao);

    // --- results
    console::TRetornoManager ConsultarMDFe(const QString& chave, qint64 id);
    void processarRetornoMDFe(const console::TRetornoManager& retorno, bool descartar);
    void gravarXMLMDFe(const console::TRetornoManager& retorno);
    void exibirRetornoMDFe(const console::TRetornoManager& retorno);

    // --- resolve and discard
    void resolverMDFeFacade(const QList<ManifestoSelecionado>& selecao);
    void ResolverMDFe(qint64 id, const QString& chave);
    void DescartarMDFe(const QString& chave);

    // --- cancellation and closing
    bool verificaSelecaoCancelamentoMDFe(const QList<ManifestoSelecionado>& selecao);
    // One manifest cancelled with the justification: P committed first, then one transaction holds
    // the server's cancel and, on code 135, the record (replicated); any other code raises the
    // message and leaves P. `resultado` receives the server's message.
    void cancelarMDFe(qint64 id, const QString& justificativa, QString* resultado = nullptr);
    QString recuperarXMLCancelamentoMDFe(const QString& chave);
    // One manifest closed at its emitter's state and municipality, on its stored closing date or
    // today: one transaction holds the server's closing, the consult and the record of E.
    void encerrarMDFe(qint64 id);
    void gerenciaEncerramentoMDFe(const QList<ManifestoSelecionado>& selecao);

    // --- XML export and status
    bool verificaSelecaoExportaXMLMDFe(const QList<ManifestoSelecionado>& selecao);
    // The manifest's XML saved whole as folder/key.xml (console::ExportaXmlChave); a key not of
    // 44 digits is refused before any request. A failure shows "Problemas ao exportar XML!" and raises it.
    void exportarXMLMDFe(const QString& chave, const QString& pasta);
    void atualizarStatusServicoMDFe();

    // --- the situation writers, each one committed unit (a savepoint in a caller's transaction)
    void setarFormaEmissaoMDFe(qint64 id);
    void setarSituacaoMDFeProcessamento(qint64 id);
    void setarSituacaoMDFeAutorizada(const console::TRetornoManager& retorno);
    void setarSituacaoMDFeEncerrada(const console::TRetornoManager& retorno);
    void setarSituacaoMDFeCancelado(const QString& chave, qint64 id);
    void setarSituacaoMDFeDenegado(qint64 id);
    void setarSituacaoMDFeDigitacao(qint64 id);

private:
    void exibirLog(const QString& texto, const QColor& cor = console::kPreto) { cliente_.exibirLog(texto, cor); }
    void grava(const QString& falha, const QString& sql, const platform::Params& parametros, bool replicado = false);

    platform::Connection& banco_;
    console::ClienteEdoc& cliente_;
};

} // namespace tulva::fiscal_docs::mdfe
