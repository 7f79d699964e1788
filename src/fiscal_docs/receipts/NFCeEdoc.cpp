// The point-of-sale receipt's public operations at the emission server.
#include "fiscal_docs/receipts/NFCeEdoc.h"

#include "fiscal_docs/console/RegrasConsole.h"
#include "fiscal_docs/printing/BaixaPdf.h"
#include "fiscal_docs/receipts/ResolucaoNFCe.h"
#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/TextoNFCe.h"
#include "frame/Arquivos.h"
#include "frame/ConexaoCobranca.h"
#include "frame/ParametrosEdoc.h"
#include "frame/RegistraLog.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace tulva::fiscal_docs::receipts {

using console::kPreto;
using console::kVerde;
using console::kVermelho;

namespace {

// Rules off the blocks of lines in the log.
const QString kTracos(40, u'-');

// Bound into the parameter query, which uses it when the point of sale has no contingency reason
// or only blanks.
const QString kMotivoContingenciaPadrao = QStringLiteral("Contingência OFFLINE configurada automaticamente pelo sistema");

// Database nulls become empty text, so callers test only for empty.
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
QString Mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }


// The consult's fields: cStat third, as the reply reader reads them (for an NF-e as well).
const QString kCampos = QStringLiteral(
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario");

} // namespace

// pdv may be null: the point-of-sale database is then opened on first use instead of here.
NFCeEdoc::NFCeEdoc(platform::Connection& dataBase, platform::Connection* pdv)
    : dataBase_(dataBase), pdv_(pdv), cliente_(dataBase)
{
}

NFCeEdoc::~NFCeEdoc() = default;

// Opens an own connection the first time one is needed and keeps it for later calls. pdvProprio_
// owns the database and pdv_ only points into it. Both are set after open() succeeds, so a failed
// opening leaves them as they were and the next call tries again.
platform::Connection& NFCeEdoc::pdv()
{
    if (!pdv_) {
        auto banco = std::make_unique<platform::Database>(QStringLiteral("tulvafat_pdv"));
        frame::ConfiguraConexaoCobranca(*banco);
        banco->open();
        pdvProprio_ = std::move(banco);
        pdv_ = &pdvProprio_->connection();
    }
    return *pdv_;
}

