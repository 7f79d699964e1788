// The NFS-e send, consults, resolve and discard of the document manager console.
#include "fiscal_docs/nfse/EnvioNFSe.h"

#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/CancelamentoNFe.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/nfe/EscritoresNFe.h"
#include "fiscal_docs/nfse/LeiturasNFSe.h"
#include "fiscal_docs/nfse/TextoNFSe.h"
#include "fiscal_docs/nfse/TF_eDocSetaChaveNFSe.h"
#include "fiscal_docs/text/ReenvioEmail.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Database.h"
#include "platform/StoredProc.h"

#include <QDateTime>

#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>

namespace tulva::fiscal_docs::nfse {

using console::TRetornoManager;

namespace {

// Decodes the exception text as UTF-8, so the accented Portuguese messages reach the log intact.
QString mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A plain copy of one selected row, which lets the loops below work without depending on the
// query's current position.
struct NotaSelecionada {
    double id = 0;
    QString numero, serie, situacao, nome;
    qint64 entidade = 0;
};

// An inactive query gives an empty list rather than an error, so callers that loop over the result
// simply do nothing. Rows are read by index and keep the query's order.
QList<NotaSelecionada> Selecionadas(platform::Query& q)
{
    QList<NotaSelecionada> notas;
    if (!q.active()) return notas;
    for (int linha = 0; linha < q.recordCount(); ++linha) {
        NotaSelecionada n;
        n.id = q.valueAt(linha, q.field(QStringLiteral("ID_NOTA_FISCAL"))).toDouble();
        n.numero = q.valueAt(linha, q.field(QStringLiteral("NUMERO_DOCUMENTO"))).toString();
        n.serie = q.valueAt(linha, q.field(QStringLiteral("SERIE"))).toString();
        n.situacao = q.valueAt(linha, q.field(QStringLiteral("SITUACAO"))).toString();
        n.nome = q.valueAt(linha, q.field(QStringLiteral("NOME_DEST"))).toString();
        notas << n;
    }
    return notas;
}

} // namespace

// Holds its own EnvioNFe over the same console, used for the check of the selection before a send
// or resolve and for the database side of a cancellation.
EnvioNFSe::EnvioNFSe(console::TF_eDoc& janela)
    : janela_(janela), banco_(frame::DataModule_Library->Data_Base.connection()), nfe_(std::make_unique<nfe::EnvioNFe>(janela))
{
}

// Defined here, where EnvioNFe is a complete type, as the unique_ptr needs in order to delete it.
EnvioNFSe::~EnvioNFSe() = default;

EnvioNFSe::Empresa EnvioNFSe::empresa() const
{
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT tulva.so_numero(e.cgc), coalesce(e.cidade, ''), coalesce(e.uf, '')
          FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa)"),
                                           {{QStringLiteral("empresa"), janela_.empresaConfigurada()}});
    // A company code without a row yields empty strings in all three fields; no exception is
    // raised here, so callers go on with an empty cnpj and cidade.
    if (r.rowCount() == 0) return {};
    return {r.value(0, 0).toString(), r.value(0, 1).toString(), r.value(0, 2).toString()};
}

QString EnvioNFSe::primeiraLinha(const QString& resposta) const
{
    // Accepts both line endings: "a\r\nb" and "a\nb" give "a". value(0) makes an empty answer come
    // back as an empty string.
    return resposta.split(QRegularExpression(QStringLiteral("\r?\n"))).value(0);
}

// The three consults ask for the same fields in the same view, so their answers can all be read by
// lerRetornoNFSe; only the filter changes.
QString EnvioNFSe::ConsultarNFSePorHandle(const QString& handle)
{
    return janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                                 {{QStringLiteral("Campos"), kCamposConsultaNFSe},
                                  {QStringLiteral("visao"), QStringLiteral("TspdNFSe")},
                                  {QStringLiteral("Filtro"), QStringLiteral("handle=") + handle}});
}

// The integration id is the note's own id. The cast to qint64 matters: 12345678 as a double would
// be written "1.23457e+07" and the filter would match nothing.
QString EnvioNFSe::ConsultarNFSePorIntegracao(double idNota)
{
    return janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                                 {{QStringLiteral("Campos"), kCamposConsultaNFSe},
                                  {QStringLiteral("visao"), QStringLiteral("TspdNFSe")},
                                  {QStringLiteral("Filtro"), QStringLiteral("idintegracao=") + QString::number(qint64(idNota))}});
}

