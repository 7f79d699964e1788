// The cargo-insurance registration of CT-e: the insurer's reply read, the call, its storage, the pending retries.
#include "fiscal_docs/cte/AverbacaoSeguro.h"

#include "frame/ClausulaIn.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "platform/Soap.h"

#include <map>

namespace tulva::fiscal_docs::cte {

using console::kPreto;
using console::kVerde;
using console::kVermelho;

namespace {

// The CT-e's insurance row that matters: its first of responsible party 4 (the emitter).
const QString kPrimeiroSeguro = QStringLiteral(
    "(SELECT min(x.id_cte_seguro) FROM tulva_fis.cte_seguro x WHERE x.id_cte = :id AND x.responsavel_seguro = 4)");

// Runs for all three kinds of reply, before the kind is looked at, so an error reply carries its
// document number too. The success and test log lines name the CT-e by NumDoc from here.
void LeDocumento(const platform::SoapElement& no, TXMLAverbacao& r)
{
    r.NumDoc = no.childText(QStringLiteral("NUMDOC"));
    r.SerieDoc = no.childText(QStringLiteral("SERIEDOC"));
    r.FilialDoc = no.childText(QStringLiteral("FILIALDOC"));
    r.CNPJEmissor = no.childText(QStringLiteral("CNPJEMISSOR"));
}

// Shared by the two places a protocol can stand: directly under the reply's own node, or inside
// the error detail when the document was registered before.
void LeProtocolo(const platform::SoapElement* protocolo, TXMLAverbacao& r)
{
    // Without the node the three fields stay empty and the reply keeps its kind.
    // gravarRetornoAverbacao then stores the database clock in place of the missing date.
    if (!protocolo) return;
    r.DataAverbacao = protocolo->childText(QStringLiteral("DATA"));
    r.HoraAverbacao = protocolo->childText(QStringLiteral("HORA"));
    r.ProtocoloAverbacao = protocolo->childText(QStringLiteral("PROTOCOLONUMERO"));
}

// One change committed at once (a savepoint inside a caller's transaction).
template <class F> void Unidade(platform::Connection& banco, F&& trabalho)
{
    // The commit is reached only when the work returns normally; an exception leaves the function
    // before it, so a half-done change is not confirmed.
    platform::Transaction t(banco);
    trabalho();
    t.commit();
}

} // namespace

// Reads in two steps: a text search over an upper-case copy settles the kind and the node to look
// for, then the untouched reply is parsed and the fields are taken from that node. No database or
// log is involved, so it can be exercised with a plain string.
TXMLAverbacao lerRetornoAverbacao(const QString& retorno)
{
    TXMLAverbacao r;
    const QString maiusculo = retorno.toUpper();
    QString nome;
    // The order decides a reply that carries more than one marker: registered wins over test. ERRO
    // is the fallback and is not searched for, so a well-formed answer of some unknown shape gets
    // as far as the missing-node exception below.
    if (maiusculo.contains(QStringLiteral("<AVERBADO>"))) {
        nome = QStringLiteral("AVERBADO");
        r.tipoRetorno = TTipoRetorno::trAverbado;
    } else if (maiusculo.contains(QStringLiteral("<TESTE>"))) {
        nome = QStringLiteral("TESTE");
        r.tipoRetorno = TTipoRetorno::trTeste;
    } else {
        nome = QStringLiteral("ERRO");
        r.tipoRetorno = TTipoRetorno::trErroAverbacao;
    }
    // The reply is kept whole, as received, because gravarRetornoAverbacao stores this text on the
    // insurance row.
    r.XML = retorno;
    const platform::SoapElement raiz = platform::SoapParseDocument(retorno);
    const platform::SoapElement* no = raiz.child(nome);
    if (!no) throw platform::Error(QStringLiteral("O retorno da averbação não tem o nó ") + nome + u'.');
    LeDocumento(*no, r);
    if (r.tipoRetorno != TTipoRetorno::trErroAverbacao) {
        LeProtocolo(no->child(QStringLiteral("PROTOCOLO")), r);
        return r;
    }
    const platform::SoapElement* detalhe = no->child(QStringLiteral("ERRODETALHE"));
    // An error without detail is still an error: the code and description stay empty and the
    // caller logs it with those blanks.
    if (!detalhe) return r;
    r.CodigoErro = detalhe->childText(QStringLiteral("CODIGO"));
    r.ValorEnviado = detalhe->childText(QStringLiteral("VALORENVIADO"));
    r.ValorEsperado = detalhe->childText(QStringLiteral("VALORESPERADO"));
    r.Limite = detalhe->childText(QStringLiteral("LIMITE"));
    r.DescCompletaErro = detalhe->childText(QStringLiteral("DESCCOMPLETA"));
    // Error 001: the document was registered before; its protocol comes with the error.
    if (platform::parseInt(r.CodigoErro) == 1) {
        // The protocol is read from inside ERRODETALHE, not from under ERRO. With code "001" the
        // kind then changes from error to registered, so averbarSeguroCTe stores the protocol and
        // logs a success instead of marking the row pending.
        LeProtocolo(detalhe->child(QStringLiteral("PROTOCOLO")), r);
        r.tipoRetorno = TTipoRetorno::trAverbado;
    }
    return r;
}

AverbacaoSeguro::AverbacaoSeguro(platform::Connection& banco, console::ClienteEdoc& cliente) : banco_(banco), cliente_(cliente) {}

// Returns one of three states in retorno, which averbarCTe relies on to tell "no insurance row"
// from "insurer without the service". It only reads, so averbarSeguroCTe also uses it as a cheap
// test before logging.
TEnvioAverbacao AverbacaoSeguro::carregarDadosAverbacao(qint64 id) const
{
    // The inner joins and filters drop a CT-e whose tipo_cte is not 0, one without a row of
    // responsible party 4, and one whose registration is already cancelled. A null situation
    // counts as 'P' and passes; without the coalesce the comparison would be null and the row
    // would be lost.
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT c.arquivo_cte, c.xml_cancelamento, s.utiliza_web_service, s.codigo_atm, s.usuario_web_service,
               s.senha_web_service
          FROM tulva_fis.cte c
          JOIN tulva_fis.cte_seguro cs ON cs.id_cte = c.id_cte
          JOIN tulva_fis.seguradora s ON s.id_seguradora = cs.id_seguradora
         WHERE c.id_cte = :id AND c.tipo_cte = 0 AND cs.id_cte_seguro = )") + kPrimeiroSeguro + QStringLiteral(R"(
           AND coalesce(cs.situacao_averbacao, 'P') <> 'C')"),
                                           {{QStringLiteral("id"), id}});
    TEnvioAverbacao e;
    // The untouched struct already says retorno -1 and no web service, which is how "nothing to
    // register" reaches the caller.
    if (r.rowCount() == 0) return e;
    e.xmlCte = r.value(0, 0).toString();
    e.xmlCteCancel = r.value(0, 1).toString();
    e.utilizaWebService = platform::valueOrZero(r.value(0, 2)) == 1;
    e.codAtm = r.value(0, 3).toString();
    e.usuario = r.value(0, 4).toString();
    e.senha = r.value(0, 5).toString();
    e.retorno = e.utilizaWebService ? 1 : 0;
    return e;
}