// Has to run before the operations that talk to the server, as it gives cliente_ its login and
// fills parametros_. Old settings are dropped first, then the new ones are read through dataBase_
// (tcBDE) or from the point-of-sale tables. The tcBDE way fills only the six fields copied at the
// end; series, printers and contingency settings stay at their defaults.
void NFCeEdoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                       TOrigemEnvio_Log Origem_Envio_log)
{
    tipoConexao_ = tipoConexao;
    // The previous company's login never outlives a new configuration, failed or not.
    cliente_.esquece(QStringLiteral("Atenção! Parâmetros do eDoc não configurados!"));
    parametros_ = {};
    try {
        frame::ParametrosEdoc p;
        if (tipoConexao == TTipoConexao::tcBDE) {
            p = frame::CarregaParametrosEdoc(dataBase_, empresa);
        } else {
            // Q_Parametros_NFCe_DBE: every column the text, printing, cancellation and
            // inutilization read, with the PDV's contingency defaults.
            const auto r = pdv().exec(QStringLiteral(R"(
                SELECT p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_senha, p.edoc_serie_scan,
                       p.edoc_motivos_contingencia, p.edoc_delimitador, p.versao_xml_nfce, p.versao_xml,
                       tulva_pdv.so_numero(e.cgc) AS cnpj, p.impressoras_edoc, pdv.nfce_impressora, pdv.forma_impressao,
                       pdv.serie_nota, ve.serie AS serie_nfe, pdv.contingencia_forma,
                       CASE WHEN coalesce(pdv.tipo_emissao_contingencia, 0) = 0 THEN 9
                            ELSE pdv.tipo_emissao_contingencia END AS tipo_emissao_contingencia,
                       CASE WHEN trim(coalesce(pdv.contingencia_motivo, '')) = '' THEN CAST(:motivo_padrao AS varchar)
                            ELSE pdv.contingencia_motivo END AS contingencia_motivo
                  FROM tulva_pdv.parametros p
                  JOIN tulva_pdv.empresa e ON e.codigo_empresa = p.codigo_empresa
                  JOIN tulva_pdv.pdv pdv ON pdv.codigo_empresa = p.codigo_empresa
                  LEFT JOIN tulva_pdv.parametros_venda ve ON ve.codigo_empresa = p.codigo_empresa
                 WHERE p.codigo_empresa = :empresa
                   AND (:pdv = 0 OR pdv.sequencial_pdv = :pdv)
                 ORDER BY pdv.sequencial_pdv
                 LIMIT 1)"),
                {{QStringLiteral("empresa"), empresa},
                 {QStringLiteral("pdv"), Sequencial_PDV},
                 {QStringLiteral("motivo_padrao"), kMotivoContingenciaPadrao}});
            // With Sequencial_PDV 0 the query takes the company's point of sale with the lowest
            // number, otherwise exactly the one asked for. No row therefore means that the company
            // or that point of sale has no complete set of parameters.
            if (r.rowCount() == 0)
                throw platform::Error(QStringLiteral("Atenção! Parâmetros do eDoc não encontrados para a empresa %1!").arg(empresa));
            const auto coluna = [&](const char* nome) { return Texto(r.value(0, QString::fromLatin1(nome))); };
            // The point of sale's settings are used as checked: trimmed.
            p.host = coluna("edoc_host").trimmed();
            p.porta = coluna("edoc_porta").trimmed();
            p.grupo = coluna("edoc_grupo").trimmed();
            p.usuario = coluna("edoc_usuario").trimmed();
            p.senha = coluna("edoc_senha").trimmed();
            p.delimitador = coluna("edoc_delimitador").trimmed();
            // Runs before parametros_ receives its first column, so settings refused here leave
            // parametros_ empty.
            frame::ConfereParametrosEdoc(p);
            p.cnpj = coluna("cnpj");
            parametros_.serieScan = coluna("edoc_serie_scan");
            parametros_.motivosContingencia = coluna("edoc_motivos_contingencia");
            parametros_.versaoXmlNfce = coluna("versao_xml_nfce");
            parametros_.versaoXml = coluna("versao_xml");
            parametros_.impressorasEdoc = coluna("impressoras_edoc");
            parametros_.impressora = coluna("nfce_impressora").trimmed();
            parametros_.formaImpressao = coluna("forma_impressao").trimmed();
            parametros_.serieNota = coluna("serie_nota");
            parametros_.serieNfe = coluna("serie_nfe");
            parametros_.contingenciaForma = coluna("contingencia_forma");
            parametros_.tipoEmissaoContingencia = r.value(0, QStringLiteral("tipo_emissao_contingencia")).toInt();
            parametros_.contingenciaMotivo = coluna("contingencia_motivo");
        }
        parametros_.cnpj = p.cnpj;
        parametros_.grupo = p.grupo;
        parametros_.usuario = p.usuario;
        parametros_.host = p.host;
        parametros_.porta = p.porta;
        parametros_.delimitador = p.delimitador;
        cliente_.configura(p);
        // Set last: a configuration that fails keeps the former origin, which decides in loga what
        // gets stored.
        origem_ = Origem_Envio_log;
    } catch (const std::exception& e) {
        // Replaces the general "not configured" text given above with the actual cause, then
        // raises the same text to the caller.
        cliente_.esquece(Mensagem(e));
        throw platform::Error(Mensagem(e));
    }
}

// Writes a line to the tape on screen and, for a real receipt, to the receipt's row. Without a
// tape the line itself goes to log_operacao_envio, replacing what was there. With one, the tape's
// whole HTML goes to log_operacao_venda, and it is taken before the new line is added, so the line
// just logged is stored by the next call. The text "Gravar" is a command: it stores the tape and
// adds no line. An idCupom of 0 shows the line and stores nothing.
void NFCeEdoc::loga(const QString& Ocorrencia, QTextEdit* fita, double idCupom, const QColor& cor)
{
    const bool gravar = Ocorrencia == u"Gravar";
    // When the origin is oeGerenciadoreDOC, single lines are not stored; only "Gravar" writes.
    if ((origem_ != TOrigemEnvio_Log::oeGerenciadoreDOC || gravar) && idCupom > 0) {
        try {
            platform::Transaction t(pdv());
            if (fita) {
                QString texto = fita->toHtml();
                if (origem_ == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
                    // For this origin the tape is added after the log already stored, where the
                    // other origins overwrite it. Saving the tape alone would erase the receipt's
                    // earlier history.
                    const auto r = pdv().exec(QStringLiteral("SELECT log_operacao_venda FROM tulva_pdv.cupom WHERE id_cupom = :id"),
                                              {{QStringLiteral("id"), idCupom}});
                    // A hidden editor joins the two logs as documents, since each toHtml() text is
                    // a complete HTML page and two of them strung together would not be one.
                    QTextEdit oculto;
                    if (r.rowCount() > 0) oculto.setHtml(Texto(r.value(0, 0)));
                    QTextCursor c(oculto.document());
                    c.movePosition(QTextCursor::End);
                    c.insertFragment(QTextDocumentFragment(fita->document()));
                    texto = oculto.toHtml();
                }
                pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET log_operacao_venda = :t WHERE id_cupom = :id"),
                           {{QStringLiteral("t"), texto}, {QStringLiteral("id"), idCupom}});
            } else {
                pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET log_operacao_envio = :t WHERE id_cupom = :id"),
                           {{QStringLiteral("t"), Ocorrencia}, {QStringLiteral("id"), idCupom}});
            }
            t.commit();
        } catch (const std::exception& e) {
            // The error leaves before the line reaches the tape, so callers that must not stop on
            // a log failure have to catch it themselves, as transmitir does.
            throw platform::Error(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + Mensagem(e));
        }
    }
    if (fita && !gravar) frame::RegistraLog(fita, QStringLiteral("   ") + Ocorrencia, cor);
}

