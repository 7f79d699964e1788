// "Resolve": the load's NF-e uploaded and integrated, its CT-e and MDF-e fetched and stored, then
// the import pass, the load's state and the refresh.
#include "integrations/tms_console/ResolucaoMultiCTe.h"

#include "integrations/tms_console/EnvioMultiCTe.h"

#include "platform/Abort.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "tms_client/Chamadas.h"
#include "tms_client/Documentos.h"
#include "tms_client/Retorno.h"

#include <QRegularExpression>

namespace tulva::integrations::tms_console {

namespace {

const QColor kVerde(0, 0x80, 0);
const QColor kVermelho(0xFF, 0, 0);

// A column that is absent or null comes back as an empty string, so callers can compare it without
// a test of their own.
QString texto(const QVariantMap& m, const char* coluna) { return m.value(QString::fromLatin1(coluna)).toString(); }

// Maps the platform's state name to the stored letter, the way in; the type of the same name in
// RegrasMultiCTe.cpp maps the letter to its text. Both sit in unnamed namespaces and so do not
// clash.
struct Letra {
    const char* nome;
    const char* letra;
};
// Several platform states share a letter, so the stored letter cannot be turned back into the
// state. A cancellation still under way is "P" and becomes "C" once the platform reports
// "Cancelada".
const Letra kLetrasCTe[] = {
    {"Autorizada", "A"},         {"Cancelada", "C"},
    {"Inutilizada", "C"},        {"AnuladoGerencialmente", "C"},
    {"Denegada", "G"},           {"Rejeitada", "R"},
    {"Anulado", "R"},            {"Pendente", "P"},
    {"EmCancelamento", "P"},     {"EmInutilizacao", "P"},
    {"AguardandoAssinatura", "P"}, {"AguardandoAssinaturaCancelamento", "P"},
    {"AguardandoAssinaturaInutilizacao", "P"}, {"AguardandoEmissaoEmail", "P"},
    {"AguardandoNFSe", "P"},     {"ContingenciaFSDA", "P"},
    {"Enviada", "T"},            {"EmDigitacao", "I"},
};
// A rejected MDF-e is stored as "D", not as the "R" a CT-e gets: DescricaoSituacaoMDFe has no text
// for "R" and would show "Não Emitido".
const Letra kLetrasMDFe[] = {
    {"Autorizado", "A"},      {"Encerrado", "A"},       {"EmDigitacao", "D"},
    {"Rejeicao", "D"},        {"Cancelado", "C"},       {"Todos", "P"},
    {"Pendente", "P"},        {"Enviado", "P"},         {"EmEncerramento", "P"},
    {"EmCancelamento", "P"},  {"EmitidoContingencia", "P"}, {"AguardandoCompraValePedagio", "P"},
    {"EventoInclusaoMotoristaEnviado", "P"},
};

// Taking the array by reference lets one function serve both tables, whatever their length. The
// match is exact, and a state the table does not hold gives a null string, which is then what gets
// bound as the situation.
template <size_t N>
QString letraDe(const Letra (&tabela)[N], const QString& nome)
{
    for (const Letra& l : tabela)
        if (nome == QLatin1StringView(l.nome)) return QString::fromLatin1(l.letra);
    return {};
}

// A date or null, as the statements bind it.
QVariant data(const std::optional<QDate>& d) { return d ? QVariant(*d) : QVariant(); }

// The item row's TOKEN_NF, its INTEGRADO (edited, or inserted when the order has none), a CT-e
// of the page on the row of its order's protocol, and the load's MDF-e.
const char* const kArquivoNFe = R"(
    SELECT arquivo_nfe, numero_documento FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal)";
const char* const kItemToken = R"(
    UPDATE tulva_ven.item_multicte SET token_nf = :token_nf WHERE id_item_multicte = :id_item_multicte)";
const char* const kItemIntegrado = R"(
    UPDATE tulva_ven.item_multicte SET integrado = 1 WHERE id_item_multicte = :id_item_multicte)";
// Returns the new id so that integraNotaFiscal can remember the row without another query.
const char* const kItemIntegradoInsert = R"(
    INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado)
    VALUES (nextval('tulva_ven.sq_item_multicte'), :sequencial_romaneio, :sequencial_pedido, 1)
    RETURNING id_item_multicte)";
