// The traceability sender: build, store, send through the outside library, record, notify.
#include "integrations/traceability/IntegracaoSafeTrace.h"

#include "frame/Biblioteca.h"
#include "frame/RegistraLog.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Sessao.h"
#include "integrations/traceability/MontaRomaneio.h"
#include "platform/AnotherConnection.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/PluginLibrary.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>

namespace tulva::integrations::traceability {

namespace {

// Sends the traceability documents of a load, order by order, and records the outcome in the
// database. For each order the model is built on the caller's connection, then stored, read back,
// passed to the outside library and marked on a separate connection. A failure stops the loop,
// marks the load "P", creates a notification and is thrown again with a prefix. Parameters are
// checked first, so a missing setting neither marks nor notifies. The smaller functions can also
// be called on their own with a connection of the caller's choice.
QString Mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The library's export: address, document, user, password; its answer stays the library's.
using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);

// Stores one document in a table of the two, by its key.
void GravaDocumento(platform::Connection& banco, const QString& existe, const QString& atualiza, const QString& insere,
                    const platform::Params& valores)
{
    // Looks for the row first and then updates or inserts. All three statements receive the same
    // parameter set, so the lookup is handed the document although it does not name it.
    try {
        if (banco.exec(existe, valores).rowCount() > 0) banco.execute(atualiza, valores);
        else banco.execute(insere, valores);
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + Mensagem(e));
    }
}

// Accepts a load or an order, and the matching GeraXMLSafeTrace overload is chosen by type. It
// runs while the arguments of GravaDocumento are being built, before that function's own try, so a
// serialization error carries only this prefix.
QString Documento(const auto& contrato)
{
    try {
        return GeraXMLSafeTrace(contrato);
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") + Mensagem(e));
    }
}

// A connection of its own with the session's state (role, language settings, company).
std::unique_ptr<platform::Connection> ConexaoPropria(platform::Connection& banco, double empresaSessao)
{
    auto conexao = platform::openAnotherConnection(banco);
    frame::PreparaSessao(*conexao, empresaSessao);
    return conexao;
}

} // namespace

// Reads the company's settings in one row. Without a row the struct is returned with its defaults.
ParametrosSafeTrace LeParametrosSafeTrace(platform::Connection& banco, double empresa)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT integra_safe_trace, url_safe_trace, host_safe_trace, usuario_safe_trace, senha_safe_trace,
               destinatario_safe_trace, id_auto_texto_safe_trace
          FROM tulva_ven.parametros
         WHERE codigo_empresa = CAST(:empresa AS numeric))"),
                                          {{"empresa", empresa}});
    ParametrosSafeTrace p;
    if (r.rowCount() == 0) return p;
    // Only the value 1 switches the integration on; a null converts to 0 and leaves it off.
    p.integra = r.value(0, QStringLiteral("integra_safe_trace")).toLongLong() == 1;
    p.url = r.value(0, QStringLiteral("url_safe_trace")).toString();
    p.usuario = r.value(0, QStringLiteral("usuario_safe_trace")).toString();
    p.senha = r.value(0, QStringLiteral("senha_safe_trace")).toString();
    p.destinatario = r.value(0, QStringLiteral("destinatario_safe_trace")).toString();
    // Kept as a QVariant so that a null stays distinguishable; NotificaFalhaSafeTrace replaces it
    // with -1 for its lookup.
    p.idAutoTexto = r.value(0, QStringLiteral("id_auto_texto_safe_trace"));
    return p;
}