void NFCeEdoc::RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* mmFita, double idCupom)
{
    loga(Ocorrencia, mmFita, idCupom, kPreto);
}

// NFC-e and NF-e batches count on separate sequences. A drawn number is not given back, so a send
// that fails later leaves a gap.
double NFCeEdoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    const auto r = pdv().exec(EnvioNFCe(TipoEnvio) ? QStringLiteral("SELECT nextval('tulva_pdv.sq_numero_lote_nfce')")
                                              : QStringLiteral("SELECT nextval('tulva_pdv.sq_numero_lote_nfe')"));
    return platform::valueOrZero(r.value(0, 0));
}

// Asks the point-of-sale database for its date, so the local machine's clock does not matter.
QDateTime NFCeEdoc::ServerDate()
{
    return pdv().exec(QStringLiteral("SELECT sysdate() AS \"Data\"")).value(0, 0).toDateTime();
}

QDateTime NFCeEdoc::fDataServidor()
{
    try {
        return ServerDate();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception&) {
        throw platform::Error(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

// Commits on its own, so the new situation stands whatever the caller does next. falha is put in
// front of the database's message. An idCupom without a row changes nothing and raises nothing.
void NFCeEdoc::setaSituacao(double idCupom, const QString& situacao, const QString& falha)
{
    try {
        platform::Transaction t(pdv());
        pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = :s WHERE id_cupom = :id"),
                   {{QStringLiteral("s"), situacao}, {QStringLiteral("id"), idCupom}});
        t.commit();
    } catch (const std::exception& e) {
        throw platform::Error(falha + Mensagem(e));
    }
}

void NFCeEdoc::setaAutorizada(const TRetornoManager& r)
{
    try {
        // Expects text such as "09/05/2023 14:30:00". An empty or differently written date falls
        // back to this machine's current time, so the column is filled either way and EnviarNFCe's
        // test for a null data_autorizacao sees the receipt as authorized.
        QDateTime data = QDateTime::fromString(r.dataAutorizacao.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (!data.isValid()) data = QDateTime::currentDateTime();
        platform::Transaction t(pdv());
        pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'A', numero_protocolo = :p, data_autorizacao = :d, "
                                  "chave_acesso = :k WHERE id_cupom = :id"),
                   {{QStringLiteral("p"), r.protocolo}, {QStringLiteral("d"), data},
                    {QStringLiteral("k"), r.chaveAcesso}, {QStringLiteral("id"), r.id_documento}});
        t.commit();
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ") + Mensagem(e));
    }
}

// Brings the receipt's row in line with the situation read from the server. EscritorDaSituacaoNFCe
// picks the branch; Nenhum writes nothing, so a receipt coming from transmitir stays in P.
void NFCeEdoc::atualizarSituacao(const TRetornoManager& r, QTextEdit* fita, TTipoEnvioNFCe tipo)
{
    const QString digitacao = QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r");
    switch (EscritorDaSituacaoNFCe(r.situacao)) {
    case EscritorSituacao::Autorizada: setaAutorizada(r); break;
    case EscritorSituacao::Denegada:
        // Stores protocol, date and key first and sets the situation to A on the way; the next
        // call turns it into G. In the opposite order the receipt would end as A.
        setaAutorizada(r);
        setaSituacao(r.id_documento, QStringLiteral("G"), QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
        break;
    case EscritorSituacao::Processamento:
        setaSituacao(r.id_documento, QStringLiteral("P"),
                     QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
        break;
    case EscritorSituacao::DescartaDigitacao:
        // Discarded at the server as what it was sent as, so that the receipt can go again; a
        // failed discard raises and leaves the receipt in P for a resolve.
        ResolucaoNFCe(*this).DescartarNFCe(r.id_documento, r.chaveAcesso, fita, tipo);
        setaSituacao(r.id_documento, QStringLiteral("D"), digitacao);
        break;
    case EscritorSituacao::Digitacao: setaSituacao(r.id_documento, QStringLiteral("D"), digitacao); break;
    case EscritorSituacao::Nenhum: break;
    }
}

// Replaces the whole of retorno, so nothing stored in it earlier survives. The situation's
// description comes from the database and only adorns the result: if that query fails, the user is
// warned and the reading still counts.
void NFCeEdoc::lerLinha(const QString& linha, TRetornoManager& retorno, double idCupom)
{
    retorno = InterpretarConsultaManager(linha.trimmed(), cliente_.delimitador(), idCupom);
    // Without a situation there is nothing to describe, and the query is spared.
    if (retorno.situacao.isEmpty()) return;
    try {
        const auto r = pdv().exec(QStringLiteral("SELECT substr(tulva_pdv.descricao_situacao(:s), 1, 100)"),
                                  {{QStringLiteral("s"), retorno.situacao}});
        retorno.descricaoSituacao = Texto(r.value(0, 0));
    } catch (const std::exception& e) {
        platform::Messages::advertencia(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + Mensagem(e));
    }
}

// Asks the server for one document by its key and returns it read. The receipt's row is not
// touched, unlike in transmitir, so a caller that wants the new situation stored has to do it.
TRetornoManager NFCeEdoc::consultaPorChave(double idCupom, const QString& chave, TTipoEnvioNFCe tipo)
{
    const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/") + FamiliaEnvio(tipo) + QStringLiteral("/consulta"),
                                          {{QStringLiteral("limite"), QStringLiteral("1")},
                                           {QStringLiteral("Campos"), kCampos},
                                           {QStringLiteral("Visao"), QStringLiteral("Tspd") + PalavraEnvio(tipo)},
                                           {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    TRetornoManager r;
    lerLinha(resposta, r, idCupom);
    AplicaTextoAutorizado(r, tipo);
    return r;
}

// Sends one receipt and records the outcome: checks the server's configuration, moves the receipt
// to P, builds and posts the text, consults the key, stores the reply, updates the situation and
// prints. The outcome is taken from the consult, not from the reply to the post. Failures other
// than an Abort do not leave this method; their message comes back in descricaoRetorno, where
// EnviarNFCe looks for it.
TRetornoManager NFCeEdoc::transmitir(double idCupom, QTextEdit* fita, const TFormaEmissao& forma, TTipoEnvioNFCe tipo)
{
    const QString familia = FamiliaEnvio(tipo);
    const QString palavra = PalavraEnvio(tipo);
    TRetornoManager r;
    r.id_documento = idCupom;
    // Cleared on each send, so that it speaks only of the latest one.
    exceptionStandBy_ = false;
    const auto log = [&](const QString& texto, const QColor& cor = kPreto) { loga(texto, fita, idCupom, cor); };
    try {
        // Only an NF-e starts on an empty tape; an NFC-e adds to what the tape already shows.
        if (!EnvioNFCe(tipo) && fita) fita->clear();
        const QString config = cliente_.get(QStringLiteral("/ManagerAPIWeb/") + familia + QStringLiteral("/modo"),
                                            {{QStringLiteral("GetConfig"), QStringLiteral("1")}});
        // Refused while the receipt is still in D, before a batch number is drawn, so it can be
        // sent again once the server's setting is changed.
        if (console::ValorConfiguracao(config, QStringLiteral("NumeroAutomatico")) == u"1")
            throw platform::Error(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento ") +
                                  (EnvioNFCe(tipo) ? QStringLiteral("NFC-e") : QStringLiteral("NF-e")) +
                                  QStringLiteral(" está com numeração\r      automática ativa no ManagerEdoc."));
        // The batch opens as every TX2 batch does (the server reads the number on its first line).
        // The number written whole: the default format of a double turns 1000000 into "1e+06".
        QStringList texto{QStringLiteral("NumLote=") + QString::number(GerarNFCeNumeroLote(tipo), 'f', 0), text::kFormatoTx2};
        log(QString());
        log(kTracos);
        log(QStringLiteral("Início do Envio da %1 a SEFAZ").arg(palavra));
        log(QStringLiteral(" "));
        // Read before the text is generated, because the former key is needed twice: to decide on
        // ignorarmodo and as the key to consult when the generation supplies none.
        const auto anterior = pdv().exec(QStringLiteral("SELECT chave_acesso FROM tulva_pdv.cupom WHERE id_cupom = :id"),
                                         {{QStringLiteral("id"), idCupom}});
        const QString chaveAnterior = anterior.rowCount() > 0 ? Texto(anterior.value(0, 0)).trimmed() : QString();
        // Committed before anything is posted. If the program stops or the answer is lost, the
        // receipt remains in P and EnviarNFCe refuses to send it a second time; it has to be
        // resolved instead. A failure while the text is generated also leaves it in P.
        setaSituacao(idCupom, QStringLiteral("P"), QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
        console::TNFCe nfce;
        nfce.id_NFCe = idCupom;
        nfce.TipoEnvio = tipo;
        text::GerarTX2NFCe(pdv(), nfce);
        texto << nfce.NFCe;
        if (IgnorarModo(chaveAnterior, forma.codigo)) texto << QStringLiteral("ignorarmodo=true");
        // The order of the parts matters: batch number, format line, the receipt's text and, when
        // needed, ignorarmodo=true, each starting on a new line.
        const QString arquivo = texto.join(QStringLiteral("\r\n"));
        try {
            platform::Transaction t(pdv());
            pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET txt2 = :t WHERE id_cupom = :id"),
                       {{QStringLiteral("t"), arquivo}, {QStringLiteral("id"), idCupom}});
            t.commit();
        } catch (const std::exception&) {
            // The stored text is a copy for reading; the send does not depend on it.
        }
        log(QStringLiteral("   Enviando arquivo..."));
        log(QStringLiteral("   Aguardando retorno da SEFAZ..."));
        // The reply is only kept here. It is checked after the consult has been read and stored,
        // so an error text in it cannot prevent the receipt from getting its true situation.
        const QString envio = cliente_.post(QStringLiteral("/ManagerAPIWeb/") + familia + QStringLiteral("/envia"),
                                            {{QStringLiteral("arquivo"), arquivo}});
        const QString chave = nfce.chave_acesso.isEmpty() ? chaveAnterior : nfce.chave_acesso;
        // Newest first, because one key may bring several lines and only the first is read below.
        const QString consulta = cliente_.get(QStringLiteral("/ManagerAPIWeb/") + familia + QStringLiteral("/consulta"),
                                              {{QStringLiteral("Campos"), kCampos},
                                               {QStringLiteral("Visao"), QStringLiteral("Tspd") + palavra},
                                               {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave},
                                               {QStringLiteral("Ordem"), QStringLiteral("handle desc")}});
        log(QStringLiteral("   Processando retorno da SEFAZ..."));
        // Trimming comes first, as a leading line break would make the first section empty. The
        // pattern takes a run of breaks as one, so "a\r\nb" gives "a".
        const QString linha = consulta.trimmed().section(QRegularExpression(QStringLiteral("[\r\n]+")), 0, 0);
        // lerLinha is handed over as the line reader, so lines read from within this call go
        // through the same interpretation as those of consultaPorChave.
        console::tratarRetornoContingenciaNFCe(chave, linha, r, forma.descricao, tipo, idCupom,
                                               [this](const QString& l, TRetornoManager& ret, double id) { lerLinha(l, ret, id); });
        // Stores the full consult, not just the first line, and does so before the situation is
        // updated: the update may raise on a failed discard, and the server's answer would then be
        // missing from the receipt.
        GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
        atualizarSituacao(r, fita, tipo);
        // For an authorized receipt the check's result is dropped, so a complaint in the post's
        // reply does not undo the success. For the others validaException may raise, which leads
        // to the handler below and puts its message in descricaoRetorno.
        if (r.situacao == u"A") console::validaExceptionSemRetornarExcecao(envio);
        else cliente_.validaException(envio);
        if (r.eMailEnviado.trimmed() == u"Sim")
            loga(QStringLiteral("   E-mail enviado para: ") + r.destinatariosEmail, nullptr, idCupom, kPreto);
        // These three situations count as success only when the receipt goes out in a form other
        // than 1. With form 9, R is logged in green and printed; with form 1 the same R is logged
        // in red and not printed.
        const bool aceitoContingencia =
            r.situacao == u"R" || r.situacao == u"ENVIADA" || r.situacao == u"REGISTRADA";
        if (r.situacao == u"A") {
            log(QStringLiteral("   Autorizado o uso da %1").arg(palavra), kVerde);
            // Runs after the situation is committed. If printing raises, the receipt stays A, and
            // descricaoRetorno carries the printing error.
            ImprimirNFe_NFCeManagerEdoc(idCupom, r.chaveAcesso, tipo, QStringLiteral("I"));
        } else if (forma.codigo == 1 || !aceitoContingencia) {
            log(QStringLiteral("   ") + r.descricaoRetorno, kVermelho);
        } else {
            log(QStringLiteral("   ") + r.descricaoRetorno, kVerde);
            ImprimirNFe_NFCeManagerEdoc(idCupom, chave, tipo, QStringLiteral("I"));
        }
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString mensagem = Mensagem(e);
        // Logging writes to the database and may fail too, perhaps for the same reason as the
        // send; the first message is the one that has to reach the caller.
        try {
            log(QStringLiteral("   ") + mensagem, kVermelho);
        } catch (const std::exception&) {
        }
        // Taken from the message text, so rewording or wrapping errors on the way here can change
        // it.
        exceptionStandBy_ = FalhaStandBy(mensagem);
        r.descricaoRetorno = mensagem;
    }
    // Kept outside the main block so that a failed send also gets its closing lines.
    try {
        log(QStringLiteral(" "));
        log(QStringLiteral("Término do Envio da %1 a SEFAZ").arg(palavra));
        log(kTracos);
    } catch (const std::exception&) {
        // The receipt's state is already committed; a log that cannot be stored changes nothing.
    }
    return r;
}

// Prepares the receipt, checks that it may go, sends it and tells whether it went. Refusals that
// the user can put right show a warning and return false; an unknown receipt raises. The return
// value rests on the situation read again after the send.
bool NFCeEdoc::EnviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                          TTipoEnvioNFCe TipoEnvio)
{
    const platform::Params id{{QStringLiteral("id"), idCupom}};
    const auto q = pdv().exec(QStringLiteral("SELECT situacao, chave_acesso, numero_cupom, criacao_user, tipo_emissao_nfce "
                                             "FROM tulva_pdv.cupom WHERE id_cupom = :id"),
                              id);
    if (q.rowCount() == 0) throw platform::Error(QStringLiteral("Atenção! Cupom %1 não encontrado!").arg(idCupom, 0, 'f', 0));
    const int codigo = FormaEmissaoSelecionada.codigo;
    // The null test is separate because a null would otherwise read as 0 and pass for a form with
    // code 0. A receipt that already has an id_transmitido keeps its form.
    if (q.isNull(0, 4) || platform::valueOrZero(q.value(0, 4)) != codigo) {
        platform::Transaction t(pdv());
        pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET tipo_emissao_nfce = :c "
                                  "WHERE id_cupom = :id AND coalesce(id_transmitido, 0) = 0"),
                   {{QStringLiteral("c"), codigo}, {QStringLiteral("id"), idCupom}});
        t.commit();
    }
    {
        // Moves the emission date to today only within the same month: a receipt of 28 May sent on
        // 30 May becomes 30 May, but sent on 2 June it keeps 28 May. Authorized receipts are left
        // out by the query itself, since the situation is tested only further down.
        platform::Transaction t(pdv());
        pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET data_emissao = current_date WHERE id_cupom = :id "
                                  "AND date_trunc('month', data_emissao) = date_trunc('month', current_date) "
                                  "AND data_autorizacao IS NULL"),
                   id);
        t.commit();
    }
    // Only D may be sent. P means that an earlier send has no known outcome, and sending again
    // could issue the sale twice.
    if (Texto(q.value(0, 0)) != u"D") {
        platform::Messages::advertencia(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\r"
                                                       "Utilize o botão resolver caso tenha NFCe em Processamento."));
        return false;
    }
    // Form 1 needs no reason; every other form does, and blanks do not count as one.
    if (codigo != 1 && FormaEmissaoSelecionada.MotivoContingencia.trimmed().isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        return false;
    }
    TRetornoManager r;
    // A TeCFE is not transmitted here, so r stays empty and the result follows from the stored
    // situation alone.
    if (TipoEnvio != TTipoEnvioNFCe::TeCFE) r = transmitir(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    // Case matters in this test. It catches error texts that transmitir returned in place of
    // raising.
    if (r.descricaoRetorno.contains(u"Exception")) return false;
    // Read again because transmitir changes the row; the value in q dates from before the send.
    const QString situacao =
        Texto(pdv().exec(QStringLiteral("SELECT situacao FROM tulva_pdv.cupom WHERE id_cupom = :id"), id).value(0, 0));
    return ResultadoEnvioNFCe(r.descricaoRetorno, situacao, codigo);
}

