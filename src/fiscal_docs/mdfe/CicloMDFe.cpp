// The MDF-e lifecycle: the send of a batch, the results, resolve, discard, cancellation, closing,
// the XML export and the service status.
#include "fiscal_docs/mdfe/CicloMDFe.h"

#include "fiscal_docs/console/ExportacaoXml.h"
#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/ModosEmissao.h"
#include "fiscal_docs/text/TextoMDFe.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/StoredProc.h"

namespace tulva::fiscal_docs::mdfe {

using console::TRetornoManager;

namespace {

const QString kConsulta = QStringLiteral("/ManagerAPIWeb/mdfe/consulta");
// The consult's fields by key; the send's results are read with the same ones (and the batch),
// so that every line is read by the same positions.
const QString kCamposConsulta = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc");

// The date-time of an event as the server takes it: the database's time with the session's
// offset ("2026-12-10T07:30:00-03:00").
#define DATA_HORA_EVENTO "to_char(current_timestamp, 'YYYY-MM-DD\"T\"HH24:MI:SS') || to_char(current_timestamp, 'TZH:TZM')"

// The client reads consult lines by the MDF-e's positions while it lives (the console's client
// serves every family).
class LeituraMDFe {
public:
    explicit LeituraMDFe(console::ClienteEdoc& cliente) : cliente_(cliente), anterior_(cliente.aba())
    {
        cliente_.setAba(console::AbaEdoc::MDFe);
    }
    ~LeituraMDFe() { cliente_.setAba(anterior_); }

private:
    console::ClienteEdoc& cliente_;
    console::AbaEdoc anterior_;
};

QString Campo(const QString& linha, const QString& delimitador, int n)
{
    return linha.section(delimitador, n, n);
}

} // namespace

QList<ManifestoSelecionado> ManifestosSelecionados(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT m.id_mdfe, m.numero_mdfe::text, m.situacao, coalesce(m.forma_emissao, 1), m.chave_acesso,
               coalesce(m.sequencial_romaneio, 0)
          FROM tulva_fis.mdfe m
         WHERE m.id_mdfe IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
         ORDER BY m.numero_mdfe, m.id_mdfe)"));
    QList<ManifestoSelecionado> selecao;
    for (int i = 0; i < r.rowCount(); ++i)
        selecao.append({r.value(i, 0).toLongLong(), r.value(i, 1).toString(), r.value(i, 2).toString(),
                        r.value(i, 3).toInt(), r.value(i, 4).toString(), r.value(i, 5).toLongLong()});
    return selecao;
}

console::CamposEdoc CamposCancelamento(const QString& chave, const QString& justificativa, const QString& dataHoraEvento)
{
    return {{QStringLiteral("ChaveNota"), chave},
            {QStringLiteral("Justificativa"), justificativa},
            {QStringLiteral("DHEvento"), dataHoraEvento}};
}