// The order's protocol is the whole key, with no load number in it. A protocol that no row holds
// updates nothing and raises no error.
const char* const kItemCTe = R"(
    UPDATE tulva_ven.item_multicte
       SET cte_numero = :cte_numero, cte_serie = :cte_serie, cte_chave_acesso = :cte_chave_acesso,
           cte_data_emissao = :cte_data_emissao, cte_situacao = :cte_situacao, cte_xml = :cte_xml, cte_pdf = :cte_pdf
     WHERE protocolo_integracao = :protocolo_integracao)";
// Keyed by protocol and load number together, since this row belongs to the load and not to one of
// its orders.
const char* const kRomaneioMDFe = R"(
    UPDATE tulva_ven.romaneio_multicte
       SET mdfe_numero = :mdfe_numero, mdfe_serie = :mdfe_serie, mdfe_chave_acesso = :mdfe_chave_acesso,
           mdfe_data_emissao = :mdfe_data_emissao, mdfe_situacao = :mdfe_situacao, mdfe_pdf = :mdfe_pdf
     WHERE protocolo_integracao = :protocolo_integracao AND sequencial_romaneio = :sequencial_romaneio)";

} // namespace

// Takes the file's bytes, not its text: they are decoded as ANSI first, and the resulting text
// goes to the upload format.
QByteArray ArquivoNFeParaEnvio(const QByteArray& arquivo) { return tms::ArquivoUtf16LE(platform::fromAnsi(arquivo)); }

QString LetraSituacaoCTe(const QString& situacao) { return letraDe(kLetrasCTe, situacao); }
QString LetraSituacaoMDFe(const QString& status) { return letraDe(kLetrasMDFe, status); }

// Gives nothing for a blank text and throws for one that cannot be read, so callers can tell "no
// date" from "bad date". A date without a time becomes midnight.
std::optional<QDateTime> DataHoraMultiCTe(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // ISO 8601: the date and time as written, a fraction or an offset after them ignored.
    static const QRegularExpression kIso(QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})(?:[T ](\d{2}:\d{2}(?::\d{2})?)(?:\.\d+)?(?:Z|[+-]\d{2}:?\d{2})?)?$)"));
    // The day-first form takes a single space before the time and allows neither a fraction nor an
    // offset.
    static const QRegularExpression kSistema(QStringLiteral(R"(^(\d{2}/\d{2}/\d{4})(?: (\d{2}:\d{2}(?::\d{2})?))?$)"));
    QDate d;
    QTime h(0, 0);
    QString hora;
    if (const auto m = kIso.match(s); m.hasMatch()) {
        d = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
        hora = m.captured(2);
    } else if (const auto m2 = kSistema.match(s); m2.hasMatch()) {
        d = QDate::fromString(m2.captured(1), QStringLiteral("dd/MM/yyyy"));
        hora = m2.captured(2);
    }
    // The patterns let through just two lengths of time, 5 characters without seconds and 8 with
    // them, so the length is enough to choose the format.
    if (!hora.isEmpty()) h = QTime::fromString(hora, hora.size() == 5 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
    // Covers two cases: a text neither pattern matched, where d was never set, and one with the
    // right shape but impossible values, such as month 13 or hour 25.
    if (!d.isValid() || !h.isValid()) throw platform::Error(QStringLiteral("'%1' não é uma data e hora válida.").arg(s));
    return QDateTime(d, h);
}

// Drops the time as written. An unreadable text still throws from DataHoraMultiCTe, which ends the
// page being stored.
std::optional<QDate> DataEmissaoMultiCTe(const QString& t)
{
    const auto dh = DataHoraMultiCTe(t);
    return dh ? std::optional<QDate>(dh->date()) : std::nullopt;
}

// The round trip limits the text to what the ANSI page can hold; a character outside that page
// cannot be kept by it.
QString XmlPelaPaginaAnsi(const QString& xml) { return platform::fromAnsi(platform::toAnsi(xml)); }

QString EnvioMultiCTe::romaneioTexto() const { return QString::number(qint64(sequencialRomaneio_)); }