// Shows the consult on the tape and returns it without storing anything: the lines are logged with
// receipt 0. If the consult raises, the error passes through and the closing lines are not
// written.
TRetornoManager NFCeEdoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    const TRetornoManager r = consultaPorChave(id_Cupom, chave_Acesso, TipoEnvio);
    RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(kTracos, mmFita, 0);
    return r;
}

// Keeps the last answer only, as both columns are overwritten. The XML goes through LimparCDATA
// first, while the reply is stored as it came.
void NFCeEdoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom)
{
    try {
        platform::Transaction t(pdv());
        pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET xml_sefaz = :x, retorno_sefaz = :r WHERE id_cupom = :id"),
                   {{QStringLiteral("x"), LimparCDATA(XMLEnvio_RetornadoSEFAZ)},
                    {QStringLiteral("r"), RetornoSEFAZ},
                    {QStringLiteral("id"), id_cupom}});
        t.commit();
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + Mensagem(e));
    }
}

TStatusNFCe NFCeEdoc::ConsultarStatusNFCe(QTextEdit* mmFita)
{
    try {
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString resposta = cliente_.get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
        // Judged before it is logged, so a reply that this check refuses reaches the caller as an
        // error and not the tape.
        const TStatusNFCe s = ValidarStatusNFCe(resposta);
        RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
        return s;
    } catch (const std::exception& e) {
        // Raised again as platform::Error with the same text, so that callers have one type to
        // handle.
        throw platform::Error(Mensagem(e));
    }
}

