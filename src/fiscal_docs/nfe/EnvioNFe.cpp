// The NF-e send, results and resolve of the document manager console.
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/nfe/ReenvioEmailNFe.h"
#include "fiscal_docs/nfe/EmailRomaneio.h"
#include "fiscal_docs/nfe/CancelamentoNFe.h"
#include "fiscal_docs/nfe/TF_eDocContingenciaEPEC.h"
#include "platform/Dialogs.h"

#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/dialogs/ObservacoesConsole.h"
#include "fiscal_docs/layouts/ImpressaoLayout.h"
#include "fiscal_docs/nfe/EscritoresNFe.h"
#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/TextoNFe.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>

#include <memory>

namespace tulva::fiscal_docs::nfe {

using console::TRetornoManager;

namespace {

// The selection check compares with this value, but its warning spells out 50 as text, so a new
// limit has to be changed in both places. Exactly 50 notes pass and 51 are refused.
constexpr int kLimiteLote = 50;

// The fields asked for when a whole batch is read back. The first twelve stand in the same places
// as those of kCamposChave, under other names for two of them (xmotivo for motivo, nnf for
// numero). The recipient's XML comes last and is asked for only here; a result without it makes
// gravaXml request the XML by key.
const QString kCamposLote = QStringLiteral(
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario");
const QString kCamposChave =
    QStringLiteral("nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc");

QString mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

// Keeps references only, so the window and the data module's connection must outlive this object.
// The connection is picked once, here, which means DataModule_Library has to exist before the
// console is installed.
EnvioNFe::EnvioNFe(console::TF_eDoc& janela)
    : janela_(janela), banco_(frame::DataModule_Library->Data_Base.connection())
{
}

console::TFormaEmissao EnvioNFe::formaAtual() const { return janela_.formaEmissaoNFe(); }

// Copies the selection query into plain values, reading by row index, so callers can loop over the
// notes while the writers run. A query that isn't open gives an empty list. The number stays empty
// here and is filled in by enviarLoteNFe.
QList<EnvioNFe::NotaSelecionada> EnvioNFe::notasSelecionadas() const
{
    QList<NotaSelecionada> notas;
    platform::Query* q = janela_.Q_NFeSelecionada;
    if (!q->active()) return notas;
    const platform::Field& id = q->field(QStringLiteral("ID_NOTA_FISCAL"));
    const platform::Field& chave = q->field(QStringLiteral("CHAVE_ACESSO"));
    const platform::Field& forma = q->field(QStringLiteral("FORMA_EMISSAO"));
    const platform::Field& tipo = q->field(QStringLiteral("TIPO_DOCUMENTO"));
    for (int linha = 0; linha < q->recordCount(); ++linha) {
        NotaSelecionada n;
        n.id = q->valueAt(linha, id).toDouble();
        n.chave = q->valueAt(linha, chave).toString();
        const QVariant f = q->valueAt(linha, forma);
        // A note with no emission form stored counts as form 1, which is also what lets
        // enviarLoteNFe give it the console's current form.
        n.formaEmissao = f.isNull() ? 1 : f.toInt();
        n.tipoDocumento = q->valueAt(linha, tipo).toInt();
        notas << n;
    }
    return notas;
}

// Collects a verdict and doesn't stop at the first failed test, so one call can show several
// warnings: an empty selection in contingency with no reason typed warns twice. The one early exit
// is the batch limit, where looking at each note's situation would add nothing.
bool EnvioNFe::verificaSelecaoEnvioResolve(QChar operacao)
{
    platform::Query* q = janela_.Q_NFeSelecionada;
    const bool envio = operacao == u'E';
    bool valido = true;
    if (!q->active() || q->isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        valido = false;
    }
    if (envio && q->active() && q->recordCount() > kLimiteLote) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
        return false;
    }
    // A send takes only notes in D and a resolve only notes in P. The loop below stops at the
    // first note in another situation, so a selection of D, P, P checked for a send gives one
    // warning, not two.
    const QString exigida = envio ? QStringLiteral("D") : QStringLiteral("P");
    if (q->active()) {
        const platform::Field& situacao = q->field(QStringLiteral("SITUACAO"));
        for (int linha = 0; linha < q->recordCount(); ++linha)
            if (q->valueAt(linha, situacao).toString() != exigida) {
                platform::Messages::advertencia(
                    envio ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver "
                                           "caso tenha NFe em Processamento.")
                          : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão "
                                           "enviar caso tenha NFe em Digitação."));
                valido = false;
                break;
            }
    }
    // Form 1 needs no reason. With any other form, a reason made of blanks counts as missing,
    // because enviarLoteNFe hands that text to setarFormaEmissaoNFe as the justification.
    if (envio && formaAtual().codigo != 1 && janela_.motivoContingencia().trimmed().isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        valido = false;
    }
    return valido;
}

