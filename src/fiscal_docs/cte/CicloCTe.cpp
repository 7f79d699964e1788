// The CT-e lifecycle against the emission server: send, consult, results, resolve, discard, cancel, XML, status.
#include "fiscal_docs/cte/CicloCTe.h"

#include "fiscal_docs/console/ExportacaoXml.h"
#include "fiscal_docs/console/GuardasCancelamento.h"
#include "fiscal_docs/console/ModosEmissao.h"
#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/TextoCTe.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/StoredProc.h"

namespace tulva::fiscal_docs::cte {

using console::kPreto;
using console::kVerde;
using console::kVermelho;
using console::TRetornoManager;

namespace {

// Columns for the batch query, which is sent with the TspdCTe view. The by-key list below goes
// without that view and names the reason and the number differently (motivo, numero against
// xmotivo, nct), and only this list asks for the cancellation protocol and the authorised XML.
const QString kConsultaLote = QStringLiteral(
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,"
    "xmlcteautorizado");
// No XML column is asked for here, so when a result built from this query carries none,
// gravarXMLCTe makes its own request by key.
const QString kConsultaChave = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,numero,serie");

// One change of a CT-e committed at once (a savepoint inside a caller's transaction), its
// failure raised with the system's text before the database's.
void Unidade(platform::Connection& banco, const QString& falha, const std::function<void()>& trabalho)
{
    // The work runs between opening the transaction and its commit; an exception from trabalho
    // skips the commit, so a unit of several statements is kept whole or not at all.
    try {
        platform::Transaction t(banco);
        trabalho();
        t.commit();
    } catch (const platform::Abort&) {
        // Abort is caught first and leaves with its own type, because the callers have separate
        // handlers for it; every other standard exception becomes a platform::Error with falha in
        // front.
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(falha + QString::fromUtf8(e.what()));
    }
}

// Turns the ids into the list form that platform::arrayLiteral takes, so that a whole selection
// travels as one query parameter.
QVariantList Ids(const std::vector<qint64>& ids)
{
    QVariantList l;
    for (qint64 id : ids) l << id;
    return l;
}

} // namespace

CicloCTe::CicloCTe(platform::Connection& banco, console::ClienteEdoc& cliente) : banco_(banco), cliente_(cliente)
{
    // The client is switched to the CT-e tab once, here; the methods below write their log lines
    // without choosing a tab again.
    cliente_.setAba(console::AbaEdoc::CTe);
}

QList<CTeSelecionado> CicloCTe::selecao(const std::vector<qint64>& ids) const
{
    // A null fechado is read as 0 and a null forma_emissao as 1, so the numbers taken from the
    // rows below come from real values.
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT c.id_cte, c.numero_documento, c.situacao, coalesce(c.fechado, 0), coalesce(c.forma_emissao, 1)
          FROM tulva_fis.cte c WHERE c.id_cte = ANY(CAST(:ids AS numeric[])))"),
                                           {{QStringLiteral("ids"), platform::arrayLiteral(Ids(ids))}});
    QList<CTeSelecionado> l;
    // The query has no ORDER BY, so the outer loop over ids restores the caller's order. With ids
    // 7, 3 and rows returned as 3, 7 the list comes out 7, 3; an id without a row adds nothing.
    for (qint64 id : ids)
        for (int i = 0; i < r.rowCount(); ++i)
            if (r.value(i, 0).toLongLong() == id)
                l.append({r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toInt(), r.value(i, 4).toInt()});
    return l;
}

QStringList CicloCTe::NFesNaoAutorizadas(const std::vector<qint64>& ids) const
{
    // The inner joins leave out a CT-e with no linked fiscal note, so it yields no line. A note
    // whose situacao is null becomes a blank and therefore counts as not authorised.
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT 'CTe ' || c.numero_documento || ' - NFe ' || nf.numero_documento
          FROM tulva_fis.cte c
          JOIN tulva_fis.cte_viagem_pedido vp ON vp.id_cte = c.id_cte
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = vp.sequencial_nota_saida
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
         WHERE c.id_cte = ANY(CAST(:ids AS numeric[])) AND coalesce(nf.situacao, ' ') <> 'A'
         ORDER BY c.numero_documento)"),
                                           {{QStringLiteral("ids"), platform::arrayLiteral(Ids(ids))}});
    QStringList l;
    for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
    return l;
}

void CicloCTe::setarFormaEmissaoCTe(qint64 id)
{
    // The form comes from itemModo as it stands at the time of the call, not from what the CT-e
    // had stored before.
    const ModoCTe modo = ModoDoItem(itemModo);
    // The two CASE expressions have no ELSE: form 5 fills the contingency date and reason, and any
    // other form sets both to null, so a CT-e sent again in another mode keeps no old contingency
    // data.
    Unidade(banco_, QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "), [&] {
        banco_.exec(QStringLiteral(R"(
            UPDATE tulva_fis.cte
               SET forma_emissao = :forma,
                   contingencia_data = CASE WHEN :forma = 5 THEN localtimestamp(0) END,
                   contingencia_justificativa = CASE WHEN :forma = 5 THEN CAST(:motivo AS varchar) END
             WHERE id_cte = :id)"),
                    {{QStringLiteral("forma"), modo.codigo}, {QStringLiteral("motivo"), motivo}, {QStringLiteral("id"), id}});
    });
}