console::CamposEdoc CamposEncerramento(const QString& chave, const QString& dataHoraEvento, const QString& protocolo,
                                       const QString& dataEncerramento, const QString& uf, const QString& municipio)
{
    return {{QStringLiteral("ChaveNota"), chave},
            {QStringLiteral("DHEvento"), dataHoraEvento},
            {QStringLiteral("NumProtocolo"), protocolo},
            {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
            {QStringLiteral("DataEncerramento"), dataEncerramento},
            {QStringLiteral("CodUfEncerramento"), uf},
            {QStringLiteral("CodMunicipioEncerramento"), municipio}};
}

QString ChaveDaLinhaEnvio(const QString& linha, const QString& delimitador)
{
    if (linha.contains(u"999") || linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA")))
        return Campo(linha, delimitador, 0).trimmed();
    const qsizetype primeiro = linha.indexOf(delimitador);
    if (primeiro < 0) return {};
    return linha.mid(primeiro + delimitador.size()).section(delimitador, 0, 0).trimmed();
}

QString XmlCancelamentoDaResposta(const QString& resposta)
{
    static const QString fecho = QStringLiteral("</procCancMDFe>");
    const QString xml = resposta.mid(9);
    const qsizetype fim = xml.indexOf(fecho);
    return fim < 0 ? QString() : xml.left(fim + fecho.size());
}

CicloMDFe::CicloMDFe(platform::Connection& banco, console::ClienteEdoc& cliente) : banco_(banco), cliente_(cliente) {}

void CicloMDFe::grava(const QString& falha, const QString& sql, const platform::Params& parametros, bool replicado)
{
    try {
        platform::Transaction t(banco_);
        if (replicado)
            platform::replicated(banco_, platform::localReplication(), [&] { banco_.execute(sql, parametros); });
        else
            banco_.execute(sql, parametros);
        t.commit();
    } catch (const platform::Error& e) {
        throw platform::Error(falha + e.message());
    } catch (const std::exception& e) {
        throw platform::Error(falha + QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- writers

void CicloMDFe::setarFormaEmissaoMDFe(qint64 id)
{
    grava(QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "),
          QStringLiteral("UPDATE tulva_fis.mdfe SET forma_emissao = :forma, "
                         "contingencia_data = CASE WHEN :forma = 2 THEN localtimestamp(0) END, "
                         "contingencia_justificativa = CASE WHEN :forma = 2 THEN CAST(:motivo AS varchar) END "
                         "WHERE id_mdfe = :id"),
          {{QStringLiteral("forma"), modo.codigo}, {QStringLiteral("motivo"), modo.motivo}, {QStringLiteral("id"), id}});
}

void CicloMDFe::setarSituacaoMDFeProcessamento(qint64 id)
{
    grava(QStringLiteral("Problemas ao setar a MDFe em processamento\r"),
          QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'P', usuario_transmissao = trim(tulva.usuario_banco()) WHERE id_mdfe = :id"),
          {{QStringLiteral("id"), id}});
}

void CicloMDFe::setarSituacaoMDFeAutorizada(const TRetornoManager& r)
{
    if (r.situacao != u"A") return;
    grava(QStringLiteral("Problemas ao setar a MDFe para Autorizada\r"),
          QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'A', "
                         "data_autorizacao = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS'), "
                         "numero_protocolo = :protocolo WHERE id_mdfe = :id"),
          {{QStringLiteral("data"), r.dataAutorizacao.trimmed()},
           {QStringLiteral("protocolo"), r.protocolo},
           {QStringLiteral("id"), qint64(r.id_documento)}});
}

void CicloMDFe::setarSituacaoMDFeEncerrada(const TRetornoManager& r)
{
    if (r.situacao != u"E") return;
    grava(QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"),
          QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'E', "
                         "data_encerramento = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS'), "
                         "numero_protocolo_encerramento = :protocolo, usuario_encerramento = tulva.usuario_banco() "
                         "WHERE id_mdfe = :id"),
          {{QStringLiteral("data"), r.dataEncerramento.trimmed()},
           {QStringLiteral("protocolo"), r.protocoloEncerramento},
           {QStringLiteral("id"), qint64(r.id_documento)}},
          true);
}

void CicloMDFe::setarSituacaoMDFeCancelado(const QString& chave, qint64 id)
{
    const TRetornoManager consultado = ConsultarMDFe(chave, id);
    const QString xml = recuperarXMLCancelamentoMDFe(chave);
    grava(QStringLiteral("Problemas ao setar a MDFe Cancelado\r"),
          QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'C', usuario_cancelamento = tulva.usuario_banco(), "
                         "xml_cancelamento = :xml, "
                         "data_cancelamento = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS') WHERE id_mdfe = :id"),
          {{QStringLiteral("xml"), xml}, {QStringLiteral("data"), consultado.dataCancelamento.trimmed()}, {QStringLiteral("id"), id}},
          true);
}

void CicloMDFe::setarSituacaoMDFeDenegado(qint64 id)
{
    grava({}, QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'G' WHERE id_mdfe = :id"), {{QStringLiteral("id"), id}}, true);
}

void CicloMDFe::setarSituacaoMDFeDigitacao(qint64 id)
{
    grava(QStringLiteral("Problemas ao setar a MDFe em digitação\r"),
          QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'D', forma_emissao = 1 WHERE id_mdfe = :id"),
          {{QStringLiteral("id"), id}});
}

// ---------------------------------------------------------------- send

bool CicloMDFe::verificaRomaneios(const QList<ManifestoSelecionado>& selecao)
{
    // Every selected manifest, in number order: the first whose romaneio holds such a note.
    QVariantList ids;
    for (const ManifestoSelecionado& m : selecao) ids.append(m.id);
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT m.numero_mdfe::text
          FROM tulva_fis.mdfe m
         WHERE m.id_mdfe = ANY(CAST(:ids AS numeric[]))
           AND EXISTS (SELECT 1
                         FROM tulva_mat.nota_saida ns
                         JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
                        WHERE ns.sequencial_romaneio = m.sequencial_romaneio
                          AND coalesce(nf.situacao, ' ') NOT IN ('A', 'T', 'C')
                          AND NOT (nf.situacao = 'D' AND nf.forma_emissao = 2))
         ORDER BY m.numero_mdfe
         LIMIT 1)"),
                                           {{QStringLiteral("ids"), platform::arrayLiteral(ids)}});
    if (r.rowCount() == 0) return true;
    platform::Messages::advertencia(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") + r.value(0, 0).toString()
                                    + QStringLiteral("\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."));
    return false;
}

bool CicloMDFe::verificaSelecaoEnvioResolveMDFe(const QList<ManifestoSelecionado>& selecao, QChar operacao)
{
    bool resposta = true;
    if (selecao.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "));
        resposta = false;
    }
    const QString exigida = operacao == u'E' ? QStringLiteral("D") : QStringLiteral("P");
    for (const ManifestoSelecionado& m : selecao) {
        if (m.situacao == exigida) continue;
        platform::Messages::advertencia(operacao == u'E'
                                            ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver "
                                                             "caso tenha MDFe em Processamento.")
                                            : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão "
                                                             "enviar caso tenha MDFe em Digitação."));
        resposta = false;
        break;
    }
    if (operacao == u'E' && modo.codigo == 2 && modo.motivo.trimmed().isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        resposta = false;
    }
    return resposta;
}

