// Cancelling a load on the platform: the request with the reason and the user, and its outcome
// written to the load's current integration row.
#include "integrations/tms_console/CancelamentoMultiCTe.h"

#include "integrations/tms_console/EnvioMultiCTe.h"
#include "integrations/tms_console/ResolucaoMultiCTe.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "tms_client/Chamadas.h"
#include "tms_client/Retorno.h"

namespace tulva::integrations::tms_console {

namespace {

const QColor kVerde(0, 0x80, 0);
const QColor kVermelho(0xFF, 0, 0);

// Touches only the situation. Date, user and reason stay as they were until the consultation
// brings the platform's own values.
const char* const kRomaneioCancelamento = R"(
    UPDATE tulva_ven.romaneio_multicte SET situacao_cancelamento = 'E' WHERE id_romaneio_multicte = :id_romaneio_multicte)";
// Overwrites all five outcome columns at each consultation, with null where there is no value. A
// rejection reason from an earlier attempt therefore does not survive a later "C" or "E".
const char* const kRomaneioConsultaCancelamento = R"(
    UPDATE tulva_ven.romaneio_multicte
       SET data_cancelamento = :data_cancelamento, usuario_cancelamento = :usuario_cancelamento,
           motivo_cancelamento = :motivo_cancelamento, situacao_cancelamento = :situacao_cancelamento,
           motivo_rejeicao_cancelamento = :motivo_rejeicao_cancelamento
     WHERE id_romaneio_multicte = :id_romaneio_multicte)";

} // namespace

const char* const kMotivoCancelamentoCurto = "O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.";

QString MotivoCancelamentoDigitado(const QString& textoDaCaixa)
{
    // The order of the three replacements matters. Pairs are reduced to a line feed first; if lone
    // carriage returns went first, a pair would turn into two breaks. "a\r\nb\rc" becomes
    // "a\nb\nc" and then "a\r\nb\r\nc".
    QString s = textoDaCaixa;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s;
}

// Meant for the text returned by MotivoCancelamentoDigitado: ten letters, a break and eight
// letters give 10 + 2 + 8 = 20 and pass, while the same text with a bare line feed gives 19 and
// fails. Blanks count like other characters.
bool MotivoCancelamentoSuficiente(const QString& motivo) { return motivo.size() >= 20; }

SituacaoCancelamentoGravada LetraSituacaoCancelamento(tms::SituacaoCancelamento situacao)
{
    // Waiting for approval shares the letter "E" with a running cancellation, so the stored row
    // cannot tell the two apart.
    switch (situacao) {
    case tms::SituacaoCancelamento::Cancelada: return {QStringLiteral("C"), false};
    case tms::SituacaoCancelamento::EmCancelamento: return {QStringLiteral("E"), false};
    case tms::SituacaoCancelamento::CancelamentoRejeitado: return {QStringLiteral("R"), true};
    case tms::SituacaoCancelamento::AguardandoAprovacao: return {QStringLiteral("E"), false};
    }
    // Reached for a value outside the four enumerators. It is stored as still in progress, which
    // does not claim a cancellation or a rejection.
    return {QStringLiteral("E"), false};
}

// With a motivo it requests the cancellation, which also consults the outcome; without one it only
// refreshes. Failures end up as lines on the screen and are not thrown on from the request.
void EnvioMultiCTe::CancelaCarga(const std::optional<QString>& motivo, const QString& usuario)
{
    const qint64 protocolo = cabecalho_.value(QStringLiteral("PROTOCOLO_INTEGRACAO")).toLongLong();
    if (motivo) {
        // An Abort is swallowed without a line of its own, and its handler has to stay ahead of
        // the one for std::exception. Both paths continue below the block.
        try {
            SolicitaCancelamentoCarga(protocolo, *motivo, usuario);
        } catch (const platform::Abort&) {
        } catch (const std::exception& e) {
            linha(QStringLiteral(" "));
            linha(QStringLiteral("Erro no cancelamento da Carga. (\n") + platform::MensagemDe(e) + QStringLiteral("\n)"), kVermelho);
        }
    }
    // Runs after a failure too. The request may have been accepted and the row set to "E" before
    // the consultation failed, and the refresh must pick that up.
    atualizaSituacaoCorrente();
    Localiza();
}