void CicloCTe::setarSituacaoCTeProcessamento(qint64 id)
{
    // The user is stamped together with the state, so a CT-e in 'P' also tells which database user
    // put it there last.
    Unidade(banco_, QStringLiteral("Problemas ao setar a CTe em processamento\r"), [&] {
        banco_.exec(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'P', usuario_transmissao = trim(tulva.usuario_banco()) "
                                   "WHERE id_cte = :id"),
                    {{QStringLiteral("id"), id}});
    });
}

void CicloCTe::setarSituacaoCTeAutorizada(const TRetornoManager& r)
{
    // nullif turns an empty date text into null, so data_autorizacao is cleared rather than parsed
    // from an empty string. id_documento is a double and is cast back to an integer, which is
    // exact for ids up to 2^53.
    Unidade(banco_, QStringLiteral("Problemas ao setar a CTe para Autorizada\r"), [&] {
        banco_.exec(QStringLiteral(R"(
            UPDATE tulva_fis.cte SET situacao = 'A', data_autorizacao = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS'),
                   numero_protocolo = :protocolo
             WHERE id_cte = :id)"),
                    {{QStringLiteral("data"), r.dataAutorizacao},
                     {QStringLiteral("protocolo"), r.protocolo},
                     {QStringLiteral("id"), qint64(r.id_documento)}});
    });
}

void CicloCTe::setarSituacaoCTeDenegado(qint64 id)
{
    // The prefix is empty, so a failure here shows the database text alone. The update and the
    // procedure call share one unit: if the procedure fails, the state 'G' is not kept either.
    Unidade(banco_, {}, [&] {
        platform::replicated(banco_, platform::localReplication(), [&] {
            banco_.exec(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'G' WHERE id_cte = :id"), {{QStringLiteral("id"), id}});
        });
        // Runs outside the replicated block but before the commit, and passes 'G' where the
        // cancellation paths pass 'C'.
        banco_.exec(QStringLiteral("CALL tulva_fis_pkg_cte.cancelar_cte(:id, localtimestamp(0), 'G')"), {{QStringLiteral("id"), id}});
    });
}

void CicloCTe::setarSituacaoCTeDigitacao(qint64 id)
{
    // The emission form goes back to 1 along with the state; the next send overwrites it through
    // setarFormaEmissaoCTe with the mode then selected.
    Unidade(banco_, QStringLiteral("Problemas ao setar a CTe em digitação\r"), [&] {
        banco_.exec(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'D', forma_emissao = 1 WHERE id_cte = :id"),
                    {{QStringLiteral("id"), id}});
    });
}

// The authorised XML: the result's, else fetched by key. A failed fetch or an error reply leaves
// the stored XML as it was and is logged in red (never two blanks over it).
void CicloCTe::gravarXMLCTe(const TRetornoManager& r)
{
    // The XML already in the result is preferred, which saves a second request to the server.
    QString xml = r.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = cliente_.get(QStringLiteral("/ManagerAPIWeb/cte/xml"), {{QStringLiteral("ChaveNota"), r.chaveAcesso}});
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            cliente_.exibirLog(QString(), kVermelho);
            cliente_.exibirLog(QStringLiteral("Problemas ao recuperar o XML do CTe ") + r.chaveAcesso + QStringLiteral(": ") +
                                   QString::fromUtf8(e.what()),
                               kVermelho);
            // Returning instead of throwing lets processarRetornoCTe go on and record the new
            // state even though the XML could not be fetched.
            return;
        }
        // The server can answer with an error text in place of the XML. It is tested here without
        // raising, so that the text ends in the log and not in arquivo_cte.
        if (console::validaExceptionSemRetornarExcecao(xml)) {
            cliente_.exibirLog(QString(), kVermelho);
            cliente_.exibirLog(QStringLiteral("Problemas ao recuperar o XML do CTe ") + r.chaveAcesso + QStringLiteral(": ") + xml,
                               kVermelho);
            return;
        }
    }
    // An empty reply is no error, but writing it would wipe an XML stored earlier.
    if (xml.isEmpty()) return;
    // Unlike a failed fetch, a failed write does raise, and it stops processarRetornoCTe before
    // the state is changed.
    Unidade(banco_, QStringLiteral("Problemas ao setar o XML no CTe!\r"), [&] {
        banco_.exec(QStringLiteral("UPDATE tulva_fis.cte SET arquivo_cte = :xml WHERE id_cte = :id"),
                    {{QStringLiteral("xml"), xml}, {QStringLiteral("id"), qint64(r.id_documento)}});
    });
}