// Stores one document for the whole load and one for each of its orders. Storing again replaces
// the document, its date and its user but leaves situacao and enviado_manual as they were; only a
// new row starts with 'E' and 0. No transaction is opened here: a caller that wants all rows or
// none opens it, as EnviaRomaneioSafeTrace does.
void GravaXMLSafeTrace(platform::Connection& banco, const romaneio& r, double sequencialRomaneio)
{
    GravaDocumento(banco, QStringLiteral("SELECT 1 FROM tulva_ven.safetrace WHERE sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)"),
                   QStringLiteral(R"(
                       UPDATE tulva_ven.safetrace
                          SET xml_remessa = :xml, data_geracao = localtimestamp(0), usuario_geracao = tulva.usuario_banco()
                        WHERE sequencial_romaneio = CAST(:sequencial_romaneio AS numeric))"),
                   QStringLiteral(R"(
                       INSERT INTO tulva_ven.safetrace (id_safetrace, sequencial_romaneio, xml_remessa, data_geracao, usuario_geracao,
                                                        situacao, enviado_manual)
                       VALUES (nextval('tulva_ven.sq_safetrace'), CAST(:sequencial_romaneio AS numeric), :xml, localtimestamp(0),
                               tulva.usuario_banco(), 'E', 0))"),
                   {{"sequencial_romaneio", sequencialRomaneio}, {"xml", Documento(r)}});
    // An unset list ends the work after the load's own row.
    if (!r.pedidos) return;
    for (const pedido& p : *r.pedidos) {
        // The key is the order number as the model holds it, a text, cast in SQL; a number that is
        // not numeric makes the statement fail.
        GravaDocumento(banco, QStringLiteral("SELECT 1 FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = CAST(:sequencial_pedido AS numeric)"),
                       QStringLiteral(R"(
                           UPDATE tulva_ven.safetrace_pedido
                              SET xml_remessa = :xml, data_geracao = localtimestamp(0), usuario_geracao = tulva.usuario_banco()
                            WHERE sequencial_pedido = CAST(:sequencial_pedido AS numeric))"),
                       QStringLiteral(R"(
                           INSERT INTO tulva_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido, xml_remessa, data_geracao,
                                                                   usuario_geracao, situacao, enviado_manual)
                           VALUES (nextval('tulva_ven.sq_safetrace_pedido'), CAST(:sequencial_pedido AS numeric), :xml,
                                   localtimestamp(0), tulva.usuario_banco(), 'E', 0))"),
                       {{"sequencial_pedido", p.numeroPedido}, {"xml", Documento(p)}});
    }
}

// Only the file name of the setting counts, its directory is dropped: "/opt/x/libA.so" leads to
// libA.so beside the application. The library is therefore looked for in the application's own
// directory whatever path is configured.
QString ArquivoBibliotecaSafeTrace()
{
    const QString nome = QFileInfo(platform::setting(QStringLiteral("safetrace/biblioteca"), QStringLiteral("libDLLSafeTrace.so"))).fileName();
    return QDir(QCoreApplication::applicationDirPath()).filePath(nome);
}

// One call to the library's envioXML with four NUL-terminated texts, already converted by the
// caller. The answer comes back as text, and failures come as platform::Error.
QString ChamaEnvioXMLSafeTrace(const QByteArray& url, const QByteArray& xml, const QByteArray& usuario, const QByteArray& senha)
{
    const QString arquivo = ArquivoBibliotecaSafeTrace();
    // Checked before loading so that a missing file gets its own message, without the
    // communication prefix added further down.
    if (!QFileInfo(arquivo).isFile())
        throw platform::Error(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    // Loaded for this call and released when it ends, whatever happens.
    const platform::PluginLibrary biblioteca(arquivo);
    try {
        const auto envioXML = biblioteca.function<EnvioXML>("envioXML");
        // Thrown inside the try on purpose of the prefix: a library without the export is reported
        // like any other communication failure.
        if (!envioXML) throw platform::Error(QStringLiteral("a biblioteca não exporta envioXML"));
        const char* resposta = envioXML(url.constData(), xml.constData(), usuario.constData(), senha.constData());
        // The answer is converted into a QString before the library is released, since the pointer
        // belongs to the library and may not outlive it. A null pointer becomes an empty answer.
        return resposta ? platform::fromAnsi(QByteArrayView(resposta)) : QString();
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + Mensagem(e));
    }
}

