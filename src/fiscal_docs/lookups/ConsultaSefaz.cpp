// The taxpayer-registry query through the emission server and its day's cache.
#include "fiscal_docs/lookups/ConsultaSefaz.h"

#include "frame/ParametrosEdoc.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/Numbers.h"

#include <QDebug>

namespace tulva::fiscal_docs::lookups {

namespace {

// Asks the taxpayer registry about one document and UF, reuses recent answers kept in the
// database, and turns the reply into an outcome code. ConsultaRegistro goes through settings,
// connection and cache in that order and makes the HTTP call only when no usable row was found; a
// failed call ends as an empty status with a reason, not as an exception. ConsultaCNPJ wraps it,
// analyses the record and keeps the answer, its labels and its code in members that the next call
// resets, so they must be read before asking again.
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Leaves c.XML alone, so a reply already stored there stays available beside the reason. The empty
// status is how a caller recognises that no registry answer was read.
void Falha(TXMLCadastro& c, const QString& motivo)
{
    c.SituacaoCadastro.clear();
    c.SituacaoRetorno.clear();
    c.MotivoRetorno = motivo;
}

// The fresh answer kept for a day. One statement, so the clean-up, the removal of the
// document's older answer and the insertion stand or fall together; under a savepoint, so a
// failure leaves the caller's transaction usable.
void GuardaNoCache(platform::Connection& banco, const QString& documento, const QString& uf, const QString& xml)
{
    try {
        platform::Transaction t(banco);
        // The clean-up limit is looser than the look-up's: on the 10th at 15:00 it deletes rows
        // dated up to the 8th at 00:00, while ConsultaRegistro reuses only those since the 9th at
        // 15:00. The second condition drops the pair's own row at whatever age.
        banco.execute(QStringLiteral(R"(
            WITH limpa AS (
                DELETE FROM tulva.cache_cadastro
                 WHERE data <= date_trunc('day', localtimestamp) - interval '2 days'
                    OR (cnpj = :cnpj AND uf = :uf))
            INSERT INTO tulva.cache_cadastro (cnpj, uf, xml) VALUES (:cnpj, :uf, :xml))"),
                      {{QStringLiteral("cnpj"), documento}, {QStringLiteral("uf"), uf}, {QStringLiteral("xml"), xml}});
        t.commit();
    } catch (const std::exception& e) {
        // The answer is good: it is used all the same, only the next check asks again.
        qWarning().noquote() << "Consulta cadastro: a resposta não foi guardada em TULVA.CACHE_CADASTRO:" << e.what();
    }
}

// The municipality of an IBGE code in a UF (TULVA_FIN.CIDADE); a code that is no number names none.
CidadePorCodigo CidadeDoBanco(platform::Connection& banco)
{
    // The lambda holds the connection by reference, so it must not outlive banco; both uses in
    // this file pass it straight into a call.
    return [&banco](const QString& codigo, const QString& uf) {
        const auto numero = platform::parseInteger(codigo);
        if (!numero) return QString();
        // When several rows share the code and UF, the lowest codigo_cidade wins, which keeps the
        // answer the same from run to run.
        return Texto(banco.scalar(QStringLiteral(R"(
            SELECT descricao FROM tulva_fin.cidade
             WHERE codigo_municipio_ibge = :codigo AND uf = :uf
             ORDER BY codigo_cidade LIMIT 1)"),
                                  {{QStringLiteral("codigo"), static_cast<double>(*numero)}, {QStringLiteral("uf"), uf}}));
    };
}

} // namespace

void ConsultaRegistro(platform::Connection& banco, const QString& documento, const QString& uf, TXMLCadastro& c, int tempoLimiteMs)
{
    // The emission login of the connection's company, read once; incomplete settings are this
    // query's failure (nothing is asked), written in its reason as the connection raises it.
    const std::optional<frame::ParametrosEdoc> parametros = frame::LeParametrosEdoc(banco, {}, frame::LoginEdoc::Emissao);
    if (!parametros) {
        Falha(c, QStringLiteral("Parametros NFE não configurado para a empresa"));
        return;
    }
    frame::ConexaoEdoc conexao;
    try {
        conexao = frame::ConectaEDoc(*parametros, [](const QString&) {});
    } catch (const platform::Error& e) {
        Falha(c, e.message());
        return;
    }

    // Placed after the settings checks, so incomplete settings fail the query even when an answer
    // is cached, and outside the try blocks, so a database error here reaches the caller. The
    // document is compared as passed: the same number punctuated differently is another entry.
    const auto cache = banco.exec(QStringLiteral(R"(
        SELECT xml FROM tulva.cache_cadastro
         WHERE cnpj = :cnpj AND uf = :uf AND data >= localtimestamp - interval '1 day')"),
                                  {{QStringLiteral("cnpj"), documento}, {QStringLiteral("uf"), uf}});
    QString guardada;
    // Stops at the first row holding a cStat and passes over rows without one; if none has it,
    // guardada stays empty and the server is asked.
    for (int i = 0; i < cache.rowCount() && guardada.isEmpty(); ++i) {
        const QString xml = Texto(cache.value(i, 0));
        if (!GetValueTag(QStringLiteral("cStat"), xml).isEmpty()) guardada = xml;
    }

    try {
        QString resposta;
        if (!guardada.isEmpty()) {
            resposta = guardada;
        } else {
            const platform::HttpRequest pedido = conexao.pedido(
                QStringLiteral("/ManagerAPIWeb/nfe/conscad"),
                {{QStringLiteral("grupo"), conexao.login.grupo}, {QStringLiteral("cnpj"), conexao.cnpj()},
                 {QStringLiteral("CNPJConsCad"), documento}, {QStringLiteral("UF"), uf}},
                tempoLimiteMs);
            const platform::HttpResponse r = platform::HttpCall(pedido);
            // Checked before the body is read, so an HTTP error page is neither parsed nor cached;
            // the throw ends in the catch below, which makes its text the reason.
            if (r.status < 200 || r.status >= 300)
                throw platform::Error(QStringLiteral("O servidor %1 respondeu com o código HTTP %2.")
                                          .arg(platform::HttpDestination(pedido.url))
                                          .arg(r.status));
            resposta = QString::fromUtf8(r.body);
            // The cStat test mirrors the one on reading: an answer without it would be skipped by
            // the look-up, so storing it would gain nothing.
            if (resposta.size() <= 4000 && !GetValueTag(QStringLiteral("cStat"), resposta).isEmpty())
                GuardaNoCache(banco, documento, uf, resposta);
        }
        // Kept before the error test, so the raw text of an error reply survives the Falha that
        // follows.
        c.XML = resposta;
        if (RespostaDeErro(resposta)) {
            Falha(c, MotivoDeErro(resposta));
            return;
        }
        c.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), resposta);
        // Entities are decoded only after the tag's text is cut out; decoded earlier, an escaped
        // "<" in the reason could pass for markup.
        c.MotivoRetorno = DecodificaEntidades(GetValueTag(QStringLiteral("xMotivo"), resposta));
        PreencheCadastro(resposta, c, CidadeDoBanco(banco));
    } catch (const std::exception& e) {
        Falha(c, QString::fromUtf8(e.what()));
    }
}