// Brings the database in line with a server result: first the XML, whatever the situation, then
// the state by its letter. A letter not listed changes no state, and neither does 'D' unless the
// caller passes descarte; of the callers here only ResolverCTe does.
void CicloCTe::processarRetornoCTe(const TRetornoManager& r, bool descarte)
{
    const qint64 id = qint64(r.id_documento);
    // The XML goes before the state in a unit of its own, so it stays stored even if the state
    // change after it fails.
    gravarXMLCTe(r);
    if (r.situacao == u"A") setarSituacaoCTeAutorizada(r);
    else if (r.situacao == u"G") setarSituacaoCTeDenegado(id);
    else if (r.situacao == u"C") setarSituacaoCTeCancelado(r.chaveAcesso, 'R', id);
    else if (r.situacao == u"P") setarSituacaoCTeProcessamento(id);
    else if (r.situacao == u"D" && descarte) {
        // The server is asked first: if the discard raises, the CT-e does not return to 'D' while
        // the server may still hold it.
        DescartarCTe(r.chaveAcesso);
        setarSituacaoCTeDigitacao(id);
    }
}

void CicloCTe::exibirRetornoCTe(const TRetornoManager& r)
{
    // The emission mode text is taken from the result itself, so whoever builds the result must
    // fill descricaoFormaEmissao first, as ConsultarCTe and the batch loop do.
    const console::LinhaLog l = LinhaRetornoCTe(r, r.numero_documento, r.descricaoFormaEmissao);
    cliente_.exibirLog(l.texto, l.cor);
}

