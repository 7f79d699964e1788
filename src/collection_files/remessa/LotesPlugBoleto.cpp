// The boleto web service's alteration and write-off batches, their results and the automatic send's record.
#include "collection_files/remessa/LotesPlugBoleto.h"

#include "frame/Arquivos.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <chrono>
#include <thread>

namespace tulva::cob::remessa {

using boleto_web::Json;

namespace {

void Espera(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string Utf8(const QString& texto) { return texto.toStdString(); }

// The complement of a due-date change as the workstation writes a date.
QString DataComplemento(const QString& complemento)
{
    const QString texto = complemento.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate data = QDate::fromString(texto, QString::fromLatin1(formato));
        if (data.isValid()) return data.toString(QStringLiteral("dd/MM/yyyy"));
    }
    throw platform::Error(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

// The complement of a value change or an abatement as an amount "#,##0.00".
QString ValorComplemento(const QString& complemento)
{
    const QString texto = complemento.trimmed();
    const auto valor = platform::parseTypedDecimal(texto);
    if (!valor) throw platform::Error(QStringLiteral("'%1' não é um número válido").arg(texto));
    return platform::formatNumber(QStringLiteral("#,##0.00"), *valor);
}

void InformaEnvioAutomatico()
{
    platform::Messages::informacao(QStringLiteral("Remessa Automática enviada ao PlugBoleto com sucesso!"),
                                   QStringLiteral("PlugBoleto Automático"));
}

} // namespace

Json PlugBoletoMontaJsonAlteracao(platform::Dataset& instrucoes, int ocorrencia, QStringList* ids)
{
    const char* campo = ocorrencia == 0   ? "TituloDataVencimento"
                        : ocorrencia == 1 ? "TituloValor"
                        : ocorrencia == 2 ? "TituloValorAbatimento"
                                          : nullptr;
    Json boletos = Json::array();
    for (instrucoes.first(); !instrucoes.eof(); instrucoes.next()) {
        const QString id = instrucoes.field(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).asString();
        Json boleto = {{"IdIntegracao", Utf8(id)}};
        if (campo) {
            const QString complemento = instrucoes.field(QStringLiteral("COMPLEMENTO")).asString();
            boleto[campo] = Utf8(ocorrencia == 0 ? DataComplemento(complemento) : ValorComplemento(complemento));
        }
        boletos.push_back(std::move(boleto));
        if (ids) ids->append(id);
    }
    return Json{{"Tipo", std::to_string(ocorrencia)}, {"Boletos", std::move(boletos)}};
}

void PlugBoletoAtualizaTipoRemessaTitulo(platform::Connection& banco, const QStringList& ids)
{
    if (ids.isEmpty()) return;
    QVariantList lista;
    for (const QString& id : ids) lista.append(id);
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.titulo_receber SET tipo_remessa = 'PA'
         WHERE id_integracao_plugboleto = ANY (CAST(:ids AS text[])))"),
                  {{QStringLiteral("ids"), platform::arrayLiteral(lista)}});
}

void PlugBoletoEnviaAlteracao(ClientePlugBoleto& cliente, platform::Connection& banco, platform::Dataset& instrucoes,
                              int ocorrencia, ModoRemessaPlugBoleto modo)
{
    if (instrucoes.isEmpty()) throw platform::Error(QStringLiteral("A remessa não tem instruções a enviar."));
    QStringList ids;
    const Json corpo = PlugBoletoMontaJsonAlteracao(instrucoes, ocorrencia, &ids);
    // The list's current row after the body was built: its last.
    instrucoes.last();
    const qint64 remessa = instrucoes.field(QStringLiteral("SEQUENCIAL_REMESSA")).asLargeInt();
    const int empresa = instrucoes.field(QStringLiteral("CODIGO_EMPRESA")).asInteger();
    const QString instrucao = instrucoes.field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).asString();
    const boleto_web::ConfiguracaoPlugBoleto& c = cliente.configuracao();
    QByteArray resultado;
    try {
        const QByteArray resposta = cliente.post(boleto_web::PlugBoletoURLAlteracaoLote(c), corpo);
        if (modo == ModoRemessaPlugBoleto::Automatico) {
            PlugBoletoAtualizaTipoRemessaTitulo(banco, ids);
            PlugBoletoRegistraEnvioAutomatico(banco, QString::fromStdString(corpo.dump()), remessa);
            InformaEnvioAutomatico();
            return;
        }
        // The batch is the service's once it has given its protocol.
        const QString protocolo = boleto_web::ProtocoloPlugBoleto(cliente.LeResposta(resposta), cliente.destino());
        PlugBoletoAtualizaTipoRemessaTitulo(banco, ids);
        Espera(c.esperaAlteracaoMs);
        resultado = cliente.get(boleto_web::PlugBoletoURLAlteracaoLoteResultado(c, protocolo));
    } catch (const boleto_web::ErroProtocoloPlugBoleto&) {
        platform::Messages::padrao(QStringLiteral("Não Existe a Instrução %1 Cadastrada para o Banco Selecionado ou Existe "
                                                  "Titulo(s) não transmitidos para o Plug Boleto").arg(instrucao),
                                   QMessageBox::Warning);
        platform::abortSilently();
    }
    PlugBoletoProcessaLote(banco, QString::fromUtf8(resultado), remessa, {}, empresa);
}

