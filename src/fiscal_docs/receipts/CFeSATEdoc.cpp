// The document manager's CF-e SAT operations: send, re-send and cancellation of a receipt.
#include "fiscal_docs/receipts/CFeSATEdoc.h"

#include "fiscal_docs/receipts/LeiturasSAT.h"
#include "fiscal_docs/receipts/ResolucaoNFCe.h"
#include "fiscal_docs/receipts/TSAT.h"
#include "platform/Abort.h"
#include "platform/Error.h"

#include <optional>

namespace tulva::fiscal_docs::receipts {

using console::kPreto;
using console::kVerde;
using console::kVermelho;

namespace {
const QString kTracos(40, u'-');
QString Mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }
} // namespace

// Works in three stages: the TSAT is built outside the try, so its failures reach the caller; the
// send runs inside it, where a failure other than Abort becomes descricaoRetorno; the closing log
// lines follow either way. A caller must therefore test the situation, since a normal return does
// not mean the receipt was authorised.
TRetornoManager CFeSATEdoc::EnviarCFeSAT(double id_Cupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                         TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(TipoEnvio);
    TSAT sat(edoc_.pdv(), edoc_.conexao(edoc_.tipoConexao_), id_Cupom);
    const auto log = [&](const QString& texto, const QColor& cor = kPreto) { edoc_.loga(texto, mmFita, id_Cupom, cor); };
    TRetornoManager r;
    // Matters on the failure path: enviarCFESat replaces the whole result when it returns, but if
    // something raises first this id is still there for the caller.
    r.id_documento = id_Cupom;
    try {
        log(QString());
        log(kTracos);
        log(QStringLiteral("Início do Envio da CFe ao SAT"));
        log(QStringLiteral(" "));
        // Marked before the send; if this raises, the handler below skips the send altogether.
        edoc_.setaSituacao(id_Cupom, QStringLiteral("P"),
                           QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
        // max() gives one row even when no item matches, with NULL in it, so a non-null value
        // means at least one item has CST 900.
        const bool existeCST900 = !edoc_.pdv()
                                       .exec(QStringLiteral("SELECT max(id_cupom) FROM tulva_pdv.cupom_item "
                                                            "WHERE id_cupom = :id AND icms_cst = '900'"),
                                             {{QStringLiteral("id"), id_Cupom}})
                                       .isNull(0, 0);
        log(QStringLiteral("   Enviando arquivo..."));
        console::TNFCe cfe;
        cfe.id_NFCe = id_Cupom;
        cfe.TipoEnvio = TTipoEnvioNFCe::TeCFE;
        r = sat.enviarCFESat(existeCST900, cfe, {edoc_.parametros().formaImpressao, edoc_.parametros().impressora});
        log(QStringLiteral("   Aguardando retorno do SAT..."));
        log(QStringLiteral("   Processando retorno do SAT..."));
        // Green is not only for A: with an emission code other than 1, the situations R and C are
        // green too. So R is red under code 1 and green under code 9, and any other situation is
        // red under both.
        if (r.situacao == u"A") log(QStringLiteral("   Autorizado o uso da CFe"), kVerde);
        else if (FormaEmissaoSelecionada.codigo == 1 || (r.situacao != u"R" && r.situacao != u"C"))
            log(QStringLiteral("   ") + r.descricaoRetorno, kVermelho);
        else log(QStringLiteral("   ") + r.descricaoRetorno, kVerde);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // Set before the log is tried, so the caller gets the message even when it cannot be
        // logged.
        r.descricaoRetorno = Mensagem(e);
        try {
            log(QStringLiteral("   ") + r.descricaoRetorno, kVermelho);
        } catch (const std::exception&) {
        }
    }
    // Kept apart from the send's try, so a failure in these lines cannot replace the result
    // already in r.
    try {
        log(QStringLiteral(" "));
        log(QStringLiteral("Término do Envio da CFe ao SAT"));
        log(kTracos);
    } catch (const std::exception&) {
        // The receipt's state is already committed; a log that cannot be stored changes nothing.
    }
    return r;
}

// Asks the SAT before sending, so that a receipt it already holds is not sent twice. Only a
// consult that answers, or one that says "not found", lets the method go on.
bool CFeSATEdoc::ReenviarCFe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                             const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(UserName);
    Q_UNUSED(TipoEnvio);
    const auto q = edoc_.pdv().exec(QStringLiteral("SELECT situacao FROM tulva_pdv.cupom WHERE id_cupom = :id"),
                                    {{QStringLiteral("id"), idCupom}});
    if (q.rowCount() == 0) throw platform::Error(QStringLiteral("Atenção! Cupom %1 não encontrado!").arg(IdIntegracaoSAT(idCupom)));
    const QString situacao = q.value(0, 0).toString();
    // Stays empty when the SAT does not know the receipt; that case and an answer other than A or
    // C both lead to the new send.
    std::optional<TRetornoManager> consulta;
    {
        TSAT sat(edoc_.pdv(), edoc_.conexao(edoc_.tipoConexao_), idCupom);
        try {
            consulta = sat.ConsultarCFeSAT();
        } catch (const ECupomNaoEncontradoSAT&) {
            // Not at the SAT: sent again below.
        } catch (const std::exception& e) {
            // Stops the re-send: after a failed consult it is unknown whether the SAT already
            // holds the receipt.
            throw platform::Error(Mensagem(e));
        }
    }
    if (consulta && (consulta->situacao == u"A" || consulta->situacao == u"C")) {
        // The consult has brought the receipt to the SAT's situation.
        edoc_.RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        edoc_.RegistrarLogNFCe(consulta->descricaoRetorno, mmFita, idCupom);
        return true;
    }
    // Uses the situation read before the consult. Receipts in other situations are sent as they
    // stand, and EnviarCFeSAT sets P again in either case.
    if (situacao == u"P")
        edoc_.setaSituacao(idCupom, QStringLiteral("D"), QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
    return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TTipoEnvioNFCe::TeCFE).situacao == u"A";
}

// Leaves the local side to CancelarCupom and supplies only the question to the SAT, as a callback.
// The callback captures by reference, so it must run before this method returns.
void CFeSATEdoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, QTextEdit* mmFita,
                             const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(chave_Acesso); // the key is the receipt's own
    Q_UNUSED(TipoEnvio);
    ResolucaoNFCe(edoc_).CancelarCupom(
        id_Cupom, Justificativa, mmFita, UserName, QStringLiteral("CFe"),
        QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"), [&](const QString& chave) {
            // Built inside the callback, so no TSAT exists until CancelarCupom reaches the point
            // of asking.
            TSAT sat(edoc_.pdv(), edoc_.conexao(edoc_.tipoConexao_), id_Cupom);
            // The SAT gets this fixed text; the user's Justificativa goes to CancelarCupom alone.
            const TRetornoManager r = sat.CancelarCFESAT(chave, QStringLiteral("Cancelamento da CFe."));
            return ResolucaoNFCe::CancelamentoServidor{r.situacao == u"C", r.descricaoRetorno, r.protocoloCancelamento};
        });
}

} // namespace tulva::fiscal_docs::receipts