// Common end of the service calls here: completes the log row, stores it and throws when the call
// failed. It reads the request and response from captura_, so it must run after its own call and
// before the next one overwrites them. The caller fills in the operation, key and description; the
// message, pending flag and both texts are set here.
void EnvioMultiCTe::registraChamada(LogMultiCTe log, int codigo, const QString& mensagem, bool sucesso, bool mensagemInalterada)
{
    const QString token = texto(dadosApi_, "TOKEN");
    // With mensagemInalterada the success flag passed on is false even for a call that worked;
    // log.pendente and the throw still follow the real result.
    log.mensagem = MensagemRetorno(codigo, mensagem, sucesso && !mensagemInalterada);
    log.pendente = !sucesso;
    log.envio = TextoLog(captura_->request, token);
    log.retorno = TextoLog(captura_->response, token);
    gravaLog(log);
    // Comes after gravaLog, so a failed call is logged too. Callers rely on this throw: what they
    // write after registraChamada runs on success alone.
    if (!sucesso) throw platform::Error(tms::TextoFalha(codigo, mensagem));
}

// Runs in two stages with separate error handling, then refreshes the state and reloads. An error
// in one note ends the first stage, so later notes and both fetches are skipped, but the import
// still runs. Errors become red lines in the window instead of leaving this method.
void EnvioMultiCTe::ResolveCarga()
{
    // Comes first because the cancellation state and the protocol are read from cabecalho_.
    Localiza();
    const qint64 protocoloCarga = cabecalho_.value(QStringLiteral("PROTOCOLO_INTEGRACAO")).toLongLong();
    try {
        // For a load in this state the cancellation is queried instead, and neither notes nor
        // documents are handled.
        if (texto(cabecalho_, "SITUACAO_CANCELAMENTO") == u"E") {
            ConsultaCancelamentoCarga(protocoloCarga);
        } else {
            // Fills itens_, where the two note steps look up an order's item row, so it has to
            // come before the loop.
            abreItens();
            // Walks its own copy of the list, so replacing notas_ during a send would not disturb
            // the loop.
            for (const QVariantMap& nota : QVector<QVariantMap>(notas_)) {
                const QString situacao = texto(nota, "SITUACAO");
                // The same letters a send accepts. A null INTEGRADO reads as 0, so such a note is
                // still handled.
                if ((situacao != u"A" && situacao != u"T") || nota.value(QStringLiteral("INTEGRADO")).toInt() != 0) continue;
                // The upload must come first: the token it returns is what integraNotaFiscal hands
                // over.
                const QString token = enviaXMLNFe(nota);
                integraNotaFiscal(nota, token);
            }
            // The documents are asked for after the notes are integrated, CT-e first; if that
            // fetch throws, the MDF-e fetch is not reached.
            BuscaCTesCarga();
            BuscaMDFesCarga();
        }
    } catch (const platform::Abort&) {
        // A silent stop: the pass ends here as after an error.
    } catch (const std::exception& e) {
        linha(QStringLiteral(" "));
        linha(QStringLiteral("Erro ao resolver a Carga. (\n") + platform::MensagemDe(e) + QStringLiteral("\n)"), kVermelho);
    }
    // The import pass runs on what is stored, whatever the first pass did.
    try {
        // Has its own try so that an error here still lets the state refresh and the final reload
        // run.
        ImportaCTesPendentes();
    } catch (const platform::Abort&) {
    } catch (const std::exception& e) {
        linha(QStringLiteral(" "));
        linha(QStringLiteral("Erro ao resolver a Carga. (\n") + platform::MensagemDe(e) + QStringLiteral("\n)"), kVermelho);
    }
    atualizaSituacaoCorrente();
    // Reloads last, so the window reads the data as the steps above left it.
    Localiza();
}

void EnvioMultiCTe::atualizaSituacaoCorrente()
{
    try {
        // Reads the load's row again instead of trusting the header loaded earlier.
        abreRomaneioMultiCTe();
    } catch (...) {
        return; // the state refresh is silent on any error, a failed read too
    }
    const QVariant protocolo = romaneioMultiCTe_.value(QStringLiteral("PROTOCOLO_INTEGRACAO"));
    // Without a protocol the platform has no load to report on, so the call is left out.
    if (!protocolo.isNull()) AtualizaSituacaoCarga(protocolo.toLongLong());
}