// Answers true when the server replies and the reply holds no error. A platform::Error from the
// request counts as inactive; exceptions of other types still reach the caller.
bool NFCeEdoc::verificarManagerAtivoNFCe()
{
    try {
        return !console::validaExceptionSemRetornarExcecao(cliente_.get(QStringLiteral("/ManagerAPIWeb/nfce/modo")));
    } catch (const platform::Error&) {
        return false; // no answer: not active
    }
}

// Turns the server's print reply into a local file, for both opening and printing.
QString NFCeEdoc::baixaPdf(const QString& resposta, const QString& chave)
{
    return printing::BaixaPdfDoServidor(resposta, cliente_.ServerURL(), QStringLiteral("Manager eDoc"), chave);
}

// Carries out what PedidoImpressaoNFCe decides from the key, the document type, the kind of
// printing and the configured form and printer. In the PDF cases the file is fetched and opened or
// printed on this machine, and the result is empty. In the two server cases the result is the
// server's reply. Sends pass "I" and the reprint passes "R".
QString NFCeEdoc::ImprimirNFe_NFCeManagerEdoc(double ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                              const QString& TipoImpressao)
{
    Q_UNUSED(ID_CUPOM);
    const QString chave = chave_acesso.trimmed();
    const PedidoImpressao p = PedidoImpressaoNFCe(chave, TipoEnvio, parametros_.formaImpressao, TipoImpressao, parametros_.impressora);
    try {
        switch (p.acao) {
        case AcaoImpressao::Nenhuma: return {};
        case AcaoImpressao::AbrirPdf: {
            const QString arquivo = baixaPdf(cliente_.get(p.caminho), chave);
            // Raised so that a PDF which was fetched but could not be shown does not pass for a
            // success.
            if (!frame::AbreArquivo(arquivo)) throw platform::Error(QStringLiteral("Não foi possível abrir ") + arquivo);
            return {};
        }
        case AcaoImpressao::ImprimirPdf: {
            const QString arquivo = baixaPdf(cliente_.get(p.caminho), chave);
            if (!frame::ImprimeArquivo(arquivo)) throw platform::Error(QStringLiteral("Não foi possível imprimir ") + arquivo);
            return {};
        }
        case AcaoImpressao::ImpressoraServidor: return cliente_.get(p.caminho);
        case AcaoImpressao::GerenciadorImpressao:
            // Here the server's print manager needs the document named in the body: key, company
            // and group come along, and the view is that of the NFC-e for any document type.
            return cliente_.post(p.caminho, {{QStringLiteral("chave"), chave},
                                             {QStringLiteral("Visao"), QStringLiteral("TspdNFCe")},
                                             {QStringLiteral("sincronizadopm"), QStringLiteral("0")},
                                             {QStringLiteral("cnpj"), parametros_.cnpj},
                                             {QStringLiteral("grupo"), parametros_.grupo}});
        }
    } catch (const std::exception& e) {
        throw platform::Error(Mensagem(e));
    }
    // Reached only if acao holds none of the listed values. The switch has no default, which lets
    // the compiler point out an action added later.
    return {};
}