// Sends what is stored, not what was just built, so the document must already be visible on this
// connection. The order must belong to the given load and its customer must have ativo_safe_trace
// at 1; a null flag counts as inactive. When no row qualifies nothing is sent and the result is
// empty.
QString EnviaXMLSafeTrace(platform::Connection& conexao, const QString& url, const QString& usuario, const QString& senha,
                          double sequencialPedido, double sequencialRomaneio)
{
    const platform::Result documentos = conexao.exec(QStringLiteral(R"(
        SELECT sp.xml_remessa
          FROM tulva_ven.safetrace_pedido sp
          JOIN tulva_ven.pedido pd ON pd.sequencial_pedido = sp.sequencial_pedido
          JOIN tulva_fin.cliente c ON c.codigo_cliente = pd.codigo_cliente
         WHERE sp.sequencial_pedido = CAST(:sequencial_pedido AS numeric)
           AND pd.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)
           AND coalesce(c.ativo_safe_trace, 0) = 1
           AND sp.xml_remessa IS NOT NULL
         ORDER BY sp.id_safetrace_pedido)"),
                                                     {{"sequencial_pedido", sequencialPedido}, {"sequencial_romaneio", sequencialRomaneio}});
    QStringList respostas;
    for (int i = 0; i < documentos.rowCount(); ++i) {
        // The stored text as lines, each followed by a line break.
        QString texto;
        // The pair of carriage return and line feed comes first in the pattern so that it counts
        // as one break; otherwise it would produce an extra empty line.
        for (const QString& linha : documentos.value(i, 0).toString().split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            texto += linha + u'\n';
        // A text that already ended in a break gains one too many: "a", break splits into "a" and
        // an empty line and becomes "a" with two breaks. One is removed, so "a" and "a" with a
        // break both end in exactly one.
        if (texto.endsWith(QStringLiteral("\n\n"))) texto.chop(1);
        respostas << ChamaEnvioXMLSafeTrace(platform::toAnsi(url), platform::toAnsi(texto), platform::toAnsi(usuario),
                                            platform::toAnsi(senha));
    }
    // Several documents for one order give one text, such as "OK, OK", so a search for a word
    // covers all the answers.
    return respostas.join(QStringLiteral(", "));
}

// The variant for a caller whose own connection should stay out of it. The separate connection
// sees only committed rows, so a document stored in a transaction still open elsewhere is not
// found.
QString EnviaXMLSafeTrace(platform::Connection& banco, double empresaSessao, const QString& url, const QString& usuario,
                          const QString& senha, double sequencialPedido, double sequencialRomaneio)
{
    auto conexao = ConexaoPropria(banco, empresaSessao);
    return EnviaXMLSafeTrace(*conexao, url, usuario, senha, sequencialPedido, sequencialRomaneio);
}

// Stamps date and user whatever the situation given. AtualizaSituacaoSafeTrace differs in that it
// stamps them only for 'E'.
void AtualizaEnvioSafeTrace(platform::Connection& banco, const QString& situacao, double sequencialRomaneio)
{
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_ven.safetrace
           SET data_envio = localtimestamp(0), usuario_envio = tulva.usuario_banco(), situacao = :situacao
         WHERE sequencial_romaneio = CAST(:sequencial_romaneio AS numeric))"),
                  {{"situacao", situacao}, {"sequencial_romaneio", sequencialRomaneio}});
}

// Changes the situation and touches the sending stamp only for 'E'. With 'P' the date and user of
// an earlier sending remain, so a failure does not look like a new sending.
void AtualizaSituacaoSafeTrace(platform::Connection& banco, const QString& situacao, double sequencialRomaneio)
{
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_ven.safetrace
           SET situacao = CAST(:situacao AS varchar),
               data_envio = CASE WHEN CAST(:situacao AS varchar) = 'E' THEN localtimestamp(0) ELSE data_envio END,
               usuario_envio = CASE WHEN CAST(:situacao AS varchar) = 'E' THEN tulva.usuario_banco() ELSE usuario_envio END
         WHERE sequencial_romaneio = CAST(:sequencial_romaneio AS numeric))"),
                  {{"situacao", situacao}, {"sequencial_romaneio", sequencialRomaneio}});
}