// Gives an empty string when the document type has no configuration path, without calling the
// server. enviarLoteNFe refuses only on "1", so an empty answer lets the send go on.
QString EnvioNFe::ConsultarNumeroAutomatico(const QString& documento)
{
    const QString caminho = console::CaminhoGetConfig(documento);
    if (caminho.isEmpty()) return {};
    const QString resposta = janela_.cliente().get(caminho, {{QStringLiteral("GetConfig"), QStringLiteral("1")}});
    return console::ValorConfiguracao(resposta, QStringLiteral("NumeroAutomatico"));
}

// Posts the batch as one form field, its entries joined by CR LF. The reply is only checked for an
// error here; what became of each note is read afterwards through leResultadoLote, by batch
// number.
void EnvioNFe::enviaTexto(const QStringList& lista)
{
    const QString resposta = janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                                                    {{QStringLiteral("arquivo"), lista.join(QStringLiteral("\r\n"))}});
    janela_.cliente().validaException(resposta);
}

// Asks for the results of one batch by its number, for example with the filter "lote=1234". The
// answer is returned raw and unchecked; the callers split it with LinhasResultadoLote.
QString EnvioNFe::leResultadoLote(qint64 lote)
{
    return janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                                 {{QStringLiteral("Campos"), kCamposLote},
                                  {QStringLiteral("Visao"), QStringLiteral("TspdNFe")},
                                  {QStringLiteral("Filtro"), QStringLiteral("lote=") + QString::number(lote)}});
}