// Every value goes encoded by the client, so the filter's blanks stand where the server reads
// "+" in a raw address.
QString EnvioNFSe::ConsultarNFSePorRPS(const QString& cnpj, const QString& numero, const QString& serie)
{
    // The arg overload with three values replaces the marks in a single pass, so a "%2" inside a
    // value would not be replaced in turn. RPS 15 of serie A ends as "nrps=15 and serie=A".
    return janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                                 {{QStringLiteral("Campos"), kCamposConsultaNFSe},
                                  {QStringLiteral("Visao"), QStringLiteral("TspdNFSe")},
                                  {QStringLiteral("Filtro"), QStringLiteral("cnpj=%1 and nrps=%2 and serie=%3").arg(cnpj, numero, serie)}});
}

// For a note the server reports as already there: the RPS number and serie are taken from the
// server's own message, and the company's cnpj completes the key of the consult.
QString EnvioNFSe::consultarNFSeExistente(const QString& mensagem)
{
    const RpsNomeado rps = RpsDaMensagem(mensagem);
    return ConsultarNFSePorRPS(empresa().cnpj, rps.numero, rps.serie);
}

// Only the handle column of at most one row is requested, so the first line of the answer is the
// handle itself once trimmed. A note unknown to the server raises an error instead of returning an
// empty handle.
QString EnvioNFSe::buscarHandleNFSe(double idNota)
{
    const QString cnpj = empresa().cnpj;
    const QString id = QString::number(qint64(idNota));
    const QString resposta = janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                                                   {{QStringLiteral("limite"), QStringLiteral("1")},
                                                    {QStringLiteral("Campos"), QStringLiteral("handle")},
                                                    {QStringLiteral("Visao"), QStringLiteral("TspdNFSe")},
                                                    {QStringLiteral("Filtro"), QStringLiteral("cnpj=%1 and idintegracao=%2").arg(cnpj, id)}});
    if (!NFSeEncontrada(resposta))
        throw platform::Error(QString::fromUtf8("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj
                              + QString::fromUtf8("Código Integração: ") + id);
    return primeiraLinha(resposta).trimmed();
}

// The server discards by handle, so the handle is looked up first, and a note it does not know
// ends in the same error as a refused discard.
void EnvioNFSe::DescartarNFSe(double idNota)
{
    try {
        const QString handle = buscarHandleNFSe(idNota);
        const QString resposta = janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                                                        {{QStringLiteral("NomeCidade"), NomeCidadeServidor(empresa().cidade)},
                                                         {QStringLiteral("handle"), handle}});
        janela_.cliente().validaException(resposta);
    } catch (const platform::Abort&) {
        // Abort is rethrown untouched so that a silent cancellation is not turned into an error
        // message by the handler below.
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + mensagem(e));
    }
}

// Only the first line of the answer is read. When it carries no note id, the caller's is used: an
// answer with 0 and idNota 512 gives 512, so the status change still reaches the right note.
TRetornoManager EnvioNFSe::lerRetornoNFSe(const QString& resposta, double idNota) const
{
    TRetornoManager r = LerRetornoNFSe(primeiraLinha(resposta), janela_.cliente().delimitador());
    if (r.id_documento == 0) r.id_documento = idNota;
    return r;
}