// Returns the token the platform gives for the uploaded file, and throws when there is no file, no
// token or no success. It uploads but does not link the note to its order; integraNotaFiscal does
// that.
QString EnvioMultiCTe::enviaXMLNFe(const QVariantMap& nota)
{
    const QVariant idNota = nota.value(QStringLiteral("ID_NOTA_FISCAL"));
    const auto linhas = LinhasMultiCTe(preparada(qArquivoNFe_, kArquivoNFe).exec({{QStringLiteral("id_nota_fiscal"), idNota}}));
    // The note's own row supplies the number when the query finds nothing, so the error below can
    // still name the note.
    const QString numero = linhas.isEmpty() ? texto(nota, "NUMERO_DOCUMENTO")
                                            : QString::number(linhas.first().value(QStringLiteral("NUMERO_DOCUMENTO")).toLongLong());
    const QVariant arquivo = linhas.isEmpty() ? QVariant() : linhas.first().value(QStringLiteral("ARQUIVO_NFE"));
    // Null and empty are both refused here, before any call is made, so this failure leaves no log
    // row.
    if (arquivo.isNull() || arquivo.toString().isEmpty())
        throw platform::Error(QStringLiteral("Não encontrado o Arquivo XML para a NFe: ") + numero);
    // The stored text is the file; its bytes as written are what the upload reads.
    const QByteArray corpo = ArquivoNFeParaEnvio(arquivo.toString().toUtf8());

    const QString token = texto(dadosApi_, "TOKEN");
    // The transport writes into captura_, which is where registraChamada later finds the texts to
    // log.
    const soap::Port nfe = PortaMultiCTe(ServicoMultiCTe::NFe, texto(dadosApi_, "URL"), CriaHttpRio(token, captura_, tempoLimiteMs));
    const tms::Resposta resposta = tms::EnviarArquivoXMLNFe(nfe, corpo);
    const tms::Retorno envelope = resposta.envelope();
    const int codigo = envelope.CodigoMensagem();
    const QString tokenNF = envelope.ObjetoTexto();
    // An accepted reply without a token would integrate an empty one: a failure.
    const bool sucesso = tms::Sucesso(u"EnviarArquivoXMLNFe", codigo) && !tokenNF.isEmpty();
    // Leaves before registraChamada, so the test for success must already be part of this
    // condition; the token goes on to integraNotaFiscal as usual.
    if (sucesso && codigo == 500) return tokenNF; // used as it came: no line, no log row, no TOKEN_NF
    LogMultiCTe log{QStringLiteral("EnviarArquivoXMLNFe"), QString::number(idNota.toLongLong()),
                    QStringLiteral("EnviarArquivoXMLNFe: Romaneio(") + romaneioTexto() + QStringLiteral(") Nota Fiscal(") + numero + u')',
                    {}, false, {}, {}};
    // The final true sets mensagemInalterada, which the other calls leave out.
    registraChamada(log, codigo, envelope.Mensagem(), sucesso, true);
    linha(QStringLiteral("Envio do XML da NFe: ") + numero + QStringLiteral(" realizado com sucesso!"), kVerde);
    const qint64 pedido = nota.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
    // An order with no item row yet has nowhere to store the token, which then lives in the return
    // value alone; integraNotaFiscal creates the row afterwards.
    if (const auto item = itens_.constFind(pedido); item != itens_.constEnd())
        preparada(qItemToken_, kItemToken).execute({{QStringLiteral("token_nf"), tokenNF}, {QStringLiteral("id_item_multicte"), *item}});
    return tokenNF;
}