// Runs in a fixed order: checks, batch number, writers for each note, text of each note, one post,
// one read of the results, then each result applied to its note. The return value is the result of
// the last line that matched a note, or an empty one if none did.
TRetornoManager EnvioNFe::enviarLoteNFe()
{
    TRetornoManager retorno;
    try {
        // Tested before a batch number is taken or a note is written, so a refusal here leaves the
        // whole selection in D.
        if (ConsultarNumeroAutomatico(QStringLiteral("NFE")) == u"1")
            throw platform::Error(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r"
                                                 "      automática ativa no ManagerEdoc."));
        QList<NotaSelecionada> notas = notasSelecionadas();
        if (janela_.PageControl->currentWidget() == janela_.TabSheetOrdemCompra) {
            bool saida = false, entrada = false;
            // The conditional picks which flag to set: type 1 sets saida, any other value sets
            // entrada. Types 1, 1, 0 set both, and the send ends with an empty result before
            // anything is written.
            for (const NotaSelecionada& n : notas) (n.tipoDocumento == 1 ? saida : entrada) = true;
            if (saida && entrada) {
                platform::Messages::erro(
                    QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"));
                return retorno;
            }
        }
        janela_.exibirLog(QStringLiteral("Montando lote de envio NFe..."));
        QStringList lista;
        const qint64 lote = text::GerarNFeNumeroLote(lista, banco_);
        lista << text::kFormatoTx2;
        const console::TFormaEmissao forma = formaAtual();
        std::vector<qint64> ids;
        for (NotaSelecionada& n : notas) {
            // Only a note still in form 1 takes the console's form and reason; one that already
            // carries another form keeps it. This is why the paths that return a note to D also
            // reset it to form 1: otherwise its next send would keep the old form.
            if (n.formaEmissao == 1) setarFormaEmissaoNFe(banco_, n.id, forma.codigo, janela_.motivoContingencia());
            setarSituacaoNFeProcessamento(banco_, n.id);
            validarRegraTransportadora(banco_, n.id);
            // The database may have numbered the note meanwhile.
            const NumeracaoNFe numeracao = LeNumeracaoNFe(banco_, n.id);
            // The results are matched by key further down, so the key must be the one read after
            // the writers, not the one copied from the selection. With the old key, a result would
            // find no note and be skipped.
            n.chave = numeracao.chave;
            n.numero = numeracao.numero;
            ids.push_back(static_cast<qint64>(n.id));
        }
        const text::ContextoNFe contexto{janela_.lblAmbiente->text(), janela_.ImpressoraSelecionadaEdoc()};
        // The batch's text on its own prepared queries and pipeline, the path every NF-e batch
        // takes; prepared for this send only, as the host's session may discard its statements
        // between two sends.
        text::TextoNFe texto(banco_, ids, contexto);
        // Keeps a copy of each generated block so that the files are written in one go after the
        // loop. A failure to write them comes back as text, is logged in red and doesn't stop the
        // send.
        std::vector<console::TNFe> blocos;
        for (const NotaSelecionada& n : notas) {
            console::TNFe nfe;
            nfe.id_nota = static_cast<qint32>(n.id);
            nfe.descricaoFormaEmissao = forma.descricao;
            texto.gerarTX2NFe(nfe);
            lista << nfe.NFe;
            blocos.push_back(nfe);
            janela_.exibirLog(QStringLiteral("NFe %1 adicionado ao lote.").arg(n.numero));
        }
        if (const QString falha = texto.gravaArquivos(blocos); !falha.isEmpty()) janela_.exibirLog(falha, console::kVermelho);

        janela_.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
        enviaTexto(lista);
        janela_.exibirLog(QStringLiteral("Processando retorno..."));
        const QString resposta = leResultadoLote(lote);
        for (const console::LinhaResultado& l : console::LinhasResultadoLote(resposta, janela_.cliente().delimitador())) {
            // Results are tied to notes by key, not by position, so the order of the reply doesn't
            // matter. A line without a key is never matched; without that test it would fall on
            // the first note whose own key is empty.
            const auto nota = std::find_if(notas.begin(), notas.end(),
                                           [&](const NotaSelecionada& n) { return !l.chave.isEmpty() && n.chave == l.chave; });
            if (nota == notas.end()) continue;
            // Starts from a blank result for each line, so that nothing read for one note, such as
            // its protocol or XML, carries over to the next.
            retorno = TRetornoManager{};
            janela_.cliente().tratarRetornoContingencia(nota->id, l.chave, retorno, false, forma.descricao, l.linha);
            // True allows a single re-send of a note held in EPEC. The result is passed by
            // reference and may be replaced by that of the re-send, so the display below shows the
            // final one.
            processarRetornoNFe(retorno, true);
            janela_.cliente().exibirRetornoDocumento(retorno, QStringLiteral("NFe"), forma.descricao);
        }
    } catch (const platform::Abort&) {
        // Caught ahead of std::exception so that an abort leaves with its own type and isn't
        // turned into a platform::Error with a message to log.
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(mensagem(e));
    }
    return retorno;
}