TRetornoManager CicloCTe::ConsultarCTe(const QString& chave, qint64 id)
{
    // Reads the server's present view of one CT-e and writes nothing to the database; acting on
    // the answer is left to processarRetornoCTe.
    const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/cte/consulta"),
                                          {{QStringLiteral("limite"), QStringLiteral("1")},
                                           {QStringLiteral("Campos"), kConsultaChave},
                                           {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    // An error reply has to be raised before parsing, or its text would be read as if it were a
    // result line.
    cliente_.validaException(resposta);
    TRetornoManager r;
    // Only the text before the first CRLF is parsed: a reply of "a,b\r\nc,d" hands over "a,b", and
    // one without a CRLF is handed over whole.
    cliente_.lerRetornoConsulta(resposta.section(QStringLiteral("\r\n"), 0, 0), r, double(id));
    // The caller's id is set after parsing, so the later updates by id_cte hit the row that was
    // asked about whatever the parser left in the field.
    r.id_documento = double(id);
    r.descricaoFormaEmissao = ModoDoItem(itemModo).descricao;
    return r;
}

// Decides whether a CT-e may be sent. A refused one has its errors logged and returns false with
// nothing written; an approved one gets its form and then the state 'P'.
bool CicloCTe::preparaCTe(qint64 id, const text::ChecagemCTe& checagem)
{
    // The missing-vehicle notice is logged in black and does not refuse the CT-e; only aprovado()
    // decides that.
    if (!checagem.avisoSemVeiculo.isEmpty()) cliente_.exibirLog(checagem.avisoSemVeiculo, kPreto);
    if (!checagem.aprovado()) {
        cliente_.exibirLog(QString(), kVermelho);
        for (const QString& e : checagem.erros) cliente_.exibirLog(e, kVermelho);
        return false;
    }
    // Form and state are two separate units, both done before the text is generated and posted, so
    // the CT-e already stands in 'P' while the server works on it.
    setarFormaEmissaoCTe(id);
    setarSituacaoCTeProcessamento(id);
    return true;
}

// Appends the TX2 text of one CT-e to lista. The texto passed in must have been built with this id
// among its ids, as both callers do; warnings are logged in red but the text is still added.
void CicloCTe::escreveCTe(const text::TextoCTe& texto, qint64 id, QStringList& lista)
{
    text::TCTe cte;
    cte.id_cte = id;
    QStringList avisos;
    texto.gerarTX2CTe(cte, &avisos);
    for (const QString& a : avisos) cliente_.exibirLog(a, kVermelho);
    lista << cte.CTe;
}

// Sends the selection in one of two ways chosen by the configured version: all in one numbered
// batch, or one post per CT-e for 4.00. The return value holds only the last result read without
// an exception, and stays default if there was none.
TRetornoManager CicloCTe::enviarLoteCTe(const std::vector<qint64>& ids, const QStringList& gradeNumeros)
{
    TRetornoManager retorno;
    // Numbering is checked before anything is written, so a refusal here leaves every CT-e in the
    // state it had.
    const QString automatico = console::ValorConfiguracao(
        cliente_.get(QStringLiteral("/ManagerAPIWeb/cte/modo"), {{QStringLiteral("GetConfig"), QStringLiteral("1")}}),
        QStringLiteral("NumeroAutomatico"));
    if (automatico == u"1")
        throw platform::Error(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r"
                                             "      automática ativa no ManagerEdoc."));
    // The version is trimmed because it is compared as exact text below; any value other than
    // "4.00", an empty one included, takes the batch way.
    const QString versao = banco_
                               .scalar(QStringLiteral("SELECT versao_cte_modal FROM tulva_nfe.parametros WHERE codigo_empresa = :e"),
                                       {{QStringLiteral("e"), empresa}})
                               .toString()
                               .trimmed();
    const platform::Result sel = banco_.exec(QStringLiteral(R"(
        SELECT c.id_cte, c.numero_documento::text, trim(c.chave_acesso)
          FROM tulva_fis.cte c WHERE c.id_cte = ANY(CAST(:ids AS numeric[])))"),
                                             {{QStringLiteral("ids"), platform::arrayLiteral(Ids(ids))}});
    // Finds the row of an id in sel, or -1 when the query returned none; the loops that build the
    // check lists leave such ids out.
    auto linhaDe = [&](qint64 id) {
        for (int i = 0; i < sel.rowCount(); ++i)
            if (sel.value(i, 0).toLongLong() == id) return i;
        return -1;
    };
    const QString modo = ModoDoItem(itemModo).descricao;
    if (versao != u"4.00") {
        cliente_.exibirLog(QStringLiteral("Montando lote de envio CTe..."), kPreto);
        QStringList lista;
        // The lot number is kept because the results are later asked for by it. The list is passed
        // in before the format line is added, so whatever the call puts there stays ahead of that
        // line.
        const qint64 lote = text::GerarCTeNumeroLote(lista, banco_, empresa);
        lista << text::kFormatoTx2;
        // The checks of the whole batch read in one go, each CT-e named by its number; the
        // processing state one CT-e at a time; then the texts of those that passed, read in one go.
        std::vector<text::CTeAChecar> aChecar;
        for (qint64 id : ids) {
            const int i = linhaDe(id);
            if (i >= 0) aChecar.push_back({id, sel.value(i, 1).toString()});
        }
        // The checks are matched to aChecar by position in the loop below, so aChecar must not be
        // reordered or filtered between this call and that loop.
        const std::vector<text::ChecagemCTe> checagens = text::validarTagsCTe(banco_, aChecar);
        std::vector<qint64> aceitos;
        // A refused CT-e drops out here alone; the others still go in the batch.
        for (size_t k = 0; k < aChecar.size(); ++k)
            if (preparaCTe(aChecar[k].id, checagens[k])) aceitos.push_back(aChecar[k].id);
        if (!aceitos.empty()) {
            // Built once for all accepted ids and only after preparaCTe has stored their form and
            // state. It is skipped when nothing was accepted.
            const text::TextoCTe texto(banco_, aceitos);
            for (qint64 id : aceitos) {
                escreveCTe(texto, id, lista);
                cliente_.exibirLog(QStringLiteral("CTe ") + sel.value(linhaDe(id), 1).toString() +
                                       QStringLiteral(" adicionado ao lote."),
                                   kPreto);
            }
        }
        const size_t adicionados = aceitos.size();
        if (adicionados > 0) cliente_.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), kPreto);
        // The whole batch is a single post with its lines joined by CRLF; an error reply raises
        // and ends the run before any result is read.
        cliente_.validaException(cliente_.post(QStringLiteral("/ManagerAPIWeb/cte/envia"),
                                               {{QStringLiteral("arquivo"), lista.join(QStringLiteral("\r\n"))}}));
        // The outcome of each CT-e is not taken from the reply to the post but from this query by
        // lot number.
        const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/cte/consulta"),
                                              {{QStringLiteral("Campos"), kConsultaLote},
                                               {QStringLiteral("Visao"), QStringLiteral("TspdCTe")},
                                               {QStringLiteral("Filtro"), QStringLiteral("lote=") + QString::number(lote)}});
        cliente_.validaException(resposta);
        // The access keys are read again after the send, as the result lines are tied to CT-e by
        // key and not by id.
        const platform::Result agora = banco_.exec(QStringLiteral(R"(
            SELECT c.id_cte, trim(c.chave_acesso) FROM tulva_fis.cte c WHERE c.id_cte = ANY(CAST(:ids AS numeric[])))"),
                                                   {{QStringLiteral("ids"), platform::arrayLiteral(Ids(ids))}});
        // Lives outside the loop and the try so that the handler below can still tell which CT-e
        // was matched last.
        qint64 ultimo = 0;
        for (const console::LinhaResultado& linha : console::LinhasResultadoLote(resposta, cliente_.delimitador())) {
            try {
                const QString chave = linha.chave.trimmed();
                qint64 id = 0;
                // An empty key matches nothing and leaves id at 0. Such a line, like one whose key
                // is outside the selection, is skipped without a log entry.
                for (int i = 0; i < agora.rowCount(); ++i)
                    if (!chave.isEmpty() && agora.value(i, 1).toString() == chave) id = agora.value(i, 0).toLongLong();
                if (id == 0) continue;
                ultimo = id;
                TRetornoManager r;
                // Fills the result from this line of the reply; the mode text is set afterwards
                // because exibirRetornoCTe needs it.
                cliente_.tratarRetornoContingencia(double(id), chave, r, false, modo, linha.linha);
                r.descricaoFormaEmissao = modo;
                // Without descarte a result in 'D' is stored and shown, but the CT-e is neither
                // discarded on the server nor put back in typing.
                processarRetornoCTe(r, false);
                exibirRetornoCTe(r);
                retorno = r;
            } catch (const platform::Abort&) {
                throw;
            } catch (const std::exception& e) {
                if (ultimo != 0) {
                    // Sets the form again as a best effort. A second failure is swallowed here so
                    // that the first message still reaches the log and the remaining lines are
                    // still handled.
                    try {
                        setarFormaEmissaoCTe(ultimo);
                    } catch (const std::exception&) {
                    }
                }
                cliente_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
            }
        }
    } else {
        // The checks of every CT-e read in one go, each named by its access key.
        std::vector<text::CTeAChecar> aChecar;
        for (qint64 id : ids) {
            const int i = linhaDe(id);
            if (i >= 0) aChecar.push_back({id, sel.value(i, 2).toString()});
        }
        const std::vector<text::ChecagemCTe> checagens = text::validarTagsCTe(banco_, aChecar);
        // Looks the check up by id, because the loop below follows the grid's numbers and not the
        // order of aChecar.
        auto checagemDe = [&](qint64 id) -> const text::ChecagemCTe& {
            for (size_t k = 0; k < aChecar.size(); ++k)
                if (aChecar[k].id == id) return checagens[k];
            return checagens.front(); // not reached: every id of the grid was read above
        };
        // The grid decides what is sent and in which order; ids only serve to translate a number
        // into a CT-e. With ids 10 and 11 numbered 51 and 52, a grid holding only "52" sends just
        // id 11.
        for (const QString& numeroGrade : gradeNumeros) {
            qint64 id = 0;
            int i = -1;
            for (qint64 candidato : ids) {
                const int k = linhaDe(candidato);
                if (k >= 0 && sel.value(k, 1).toString() == numeroGrade) {
                    id = candidato;
                    i = k;
                }
            }
            // A number in the grid that belongs to none of the ids is passed over.
            if (id == 0) continue;
            const QString numero = sel.value(i, 1).toString();
            const QString chave = sel.value(i, 2).toString();
            // Each CT-e gets a fresh list holding the format line and its own text; no lot number
            // is drawn on this path.
            QStringList lista{text::kFormatoTx2};
            if (!preparaCTe(id, checagemDe(id))) continue;
            escreveCTe(text::TextoCTe(banco_, {id}), id, lista);
            cliente_.exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), kPreto);
            cliente_.exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"), kPreto);
            // Stands outside the try: a failed post or an error reply leaves the whole method, so
            // the later numbers are not sent and posOperacao is not reached.
            cliente_.validaException(cliente_.post(QStringLiteral("/ManagerAPIWeb/cte/envia"),
                                                   {{QStringLiteral("arquivo"), lista.join(QStringLiteral("\r\n"))}}));
            try {
                const TRetornoManager r = ConsultarCTe(chave, id);
                // Only an authorised answer is written and shown here. With any other situation
                // the CT-e keeps the 'P' set by preparaCTe, and the caller sees the answer in the
                // returned result.
                if (r.situacao == u"A") {
                    processarRetornoCTe(r, false);
                    exibirRetornoCTe(r);
                    cliente_.exibirLog(QString(), kPreto);
                }
                retorno = r;
            } catch (const platform::Abort&) {
                throw;
            } catch (const std::exception& e) {
                // The CT-e has already been posted at this point, so a failed query is only logged
                // and the next number is taken.
                cliente_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
            }
        }
    }
    cliente_.exibirLog(QString(), kPreto);
    // Receives the full selection, including CT-e that were refused or not authorised; choosing
    // among them is left to the hook.
    posOperacao(ids);
    return retorno;
}