// Brings the note in the database to the situation the server returned: A, G, C, P or D. Another
// letter, or an empty one, changes nothing.
void EnvioNFSe::processarRetornoNFSe(TRetornoManager& retorno)
{
    const double id = retorno.id_documento;
    const QString& s = retorno.situacao;
    if (s == u"A") {
        nfe::setarSituacaoNFeAutorizada(banco_, retorno);
    } else if (s == u"G") {
        nfe::setarSituacaoNFeDenegada(banco_, id);
    } else if (s == u"C") {
        // The database's cancellation and the server's record as one unit; an NFS-e has no
        // cancellation event XML to fetch.
        nfe::CancelamentoNFe cancelamento(janela_, *nfe_);
        platform::Transaction unidade(banco_);
        // A text that does not fit this pattern gives an invalid QDateTime rather than an
        // exception. The UPDATE below parses the same text again with the equivalent database
        // pattern, where nullif turns an empty date into NULL.
        cancelamento.cancelarNFeBanco(id, QDateTime::fromString(retorno.dataCancelamento.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        platform::replicated(frame::DataModule_Library->Data_Base, [&] {
            banco_.execute(QStringLiteral(R"(
                UPDATE tulva_nfe.nota_fiscal
                   SET numero_protocolo_cancelamento = :protocolo, situacao = 'C',
                       data_cancelamento = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS')
                 WHERE id_nota_fiscal = :id_nota)"),
                           {{QStringLiteral("protocolo"), retorno.protocoloCancelamento},
                            {QStringLiteral("data"), retorno.dataCancelamento.trimmed()},
                            {QStringLiteral("id_nota"), id}});
        });
        // Reached only when both the cancellation and the protocol update went through; an
        // exception in either leaves before the commit.
        unidade.commit();
    } else if (s == u"P") {
        nfe::setarSituacaoNFeProcessamento(banco_, id);
    } else if (s == u"D") {
        // The server's copy goes first. If the discard throws, the note keeps its situation in the
        // database and does not become editable while the server still holds it.
        DescartarNFSe(id);
        nfe::setarSituacaoNFeDigitacao(banco_, id);
    }
}

// Sends all the selected notes in one request, then handles the answer line by line. The notes are
// set to processing before the request, so a failure in the post leaves them in that situation for
// a later resolve.
void EnvioNFSe::enviarLoteNFSe()
{
    const Empresa e = empresa();
    janela_.exibirLog(QStringLiteral("Montando lote de envio NFSe..."));
    // The batch is a text of header lines followed by each note's block, joined with CRLF at the
    // post. The padrao line is left out for one city.
    QStringList lista{QStringLiteral("formato=tx2")};
    if (!CidadeBirigui(e.cidade)) lista << QStringLiteral("padrao=TecnoNFSe");
    lista << QStringLiteral("nomecidade=") + e.cidade;
    QList<NotaSelecionada> notas = Selecionadas(*janela_.Q_NFeSelecionada);
    std::vector<qint64> ids;
    for (NotaSelecionada& n : notas) {
        nfe::setarSituacaoNFeProcessamento(banco_, n.id);
        // Number and serie are read again after the status change and replace those copied from
        // the selection, so the log names the note as the database now has it.
        const nfe::NumeracaoNFe numeracao = nfe::LeNumeracaoNFe(banco_, n.id);
        n.numero = numeracao.numero;
        n.serie = numeracao.serie;
        ids.push_back(qint64(n.id));
    }
    // Created once for the whole batch and only after the loop above, when all the notes already
    // have their new situation and numbering.
    const TextoNFSe texto(banco_, ids, janela_.ImpressoraSelecionadaEdoc());
    std::vector<console::TNFe> rps;
    for (const NotaSelecionada& n : notas) {
        console::TNFe nfe;
        nfe.id_nota = static_cast<qint32>(n.id);
        texto.gerarNFSe(nfe);
        lista << nfe.NFe;
        rps.push_back(nfe);
        janela_.exibirLog(QStringLiteral("NFSe ") + n.numero + QStringLiteral(" adicionada ao lote."));
    }
    // A failure to write the files is only logged in red; the batch is still sent.
    if (const QString falha = texto.gravaArquivos(rps); !falha.isEmpty()) janela_.exibirLog(falha, console::kVermelho);

    janela_.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."));
    const QString resposta = janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfse/envia"),
                                                    {{QStringLiteral("arquivo"), lista.join(QStringLiteral("\r\n"))}});
    const QString& delimitador = janela_.cliente().delimitador();
    for (const QString& linhaEnvio : resposta.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        // Each line has its own try, so an error in one note is logged and the loop goes on to the
        // next.
        try {
            QString linha = linhaEnvio;
            // A note the server already has needs no handle or resolve step: the line is replaced
            // by the consult of the existing RPS and joins the common path below.
            if (NFSeJaExiste(linha)) {
                linha = consultarNFSeExistente(linha);
            } else {
                const QString handle = HandleDaLinha(linha, delimitador);
                // An answer ending in a line break splits into an extra empty item at the end. A
                // line without a handle ends the whole loop, not just its own turn.
                if (handle.isEmpty()) break;
                janela_.cliente().validaException(linha);
                // The handle's own RPS, so the key asked is that note's.
                const QString consulta = ConsultarNFSePorHandle(handle);
                janela_.cliente().validaException(consulta);
                // The callback is optional and runs before the resolve request, which waits until
                // it returns.
                if (informaChave) informaChave(lerRetornoNFSe(consulta).numero_documento);
                janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
                                       {{QStringLiteral("NomeCidade"), NomeCidadeServidor(e.cidade, e.uf)},
                                        {QStringLiteral("Handle"), handle}});
                // The answer of the resolve request is not used; the note's resulting situation
                // comes from this new consult.
                linha = ConsultarNFSePorHandle(handle);
            }
            janela_.cliente().validaException(linha);
            TRetornoManager retorno = lerRetornoNFSe(linha);
            processarRetornoNFSe(retorno);
            janela_.cliente().exibirRetornoDocumento(retorno, QStringLiteral("NFS-e"), QStringLiteral("Normal"));
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& ex) {
            janela_.exibirLog({}, console::kVermelho);
            janela_.exibirLog(mensagem(ex), console::kVermelho);
            janela_.remarcaSelecaoNFe();
        }
    }
}