// Sends one note as a batch of its own, with its own batch number. It sets neither the emission
// form nor the carrier rule: the note comes from processarRetornoNFe, which has just run the rule,
// and it keeps the form it has. The text differs from a normal batch by the closing
// "ignorarmodo=true" entry.
TRetornoManager EnvioNFe::enviarNFeIndividual(double idNota, const QString& chave)
{
    TRetornoManager retorno;
    try {
        janela_.exibirLog(QStringLiteral("Envio NFe..."));
        QStringList lista;
        const qint64 lote = text::GerarNFeNumeroLote(lista, banco_);
        lista << text::kFormatoTx2;
        setarSituacaoNFeProcessamento(banco_, idNota);
        const console::TFormaEmissao forma = formaAtual();
        text::TextoNFe texto(banco_, {static_cast<qint64>(idNota)}, {janela_.lblAmbiente->text(), janela_.ImpressoraSelecionadaEdoc()});
        console::TNFe nfe;
        nfe.id_nota = static_cast<qint32>(idNota);
        nfe.descricaoFormaEmissao = forma.descricao;
        texto.gerarTX2NFe(nfe);
        lista << nfe.NFe;
        lista << QStringLiteral("ignorarmodo=true");
        janela_.exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"));
        enviaTexto(lista);
        janela_.exibirLog(QStringLiteral("Processando retorno..."));
        const auto linhas = console::LinhasResultadoLote(leResultadoLote(lote), janela_.cliente().delimitador());
        // A batch of one note needs only the first line. When the server returns none, the result
        // handler still runs, with an empty line, whereas enviarLoteNFe does nothing for a note
        // without a line.
        const QString linha = linhas.isEmpty() ? QString() : linhas.first().linha;
        janela_.cliente().tratarRetornoContingencia(idNota, chave, retorno, false, forma.descricao, linha);
        // False is what ends the recursion. processarRetornoNFe calls this method for an EPEC
        // note, and if the re-send comes back in EPEC again the note just stays in P.
        processarRetornoNFe(retorno, false);
        janela_.cliente().exibirRetornoDocumento(retorno, QStringLiteral("NFe"), forma.descricao);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(mensagem(e));
    }
    return retorno;
}

// The XML of an authorised note: the result's own, else the server's by key. A failed request
// leaves ARQUIVO_NFE as it was (the export fetches the XML later) and is logged in red.
void EnvioNFe::gravaXml(const TRetornoManager& retorno)
{
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfe/xml"), {{QStringLiteral("ChaveNota"), retorno.chaveAcesso}});
            // The server can answer with an error text in place of the XML. It is tested before
            // the write so that validaException can raise it and the handler below log it, leaving
            // the stored XML alone.
            if (console::validaExceptionSemRetornarExcecao(xml)) janela_.cliente().validaException(xml);
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            janela_.exibirLog(QStringLiteral("Não foi possível obter o XML da NFe ") + retorno.chaveAcesso + QStringLiteral(": ")
                                  + mensagem(e),
                              console::kVermelho);
            return;
        }
    }
    gravarXMLNFe(banco_, retorno.id_documento, xml);
}

// Applies a result to the note named by its id_documento, which must be set beforehand. It serves
// sends and resolves alike. An exception from a writer or a discard goes up to the caller, with
// the steps before it already committed.
void EnvioNFe::processarRetornoNFe(TRetornoManager& retorno, bool reenvioEpec)
{
    const double id = retorno.id_documento;
    switch (EscritorDaSituacao(retorno.situacao)) {
    case EscritorNFe::Autorizada:
        setarSituacaoNFeAutorizada(banco_, retorno);
        gravaXml(retorno);
        break;
    case EscritorNFe::Denegada: setarSituacaoNFeDenegada(banco_, id); break;
    case EscritorNFe::Cancelada:
        // Calling an empty std::function throws std::bad_function_call, so a C result is passed
        // over while no writer has been set.
        if (setarSituacaoNFeCancelada) setarSituacaoNFeCancelada(retorno);
        break;
    case EscritorNFe::Processamento:
        setarSituacaoNFeProcessamento(banco_, id);
        validarRegraTransportadora(banco_, id);
        if (retorno.EPEC && reenvioEpec) {
            // The server's copy goes first, then the note is sent again under the same key. If the
            // discard fails it raises, and no re-send takes place.
            DescartarNFe(retorno.chaveAcesso);
            retorno = enviarNFeIndividual(id, retorno.chaveAcesso);
        }
        break;
    case EscritorNFe::Digitacao:
        // The discard comes before the writers on purpose: if it raises, the note keeps its
        // present situation and can be resolved again, and the database doesn't say D while the
        // server still holds the note.
        DescartarNFe(retorno.chaveAcesso);
        setarSituacaoNFeDigitacao(banco_, id);
        setarFormaEmissaoNFe(banco_, id, 1, {});
        break;
    // An empty or unknown situation changes nothing, so a note just sent stays in P until it is
    // resolved.
    case EscritorNFe::Nenhum: break;
    }
}