// Loads the data, settles the cases where nothing is sent, makes the SOAP call and hands the
// answer to lerRetornoAverbacao. It writes nothing to the database: the caller must pass the
// result to gravarRetornoAverbacao.
TXMLAverbacao AverbacaoSeguro::averbarCTe(OperacaoAverbacao operacao, qint64 id)
{
    const TEnvioAverbacao dados = carregarDadosAverbacao(id);
    // Both outcomes mean nothing was sent: retorno -1 becomes trNaoPossuiSeguradora, and 0 becomes
    // trNaoUtilizaWebService.
    if (!dados.utilizaWebService) {
        TXMLAverbacao r;
        r.tipoRetorno = dados.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora : TTipoRetorno::trNaoUtilizaWebService;
        return r;
    }
    const QString endereco = platform::setting(QStringLiteral("averbacao/endereco")).trimmed();
    // Checked only once the CT-e is known to need the service, so an installation whose insurers
    // do not use it can leave the setting empty.
    if (endereco.isEmpty())
        throw platform::Error(QStringLiteral("O endereço do serviço de averbação de seguro não está configurado."));
    platform::SoapCall c;
    c.url = endereco + QStringLiteral("/index.soap");
    c.ns = QStringLiteral("urn:ATMWebSvr");
    c.operation = QStringLiteral("averbaCTe20");
    c.charset = "ISO-8859-1";
    // The setting is in seconds and the call takes milliseconds: "45" gives 45000. A missing
    // setting, or text that is no number, gives 60 seconds.
    c.timeoutMs = int(platform::parseNumber(platform::setting(QStringLiteral("averbacao/tempo_limite"), QStringLiteral("60")))
                          .value_or(60) * 1000);
    // Registering and cancelling use the same remote operation; they differ only in the document
    // sent, the authorised CT-e or its cancellation event.
    c.arguments = {{QStringLiteral("usuario"), dados.usuario},
                   {QStringLiteral("senha"), dados.senha},
                   {QStringLiteral("codatm"), dados.codAtm},
                   {QStringLiteral("xmlCTe"), operacao == OperacaoAverbacao::Averbar ? dados.xmlCte : dados.xmlCteCancel}};
    const platform::SoapElement resposta = platform::SoapRpc(c);
    // The insurer's XML travels as text inside the SOAP answer, in its first child or, without
    // children, in the answer element itself. That text is a document of its own and is parsed a
    // second time.
    const QString texto = resposta.children.isEmpty() ? resposta.text : resposta.children.first().text;
    return lerRetornoAverbacao(texto);
}