// Links an uploaded file to its order on the platform, then records that locally. The local mark
// comes last, so a refused call leaves the note open and the next "Resolve" tries it again.
void EnvioMultiCTe::integraNotaFiscal(const QVariantMap& nota, const QString& tokenNF)
{
    const qint64 pedido = nota.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
    // Two different protocols travel together: the load's here and the order's below. Swapping
    // them would still compile, since both are qint32.
    const qint32 protocoloCarga = nota.value(QStringLiteral("PROTOCOLO_INTEGRACAO_CARGA")).toInt();
    const qint32 protocoloPedido = nota.value(QStringLiteral("PROTOCOLO_INTEGRACAO")).toInt();
    const QString token = texto(dadosApi_, "TOKEN");
    const soap::Port nfe = PortaMultiCTe(ServicoMultiCTe::NFe, texto(dadosApi_, "URL"), CriaHttpRio(token, captura_, tempoLimiteMs));
    const tms::Resposta resposta = tms::IntegrarNotasFiscais(nfe, protocoloCarga, protocoloPedido, {tokenNF});
    const tms::Retorno envelope = resposta.envelope();
    const int codigo = envelope.CodigoMensagem();
    LogMultiCTe log{QStringLiteral("IntegrarNotasFiscais"), QString::number(pedido),
                    QStringLiteral("IntegrarNotasFiscais: Romaneio(") + romaneioTexto() + QStringLiteral(") Pedido(") + QString::number(pedido)
                        + QStringLiteral(") Protocolo Integracao (") + QString::number(protocoloPedido) + u')',
                    {}, false, {}, {}};
    registraChamada(log, codigo, envelope.Mensagem(), tms::Sucesso(u"IntegrarNotasFiscais", codigo));
    linha(QStringLiteral("Token NFe integrado com sucesso!"), kVerde);
    // One row per order: an existing one is marked, otherwise one is inserted already marked.
    if (const auto item = itens_.constFind(pedido); item != itens_.constEnd()) {
        preparada(qItemIntegrado_, kItemIntegrado).execute({{QStringLiteral("id_item_multicte"), *item}});
        return;
    }
    const platform::Result r = preparada(qItemIntegradoInsert_, kItemIntegradoInsert)
                                   .exec({{QStringLiteral("sequencial_romaneio"), sequencialRomaneio_}, {QStringLiteral("sequencial_pedido"), pedido}});
    // Remembers the new row for the rest of the pass. If an order has two notes, the first inserts
    // the row and the second finds it here and updates it instead of adding another.
    itens_.insert(pedido, r.value(0, 0));
}