void CicloCTe::posOperacao(const std::vector<qint64>& ids)
{
    // The hook is optional: when none is set, or the selection is empty, nothing happens.
    if (averbarSeguro && !ids.empty()) averbarSeguro(ids);
}

void CicloCTe::DescartarCTe(const QString& chave)
{
    QString resposta;
    try {
        // A failure of the request itself is raised again with a prefix naming the discard; an
        // error inside the reply is dealt with after the try.
        resposta = cliente_.post(QStringLiteral("/ManagerAPIWeb/cte/descarta"), {{QStringLiteral("chaveNota"), chave}});
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + QString::fromUtf8(e.what()));
    }
    // A document unknown to the server counts as discarded. The text is cut before its last letter
    // so that both "encontrado" and "encontrada" match, and the test precedes validaException so
    // that such a reply never gets there.
    if (resposta.contains(QStringLiteral("não foi encontrad"))) return;
    cliente_.validaException(resposta);
}

// Frees a CT-e that is stuck: asks for its situation, sends it to the server's resolver if it is
// undecided or rejected, asks again, and stores the outcome. A failed resolve puts it back in
// typing and raises.
TRetornoManager CicloCTe::ResolverCTe(qint64 id, const QString& chave)
{
    cliente_.exibirLog(QStringLiteral("Consultando CTe ..."), kPreto);
    TRetornoManager r = ConsultarCTe(chave, id);
    const QString s = r.situacao.toUpper();
    // The situation can come as a letter or as a word, and an empty one counts as undecided. For
    // example "Rejeitada" becomes "REJEITADA" and goes to the resolver, while "A" goes straight to
    // the processing below.
    const bool aoResolvedor = s == u"P" || s.isEmpty() || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"REJEITADA";
    if (!aoResolvedor) {
        // The default text fills only a gap; a description given by the server is kept.
        if (r.descricaoRetorno.isEmpty()) r.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
    } else {
        cliente_.exibirLog(QStringLiteral("Setando parâmetros ..."), kPreto);
        cliente_.exibirLog(QStringLiteral("Resolvendo CTe..."), kPreto);
        try {
            const QString resposta =
                cliente_.post(QStringLiteral("/ManagerAPIWeb/cte/resolve"), {{QStringLiteral("chaveNota"), chave}});
            // With the tax service paralysed the method stops here: the database is untouched and
            // the result returned is the one queried before the resolve.
            if (const auto paralisado = verificaParalisacaoSefaz(resposta)) {
                cliente_.exibirLog(*paralisado, kVermelho);
                return r;
            }
            cliente_.validaException(resposta);
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            const QString mensagem = QString::fromUtf8(e.what());
            // When the server reports that it has no such document there is nothing to discard.
            // For any other failure a discard is tried, and its own failure is ignored so that the
            // original error is the one raised.
            if (!mensagem.contains(QStringLiteral("EspdManCTeHandleNotFoundException"))) {
                try {
                    DescartarCTe(chave);
                } catch (const std::exception&) {
                }
            }
            // Done on both branches, so the CT-e can be corrected and sent again.
            setarSituacaoCTeDigitacao(id);
            throw;
        }
        // The first answer describes the situation before the resolve, so the CT-e must be queried
        // again before its state is written.
        r = ConsultarCTe(chave, id);
    }
    cliente_.exibirLog(QStringLiteral("Processando retorno..."), kPreto);
    // Here descarte is true: a result in 'D' is removed from the server and the CT-e returns to
    // typing.
    processarRetornoCTe(r, true);
    exibirRetornoCTe(r);
    return r;
}