// An error marks the row 'P' whichever operation was asked; a success marks it 'A' after a
// registration and 'C' after a cancellation. Callers filter the kinds first: a test reply passed
// in here would be stored as a real registration.
void AverbacaoSeguro::gravarRetornoAverbacao(const TXMLAverbacao& retorno, OperacaoAverbacao operacao, qint64 id)
{
    // A blank date becomes a database null, not an empty string, so that the coalesce below can
    // fall through to the current time.
    const QVariant data = retorno.DataAverbacao.trimmed().isEmpty()
                              ? QVariant()
                              : QVariant(retorno.DataAverbacao + u' ' + retorno.HoraAverbacao);
    const QString quando = QStringLiteral(
        "coalesce(to_timestamp(CAST(:data AS text), 'DD/MM/YYYY HH24:MI:SS')::timestamp(0), localtimestamp(0))");
    // Shared by the two updates of cte_seguro that store a reply, the registration's and the
    // cancellation's; id is consumed by the kPrimeiroSeguro subquery.
    const platform::Params p{{QStringLiteral("id"), id},
                             {QStringLiteral("xml"), retorno.XML},
                             {QStringLiteral("numero"), retorno.ProtocoloAverbacao},
                             {QStringLiteral("data"), data}};
    // The CT-e's row, the trip order and the manifests change in one unit, so they cannot end up
    // showing different registration numbers after a failure halfway.
    Unidade(banco_, [&] {
        if (retorno.tipoRetorno == TTipoRetorno::trErroAverbacao) {
            // Only the situation changes; the XML and number of an earlier registration stay.
            // selecionarCTeAverbacaoPendente depends on that: 'P' together with a stored
            // registration XML is how it recognises a cancellation that still has to reach the
            // insurer.
            banco_.exec(QStringLiteral("UPDATE tulva_fis.cte_seguro SET situacao_averbacao = 'P' WHERE id_cte_seguro = ") +
                            kPrimeiroSeguro,
                        {{QStringLiteral("id"), id}});
        } else if (operacao == OperacaoAverbacao::Averbar) {
            banco_.exec(QStringLiteral(R"(
                UPDATE tulva_fis.cte_seguro
                   SET origem_averbacao = 'A', xml_retorno_averbacao = :xml, numero_averbacao = :numero,
                       usuario_averbacao = tulva.usuario_banco(), data_averbacao = )") + quando + QStringLiteral(R"(,
                       situacao_averbacao = 'A'
                 WHERE id_cte_seguro = )") + kPrimeiroSeguro,
                        p);
            // The CT-e's trip order: the one it names, or one naming it (as the trip tab reads them).
            banco_.exec(QStringLiteral(R"(
                UPDATE tulva_fis.cte_viagem_pedido_seguro v SET numero_averbacao = :numero
                 WHERE v.id_viagem_pedido IN (SELECT p.id_viagem_pedido FROM tulva_fis.cte_viagem_pedido p
                                               WHERE p.id_cte = :id
                                                  OR p.id_cte_viagem_pedido = (SELECT c.id_cte_viagem_pedido FROM tulva_fis.cte c
                                                                                WHERE c.id_cte = :id))
                   AND v.id_seguradora = (SELECT s.id_seguradora FROM tulva_fis.cte_seguro s WHERE s.id_cte_seguro = )") +
                            kPrimeiroSeguro + u')',
                        {{QStringLiteral("id"), id}, {QStringLiteral("numero"), retorno.ProtocoloAverbacao}});
            // One registration row per manifest carrying the CT-e, on its first insurance row.
            banco_.exec(QStringLiteral(R"(
                INSERT INTO tulva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
                SELECT nextval('tulva_fis.sq_mdfe_seguro_averbacao'), ms.id_mdfe_seguro, CAST(:numero AS varchar)
                  FROM tulva_fis.mdfe_seguro ms
                 WHERE ms.id_mdfe_seguro IN (SELECT min(m.id_mdfe_seguro) FROM tulva_fis.mdfe_seguro m
                                               WHERE m.id_mdfe IN (SELECT d.id_mdfe FROM tulva_fis.mdfe_documento d WHERE d.id_cte = :id)
                                               GROUP BY m.id_mdfe)
                   AND NOT EXISTS (SELECT 1 FROM tulva_fis.mdfe_seguro_averbacao a
                                    WHERE a.id_mdfe_seguro = ms.id_mdfe_seguro AND a.numero_averbacao = CAST(:numero AS varchar)))"),
                        {{QStringLiteral("id"), id}, {QStringLiteral("numero"), retorno.ProtocoloAverbacao}});
        } else {
            // The manifests' rows of the registration go: by the number stored at registration
            // and by the one the cancellation answers, should the insurer answer another.
            banco_.exec(QStringLiteral(R"(
                DELETE FROM tulva_fis.mdfe_seguro_averbacao a
                 WHERE a.id_mdfe_seguro IN (SELECT m.id_mdfe_seguro FROM tulva_fis.mdfe_seguro m
                                              JOIN tulva_fis.mdfe_documento d ON d.id_mdfe = m.id_mdfe
                                             WHERE d.id_cte = :id)
                   AND (a.numero_averbacao = :numero
                        OR a.numero_averbacao = (SELECT s.numero_averbacao FROM tulva_fis.cte_seguro s
                                                  WHERE s.id_cte_seguro = )") + kPrimeiroSeguro + QStringLiteral("))"),
                        {{QStringLiteral("id"), id}, {QStringLiteral("numero"), retorno.ProtocoloAverbacao}});
            // Must come after the delete above, whose subquery reads the number stored at
            // registration; this update overwrites it with the one from the cancellation. The
            // registration's own XML, user and date are left in place.
            banco_.exec(QStringLiteral(R"(
                UPDATE tulva_fis.cte_seguro
                   SET xml_retorno_cancelamento = :xml, numero_averbacao = :numero, usuario_cancelamento = tulva.usuario_banco(),
                       data_cancelamento = )") + quando + QStringLiteral(R"(, situacao_averbacao = 'C'
                 WHERE id_cte_seguro = )") + kPrimeiroSeguro,
                        p);
        }
    });
}

// Reads the number and situation of the whole list in one query, then handles the CT-e one by one.
// An exception ends the loop, but what was stored for earlier CT-e has had its own commit.
void AverbacaoSeguro::averbarSeguroCTe(const std::vector<qint64>& ids)
{
    if (ids.empty()) return;
    QVariantList lista;
    for (qint64 id : ids) lista << id;
    const platform::Result r = banco_.exec(
        QStringLiteral("SELECT id_cte, numero_documento, situacao FROM tulva_fis.cte WHERE id_cte = ANY(CAST(:ids AS numeric[]))"),
        {{QStringLiteral("ids"), platform::arrayLiteral(lista)}});
    // Keyed by id because the query has no order of its own: the loop below follows the caller's
    // list and looks each CT-e up here. An id the database does not know is skipped without a log
    // line.
    std::map<qint64, std::pair<QString, QString>> cte;
    for (int i = 0; i < r.rowCount(); ++i)
        cte[r.value(i, 0).toLongLong()] = {r.value(i, 1).toString(), r.value(i, 2).toString()};
    for (qint64 id : ids) {
        const auto achado = cte.find(id);
        if (achado == cte.end()) continue;
        const auto& [numero, situacao] = achado->second;
        const bool cancelar = situacao == u"C";
        const QString inicio = QStringLiteral("Averbação Seguro. CTe ");
        // Any situation but 'A' and 'C' stops here. The insurer lookup serves only to keep the log
        // quiet for CT-e that would not have been registered anyway.
        if (!cancelar && situacao != u"A") {
            // Only an authorised CT-e has an XML the insurer can register; nothing is sent.
            if (carregarDadosAverbacao(id).utilizaWebService)
                cliente_.exibirLog(inicio + numero + QStringLiteral(" não averbado: o CTe não está autorizado nem cancelado."), kPreto);
            continue;
        }
        const OperacaoAverbacao operacao = cancelar ? OperacaoAverbacao::Cancelar : OperacaoAverbacao::Averbar;
        const QString rotulo = cancelar ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const TXMLAverbacao retorno = averbarCTe(operacao, id);
        switch (retorno.tipoRetorno) {
        case TTipoRetorno::trAverbado:
            cliente_.exibirLog(QString(), kVerde);
            // Stored before the success line is written: if the database refuses the change, the
            // exception leaves before the log claims a success.
            gravarRetornoAverbacao(retorno, operacao, id);
            cliente_.exibirLog(inicio + retorno.NumDoc + u' ' + rotulo + QStringLiteral(" com Sucesso! Protocolo Averbação: ") +
                                   retorno.ProtocoloAverbacao,
                               kVerde);
            break;
        case TTipoRetorno::trErroAverbacao:
            cliente_.exibirLog(QString(), kVermelho);
            gravarRetornoAverbacao(retorno, operacao, id);
            cliente_.exibirLog(inicio + numero + QStringLiteral(". Erro: ") + retorno.CodigoErro + QStringLiteral(" | ") +
                                   retorno.DescCompletaErro,
                               kVermelho);
            break;
        case TTipoRetorno::trTeste:
            // A test registration has no value: the insurance row stays as it was.
            cliente_.exibirLog(QString(), kPreto);
            cliente_.exibirLog(inicio + retorno.NumDoc + QStringLiteral(" averbado em ambiente de teste, sem valor de averbação. "
                                                                        "Protocolo Averbação: ") +
                                   retorno.ProtocoloAverbacao,
                               kPreto);
            break;
        // Neither logged nor stored, since having no insurer service is an ordinary state and not
        // a failure.
        case TTipoRetorno::trNaoUtilizaWebService:
        case TTipoRetorno::trNaoPossuiSeguradora:
            break;
        }
    }
}

// A candidate is a cancelled CT-e with a pending row that holds a registration XML. The day limit
// is inclusive: with numero_dia_envio 5, a CT-e issued five days ago is still taken and one of six
// days is not; a null limit excludes the CT-e.
std::vector<qint64> AverbacaoSeguro::selecionarCTeAverbacaoPendente()
{
    // Cleared before the query so that key 1 holds nothing from an earlier selection, even when no
    // CT-e is pending and the load below is skipped.
    frame::LimpaClausulaIn(banco_, 1);
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT c.id_cte
          FROM tulva_fis.cte c
          JOIN tulva_fis.cte_seguro cs
            ON cs.id_cte_seguro = (SELECT min(x.id_cte_seguro) FROM tulva_fis.cte_seguro x
                                    WHERE x.id_cte = c.id_cte AND x.responsavel_seguro = 4)
          JOIN tulva_fis.seguradora s ON s.id_seguradora = cs.id_seguradora
         WHERE c.situacao = 'C' AND cs.situacao_averbacao = 'P' AND cs.xml_retorno_averbacao IS NOT NULL
           AND s.bo_enviar_averbacao_pendente = 1
           AND abs(current_date - CAST(c.data_emissao AS date)) <= s.numero_dia_envio
         ORDER BY c.numero_documento, c.id_cte)"));
    std::vector<qint64> ids;
    QVariantList numeros;
    for (int i = 0; i < r.rowCount(); ++i) {
        ids.push_back(r.value(i, 0).toLongLong());
        numeros << r.value(i, 0);
    }
    if (!numeros.isEmpty()) frame::GravaClausulaInNumeros(banco_, 1, numeros);
    return ids;
}

// The pending selection runs after the given CT-e were handled, so a cancellation that the insurer
// has just refused can be picked up and tried once more in the same call.
std::vector<qint64> AverbacaoSeguro::posOperacao(const std::vector<qint64>& ids)
{
    std::vector<qint64> pendentes;
    try {
        averbarSeguroCTe(ids);
        pendentes = selecionarCTeAverbacaoPendente();
        // The ids are already in pendentes at this point, so they are returned even if this second
        // round raises.
        averbarSeguroCTe(pendentes);
    } catch (const platform::Abort&) {
        // Caught ahead of the general handler so that an abort reaches the caller instead of
        // ending as a red log line.
        throw;
    } catch (const std::exception& e) {
        cliente_.exibirLog(QString(), kVermelho);
        cliente_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
    return pendentes;
}

} // namespace tulva::fiscal_docs::cte