// Looks each note up twice at most: by its integration id and, if nothing is found, by cnpj, RPS
// number and serie. An error in either consult goes to the handler below and skips the rest of
// that note only.
void EnvioNFSe::ResolverNFSe()
{
    janela_.exibirLog(QStringLiteral("Resolvendo..."));
    const Empresa e = empresa();
    for (const NotaSelecionada& n : Selecionadas(*janela_.Q_NFeSelecionada)) {
        try {
            janela_.exibirLog(QStringLiteral("NFSe ") + n.numero);
            janela_.exibirLog(QStringLiteral("Consultando primeira tentativa..."));
            QString resposta = ConsultarNFSePorIntegracao(n.id);
            janela_.cliente().validaException(resposta);
            if (!NFSeEncontrada(resposta)) {
                janela_.exibirLog(QString::fromUtf8("  NFSe não localizada..."));
                janela_.exibirLog(QStringLiteral("Consultando segunda tentativa......"));
                resposta = ConsultarNFSePorRPS(e.cnpj, n.numero, n.serie);
                janela_.cliente().validaException(resposta);
            }
            if (NFSeEncontrada(resposta)) {
                janela_.exibirLog(QStringLiteral("Resolvendo NFSe..."));
                // The note's id goes along as the fallback, needed above all for a note found by
                // its RPS, whose answer may bring no integration id.
                TRetornoManager retorno = lerRetornoNFSe(resposta, n.id);
                processarRetornoNFSe(retorno);
                janela_.cliente().exibirRetornoDocumento(retorno, QStringLiteral("NFS-e"), QStringLiteral("Normal"));
            } else {
                // Neither consult found the note, so it goes back to an editable situation and can
                // be sent again instead of remaining in processing.
                nfe::setarSituacaoNFeDigitacao(banco_, n.id);
                janela_.exibirLog(QString::fromUtf8("  NFSe não localizada, envie-a novamente..."));
            }
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& ex) {
            janela_.exibirLog(mensagem(ex), console::kVermelho);
            janela_.remarcaSelecaoNFe();
        }
    }
}

void EnvioNFSe::gerenciaEnvioNFSe()
{
    try {
        // Must come first: the check, the status query and the batch all work on the selection it
        // loads into Q_NFeSelecionada.
        janela_.selecionarNFSe();
        if (!nfe_->verificaSelecaoEnvioResolve(u'E')) return;
        if (!janela_.Q_NFeSelecionada->isEmpty()) janela_.atualizarStatusServicoNFSe();
        janela_.cliente().limpaLog();
        enviarLoteNFSe();
        janela_.exibirLog({});
        // Errors of single notes are handled inside enviarLoteNFSe and do not reach this point, so
        // this step also runs after a partly failed batch. An exception from the post itself skips
        // it.
        if (aposEnvio) aposEnvio();
        janela_.remarcaSelecaoNFe();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog({}, console::kVermelho);
        janela_.exibirLog(mensagem(e), console::kVermelho);
        janela_.remarcaSelecaoNFe();
    }
}

// Follows the sequence of the send with the check for 'R', but does not call aposEnvio.
void EnvioNFSe::resolverNFSeFacade()
{
    try {
        janela_.selecionarNFSe();
        if (!nfe_->verificaSelecaoEnvioResolve(u'R')) return;
        if (!janela_.Q_NFeSelecionada->isEmpty()) janela_.atualizarStatusServicoNFSe();
        janela_.cliente().limpaLog();
        ResolverNFSe();
        janela_.exibirLog({});
        janela_.remarcaSelecaoNFe();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog(mensagem(e), console::kVermelho);
        janela_.remarcaSelecaoNFe();
    }
}