ConsultaSefaz::ConsultaSefaz(platform::Connection& banco, Progresso progresso) : banco_(banco), progresso_(std::move(progresso)) {}

void ConsultaSefaz::progresso(const QString& texto) const
{
    // The callback is optional, and calling an empty std::function would throw.
    if (progresso_) progresso_(texto);
}

void ConsultaSefaz::Inicializa(double)
{
    XMLCadastro = {};
    resultado_ = kSemResposta;
}

int ConsultaSefaz::ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf)
{
    progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(codigoEmpresa);
    documento_ = cnpj;
    rotuloNome.clear();
    rotuloEndereco.clear();
    rotuloCep.clear();

    // The query fills a local record, and XMLCadastro receives the full one only once the analysis
    // has succeeded. Raw text, status and reason are copied earlier, so they are already there
    // when the progress texts go out.
    TXMLCadastro lido;
    try {
        progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
        ConsultaRegistro(banco_, cnpj, uf, lido);
        XMLCadastro.XML = lido.XML;
        XMLCadastro.SituacaoRetorno = lido.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = lido.MotivoRetorno;
        progresso(QStringLiteral("Analisando retorno"));
        progresso(QStringLiteral("Retorno: ") + lido.SituacaoRetorno + QStringLiteral(" - ") + lido.MotivoRetorno);

        QString ieCliente;
        // The customer's stored registration is looked up for status 112 alone; for other statuses
        // the analysis gets an empty text. Where several customers share the document, the lowest
        // codigo_cliente decides.
        if (lido.SituacaoRetorno == u"112")
            ieCliente = Texto(banco_.scalar(QStringLiteral(R"(
                SELECT tulva.so_numero(inscricao_estadual) FROM tulva_fin.cliente
                 WHERE tulva.so_numero(cgc) = tulva.so_numero(:cnpj)
                 ORDER BY codigo_cliente LIMIT 1)"),
                                            {{QStringLiteral("cnpj"), cnpj}}));
        const AnaliseCadastro a = AnalisaRetornoCadastro(lido, ieCliente, CidadeDoBanco(banco_));
        XMLCadastro = a.cadastro;
        // With any other outcome the labels stay empty, as cleared at the start, so those of the
        // previous document cannot linger.
        if (a.resultado == kHabilitado || a.resultado == kNaoHabilitado) {
            rotuloNome = XMLCadastro.Nome;
            rotuloEndereco = a.enderecoRegistro;
            rotuloCep = XMLCadastro.CEP;
        }
        resultado_ = a.resultado;
    } catch (const std::exception&) {
        // Only the status is emptied: XML and reason may still hold what was read before the
        // failure, so callers must go by the returned code.
        XMLCadastro.SituacaoRetorno.clear();
        progresso(QStringLiteral("Conexão com eDoc falhou"));
        resultado_ = kSemResposta;
    }
    return resultado_;
}

} // namespace tulva::fiscal_docs::lookups