// Writes a notification row from the configured text template, with built-in texts where the
// template is missing or blank. It reports its own errors in a message and does not throw them, so
// the caller can still raise the failure that led here.
void NotificaFalhaSafeTrace(platform::Connection& banco, double empresaSessao, const QString& destinatario,
                            const QString& resposta, double empresa, const QVariant& idAutoTexto, double sequencialRomaneio)
{
    try {
        // Its own connection: the notice is committed at once, and the caller's open work is
        // neither committed nor undone by it.
        auto conexao = ConexaoPropria(banco, empresaSessao);
        const platform::Result modelo = conexao->exec(QStringLiteral(R"(
            SELECT pn.remetente_default, pn.id_processo_notificacao, at.assunto, at.texto AS mensagem
              FROM tulva.processo_notificacao pn
              JOIN tulva.auto_texto at ON at.id_processo_notificacao = pn.id_processo_notificacao
             WHERE at.id_auto_texto = CAST(:id_auto_texto AS numeric))"),
                                                      {{"id_auto_texto", idAutoTexto.isNull() ? QVariant(-1) : idAutoTexto}});
        // Without a template the notice is still written, with an empty sender and process 0.
        const bool achou = modelo.rowCount() > 0;
        const QString remetente = achou ? modelo.value(0, QStringLiteral("remetente_default")).toString() : QString();
        const QVariant processo = achou ? modelo.value(0, QStringLiteral("id_processo_notificacao")) : QVariant(0);
        QString assunto = achou ? modelo.value(0, QStringLiteral("assunto")).toString() : QString();
        QString mensagem = achou ? modelo.value(0, QStringLiteral("mensagem")).toString() : QString();
        // The load's row in safetrace, used as the notice's key. It may not exist, for instance
        // when the failure came before anything was stored; 0 is then written.
        const QVariant chave = conexao->scalar(
            QStringLiteral("SELECT id_safetrace FROM tulva_ven.safetrace WHERE sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)"),
            {{"sequencial_romaneio", sequencialRomaneio}});

        if (mensagem.isEmpty())
            mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
        mensagem += resposta;
        // Runs after the answer is appended, so the placeholder is replaced in the template and in
        // the answer, in any letter case. The 15 significant digits keep a number such as 1234567
        // whole, where the default six would turn it into an exponent.
        mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(sequencialRomaneio, 'g', 15), Qt::CaseInsensitive);
        if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
        // Drawn on the same separate connection that inserts the row.
        const double id = frame::ProximoSequencial(*conexao, QStringLiteral("TULVA.SQ_NOTIFICACAO"));

        conexao->execute(QStringLiteral(R"(
            INSERT INTO tulva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente,
                                           destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
            VALUES (CAST(:id AS numeric), CAST(:processo AS numeric), CAST(localtimestamp(0) AS date), trim(tulva.usuario_banco()), 'E',
                    :remetente, :destinatario, :assunto, :mensagem, 0, 'TULVA_VEN.SAFETRACE', CAST(:chave AS varchar),
                    CAST(:empresa AS numeric)))"),
                         {{"id", id},
                          {"processo", processo},
                          {"remetente", remetente},
                          {"destinatario", destinatario},
                          {"assunto", assunto},
                          {"mensagem", mensagem},
                          {"chave", chave.isNull() ? QVariant(0) : chave},
                          {"empresa", empresa}});
    } catch (const std::exception& e) {
        platform::Messages::erro(QStringLiteral("Erro ao gerar Notificação. Erro: ") + Mensagem(e));
    }
}

