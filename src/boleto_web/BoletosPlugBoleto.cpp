// Registration, PDFs and the joint PDF of boletos through the boleto web service.
#include "boleto_web/BoletosPlugBoleto.h"

#include "boleto/SaidaBoleto.h"
#include "boleto_web/DocumentosPlugBoleto.h"
#include "frame/Arquivos.h"
#include "frame/RegistraLog.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Dataset.h"
#include "platform/Messages.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include <chrono>
#include <thread>

namespace tulva::boleto_web {

namespace {

const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

// Blocks the calling thread; a configured pause of zero returns at once.
void Espera(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QString Texto(const platform::Dataset& dados, const char* coluna)
{
    return dados.field(QString::fromLatin1(coluna)).asString();
}

// The first boleto record of a lookup's answer; null when the service knows none.
Json PrimeiroRegistro(const Json& resposta, const QString& destino)
{
    // The reference points into an answer the caller may pass as a temporary, so the record is
    // returned by value. An answer without "_dados" throws in Membro; an empty or non-array one
    // gives the null record.
    const Json& dados = Membro(resposta, "_dados", destino);
    return dados.is_array() && !dados.empty() ? dados[0] : Json();
}

} // namespace

// Marks the title as registered: the PDF routines below pass over titles whose id is null. An
// empty remittance type is written as NULL, not as empty text.
void GravaIntegracaoTituloPlugBoleto(platform::Connection& banco, const QString& idIntegracao, qint64 titulo,
                                     const QString& tipoRemessa)
{
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.titulo_receber
           SET id_integracao_plugboleto = :id_integracao, tipo_remessa = :tipo_remessa
         WHERE sequencial_titulo_receber = :sequencial_titulo_receber)"),
                  {{QStringLiteral("id_integracao"), idIntegracao},
                   {QStringLiteral("tipo_remessa"), tipoRemessa.isEmpty() ? QVariant() : QVariant(tipoRemessa)},
                   {QStringLiteral("sequencial_titulo_receber"), titulo}});
}

QString TipoRemessaConta(platform::Connection& banco, qint64 conta)
{
    return banco.scalar(QStringLiteral("SELECT tipo_remessa FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :conta"),
                        {{QStringLiteral("conta"), conta}})
        .toString();
}

bool TituloSemBoletoArmazenado(platform::Connection& banco, qint64 titulo)
{
    return !banco.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM tulva_fin.titulo_receber_boleto "
                                        "WHERE sequencial_titulo_receber = :titulo)"),
                         {{QStringLiteral("titulo"), titulo}})
                .toBool();
}

QString NomeArquivoPlugBoleto(const QDate& data, const QString& idIntegracao)
{
    return QStringLiteral("pb_%1_%2.pdf").arg(data.toString(QStringLiteral("dd-MM-yyyy")), idIntegracao);
}

// Adds a row on each call and replaces none. A module other than the two tested here still gets
// its row, with origin and justification NULL.
void GravaBoletoTitulo(platform::Connection& banco, const TDadosBoleto& dados, const QString& modulo,
                       const QString& justificativa)
{
    const bool financeiro = modulo == u"FINANCEIRO";
    const bool vendas = modulo == u"GESTAO_VENDAS";
    const QString origem = financeiro ? QStringLiteral("M") : vendas ? QStringLiteral("A") : QString();
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber_boleto
               (sequencial_titulo_receber, nome_arquivo, boleto_impresso, origem, valor_boleto, justificativa)
        VALUES (:titulo, :nome_arquivo, :boleto, :origem, :valor, :justificativa))"),
                  {{QStringLiteral("titulo"), dados.sequencialTitulo},
                   {QStringLiteral("nome_arquivo"), dados.nomeArquivo},
                   {QStringLiteral("boleto"), dados.arquivoBoleto},
                   {QStringLiteral("origem"), origem.isEmpty() ? QVariant() : QVariant(origem)},
                   {QStringLiteral("valor"), dados.valorBoleto},
                   {QStringLiteral("justificativa"), financeiro || vendas ? QVariant(justificativa) : QVariant()}});
}