void EnvioMultiCTe::SolicitaCancelamentoCarga(qint64 protocolo, const QString& motivo, const QString& usuario)
{
    linha(QStringLiteral("Iniciando o Cancelamento da Carga."));
    const soap::Port cargas = PortaMultiCTe(ServicoMultiCTe::Cargas, dadosApi_.value(QStringLiteral("URL")).toString(),
                                            CriaHttpRio(dadosApi_.value(QStringLiteral("TOKEN")).toString(), captura_, tempoLimiteMs));
    const tms::Resposta resposta = tms::SolicitarCancelamentoDaCarga(cargas, qint32(protocolo), motivo, usuario);
    const tms::Retorno envelope = resposta.envelope();
    const int codigo = envelope.CodigoMensagem();
    LogMultiCTe log{QStringLiteral("SolicitarCancelamentoDaCarga"), romaneioTexto(),
                    QStringLiteral("SolicitarCancelamentoDaCarga: Romaneio(") + romaneioTexto() + QStringLiteral(") Protocolo Integracao (")
                        + QString::number(protocolo) + u')',
                    {}, false, {}, {}};
    registraChamada(log, codigo, envelope.Mensagem(), tms::Sucesso(u"SolicitarCancelamentoDaCarga", codigo));
    linha(QStringLiteral("Cancelamento de Carga realizada com sucesso!"), kVerde);
    linha(QStringLiteral(" "));
    // Accepted: the current integration row (made when the load has none) holds "E" from now on.
    abreRomaneioMultiCTe();
    // The update below needs an id, so a load without a current row gets one first, carrying the
    // protocol. Without this step the update would match no row and the accepted request would
    // leave no trace there.
    if (romaneioMultiCTe_.value(QStringLiteral("ID_ROMANEIO_MULTICTE")).isNull()) {
        romaneioMultiCTe_.insert(QStringLiteral("PROTOCOLO_INTEGRACAO"), protocolo);
        postaRomaneioMultiCTe();
    }
    // Written before the consultation, so that if the consultation fails the row already says "E".
    preparada(qRomaneioCancelamento_, kRomaneioCancelamento)
        .execute({{QStringLiteral("id_romaneio_multicte"), romaneioMultiCTe_.value(QStringLiteral("ID_ROMANEIO_MULTICTE"))}});
    ConsultaCancelamentoCarga(protocolo);
}

// Asks the platform for the outcome and copies it to the current row. Unlike the request, it does
// not create a missing row.
void EnvioMultiCTe::ConsultaCancelamentoCarga(qint64 protocolo)
{
    linha(QStringLiteral("Iniciando a Consulta do Cancelamento da Carga."));
    const soap::Port cargas = PortaMultiCTe(ServicoMultiCTe::Cargas, dadosApi_.value(QStringLiteral("URL")).toString(),
                                            CriaHttpRio(dadosApi_.value(QStringLiteral("TOKEN")).toString(), captura_, tempoLimiteMs));
    const tms::Resposta resposta = tms::ConsultarDetalhesCancelamentoDaCarga(cargas, qint32(protocolo));
    const tms::Retorno envelope = resposta.envelope();
    const int codigo = envelope.CodigoMensagem();
    // A null pointer means that the answer carried no object; detalhes then stays empty and the
    // call counts as failed.
    const soap::Value* objeto = envelope.ObjetoContrato();
    std::optional<tms::CargaCancelamento> detalhes;
    if (objeto) detalhes.emplace(objeto);
    // A success without the outcome would read as "Cancelada" (the enumeration's first value) and
    // end the integration: a failure, as the console's other needed payloads.
    const bool sucesso = tms::Sucesso(u"ConsultarDetalhesCancelamentoDaCarga", codigo) && detalhes && detalhes->temSituacaoCancelamento();
    LogMultiCTe log{QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), romaneioTexto(),
                    QStringLiteral("ConsultarDetalhesCancelamentoDaCarga: Romaneio(") + romaneioTexto()
                        + QStringLiteral(") Protocolo Integracao (") + QString::number(protocolo) + u')',
                    {}, false, {}, {}};
    // The lines below use detalhes without testing it again, so they depend on this call not
    // returning when sucesso is false.
    registraChamada(log, codigo, envelope.Mensagem(), sucesso);
    linha(QStringLiteral("Consulta do Cancelamento de Carga realizada com sucesso!"), kVerde);
    linha(QStringLiteral(" "));
    const auto data = DataHoraMultiCTe(detalhes->DataCancelamento());
    const SituacaoCancelamentoGravada s = LetraSituacaoCancelamento(detalhes->SituacaoCancelamento());
    abreRomaneioMultiCTe();
    const QVariant id = romaneioMultiCTe_.value(QStringLiteral("ID_ROMANEIO_MULTICTE"));
    if (id.isNull()) throw platform::Error(QStringLiteral("O romaneio não tem integração corrente com a plataforma."));
    // A rejection stores "R" with the platform's reason; a finished cancellation stores "C" and a
    // null reason. A date that DataHoraMultiCTe cannot supply is stored as null.
    preparada(qRomaneioConsultaCancelamento_, kRomaneioConsultaCancelamento).execute({
        {QStringLiteral("data_cancelamento"), data ? QVariant(*data) : QVariant()},
        {QStringLiteral("usuario_cancelamento"), detalhes->UsuarioERP()},
        {QStringLiteral("motivo_cancelamento"), detalhes->MotivoCancelamento()},
        {QStringLiteral("situacao_cancelamento"), s.letra},
        {QStringLiteral("motivo_rejeicao_cancelamento"), s.comMotivoRejeicao ? QVariant(detalhes->MotivoRejeicaoCancelamento()) : QVariant()},
        {QStringLiteral("id_romaneio_multicte"), id},
    });
}

} // namespace tulva::integrations::tms_console