void EnvioNFSe::gerenciaReenvioemailsNFSe()
{
    const QList<NotaSelecionada> notas = Selecionadas(*janela_.selecionarNFSe());
    QList<QPair<QString, QString>> documentos;
    for (const NotaSelecionada& n : notas) documentos.append({n.numero, n.situacao});
    const QString aviso = text::VerificaSelecaoReenvioEmail(text::FamiliaEmail::NFSe, documentos);
    if (!aviso.isEmpty()) {
        platform::Messages::advertencia(aviso);
        // The warning has been shown, so the abort ends the whole action without a second message.
        // An empty selection also goes through this check.
        platform::abortSilently();
    }
    if (!platform::Messages::confirmacao(text::PerguntaReenvioEmail(text::FamiliaEmail::NFSe))) return;
    janela_.cliente().limpaLog();
    janela_.habilitarBotoes(false, false);
    // Enables the buttons again on each way out from here, including an Abort rethrown from the
    // loop.
    const auto reabilita = qScopeGuard([this] { janela_.habilitarBotoes(true, true); });
    const Empresa e = empresa();
    QVariantList ids;
    for (const NotaSelecionada& n : notas) ids.append(n.id);
    // Each note's recipient and billing addresses in one read.
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT nf.id_nota_fiscal,
               (SELECT string_agg(DISTINCT m.email, ',' ORDER BY m.email) FROM tulva_ven.entidade_email m
                 WHERE m.id_entidade = nf.id_entidade_dest AND m.tipo_mail = 'FA')
          FROM tulva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = ANY(CAST(:notas AS numeric[])))"),
                                           {{QStringLiteral("notas"), platform::arrayLiteral(ids)}});
    // A note without billing addresses comes back as NULL from string_agg and gets no entry, which
    // is how the loop below recognises it. A repeated address appears once because of the
    // DISTINCT.
    QHash<qint64, QStringList> enderecos;
    for (int i = 0; i < r.rowCount(); ++i)
        if (!r.isNull(i, 1)) enderecos.insert(r.value(i, 0).toLongLong(), r.value(i, 1).toString().split(u','));
    for (const NotaSelecionada& n : notas) {
        try {
            text::PedidoEmail p;
            p.numero = n.numero;
            p.cnpj = e.cnpj;
            p.nomeCidade = e.cidade;
            // The handle costs a request to the server and throws when the note is not found, so
            // it is fetched only for notes that have an address. The others go on with an empty
            // handle and an empty list.
            p.chaveOuHandle = enderecos.contains(qint64(n.id)) ? buscarHandleNFSe(n.id) : QString();
            text::EnviaEmailDocumento(janela_.cliente(), text::FamiliaEmail::NFSe, p, enderecos.value(qint64(n.id)), n.nome);
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& ex) {
            janela_.exibirLog(mensagem(ex), console::kVermelho);
        }
    }
}

std::shared_ptr<EnvioNFSe> InstalaNFSe(console::TF_eDoc& janela)
{
    // The console's three callbacks each hold a copy of this shared_ptr, so the sender lives as
    // long as any of them, even if the caller drops the returned pointer.
    auto envio = std::make_shared<EnvioNFSe>(janela);
    janela.enviaNFSe = [envio] { envio->gerenciaEnvioNFSe(); };
    janela.resolveNFSe = [envio] { envio->resolverNFSeFacade(); };
    janela.reenviarEmailNFSe = [envio] { envio->gerenciaReenvioemailsNFSe(); };
    // The boletos of the tab's notes, through the console's boleto steps when they are installed.
    envio->aposEnvio = [&janela] {
        // Tested at the moment of the call and not at installation, so boleto steps installed
        // later are still found.
        if (janela.processarBoletosNFe && janela.Q_NFSe) janela.processarBoletosNFe(*janela.Q_NFSe);
    };
    // Opens the key dialog with the RPS number already filled in. The send loop stays on this note
    // until the dialog returns.
    envio->informaChave = [&janela](const QString& rps) {
        TF_eDocSetaChaveNFSe dialogo(&janela);
        dialogo.edNFSe->setText(rps);
        platform::Dialogs::exec(dialogo);
    };
    return envio;
}

} // namespace tulva::fiscal_docs::nfse