QString CicloCTe::resolverSelecao(const std::vector<qint64>& ids)
{
    cliente_.limpaLog();
    // A refusal comes back as the returned text and not as an exception; an empty return means the
    // run went through, even if single CT-e failed and were logged.
    if (ModoDoItem(itemModo).codigo != 1) return QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    // The CT-e are resolved in order of id, not in the order of the selection, and ids without a
    // row are left out.
    const platform::Result sel = banco_.exec(QStringLiteral(
        "SELECT id_cte, trim(chave_acesso) FROM tulva_fis.cte WHERE id_cte = ANY(CAST(:ids AS numeric[])) ORDER BY id_cte"),
                                             {{QStringLiteral("ids"), platform::arrayLiteral(Ids(ids))}});
    // A CT-e whose resolve fails ends with its message in red; the next one is still resolved.
    for (int i = 0; i < sel.rowCount(); ++i) {
        try {
            ResolverCTe(sel.value(i, 0).toLongLong(), sel.value(i, 1).toString());
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            cliente_.exibirLog(QString(), kVermelho);
            cliente_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
        }
        cliente_.exibirLog(QString(), kPreto);
    }
    posOperacao(ids);
    return {};
}

// Fetches the cancellation XML as an extra: failures other than Abort give an empty string, so
// that a missing XML does not keep the caller from recording the cancellation.
QString CicloCTe::recuperarXMLCancelamentoCTe(const QString& chave)
{
    try {
        const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/cte/consulta"),
                                              {{QStringLiteral("limite"), QStringLiteral("1")},
                                               {QStringLiteral("Campos"), QStringLiteral("xmlctecancelamento")},
                                               {QStringLiteral("Visao"), QStringLiteral("TspdCTe")},
                                               {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
        cliente_.validaException(resposta);
        static const QString fim = QStringLiteral("</procEventoCTe>");
        const qsizetype p = resposta.indexOf(fim);
        // Covers both a missing closing tag (-1) and one that starts inside the nine leading
        // characters that are cut off.
        if (p < 9) return {};
        // Keeps the text from index 9 through the end of the closing tag. The tag has 16
        // characters, so if it starts at 500 the length is 500 + 16 - 9 = 507 and the last index
        // kept is 515; anything after it is dropped.
        return resposta.mid(9, p + fim.size() - 9);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

// Records a cancellation the server already knows, with its date and XML. tipo 'R' also runs the
// cancellation procedure; cancelarCTe passes 'N' because it has run the procedure itself.
void CicloCTe::setarSituacaoCTeCancelado(const QString& chave, char tipo, qint64 id)
{
    // Both server requests come before the unit is opened, so it does not wait on the network, and
    // a failed query raises before anything is written.
    const TRetornoManager r = ConsultarCTe(chave, id);
    const QString xml = recuperarXMLCancelamentoCTe(chave);
    Unidade(banco_, QStringLiteral("Problemas ao setar a CTe Cancelado\r"), [&] {
        platform::replicated(banco_, platform::localReplication(), [&] {
            banco_.exec(QStringLiteral(R"(
                UPDATE tulva_fis.cte SET situacao = 'C', xml_cancelamento = :xml,
                       data_cancelamento = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS')
                 WHERE id_cte = :id)"),
                        {{QStringLiteral("xml"), xml}, {QStringLiteral("data"), r.dataCancelamento}, {QStringLiteral("id"), id}});
        });
        // Shares the unit with the update above, so a failure in the procedure also takes back the
        // state 'C'.
        if (tipo == 'R')
            banco_.exec(QStringLiteral("CALL tulva_fis_pkg_cte.cancelar_cte(:id, localtimestamp(0), 'C')"),
                        {{QStringLiteral("id"), id}});
    });
}

// Cancels an authorised CT-e. Broken preconditions come back as a message with nothing written,
// success as an empty string, and failures during the cancellation itself as exceptions.
QString CicloCTe::cancelarCTe(qint64 id, const QString& justificativa)
{
    // The left joins keep the CT-e's row even when the emitter, its state, the category or the
    // parameters are missing; the time zone then falls back to -03:00 and the category flag to 0.
    const platform::Result q = banco_.exec(QStringLiteral(R"(
        SELECT c.situacao, trim(c.chave_acesso), c.justificativa_cancelamento, regexp_replace(e.cpf_cnpj, '\D', '', 'g'),
               coalesce(c.data_cancelamento, localtimestamp(0)), coalesce(uf.fuso, '-03:00'),
               coalesce(k.documento_emitido_fora_sistema, 0), p.edoc_grupo
          FROM tulva_fis.cte c
          LEFT JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade_emit
          LEFT JOIN tulva_mat.estado uf ON uf.uf = e.uf
          LEFT JOIN tulva_fis.categoria_cte k ON k.id_categoria_cte = c.id_categoria_cte
          LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa
         WHERE c.id_cte = :id)"),
                                           {{QStringLiteral("id"), id}});
    // A CT-e that does not exist gets the same message as one in another situation, and the row
    // count is tested first so that the value is not read from an empty result.
    if (q.rowCount() == 0 || q.value(0, 0).toString() != u"A")
        return QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
    if (const auto mdfe = console::existeMDFeAtivoDocumento(banco_, double(id), 0))
        return QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") +
               mdfe->descricao + QStringLiteral("\"!");
    // One linked title with any amount received is enough to block the cancellation.
    const bool baixado = banco_
                             .scalar(QStringLiteral(R"(
        SELECT EXISTS (SELECT 1 FROM tulva_fis.cte_titulo_receber t
                        WHERE t.id_cte = :id AND tulva_fin_pkg_titulo_receber.valor_recebido_todos(t.sequencial_titulo) > 0))"),
                                     {{QStringLiteral("id"), id}})
                             .toBool();
    if (baixado)
        return QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a "
                              "baixa do Titulo se quiser continuar o Cancelamento!");
    const QString chave = q.value(0, 1).toString();
    QString just = justificativa;
    // The justification is taken from the first non-blank source: the argument, then the one
    // stored on the CT-e, then the fixed text. The chosen one is both sent to the server and
    // stored.
    if (just.trimmed().isEmpty()) just = q.value(0, 2).toString();
    if (just.trimmed().isEmpty()) just = QStringLiteral("Erro na Digitação da Nota Fiscal");
    // Committed in a unit of its own ahead of the transaction below, so a rollback there does not
    // take it back.
    setarSituacaoCTeProcessamento(id);

    cliente_.exibirLog(QStringLiteral("Configurando Cancelamento..."), kPreto);
    bool registrar = false;
    {
        platform::Transaction t(banco_);
        try {
            banco_.exec(QStringLiteral("CALL tulva_pkg_tulva.set_usuario(tulva.usuario_banco())"));
            // The procedure runs before the server is called: if the database refuses the
            // cancellation, the request is never sent, and if the server refuses it, the rollback
            // undoes the procedure.
            banco_.exec(QStringLiteral("CALL tulva_fis_pkg_cte.cancelar_cte(:id, CAST(:data AS timestamp), 'C')"),
                        {{QStringLiteral("id"), id}, {QStringLiteral("data"), q.value(0, 4)}});
            // A document issued outside the system is cancelled in the database only. The
            // transaction is committed here, and the early return skips both the server request
            // and the later query.
            if (q.value(0, 6).toInt() != 0) {
                t.commit();
                return {};
            }
            cliente_.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), kPreto);
            cliente_.exibirLog(QStringLiteral("Recebendo Retorno..."), kPreto);
            const QString resposta = cliente_.post(QStringLiteral("/ManagerAPIWeb/cte/cancela"),
                                                   {{QStringLiteral("ChaveNota"), chave},
                                                    {QStringLiteral("Justificativa"), just},
                                                    {QStringLiteral("fuso"), q.value(0, 5).toString()},
                                                    {QStringLiteral("CNPJ"), q.value(0, 3).toString()},
                                                    {QStringLiteral("Grupo"), q.value(0, 7).toString()}});
            cliente_.validaException(resposta);
            const RetornoCancelamentoCTe rc = LeRetornoCancelamentoCTe(resposta, cliente_.delimitador());
            // A refusal is raised so that it takes the same rollback path as any other failure;
            // the raw reply stands in when the server gave no message.
            if (!rc.aceito()) throw platform::Error(rc.mensagem.isEmpty() ? resposta : rc.mensagem);
            banco_.exec(QStringLiteral(R"(
                UPDATE tulva_fis.cte SET numero_protocolo_cancelamento = :protocolo, justificativa_cancelamento = :just,
                       usuario_cancelamento = trim(tulva.usuario_banco()), situacao = 'C'
                 WHERE id_cte = :id)"),
                        {{QStringLiteral("protocolo"), rc.protocolo}, {QStringLiteral("just"), just}, {QStringLiteral("id"), id}});
            cliente_.exibirLog(QString(), kPreto);
            cliente_.exibirLog(rc.mensagem, kVerde);
            t.commit();
            // Set only after the commit, so the follow-up below runs just for cancellations that
            // the server accepted and the database kept.
            registrar = true;
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception&) {
            platform::Messages::erro(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem "
                                                    "destacada em vermelho no campo \"Progresso\" !"));
            // The message box only points to the progress log; the error itself is raised again
            // after the rollback, so the caller still receives its text.
            t.rollback();
            throw;
        }
    }
    // Runs after the commit to add the cancellation date and XML. A failure here raises but does
    // not undo the cancellation already stored.
    if (registrar) setarSituacaoCTeCancelado(chave, 'N', id);
    return {};
}