// Sends all orders of a load in turn. With gera the documents are built and stored first; without
// it, those stored earlier are sent. The caller's texto is emptied only when everything went
// through: on an exception, or with the integration switched off, it keeps its content.
void EnviaRomaneioSafeTrace(platform::Connection& banco, double empresaSessao, QString& texto, bool gera,
                            double sequencialRomaneio, double empresa)
{
    const ParametrosSafeTrace p = LeParametrosSafeTrace(banco, empresa);
    if (!p.integra) return;
    // These checks stand outside the try below, so an incomplete setup is reported directly and
    // changes no row. The recipient is required in advance because the failure notice needs it.
    if (p.url.isEmpty()) throw platform::Error(QStringLiteral("URL do webservice não está parametrizado!"));
    if (p.usuario.isEmpty()) throw platform::Error(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (p.senha.isEmpty()) throw platform::Error(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (p.destinatario.isEmpty())
        throw platform::Error(
            QStringLiteral("O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));

    QString resposta; // the last answer of this call
    try {
        const QString usuario = p.usuario.trimmed();
        const QString senha = p.senha.trimmed();
        const platform::Result pedidos = banco.exec(QString::fromUtf8(SqlPedidosSafeTrace),
                                                    {{"sequencial_romaneio", sequencialRomaneio}, {"sequencial_pedido", 0}});
        // The first failure ends the loop. With three orders and the second refused, the first has
        // been sent and marked, the third is not tried, and the load's row ends as "P".
        for (int i = 0; i < pedidos.rowCount(); ++i) {
            const double pedido = pedidos.value(i, QStringLiteral("sequencial_pedido")).toDouble();
            // Built on the caller's connection, so it sees the caller's uncommitted changes, which
            // the order's separate connection would not.
            const romaneio r = CriaRomaneioSafeTrace(banco, pedido, sequencialRomaneio);
            // The order's own connection stores, reads back and marks, each committed there: the
            // text sent is the one stored whatever the caller has open, the load's marks record
            // what the service received even when the caller later undoes its work, and the
            // caller's transaction is neither committed nor undone.
            auto conexao = ConexaoPropria(banco, empresaSessao);
            if (gera) {
                // Groups the load's row and the order's row, so they become visible together. The
                // commit has to precede the sending, which reads the document back.
                platform::Transaction gravacao(*conexao);
                GravaXMLSafeTrace(*conexao, r, sequencialRomaneio);
                gravacao.commit();
            }
            resposta = EnviaXMLSafeTrace(*conexao, p.url, usuario, senha, pedido, sequencialRomaneio);
            // The service's refusal arrives as an ordinary answer, recognised by this word in any
            // letter case. Throwing here sends it down the same path as a technical failure, with
            // the order's number added.
            if (resposta.toUpper().contains(QStringLiteral("FALHA")))
                throw platform::Error(resposta + QStringLiteral(" Pedido: ") + QString::number(pedido, 'g', 15));
            // The mark lies on the load's row, not on the order's, so each successful order stamps
            // the same row again.
            AtualizaEnvioSafeTrace(*conexao, QStringLiteral("E"), sequencialRomaneio);
        }
    } catch (const std::exception& e) {
        const QString erro = Mensagem(e);
        // Needs a new connection: the order's own was local to the loop and is gone once the
        // exception reaches this point. The temporary lives until the end of this statement, which
        // covers the update.
        AtualizaSituacaoSafeTrace(*ConexaoPropria(banco, empresaSessao), QStringLiteral("P"), sequencialRomaneio);
        // Carries the last answer received in this call, which is still empty if nothing was
        // answered; the exception's own text goes into the error thrown below.
        NotificaFalhaSafeTrace(banco, empresaSessao, p.destinatario, resposta, empresa, p.idAutoTexto, sequencialRomaneio);
        throw platform::Error(QStringLiteral("Falha no envio do XML. Erro: ") + erro);
    }
    texto.clear();
}

// The entry for callers within the application: it takes the main connection and derives the
// session's company before handing over to the variant above.
void EnviaRomaneioSafeTrace(QString& texto, bool gera, double sequencialRomaneio, double empresa)
{
    platform::Connection& banco = frame::Data_Base();
    const platform::Database& dados = frame::DataModule_Library->Data_Base;
    const QString nome = QStringLiteral("DEFAULT COMPANY");
    // Company 1 stands in both when the parameter is absent and when its text is not a number; " 5
    // " is trimmed and gives 5.
    const double empresaSessao = dados.hasParam(nome) ? platform::parseDecimal(dados.param(nome).trimmed()).value_or(1) : 1;
    EnviaRomaneioSafeTrace(banco, empresaSessao, texto, gera, sequencialRomaneio, empresa);
}

void exibirLogSafeTrace(QTextEdit* log, const QString& texto, const QColor& cor) { frame::RegistraLog(log, texto, cor); }

} // namespace tulva::integrations::traceability