void IncluirBoletosPlugBoleto(ClientePlugBoleto& cliente, platform::Connection& banco, platform::Dataset& titulos,
                              platform::Dataset* observacao, QTextEdit* log)
{
    const QString url = PlugBoletoURLBoletosLote(cliente.configuracao());
    // The JSON of the whole set is built before the first call; the loop below relies on one array
    // element for each title row, in row order.
    const Json boletos = MontaJSONBoletosPlugBoleto(banco, titulos, observacao);
    QStringList sucessos;
    QStringList erros;
    QStringList naoMostrados; // refusals no dialog told of, for a run without a log box
    // Rewinds so that row and element start together: element 0 belongs to the first row, and
    // next() at the end of each pass keeps them in step.
    titulos.first();
    for (const Json& boleto : boletos) {
        const QString nossoNumero = Texto(titulos, "NUMERO_TITULO_BANCO");
        try {
            // The address takes a lot, so the single boleto travels in an array of one. The answer
            // then speaks of this title alone, and its first entry can be read without matching
            // ids.
            const QByteArray corpo = cliente.post(url, Json::array({boleto}));
            // The client has already thrown for 400 and above, so what lands here is an answer
            // such as 302, with no result to read.
            if (cliente.status() < 200 || cliente.status() > 299) {
                const QString texto = QStringLiteral("Boleto com título nosso número %1 não foi incluído. O serviço respondeu %2.")
                                          .arg(nossoNumero)
                                          .arg(cliente.status());
                erros << texto;
                naoMostrados << texto;
            } else {
                const Json resposta = cliente.LeResposta(corpo);
                // A 2xx status does not mean acceptance: the body decides. With an empty or absent
                // "_sucesso" list the title counts as refused and its row stays untouched.
                if (StatusRespostaPlugBoleto(resposta) == u"ERRO") {
                    const QString texto = QStringLiteral("Ocorreu um erro:") + ErrosRespostaPlugBoleto(resposta);
                    erros << texto;
                    naoMostrados << QStringLiteral("Boleto %1: %2").arg(nossoNumero, texto);
                } else {
                    const QString id = IdIntegracaoRespostaPlugBoleto(resposta);
                    sucessos << QStringLiteral("Boleto com título nosso número %1 foi incluído.").arg(nossoNumero);
                    // Read for each title, as the rows of one set may belong to different
                    // accounts. A database error here is not caught below and ends the run.
                    const QString tipo = TipoRemessaConta(banco, titulos.field(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).asLargeInt());
                    GravaIntegracaoTituloPlugBoleto(banco, id, titulos.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asLargeInt(), tipo);
                }
            }
        } catch (const ErroProtocoloPlugBoleto& e) {
            // 400 and 403 stay out of naoMostrados because their dialogs have already told the
            // user. The 400 warning appears with a log box as well, the 403 one only without it.
            if (e.status() == 400) {
                if (log) {
                    erros << QStringLiteral("Boleto com o título nosso número %1 não foi incluído. ").arg(nossoNumero)
                          << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ");
                } else {
                    platform::Messages::padrao(e.textoCorpo(), QMessageBox::NoIcon);
                }
                platform::Messages::advertencia(QStringLiteral(" Boleto ") + nossoNumero
                                                + QStringLiteral(" não Gerado, Verifique os campos Cedente Conta Número, ")
                                                + QStringLiteral("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."));
            } else if (e.status() == 403) {
                if (log)
                    erros << QStringLiteral("Boleto com título nosso número %1 não foi incluído. ").arg(nossoNumero)
                          << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
                else
                    platform::Messages::advertencia(QStringLiteral(" Boleto ") + nossoNumero
                                                    + QStringLiteral(" não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "));
            } else {
                // Any other status of 400 or above, for example 500. The trim drops the space left
                // at the end when the service sent no body.
                const QString texto = QStringLiteral("Boleto com título nosso número %1 não foi incluído. %2 %3")
                                          .arg(nossoNumero, e.message(), e.textoCorpo())
                                          .trimmed();
                erros << texto;
                naoMostrados << texto;
            }
        }
        // Stands after the catch so that accepted and refused titles alike advance the row;
        // skipped once, the next id would be stored on the wrong title.
        titulos.next();
    }
    if (log) {
        if (!erros.isEmpty()) frame::RegistraLog(log, erros.join(u'\n'), kVermelho);
        if (!sucessos.isEmpty()) frame::RegistraLog(log, sucessos.join(u'\n'), kVerde);
    } else if (!naoMostrados.isEmpty()) {
        platform::Messages::advertencia(naoMostrados.join(u'\n'));
    }
}