void CicloCTe::exportarXMLCTe(const QString& chave, const QString& pasta)
{
    try {
        // The lambda supplies the XML: it looks up the emitter's CNPJ and group by access key and
        // requests the document with them. If no CT-e has the key, both go out empty.
        console::ExportaXmlChave(pasta, chave, [&] {
            cliente_.exibirLog(QStringLiteral("Recuperando XML"), kPreto);
            const platform::Result r = banco_.exec(QStringLiteral(R"(
                SELECT regexp_replace(e.cpf_cnpj, '\D', '', 'g'), p.edoc_grupo
                  FROM tulva_fis.cte c
                  LEFT JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade_emit
                  LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa
                 WHERE trim(c.chave_acesso) = :chave)"),
                                                   {{QStringLiteral("chave"), chave}});
            const QString xml = cliente_.get(QStringLiteral("/ManagerAPIWeb/cte/xml"),
                                             {{QStringLiteral("Grupo"), r.rowCount() > 0 ? r.value(0, 1).toString() : QString()},
                                              {QStringLiteral("CNPJ"), r.rowCount() > 0 ? r.value(0, 0).toString() : QString()},
                                              {QStringLiteral("chavenota"), chave}});
            // An error reply raises here and so is never handed to ExportaXmlChave as if it were
            // the XML.
            cliente_.validaException(xml);
            return xml;
        });
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + QString::fromUtf8(e.what());
        // The failure is both shown and raised with the same text, so a caller that also shows the
        // exception would display it twice.
        platform::Messages::erro(texto);
        throw platform::Error(texto);
    }
}