// Fetches the load's CT-e in one call and stores them on the item rows of their orders. The header
// and notes are reloaded whether it works or not, and an error then goes on to ResolveCarga.
void EnvioMultiCTe::BuscaCTesCarga()
{
    linha(QStringLiteral("Iniciando Busca de CTEs por Carga."));
    linha(QStringLiteral(" "));
    const qint64 protocoloCarga = cabecalho_.value(QStringLiteral("PROTOCOLO_INTEGRACAO")).toLongLong();
    try {
        const QString token = texto(dadosApi_, "TOKEN");
        const soap::Port cte = PortaMultiCTe(ServicoMultiCTe::CTe, texto(dadosApi_, "URL"), CriaHttpRio(token, captura_, tempoLimiteMs));
        // The last argument follows the notes loaded at this moment: with 12 notes the call passes
        // 0 and 12. An empty notas_ would pass 0 and 0.
        const tms::Resposta resposta = tms::BuscarCTesPorCarga(cte, qint32(protocoloCarga), tms::TipoDocumentoRetorno::Todos, 0,
                                                               qint32(notas_.size()));
        const tms::Retorno envelope = resposta.envelope();
        const int codigo = envelope.CodigoMensagem();
        const bool sucesso = tms::Sucesso(u"BuscarCTesPorCarga", codigo);
        const QString protocolo = QString::number(protocoloCarga);
        LogMultiCTe log{QStringLiteral("BuscarCTesPorCarga"), romaneioTexto(),
                        QStringLiteral("BuscarCTesPorCarga: Romaneio(") + romaneioTexto() + QStringLiteral(") Protocolo Integracao (") + protocolo + u')',
                        {}, false, {}, {}};
        // Must come before registraChamada, which copies the response into the log. The documents
        // are still read below from envelope, and a failed call keeps its full response for the
        // log.
        if (sucesso) captura_->response.clear(); // the log row does not hold the documents
        registraChamada(log, codigo, envelope.Mensagem(), sucesso);
        linha(QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"), kVerde);
        linha(QStringLiteral(" "));
        // The page is one unit: every CT-e of it stored, or none.
        const tms::Paginacao pagina(envelope.ObjetoContrato());
        platform::Transaction t(banco_);
        for (qsizetype i = 0; i < pagina.Entradas(); ++i) {
            const tms::CTeRecebido c(pagina.Entrada(i));
            if (!c.temProtocoloPedido()) continue; // a CT-e of no order updates nothing
            // Base64 is plain ASCII, so toLatin1 loses nothing. The result is bound just when
            // temPDF is true; otherwise the column gets null.
            const QByteArray pdf = QByteArray::fromBase64(c.PDF().toLatin1());
            // Writes all seven columns each time, so a CT-e that arrives without XML or PDF also
            // clears the one stored before.
            preparada(qItemCTe_, kItemCTe).execute({
                {QStringLiteral("cte_numero"), c.Numero()},
                {QStringLiteral("cte_serie"), QString::number(c.Serie())},
                {QStringLiteral("cte_chave_acesso"), c.Chave()},
                {QStringLiteral("cte_data_emissao"), data(DataEmissaoMultiCTe(c.DataEmissao()))},
                {QStringLiteral("cte_situacao"), LetraSituacaoCTe(c.SituacaoCTeSefaz())},
                {QStringLiteral("cte_xml"), c.temXML() ? QVariant(XmlPelaPaginaAnsi(c.XML())) : QVariant()},
                {QStringLiteral("cte_pdf"), c.temPDF() ? QVariant(pdf) : QVariant()},
                {QStringLiteral("protocolo_integracao"), QString::number(c.ProtocoloPedido())},
            });
        }
        // Reached after the whole page went through; an empty page commits no change.
        t.commit();
    } catch (...) {
        // Reloads before passing the error on. The bare throw keeps the exception's type, so
        // ResolveCarga can still tell a silent Abort from an error to show.
        Localiza();
        throw;
    }
    Localiza();
}

// Follows the same path as BuscaCTesCarga but asks for the PDF alone and writes to the load's own
// row, not to the items.
void EnvioMultiCTe::BuscaMDFesCarga()
{
    linha(QStringLiteral("Iniciando Busca de MDFes por Carga."));
    linha(QStringLiteral(" "));
    const qint64 protocoloCarga = cabecalho_.value(QStringLiteral("PROTOCOLO_INTEGRACAO")).toLongLong();
    try {
        const QString token = texto(dadosApi_, "TOKEN");
        const soap::Port mdfe = PortaMultiCTe(ServicoMultiCTe::MDFe, texto(dadosApi_, "URL"), CriaHttpRio(token, captura_, tempoLimiteMs));
        const tms::Resposta resposta = tms::BuscarMDFesPorCarga(mdfe, qint32(protocoloCarga), tms::TipoDocumentoRetorno::PDF, 0,
                                                                qint32(notas_.size()));
        const tms::Retorno envelope = resposta.envelope();
        const int codigo = envelope.CodigoMensagem();
        const bool sucesso = tms::Sucesso(u"BuscarMDFesPorCarga", codigo);
        const QString protocolo = QString::number(protocoloCarga);
        LogMultiCTe log{QStringLiteral("BuscarMDFesPorCarga"), romaneioTexto(),
                        QStringLiteral("BuscarMDFesPorCarga: Romaneio(") + romaneioTexto() + QStringLiteral(") Protocolo Integracao (") + protocolo + u')',
                        {}, false, {}, {}};
        // As with the CT-e, this has to precede registraChamada to keep the documents out of the
        // log.
        if (sucesso) captura_->response.clear();
        registraChamada(log, codigo, envelope.Mensagem(), sucesso);
        linha(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), kVerde);
        linha(QStringLiteral(" "));
        // One statement per MDF-e in the page's order: with several the last one read stays.
        const tms::Paginacao pagina(envelope.ObjetoContrato());
        // With an empty page the loop runs no statement, so the MDF-e data already stored stays as
        // it is.
        platform::Transaction t(banco_);
        for (qsizetype i = 0; i < pagina.Entradas(); ++i) {
            const tms::MDFeRecebido m(pagina.Entrada(i));
            // The keys are the same for the whole page, so two MDF-e write the same row one after
            // the other, and the second also replaces the first one's PDF, with null if it has
            // none.
            preparada(qRomaneioMDFe_, kRomaneioMDFe).execute({
                {QStringLiteral("mdfe_numero"), m.Numero()},
                {QStringLiteral("mdfe_serie"), m.Serie()},
                {QStringLiteral("mdfe_chave_acesso"), m.Chave()},
                {QStringLiteral("mdfe_data_emissao"), data(DataEmissaoMultiCTe(m.DataEmissao()))},
                {QStringLiteral("mdfe_situacao"), LetraSituacaoMDFe(m.StatusMDFe())},
                {QStringLiteral("mdfe_pdf"), m.temPDF() ? QVariant(QByteArray::fromBase64(m.PDF().toLatin1())) : QVariant()},
                {QStringLiteral("protocolo_integracao"), protocoloCarga},
                {QStringLiteral("sequencial_romaneio"), sequencialRomaneio_},
            });
        }
        t.commit();
    } catch (...) {
        // Same handling as for the CT-e: reload, then let ResolveCarga report the original error.
        Localiza();
        throw;
    }
    Localiza();
}

} // namespace tulva::integrations::tms_console