void CicloMDFe::gerenciaEnvioMDFe(const QList<ManifestoSelecionado>& selecao)
{
    if (!verificaRomaneios(selecao)) return;
    try {
        if (!verificaSelecaoEnvioResolveMDFe(selecao, u'E')) return;
        if (!selecao.isEmpty()) atualizarStatusServicoMDFe();
        cliente_.limpaLog();
        enviarLoteMDFe(selecao);
        exibirLog({});
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
}

void CicloMDFe::enviarLoteMDFe(const QList<ManifestoSelecionado>& selecao)
{
    const QString caminho = console::CaminhoGetConfig(QStringLiteral("MDFE"));
    if (console::ValorConfiguracao(cliente_.get(caminho, {{QStringLiteral("GetConfig"), QStringLiteral("1")}}),
                                   QStringLiteral("NumeroAutomatico"))
        == u"1")
        throw platform::Error(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r"
                                             "      automática ativa no ManagerEdoc."));
    exibirLog(QStringLiteral("Montando lote de envio MDFe..."));
    const qint64 lote = banco_.scalar(QStringLiteral("SELECT nextval('tulva_fis.sq_mdfe_numero_lote')")).toLongLong();
    QStringList batch{QStringLiteral("Formato=tx2")};
    std::vector<qint64> ids;
    for (const ManifestoSelecionado& m : selecao) {
        setarFormaEmissaoMDFe(m.id);
        setarSituacaoMDFeProcessamento(m.id);
        ids.push_back(m.id);
    }
    // The texts read once for the batch, after every manifest's form is written.
    const text::TextoMDFe texto(banco_, ids, lote);
    for (const ManifestoSelecionado& m : selecao) {
        console::TMDFe t;
        t.id_mdfe = m.id;
        t.descricaoFormaEmissao = modo.texto();
        texto.gerarTX2MDFe(t);
        batch.append(t.MDFe);
        text::gravarTX2MDFe(banco_, t);
        exibirLog(QStringLiteral("MDFe ") + m.numero + QStringLiteral(" adicionado ao lote."));
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
    const QString resposta = cliente_.post(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                                           {{QStringLiteral("arquivo"), batch.join(QStringLiteral("\r\n"))}});
    cliente_.validaException(resposta);

    QStringList consultas;
    for (const QString& linha : resposta.split(QStringLiteral("\n"))) {
        const QString chave = ChaveDaLinhaEnvio(QString(linha).remove(u'\r'), cliente_.delimitador());
        if (chave.isEmpty()) continue;
        const QString r = cliente_.get(kConsulta, {{QStringLiteral("Campos"), kCamposConsulta + QStringLiteral(",nlote")},
                                                   {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
        for (const QString& l : r.split(QStringLiteral("\n")))
            if (!l.trimmed().isEmpty()) consultas.append(QString(l).remove(u'\r'));
    }
    for (const QString& linha : consultas) {
        const QString chave = Campo(linha, cliente_.delimitador(), 1).trimmed();
        const auto m = std::find_if(selecao.begin(), selecao.end(), [&](const ManifestoSelecionado& s) { return s.chave == chave; });
        if (m == selecao.end()) continue;
        try {
            TRetornoManager r;
            const LeituraMDFe leitura(cliente_);
            cliente_.tratarRetornoContingencia(double(m->id), chave, r, false, modo.texto(), linha);
            processarRetornoMDFe(r, false);
            exibirRetornoMDFe(r);
        } catch (const std::exception& e) {
            try {
                setarFormaEmissaoMDFe(m->id);
            } catch (const std::exception&) {
            }
            exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
        }
    }
}

// ---------------------------------------------------------------- results

TRetornoManager CicloMDFe::ConsultarMDFe(const QString& chave, qint64 id)
{
    const QString resposta = cliente_.get(kConsulta, {{QStringLiteral("limite"), QStringLiteral("1")},
                                                      {QStringLiteral("Campos"), kCamposConsulta},
                                                      {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    TRetornoManager r;
    const LeituraMDFe leitura(cliente_);
    cliente_.lerRetornoConsulta(QString(resposta).remove(u'\r').section(u'\n', 0, 0), r, double(id));
    r.id_documento = double(id);
    return r;
}

void CicloMDFe::processarRetornoMDFe(const TRetornoManager& r, bool descartar)
{
    gravarXMLMDFe(r);
    const qint64 id = qint64(r.id_documento);
    if (r.situacao == u"E") setarSituacaoMDFeEncerrada(r);
    else if (r.situacao == u"A") setarSituacaoMDFeAutorizada(r);
    else if (r.situacao == u"G") setarSituacaoMDFeDenegado(id);
    else if (r.situacao == u"C") setarSituacaoMDFeCancelado(r.chaveAcesso, id);
    else if (r.situacao == u"P") setarSituacaoMDFeProcessamento(id);
    else if (r.situacao == u"D" && descartar) {
        setarSituacaoMDFeDigitacao(id);
        DescartarMDFe(r.chaveAcesso);
    }
}

void CicloMDFe::gravarXMLMDFe(const TRetornoManager& r)
{
    QString xml = r.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            const QString resposta = cliente_.get(kConsulta, {{QStringLiteral("limite"), QStringLiteral("1")},
                                                              {QStringLiteral("Campos"), QStringLiteral("xml")},
                                                              {QStringLiteral("Visao"), QStringLiteral("TspdMDFe")},
                                                              {QStringLiteral("Filtro"), QStringLiteral("chave=") + r.chaveAcesso}});
            // An error reply keeps the stored XML as it was and says why in red.
            if (console::validaExceptionSemRetornarExcecao(resposta)) {
                exibirLog(QStringLiteral("XML do MDFe ") + r.chaveAcesso + QStringLiteral(" não recuperado: ") + resposta.trimmed(),
                          console::kVermelho);
                return;
            }
            xml = resposta.trimmed();
        } catch (const std::exception&) {
            return;
        }
    }
    if (xml.isEmpty()) return;
    grava(QStringLiteral("Problemas ao setar o XML no MDFe!\r"),
          QStringLiteral("UPDATE tulva_fis.mdfe SET arquivo_mdfe = :xml WHERE id_mdfe = :id"),
          {{QStringLiteral("xml"), xml}, {QStringLiteral("id"), qint64(r.id_documento)}});
}

void CicloMDFe::exibirRetornoMDFe(const TRetornoManager& r)
{
    const QString inicio = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
    const QString comCodigo = inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    const QString& s = r.situacao;
    if ((s == u"P" && r.descricaoFormaEmissao.toUpper() == u"CONTINGENCIA") || s == u"C")
        exibirLog(inicio + r.descricaoRetorno, console::kVerde);
    else if (s == u"P" || s == u"D" || s == u"G") exibirLog(comCodigo, console::kVermelho);
    else if (s == u"A" || s == u"E") exibirLog(comCodigo, console::kVerde);
    else exibirLog(comCodigo);
}

// ---------------------------------------------------------------- resolve and discard

void CicloMDFe::resolverMDFeFacade(const QList<ManifestoSelecionado>& selecao)
{
    cliente_.limpaLog();
    try {
        if (modo.codigo != 1) {
            platform::Messages::advertencia(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
            return;
        }
        if (!verificaSelecaoEnvioResolveMDFe(selecao, u'R')) return;
        if (!selecao.isEmpty()) atualizarStatusServicoMDFe();
        for (const ManifestoSelecionado& m : selecao) {
            ResolverMDFe(m.id, m.chave);
            exibirLog({});
        }
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
}

void CicloMDFe::ResolverMDFe(qint64 id, const QString& chave)
{
    try {
        exibirLog(QStringLiteral("Consultando MDFe ..."));
        TRetornoManager r = ConsultarMDFe(chave, id);
        const QString s = r.situacao.toUpper();
        if (s == u"P" || s.isEmpty() || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"REJEITADA") {
            exibirLog(QStringLiteral("Setando parâmetros ..."));
            exibirLog(QStringLiteral("Resolvendo MDFe..."));
            QString resposta;
            try {
                resposta = cliente_.post(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), {{QStringLiteral("chaveNota"), chave}});
                cliente_.validaException(resposta);
            } catch (const std::exception& e) {
                const QString mensagem = QString::fromUtf8(e.what());
                setarSituacaoMDFeDigitacao(id);
                if (!mensagem.contains(QStringLiteral("EspdManCTeHandleNotFoundException"))) DescartarMDFe(chave);
                throw;
            }
            r = {};
            const LeituraMDFe leitura(cliente_);
            cliente_.tratarRetornoContingencia(double(id), chave, r, true, modo.texto(), resposta,
                                               [this, id](const QString& k) { return ConsultarMDFe(k, id); });
        } else if (r.descricaoRetorno.isEmpty()) {
            r.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        exibirLog(QStringLiteral("Processando retorno..."));
        processarRetornoMDFe(r, true);
        exibirRetornoMDFe(r);
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
}

void CicloMDFe::DescartarMDFe(const QString& chave)
{
    try {
        const QString resposta = cliente_.post(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), {{QStringLiteral("chaveNota"), chave}});
        cliente_.validaException(resposta);
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- cancellation and closing

bool CicloMDFe::verificaSelecaoCancelamentoMDFe(const QList<ManifestoSelecionado>& selecao)
{
    QStringList numeros;
    for (const ManifestoSelecionado& m : selecao)
        if (m.situacao != u"A" && m.situacao != u"E") numeros.append(m.numero);
    if (!numeros.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + numeros.join(u',')
                                        + QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "));
        return false;
    }
    if (selecao.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
        return false;
    }
    return true;
}

void CicloMDFe::cancelarMDFe(qint64 id, const QString& justificativa, QString* resultado)
{
    const platform::Result q = banco_.exec(
        QStringLiteral("SELECT m.situacao, m.chave_acesso, " DATA_HORA_EVENTO " FROM tulva_fis.mdfe m WHERE m.id_mdfe = :id"),
        {{QStringLiteral("id"), id}});
    if (q.rowCount() == 0 || q.value(0, 0).toString() != u"A") {
        platform::Messages::advertencia(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"));
        return;
    }
    const QString chave = q.value(0, 1).toString(), dataHora = q.value(0, 2).toString();
    setarSituacaoMDFeProcessamento(id);
    if (resultado) resultado->clear();
    exibirLog(QStringLiteral("Configurando Cancelamento..."));
    platform::Transaction t(banco_);
    exibirLog(QStringLiteral("Carregando dados Cancelamento..."));
    exibirLog(QStringLiteral("Recebendo Retorno..."));
    const QString resposta =
        cliente_.post(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), CamposCancelamento(chave, justificativa, dataHora));
    cliente_.validaException(resposta);
    // The protocol, the status code, the message.
    const QString& d = cliente_.delimitador();
    const QString protocolo = Campo(resposta, d, 0).trimmed(), codigo = Campo(resposta, d, 1).trimmed();
    const QString mensagem = resposta.section(d, 2).trimmed();
    if (resultado) *resultado = mensagem;
    if (codigo != u"135") throw platform::Error(mensagem);
    platform::replicated(banco_, platform::localReplication(), [&] {
        banco_.execute(QStringLiteral("UPDATE tulva_fis.mdfe SET numero_protocolo_cancelamento = :protocolo, "
                                      "justificativa_cancelamento = :justificativa, usuario_cancelamento = trim(tulva.usuario_banco()), "
                                      "situacao = 'C' WHERE id_mdfe = :id"),
                       {{QStringLiteral("protocolo"), protocolo},
                        {QStringLiteral("justificativa"), justificativa},
                        {QStringLiteral("id"), id}});
    });
    exibirLog({}, console::kVerde);
    exibirLog(mensagem, console::kVerde);
    t.commit();
}

QString CicloMDFe::recuperarXMLCancelamentoMDFe(const QString& chave)
{
    try {
        const QString resposta = cliente_.get(kConsulta, {{QStringLiteral("limite"), QStringLiteral("1")},
                                                          {QStringLiteral("Campos"), QStringLiteral("xmlcancdestinatario")},
                                                          {QStringLiteral("Visao"), QStringLiteral("TspdMDFe")},
                                                          {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
        cliente_.validaException(resposta);
        return XmlCancelamentoDaResposta(resposta);
    } catch (const std::exception&) {
        return {};
    }
}

void CicloMDFe::encerrarMDFe(qint64 id)
{
    const platform::Result q = banco_.exec(QStringLiteral(
        "SELECT m.situacao, m.chave_acesso, " DATA_HORA_EVENTO ", to_char(coalesce(m.data_encerramento, localtimestamp), 'YYYY-MM-DD'), "
        "m.numero_protocolo, m.emitente_uf_codigo_ibge::text, m.emitente_municipio_codigo::text "
        "FROM tulva_fis.mdfe m WHERE m.id_mdfe = :id"),
                                           {{QStringLiteral("id"), id}});
    if (q.rowCount() == 0 || q.value(0, 0).toString() != u"A") {
        platform::Messages::advertencia(QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"));
        return;
    }
    exibirLog(QStringLiteral("Configurando Encerramento..."));
    platform::Transaction t(banco_);
    try {
        exibirLog(QStringLiteral("Carregando dados Encerramento..."));
        exibirLog(QStringLiteral("Recebendo Retorno..."));
        const QString resposta = cliente_.post(
            QStringLiteral("/ManagerAPIWeb/mdfe/encerra"),
            CamposEncerramento(q.value(0, 1).toString(), q.value(0, 2).toString(), q.value(0, 4).toString(), q.value(0, 3).toString(),
                               q.value(0, 5).toString(), q.value(0, 6).toString()));
        cliente_.validaException(resposta);
        exibirLog(QStringLiteral("Processando retorno..."));
        const TRetornoManager r = ConsultarMDFe(q.value(0, 1).toString(), id);
        setarSituacaoMDFeEncerrada(r);
        t.commit();
        exibirRetornoMDFe(r);
    } catch (const std::exception&) {
        platform::Messages::erro(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em "
                                                "vermelho no campo \"Progresso\" !"));
        throw;
    }
}

void CicloMDFe::gerenciaEncerramentoMDFe(const QList<ManifestoSelecionado>& selecao)
{
    try {
        atualizarStatusServicoMDFe();
        for (const ManifestoSelecionado& m : selecao) encerrarMDFe(m.id);
    } catch (const std::exception& e) {
        exibirLog({}, console::kVermelho);
        exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
}

// ---------------------------------------------------------------- export and status

bool CicloMDFe::verificaSelecaoExportaXMLMDFe(const QList<ManifestoSelecionado>& selecao)
{
    QStringList numeros;
    for (const ManifestoSelecionado& m : selecao)
        if (m.situacao != u"A" && m.situacao != u"C") numeros.append(m.numero);
    if (!numeros.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("O(s) MDFe(s) ") + numeros.join(u',')
                                        + QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de "
                                                         "MDFes Autorizados ou Cancelados! "));
        return false;
    }
    if (selecao.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
        return false;
    }
    return true;
}

void CicloMDFe::exportarXMLMDFe(const QString& chave, const QString& pasta)
{
    try {
        console::ExportaXmlChave(pasta, chave, [&] {
            exibirLog(QStringLiteral("Recuperando XML"));
            const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/mdfe/xml"), {{QStringLiteral("ChaveNota"), chave}});
            cliente_.validaException(resposta);
            return resposta;
        });
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString mensagem = QStringLiteral("Problemas ao exportar XML!\r") + QString::fromUtf8(e.what());
        platform::Messages::erro(mensagem);
        throw platform::Error(mensagem);
    }
}

void CicloMDFe::atualizarStatusServicoMDFe()
{
    if (!controleStatus.atualizaHabilitado) return;
    controleStatus.atualizaHabilitado = false;
    try {
        exibirLog(QStringLiteral("Consultando Status do Serviço..."));
        const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
        if (const auto vencido = console::certificadoVencido(resposta)) {
            if (exibirCertificadoVencido) exibirCertificadoVencido(*vencido);
            return;
        }
        cliente_.validaException(resposta);
        if (exibirStatus) exibirStatus(resposta);
        cliente_.limpaLog();
        controleStatus.timerAtivo = true;
    } catch (const std::exception& e) {
        throw platform::Error(QString::fromUtf8(e.what()));
    }
}

} // namespace tulva::fiscal_docs::mdfe