void GerarPDFBoletoPlugBoleto(ClientePlugBoleto& cliente, platform::Connection& banco, platform::Dataset& titulos,
                              const QString& modulo, const QString& origem, const QString& justificativa)
{
    const ConfiguracaoPlugBoleto& c = cliente.configuracao();
    // A single row is left where the caller has it, so a cursor already past the end gives no pass
    // at all.
    if (titulos.recordCount() > 1) titulos.first();
    for (; !titulos.eof(); titulos.next()) {
        const platform::Field& campoId = titulos.field(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (campoId.isNull()) continue;
        const QString id = campoId.asString();
        // Looks the boleto up before asking for its print: an id the service does not know gives a
        // null record, and the title is skipped without a message.
        const Json registro = PrimeiroRegistro(cliente.getJson(PlugBoletoURLBoletos(c) + ConsultaIdIntegracao({id})), cliente.destino());
        if (registro.is_null()) continue;
        SituacaoAceitaPlugBoleto(TextoMembro(registro, "situacao"));

        const QByteArray impressao = cliente.post(PlugBoletoURLImpressaoLote(c), MontaJSONImpressaoPlugBoleto(titulos, {id}));
        // The raw bytes are searched before any JSON is read, and in capitals: a "_falha" member
        // does not match, a "FALHA" anywhere in the body does.
        if (impressao.contains("FALHA")) {
            // Asks for the record again, since the one read above dates from before the print
            // request. If none comes back, the null record gives an empty reason.
            const Json falha = PrimeiroRegistro(
                cliente.getJson(PlugBoletoURLBoletos(c) + QStringLiteral("?idIntegracao=") + QString::fromLatin1(QUrl::toPercentEncoding(id))),
                cliente.destino());
            platform::Messages::advertencia(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
            platform::Messages::erro(TextoMembro(falha, "motivo"));
            platform::abortSilently();
        }
        const QString protocolo = ProtocoloPlugBoleto(cliente.LeResposta(impressao), cliente.destino());
        // The print is requested under a protocol and fetched by a second call; this configured
        // pause is the time the service gets between the two.
        Espera(c.esperaPdfMs);
        const QByteArray pdf = cliente.get(PlugBoletoURLImpressaoLoteArquivo(c, protocolo));

        const qint64 titulo = titulos.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asLargeInt();
        // Only the storing depends on the origin; the PDF has been fetched by now in each case.
        // The database is asked just for "E-DOC", where an existing boleto must not get a second
        // row.
        const bool grava = origem == u"TITULOS_RECEBER" || (origem == u"E-DOC" && TituloSemBoletoArmazenado(banco, titulo));
        if (!grava) continue;
        TDadosBoleto dados;
        dados.sequencialTitulo = static_cast<double>(titulo);
        dados.valorBoleto = titulos.field(QStringLiteral("VALOR")).asFloat();
        dados.nomeArquivo = NomeArquivoPlugBoleto(QDate::currentDate(), id);
        dados.arquivoBoleto = pdf;
        try {
            platform::Transaction unidade(banco); // a refused row leaves the caller's work as it was
            GravaBoletoTitulo(banco, dados, modulo, justificativa);
            unidade.commit();
        } catch (const platform::DatabaseError& e) {
            platform::Messages::erro(e.message());
        }
    }
}

QString ImprimirBoletosPlugBoleto(ClientePlugBoleto& cliente, platform::Dataset& titulos, const QString& modo,
                                  QTextEdit* log, const QString& pasta)
{
    const ConfiguracaoPlugBoleto& c = cliente.configuracao();
    const QString arquivo = QDir(pasta.isEmpty() ? boleto::PastaPdfBoleto() : pasta).filePath(QStringLiteral("TELVARROPlugBoleto.pdf"));
    // Reopened so that ids stored since the set was last read are seen.
    titulos.close();
    titulos.open();
    QStringList ids;
    for (titulos.first(); !titulos.eof(); titulos.next()) {
        const platform::Field& campoId = titulos.field(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (!campoId.isNull()) ids << campoId.asString();
    }
    // The loop ended past the last row; this puts the set back on a row for
    // MontaJSONImpressaoPlugBoleto, which is handed it below.
    titulos.last();
    QByteArray pdf;
    // Only answers of 400 and above become the warning below; a body that is no JSON object or a
    // missing member passes on with its own message.
    try {
        const Json resposta = cliente.getJson(PlugBoletoURLBoletos(c) + ConsultaIdIntegracao(ids));
        const Json& registros = Membro(resposta, "_dados", cliente.destino());
        // TextoJson writes an empty array as "[]". The log line does not end the run: the print
        // request still goes out, with an empty list.
        if (log && TextoJson(registros) == u"[]")
            frame::RegistraLog(log, QStringLiteral("Não foi possível solicitar os Boletos"), kVermelho);
        // The ids to print come from the service's answer, not from the titles, so a registered
        // title it does not return is absent from the PDF.
        QStringList impressao;
        if (registros.is_array())
            for (const Json& registro : registros) {
                SituacaoAceitaPlugBoleto(TextoMembro(registro, "situacao"));
                impressao << TextoMembro(registro, "idintegracao");
            }
        const Json pedido = cliente.postJson(PlugBoletoURLImpressaoLote(c), MontaJSONImpressaoPlugBoleto(titulos, impressao));
        const QString protocolo = ProtocoloPlugBoleto(pedido, cliente.destino());
        Espera(c.esperaImpressaoMs);
        pdf = cliente.get(PlugBoletoURLImpressaoLoteArquivo(c, protocolo));
    } catch (const ErroProtocoloPlugBoleto&) {
        // Every refusal is told: no file comes of it.
        platform::Messages::advertencia(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "));
        platform::abortSilently();
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the older PDF whole. This stands outside the try so that a disk error keeps its own
    // text.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(pdf) != pdf.size() || !saida.commit())
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
    // With another mode the file is just saved.
    if (modo == u"Print") frame::ImprimeArquivo(arquivo);
    else if (modo == u"Open") frame::AbreArquivo(arquivo);
    return arquivo;
}

} // namespace tulva::boleto_web