// Every failure other than an abort comes out as a platform::Error with a fixed prefix. What it
// means is up to the caller: processarRetornoNFe lets it stop the work, while ResolverNFe logs it
// and goes on.
void EnvioNFe::DescartarNFe(const QString& chave)
{
    try {
        const QString resposta =
            janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfe/descarta"), {{QStringLiteral("chaveNota"), chave}});
        janela_.cliente().validaException(resposta);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") + mensagem(e));
    }
}

TRetornoManager EnvioNFe::ConsultarNFe(const QString& chave, double idNota)
{
    const QString resposta = janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                                                   {{QStringLiteral("limite"), QStringLiteral("1")},
                                                    {QStringLiteral("Campos"), kCamposChave},
                                                    {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    janela_.cliente().validaException(resposta);
    TRetornoManager retorno;
    const auto linhas = console::LinhasResultadoLote(resposta, janela_.cliente().delimitador());
    janela_.cliente().lerRetornoConsulta(linhas.isEmpty() ? QString() : linhas.first().linha, retorno, idNota);
    // Set here so that the result names its note even when the server returned no line for the
    // key; processarRetornoNFe finds the row to write by this id.
    retorno.id_documento = idNota;
    return retorno;
}

// Asks the server where the note stands, has it resolved if still pending, then applies the
// outcome. Failures are logged and not raised, so the loop in resolve goes on to the next note;
// only an abort gets out.
TRetornoManager EnvioNFe::ResolverNFe(double idNota, const QString& chave)
{
    TRetornoManager retorno;
    const console::TFormaEmissao forma = formaAtual();
    try {
        janela_.exibirLog(QStringLiteral("Consultando NFe ..."));
        retorno = ConsultarNFe(chave, idNota);
        const QString s = retorno.situacao;
        // Situations that count as pending, an empty one included. With any other, such as A, the
        // resolve request is skipped and the result of the query is applied directly.
        if (s == u"P" || s.isEmpty() || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"RECEBIDA") {
            janela_.exibirLog(QStringLiteral("Setando parâmetros ..."));
            janela_.exibirLog(QStringLiteral("Resolvendo NFe..."));
            try {
                const QString resposta =
                    janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), {{QStringLiteral("chaveNota"), chave}});
                janela_.cliente().validaException(resposta);
            } catch (const platform::Abort&) {
                throw;
            } catch (const std::exception& e) {
                const QString m = mensagem(e);
                // Two failures skip the discard and the reset to form 1. The first is matched by
                // its exact name, the expired certificate in any letter case. The note still goes
                // to D in both.
                if (!m.contains(u"EspdManNFeHandleNotFoundException") && !m.toUpper().contains(u"CERTIFICADO VENCIDO")) {
                    // The note goes back to D whatever the discard answers.
                    try {
                        DescartarNFe(chave);
                        setarFormaEmissaoNFe(banco_, idNota, 1, {});
                    } catch (const platform::Abort&) {
                        throw;
                    } catch (const std::exception& d) {
                        janela_.exibirLog(mensagem(d), console::kVermelho);
                    }
                }
                setarSituacaoNFeDigitacao(banco_, idNota);
                // Raises the resolve's own exception again, not that of the discard, whose handler
                // has already ended. The outer handler logs it, and the result is not applied over
                // the D just written.
                throw;
            }
            // The function passed last lets the result handler query a key again; it ties whatever
            // key it is given to this same note.
            janela_.cliente().tratarRetornoContingencia(idNota, chave, retorno, true, forma.descricao, {},
                                                        [&](const QString& k) { return ConsultarNFe(k, idNota); });
        }
        janela_.exibirLog(QStringLiteral("Processando retorno..."));
        processarRetornoNFe(retorno, true);
        janela_.cliente().exibirRetornoDocumento(retorno, QStringLiteral("NFe"), forma.descricao);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog(mensagem(e), console::kVermelho);
    }
    return retorno;
}

void EnvioNFe::remarcaSelecao() { janela_.remarcaSelecaoNFe(); }