std::optional<StatusCTe> CicloCTe::atualizarStatusServicoCTe(console::ClienteEdoc::ControleStatus& controle)
{
    // An empty result means no status was obtained: the control is switched off, the country code
    // is 5860, or, further down, the certificate has expired.
    if (!controle.atualizaHabilitado || cliente_.codigoPais() == 5860) return std::nullopt;
    // Switched off before the request, which keeps a second call from starting another one. This
    // method does not switch it on again, not even after a failure, so that is up to the owner of
    // the control.
    controle.atualizaHabilitado = false;
    cliente_.exibirLog(QStringLiteral("Consultando Status do Serviço..."), kPreto);
    const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/cte/status"));
    // Tested before validaException so that an expired certificate goes to its own display, or in
    // red to the log when no hook is set, instead of being raised as a general error.
    if (const auto vencido = console::certificadoVencido(resposta)) {
        if (exibirCertificadoVencido) exibirCertificadoVencido(*vencido);
        else cliente_.exibirLog(*vencido, kVermelho);
        return std::nullopt;
    }
    cliente_.validaException(resposta);
    // The reply is parsed before the log is cleared and the timer started; if parsing raises, the
    // log keeps its lines and the timer flag is left as it was.
    StatusCTe s = validarStatusCTe(resposta);
    cliente_.limpaLog();
    controle.timerAtivo = true;
    return s;
}

} // namespace tulva::fiscal_docs::cte