void NFCeEdoc::ImprimirNFCe(const QString& chave_acesso, QTextEdit* mmFita)
{
    Q_UNUSED(mmFita); // the reprint's lines go to no memo and no receipt
    ImprimirNFe_NFCeManagerEdoc(0, chave_acesso, TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
}

void NFCeEdoc::PreviewNFCe(const QString& chave_acesso, QTextEdit* mmFita)
{
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // The NF-e branch fetches the PDF into the private folder and opens it.
    ImprimirNFe_NFCeManagerEdoc(0, chave_acesso, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
    // Written only when the PDF was opened; an error leaves before it.
    RegistrarLogNFCe(kTracos, mmFita, 0);
}

void NFCeEdoc::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, QTextEdit* mmFita,
                               TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(idCupom);
    // An empty address list is no error: nothing is posted and nothing is logged.
    if (Emails.isEmpty()) return;
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, 0);
    QString resposta;
    const auto fim = [&] {
        RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
        RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, 0);
        RegistrarLogNFCe(kTracos, mmFita, 0);
    };
    try {
        resposta = cliente_.post(QStringLiteral("/ManagerAPIWeb/") + FamiliaEnvio(TipoEnvio) + QStringLiteral("/email"),
                                 {{QStringLiteral("EmailDestinatario"), Emails}, {QStringLiteral("ChaveNota"), Chave_Acesso}});
        cliente_.validaException(resposta);
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// Offers the reasons loaded with the point of sale's parameters, so the list is filled only after
// setarParametrosEDocNFCe has read them from there.
void NFCeEdoc::CarregarMotivosContingenciaNFCe(QComboBox* Combo)
{
    if (!Combo) return;
    Combo->clear();
    Combo->addItems(console::MotivosContingencia(parametros_.motivosContingencia));
    // Adding items to an empty combo selects the first one; clearing the selection makes the user
    // choose a reason.
    Combo->setCurrentIndex(-1);
}

// Returns the configuration as raw text, the same request that transmitir makes before a send;
// single settings are picked out of it with console::ValorConfiguracao.
QString NFCeEdoc::ConsultaFormaEmissaoNFCE()
{
    return cliente_.get(QStringLiteral("/ManagerAPIWeb/nfce/modo"), {{QStringLiteral("GetConfig"), QStringLiteral("1")}});
}

QString NFCeEdoc::ConsultaFormaEmissaoNFE()
{
    return cliente_.get(QStringLiteral("/ManagerAPIWeb/nfe/modo"), {{QStringLiteral("GetConfig"), QStringLiteral("1")}});
}

// Changes the mode at the server. A failure is shown to the user and not raised, so the caller
// cannot tell it from a success and has to ask for the configuration if that matters.
void NFCeEdoc::SetarModoManagerNFCe(const QString& modo)
{
    QString servidor = ModoServidorNFCe(modo);
    if (servidor.isNull()) servidor = QString(""); // "modo=" with an empty value, not the key alone
    try {
        cliente_.get(QStringLiteral("/ManagerAPIWeb/nfce/modo"), {{QStringLiteral("modo"), servidor}});
    } catch (const std::exception& e) {
        platform::Messages::erro(QStringLiteral("Problemas ao alterar Modo!\r") + Mensagem(e));
    }
}

// Sets the emission form, date and reason on all active points of sale of the company in one
// transaction, so they change together or not at all. Errors are passed on unchanged. TipoEmissao
// is cast to a number in the statement, so text that is no number fails it.
void NFCeEdoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                        const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia)
{
    platform::Connection& c = conexao(TipoConexao);
    // An invalid date, or one at or before the start of 1970, goes as a null instead of as text.
    // The null carries the string type because the statement casts the value to varchar.
    const QVariant data = Data_Contingencia.isValid() && Data_Contingencia.toSecsSinceEpoch() > 0
                              ? QVariant(Data_Contingencia.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
                              : QVariant(QMetaType(QMetaType::QString));
    platform::Transaction t(c);
    c.exec(QStringLiteral("UPDATE tulva_pdv.pdv SET tipo_emissao = CAST(:tipo AS numeric), "
                          "contingencia_data = tulva_pdv.format_date_pdv(CAST(:data AS varchar)), contingencia_motivo = :motivo "
                          "WHERE codigo_empresa = :empresa AND ativo = 1"),
           {{QStringLiteral("tipo"), TipoEmissao}, {QStringLiteral("data"), data},
            {QStringLiteral("motivo"), Motivo_Contingencia}, {QStringLiteral("empresa"), Codigo_Empresa}});
    t.commit();
}

// Logs a change of emission form with one row per active point of sale of the company working
// ONLINE. With points 1, 2 and 3 and SequencialPDV 2, three rows arise: 2 carries the given reason
// and 1 and 3 the text from MotivoLogOutrosPDVs. Each row takes its date from contingencia_data,
// which AtualizarTipoEmissaoPDVs writes, so that update has to be committed first for the log to
// show the new date.
void NFCeEdoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                     const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                     TTipoConexao TipoConexao)
{
    platform::Connection& c = conexao(TipoConexao);
    platform::Transaction t(c);
    c.exec(QStringLiteral(R"(
        INSERT INTO tulva_pdv.pdv_log_tipo_emissao
               (id_pdv_log_tipo_emissao, sequencial_pdv, data, motivo, tipo_emissao, usuario, id_usuario, contingencia_forma)
        SELECT nextval('tulva_pdv.sq_pdv_log_tipo_emissao'), p.sequencial_pdv, coalesce(p.contingencia_data, current_timestamp),
               CASE WHEN p.sequencial_pdv = :sequencial THEN :proprio ELSE :outros END,
               :tipo, :usuario, :id_usuario, :forma
          FROM tulva_pdv.pdv p
         WHERE p.codigo_empresa = :empresa AND p.ativo = 1 AND p.modo_integracao = 'ONLINE'
         ORDER BY p.sequencial_pdv)"),
           {{QStringLiteral("sequencial"), SequencialPDV},
            {QStringLiteral("proprio"), Motivo.left(256)},
            {QStringLiteral("outros"), MotivoLogOutrosPDVs(SequencialPDV, Motivo)},
            {QStringLiteral("tipo"), TipoEmissao},
            {QStringLiteral("usuario"), Usuario},
            {QStringLiteral("id_usuario"), IdUsuario},
            {QStringLiteral("forma"), ContingenciaForma},
            {QStringLiteral("empresa"), CodigoEmpresa}});
    t.commit();
}

} // namespace tulva::fiscal_docs::receipts