// The selection is written first because the checks and the batch read it from Q_NFeSelecionada. A
// failed check returns before the log is cleared or a hook called. The hooks are optional, and
// those after the batch run only when it didn't throw.
void EnvioNFe::enviarFacade()
{
    try {
        janela_.selecionarNFe();
        if (!verificaSelecaoEnvioResolve(u'E')) return;
        if (!janela_.Q_NFeSelecionada->isEmpty()) janela_.atualizaStatus();
        janela_.cliente().limpaLog();
        if (janela_.antesEnvioNFe) janela_.antesEnvioNFe();
        enviarLoteNFe();
        if (janela_.aposEnvioNFe) janela_.aposEnvioNFe();
        janela_.exibirLog({});
        if (janela_.processarBoletosNFe && janela_.queryAtiva()) janela_.processarBoletosNFe(*janela_.queryAtiva());
        remarcaSelecao();
        if (janela_.logisticaEnvioNFe) janela_.logisticaEnvioNFe();
    } catch (const platform::Abort&) {
        // An abort skips the re-marking and the log lines, which are for errors only.
        throw;
    } catch (const std::exception& e) {
        remarcaSelecao();
        janela_.exibirLog({}, console::kVermelho);
        janela_.exibirLog(mensagem(e), console::kVermelho);
    }
}

void EnvioNFe::resolverNFeFacade() { resolve(true); }

void EnvioNFe::resolverSelecaoNFe() { resolve(false); }

// One path for two sources: with daGrade the selection is written anew from the grid, without it
// the query is just run again over the notes already written.
void EnvioNFe::resolve(bool daGrade)
{
    try {
        janela_.cliente().limpaLog();
        const int codigo = formaAtual().codigo;
        // Codes 1 and 3 go through; any other warns and returns before the selection is touched.
        if (codigo != 1 && codigo != 3) {
            platform::Messages::advertencia(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
            return;
        }
        if (daGrade) {
            janela_.selecionarNFe();
        } else {
            janela_.Q_NFeSelecionada->close();
            janela_.Q_NFeSelecionada->open();
        }
        if (!verificaSelecaoEnvioResolve(u'R')) return;
        if (!janela_.Q_NFeSelecionada->isEmpty()) janela_.atualizaStatus();
        // A copy of values, since the ids are used once more at the end, after remarcaSelecao and
        // the hook, when the query may no longer hold the same rows.
        const QList<NotaSelecionada> notas = notasSelecionadas();
        for (const NotaSelecionada& n : notas) {
            // Without a key there is nothing to ask the server about, so the note simply returns
            // to D. A database failure here isn't caught per note as in ResolverNFe: it ends the
            // loop.
            if (!n.chave.trimmed().isEmpty()) {
                ResolverNFe(n.id, n.chave);
            } else {
                janela_.exibirLog(QStringLiteral("Resolvendo NFe..."));
                setarSituacaoNFeDigitacao(banco_, n.id);
                janela_.exibirLog(QStringLiteral("NFe Resolvida!!"));
            }
            janela_.exibirLog({});
        }
        remarcaSelecao();
        if (janela_.aposResolveNFe) janela_.aposResolveNFe();
        if (janela_.cancelarFaturamentoSupplierPay)
            for (const NotaSelecionada& n : notas) janela_.cancelarFaturamentoSupplierPay(n.id);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        remarcaSelecao();
        janela_.exibirLog(mensagem(e), console::kVermelho);
    }
}

// The callbacks share one EnvioNFe and keep it alive through their copies of the pointer. The
// window is held by reference, which works because the callbacks are stored in the window itself.
// The EPEC dialog is built anew at each opening.
void InstalaNFe(console::TF_eDoc& janela)
{
    auto envio = std::make_shared<EnvioNFe>(janela);
    janela.enviaNFe = [envio] { envio->enviarFacade(); };
    janela.resolveNFe = [envio] { envio->resolverNFeFacade(); };
    InstalaCancelamento(janela, envio);
    InstalaReenvioEmail(janela);
    InstalaEmailRomaneio(janela);
    dialogs::InstalaObservacoes(janela);
    layouts::InstalaImpressaoLayout(janela);
    janela.abreContingenciaEPEC = [&janela, envio] {
        TF_eDocContingenciaEPEC dialogo(janela, *envio);
        platform::Dialogs::exec(dialogo);
    };
}

} // namespace tulva::fiscal_docs::nfe