void PlugBoletoEnviaBaixa(ClientePlugBoleto& cliente, platform::Connection& banco, const QStringList& ids, qint64 remessa,
                          ModoRemessaPlugBoleto modo, int empresa)
{
    const boleto_web::ConfiguracaoPlugBoleto& c = cliente.configuracao();
    cliente.get(boleto_web::PlugBoletoURLBoletos(c) + boleto_web::ConsultaIdIntegracao(ids));
    const Json corpo = boleto_web::ListaIdsJson(ids);
    const QByteArray resposta = cliente.post(boleto_web::PlugBoletoURLBaixaLote(c), corpo);
    if (modo == ModoRemessaPlugBoleto::Automatico) {
        PlugBoletoRegistraEnvioAutomatico(banco, QString::fromStdString(corpo.dump()), remessa);
        InformaEnvioAutomatico();
        return;
    }
    const QString protocolo = boleto_web::ProtocoloPlugBoleto(cliente.LeResposta(resposta), cliente.destino()).remove(u'\'');
    Espera(c.esperaBaixaMs);
    const QByteArray resultado = cliente.get(boleto_web::PlugBoletoURLBaixaLoteResultado(c, protocolo));
    PlugBoletoProcessaLote(banco, QString::fromUtf8(resultado), remessa, {}, empresa);
}

void PlugBoletoProcessaLote(platform::Connection& banco, const QString& resposta, qint64 remessa, const QString& pasta,
                            int empresa)
{
    const QByteArray texto = resposta.toUtf8();
    const Json lido = Json::parse(texto.constBegin(), texto.constEnd(), nullptr, false);
    if (lido.is_discarded() || !lido.is_object())
        throw platform::Error(QStringLiteral("O resultado do lote da remessa %1 não é um objeto JSON.").arg(remessa));
    boleto_web::ProcessaRespostaRemessaPlugBoleto(banco, lido, remessa, empresa, pasta);
}

QString NomeRegistroEnvioAutomatico()
{
    // One record a run: two runs of one user (two sessions of the host, two test programs) share
    // the private folder and would otherwise replace each other's record between its writing and
    // its reading.
    return QStringLiteral("TELVARRORemessaAutomatica_%1.txt").arg(QCoreApplication::applicationPid());
}

QString PlugBoletoRegistraEnvioAutomatico(platform::Connection& banco, const QString& corpo, qint64 remessa)
{
    // The row first: the service has the batch, and a file that cannot be written must not leave
    // the remittance looking unsent.
    boleto_web::AtualizaRemessaPlugBoleto(banco, QStringLiteral("E"), corpo, QStringLiteral("Remessa Encaminhada ao Banco"),
                                          QStringLiteral("Remessa Automatica ") + QString::number(remessa), remessa);
    return frame::GravaDocumentoPrivado(NomeRegistroEnvioAutomatico(), corpo.toUtf8(), QStringLiteral(".txt"));
}

} // namespace tulva::cob::remessa
