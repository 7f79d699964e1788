// Return upload and reconciliation through the boleto web service.
#include "boleto_web/RetornoPlugBoleto.h"

#include "boleto_web/DocumentosPlugBoleto.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Messages.h"

#include <QStringList>

namespace tulva::boleto_web {

namespace {

// The columns of a return line, in the order of the insert.
const QStringList kColunas = {
    QStringLiteral("sequencial_retorno"),       QStringLiteral("codigo_empresa"),        QStringLiteral("executa_mov_bancario"),
    QStringLiteral("executa_ret_instrucao"),    QStringLiteral("atualiza_nosso_numero"), QStringLiteral("rejeitado"),
    QStringLiteral("processado"),               QStringLiteral("valor_encargos"),        QStringLiteral("valor_bruto"),
    QStringLiteral("seleciona"),                QStringLiteral("valor_pago"),            QStringLiteral("valor_titulo"),
    QStringLiteral("valor_despesa"),            QStringLiteral("valor_acrescimo"),       QStringLiteral("valor_desconto"),
    QStringLiteral("seu_numero"),               QStringLiteral("nosso_numero"),          QStringLiteral("numero_titulo"),
    QStringLiteral("numero_conta_corrente"),    QStringLiteral("digito_conta_corrente"), QStringLiteral("numero_agencia"),
    QStringLiteral("digito_agencia"),           QStringLiteral("sequencial_titulo_receber"), QStringLiteral("sequencial_conta_corrente"),
    QStringLiteral("sequencial_conta_original"), QStringLiteral("data_operacao"),        QStringLiteral("data_credito"),
    QStringLiteral("data_movimento"),           QStringLiteral("carteira_titulo"),       QStringLiteral("codigo_ocorrencia"),
    QStringLiteral("descricao_ocorrencia"),     QStringLiteral("complemento"),           QStringLiteral("conciliado"),
};

// Columns and placeholders both come from kColunas, so they cannot fall out of step: valor_pago is
// filled from :valor_pago. The key is not in the list because the database draws it from its
// sequence.
QString SqlInsereLinha()
{
    QStringList valores;
    for (const QString& c : kColunas) valores << u':' + c;
    return QStringLiteral("INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, %1) VALUES (nextval('tulva_fin.sq_arquivo_retorno'), %2)")
        .arg(kColunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

using Linha = QHash<QString, QVariant>;

// Binds the whole of kColunas, so a column absent from linha goes in with an empty QVariant
// instead of leaving its placeholder unbound; unmatched lines rely on this for valor_titulo and
// carteira_titulo. A name that is not in kColunas is not written.
void GravaLinha(platform::Connection& banco, const Linha& linha)
{
    platform::Params p;
    for (const QString& c : kColunas) p.bind(c, linha.value(c));
    banco.execute(SqlInsereLinha(), p);
}

// A number written as text ("0123" is 123) for the account and agency columns; the text itself
// when it holds no number.
QVariant Numero(const QString& texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    // Text comes back in both cases: "X1" stays "X1", and empty text stays empty text rather than
    // turning into 0.
    return ok ? QVariant(QString::number(n)) : QVariant(texto.trimmed());
}

QVariant DataOuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

const Json& Dados(const Json& resposta, const QString& destino) { return Membro(resposta, "_dados", destino); }

// Also true for an object, a text or a number, so whoever gets false may index element 0 and
// iterate.
bool VazioOuNulo(const Json& lista) { return !lista.is_array() || lista.empty(); }

// Lines of this return for a title matched by the service, one per movement.
void ProcessaTituloConciliado(ClientePlugBoleto& cliente, platform::Connection& banco, const RetornoPlugBoleto& r,
                              const QString& idIntegracao)
{
    const ConfiguracaoPlugBoleto& c = cliente.configuracao();
    Json resposta;
    try {
        resposta = cliente.getJson(PlugBoletoURLBoletos(c) + ConsultaIdIntegracao({idIntegracao}));
    } catch (const ErroProtocoloPlugBoleto& e) {
        // Rethrown with the integration id to show which title stopped the reading. Leaving by
        // exception skips the commit in PlugBoletoConsultaRetorno, so lines of earlier titles are
        // not kept either.
        throw platform::Error(QStringLiteral("O boleto %1 do retorno não pôde ser lido: %2").arg(idIntegracao, e.message()));
    }
    const Json& registros = Dados(resposta, cliente.destino());
    if (VazioOuNulo(registros))
        throw platform::Error(QStringLiteral("O serviço de boletos não conhece o boleto %1 do retorno.").arg(idIntegracao));
    const Json& b = registros[0];
    const auto texto = [&](const char* m) { return TextoMembro(b, m); };

    const QString nossoNumero = texto("TituloNossoNumero");
    QDate pagamento = DataPlugBoleto(texto("PagamentoData"), "PagamentoData");
    // Dates fall back in a chain: without a payment date today is taken, and without a credit date
    // the payment date just settled. A payment of 05/03/2024 with no credit date is credited on
    // 05/03/2024; with neither, both are today.
    if (!pagamento.isValid()) pagamento = QDate::currentDate();
    QDate credito = DataPlugBoleto(texto("PagamentoDataCredito"), "PagamentoDataCredito");
    if (!credito.isValid()) credito = pagamento;
    const double despesas = ValorPlugBoleto(b.value("PagamentoValorOutrasDespesas", Json()), "PagamentoValorOutrasDespesas");
    const qint64 titulo = TituloPorNumeroBanco(banco, nossoNumero, r.codigoEmpresa, r.codigoBanco);

    // Holds what all movements of the boleto share; grava copies it and adds the columns of one
    // movement.
    Linha base;
    base[QStringLiteral("sequencial_retorno")] = r.sequencialRetorno;
    base[QStringLiteral("codigo_empresa")] = r.codigoEmpresa;
    // Both texts must match exactly: a boleto marked as paid whose status is not LIQUIDADO gives
    // 0. Unmatched lines look at the payment flag alone.
    base[QStringLiteral("executa_mov_bancario")] = texto("PagamentoRealizado") == u"true" && texto("situacao") == u"LIQUIDADO" ? 1 : 0;
    base[QStringLiteral("executa_ret_instrucao")] = 1;
    for (const char* zero : {"atualiza_nosso_numero", "rejeitado", "processado", "valor_encargos", "valor_bruto", "seleciona"})
        base[QString::fromLatin1(zero)] = 0;
    base[QStringLiteral("valor_pago")] = ValorPlugBoleto(b.value("PagamentoValorPago", Json()), "PagamentoValorPago");
    base[QStringLiteral("valor_titulo")] = ValorPlugBoleto(b.value("TituloValor", Json()), "TituloValor");
    base[QStringLiteral("valor_despesa")] = despesas;
    base[QStringLiteral("valor_acrescimo")] = ValorPlugBoleto(b.value("TituloValorJuros", Json()), "TituloValorJuros");
    base[QStringLiteral("valor_desconto")] = ValorPlugBoleto(b.value("TituloValorDesconto", Json()), "TituloValorDesconto");
    base[QStringLiteral("seu_numero")] = texto("TituloNossoNumeroImpressao");
    base[QStringLiteral("nosso_numero")] = nossoNumero;
    base[QStringLiteral("numero_titulo")] = texto("TituloNumeroDocumento");
    base[QStringLiteral("numero_conta_corrente")] = Numero(texto("CedenteConta"));
    base[QStringLiteral("digito_conta_corrente")] = Numero(texto("CedenteContaNumeroDV"));
    base[QStringLiteral("numero_agencia")] = Numero(texto("CedenteAgencia"));
    base[QStringLiteral("digito_agencia")] = Numero(texto("CedenteAgenciaDV"));
    base[QStringLiteral("sequencial_titulo_receber")] = titulo;
    base[QStringLiteral("sequencial_conta_corrente")] = r.sequencialContaCorrente;
    base[QStringLiteral("sequencial_conta_original")] = r.sequencialContaCorrente;
    base[QStringLiteral("data_operacao")] = pagamento;
    base[QStringLiteral("data_credito")] = credito;
    // Goes through text to a number: "017" becomes 17, and text that is no number becomes 0.
    base[QStringLiteral("carteira_titulo")] = Numero(texto("CedenteCarteira")).toString().toLongLong();
    base[QStringLiteral("conciliado")] = QStringLiteral("S");

    // Stands in for a movement without a date. It is parsed even if no movement needs it, so an
    // unreadable issue date stops the reading.
    const QDate emissao = DataPlugBoleto(texto("TituloDataEmissao"), "TituloDataEmissao");
    const Json movimentos = b.value("TituloMovimentos", Json::array());
    const auto grava = [&](const QString& codigo, const QString& mensagem, const QDate& data, const QString& taxa) {
        Linha linha = base;
        // Throws when the code has no instruction, which undoes the whole reading; the occurrence
        // 2 used for a boleto without movements needs its mapping too.
        linha[QStringLiteral("codigo_ocorrencia")] = InstrucaoOcorrenciaPlugBoleto(banco, codigo);
        // The column holds 100 characters: a longer movement message is cut, as the unreconciled
        // lines' are, rather than failing the whole reading.
        linha[QStringLiteral("descricao_ocorrencia")] = RemoveAcento(mensagem).left(100);
        linha[QStringLiteral("data_movimento")] = DataOuNulo(data.isValid() ? data : emissao);
        linha[QStringLiteral("complemento")] = taxa == u"0,00" ? QString() : taxa;
        GravaLinha(banco, linha);
    };
    // Without movements the boleto still gets one line, dated today. The return below comes before
    // the loop, so the title's expenses stay as they were.
    if (VazioOuNulo(movimentos)) {
        grava(QStringLiteral("2"), QStringLiteral("Entrada Confirmada"), QDate::currentDate(), QString());
        return;
    }
    for (const Json& m : movimentos) {
        grava(TextoMembro(m, "codigo"), TextoMembro(m, "mensagem"), DataPlugBoleto(TextoMembro(m, "data"), "data"),
              TextoMembro(m, "taxa"));
        // The amount belongs to the boleto, not to the movement, and is assigned rather than
        // added: three movements with despesas of 2.50 leave 2.50 on the title, not 7.50.
        if (titulo > 0)
            banco.execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET despesas = :despesas WHERE sequencial_titulo_receber = :titulo"),
                          {{QStringLiteral("despesas"), despesas}, {QStringLiteral("titulo"), titulo}});
    }
}

// The line of this return for a line the service did not match; it replaces the lines of its
// nosso número in this return.
void GravaRetornoNaoConciliado(platform::Connection& banco, const RetornoPlugBoleto& r, const Json& l)
{
    const auto texto = [&](const char* m) { return TextoMembro(l, m); };
    const QString nossoNumero = texto("TituloNossoNumero");
    // Must come before the insert, or it would remove the new line. Matched titles were stored
    // earlier in the same transaction, so their lines with this nosso número go too, and of two
    // unmatched lines with one number the later remains.
    banco.execute(QStringLiteral("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :retorno AND nosso_numero = :nosso_numero"),
                  {{QStringLiteral("retorno"), r.sequencialRetorno}, {QStringLiteral("nosso_numero"), nossoNumero}});

    // Account and agency come from the return's own account row, not from the service's answer.
    // The LEFT JOIN keeps the account when it has no agency.
    const platform::Result conta = banco.exec(QStringLiteral(R"(
        SELECT cc.numero_conta, cc.digito_conta, ag.codigo_agencia, ag.digito_agencia
          FROM tulva_fin.conta_corrente cc
          LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
         WHERE cc.sequencial_conta_corrente = :conta)"),
                                              {{QStringLiteral("conta"), r.sequencialContaCorrente}});
    // The index follows the SELECT order, 0 for the account number up to 3 for the agency digit.
    // An account that is not found leaves the four columns empty instead of stopping the reading.
    const auto daConta = [&](int coluna) { return conta.rowCount() > 0 ? Numero(conta.value(0, coluna).toString()) : QVariant(); };

    // Unlike a matched title, a line without a payment date does not fall back to today: its
    // movement and operation dates stay empty, and so does the credit date unless the service sent
    // one.
    const QDate pagamento = DataPlugBoleto(texto("PagamentoData"), "PagamentoData");
    QDate credito = DataPlugBoleto(texto("PagamentoDataCredito"), "PagamentoDataCredito");
    if (!credito.isValid()) credito = pagamento;
    const Json ocorrencias = l.value("Ocorrencias", Json::array());

    Linha linha;
    linha[QStringLiteral("sequencial_retorno")] = r.sequencialRetorno;
    linha[QStringLiteral("codigo_empresa")] = r.codigoEmpresa;
    linha[QStringLiteral("complemento")] = QString();
    for (const char* zero : {"rejeitado", "processado", "valor_encargos", "valor_acrescimo", "valor_desconto", "valor_bruto", "seleciona",
                             "atualiza_nosso_numero"})
        linha[QString::fromLatin1(zero)] = 0;
    linha[QStringLiteral("executa_ret_instrucao")] = 1;
    linha[QStringLiteral("executa_mov_bancario")] = texto("PagamentoRealizado") == u"true" ? 1 : 0;
    linha[QStringLiteral("valor_pago")] = ValorPlugBoleto(l.value("PagamentoValorPago", Json()), "PagamentoValorPago");
    linha[QStringLiteral("valor_despesa")] = ValorPlugBoleto(l.value("PagamentoValorTaxaCobranca", Json()), "PagamentoValorTaxaCobranca");
    linha[QStringLiteral("seu_numero")] = texto("TituloIdentificacaoEmpresa");
    linha[QStringLiteral("nosso_numero")] = nossoNumero;
    linha[QStringLiteral("numero_titulo")] = texto("TituloNumeroDocumento");
    const QString movimento = texto("CodigoMovimento");
    // With mapping on, an unmapped code throws and undoes the reading; with it off the code is
    // stored as a number, "06" as 6 and text that is no number as 0.
    linha[QStringLiteral("codigo_ocorrencia")] =
        r.mapeiaOcorrenciaNaoConciliada ? QVariant(InstrucaoOcorrenciaPlugBoleto(banco, movimento)) : QVariant(movimento.toLongLong());
    linha[QStringLiteral("descricao_ocorrencia")] =
        ocorrencias.is_array() && !ocorrencias.empty() ? TextoJson(ocorrencias[0]).left(100) : QString();
    linha[QStringLiteral("data_movimento")] = DataOuNulo(pagamento);
    linha[QStringLiteral("data_operacao")] = DataOuNulo(pagamento);
    linha[QStringLiteral("data_credito")] = DataOuNulo(credito);
    linha[QStringLiteral("conciliado")] = QStringLiteral("N");
    linha[QStringLiteral("sequencial_conta_corrente")] = r.sequencialContaCorrente;
    linha[QStringLiteral("sequencial_conta_original")] = r.sequencialContaCorrente;
    linha[QStringLiteral("numero_conta_corrente")] = daConta(0);
    linha[QStringLiteral("digito_conta_corrente")] = daConta(1);
    linha[QStringLiteral("numero_agencia")] = daConta(2);
    linha[QStringLiteral("digito_agencia")] = daConta(3);
    // A key of 0 switches off the search by key. The result may be 0, and the line is stored with
    // it.
    linha[QStringLiteral("sequencial_titulo_receber")] = LocalizaTituloNossoNumero(banco, nossoNumero, 0, r.codigoEmpresa, r.codigoBanco);
    GravaLinha(banco, linha);
}

} // namespace

double ValorPlugBoleto(const Json& valor, const char* membro)
{
    // Callers pass Json() as the default for a missing member, so absent and null both read as 0.
    if (valor.is_null()) return 0;
    if (valor.is_number()) return valor.get<double>();
    QString texto = TextoJson(valor).trimmed();
    if (texto.isEmpty() || texto == u"null") return 0;
    // The comma decides what a dot means. With one, dots are thousands marks and go first:
    // "1.234,56" becomes "1234,56", then "1234.56". Without one the dot is the decimal point, so
    // "1.234" reads as 1.234. In the reverse order the new decimal point would be deleted as well.
    if (texto.contains(u',')) texto = texto.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = texto.toDouble(&ok);
    if (!ok)
        throw platform::Error(QStringLiteral("O valor \"%1\" de %2 não é um número.").arg(TextoJson(valor), QString::fromLatin1(membro)));
    return v;
}

QDate DataPlugBoleto(const QString& texto, const char* membro)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == u"null") return {};
    // Ten characters cover both forms and cut off a time: "05/03/2024 10:20:00" is read as
    // "05/03/2024". A date off the calendar, such as 31/02/2024, fails both formats and is refused
    // below.
    QDate d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) throw platform::Error(QStringLiteral("A data \"%1\" de %2 não é válida.").arg(t, QString::fromLatin1(membro)));
    return d;
}

qint64 InstrucaoOcorrenciaPlugBoleto(platform::Connection& banco, const QString& codigo)
{
    bool ok = false;
    const qlonglong numero = codigo.trimmed().toLongLong(&ok);
    // A code that is not a number skips the query and ends in the same error as an unmapped one.
    // When several instructions share an occurrence, the lowest code wins, so the choice does not
    // depend on the order of the rows.
    const QVariant instrucao = ok ? banco.scalar(QStringLiteral(R"(
        SELECT codigo_instrucao_cobranca FROM tulva_fin.instrucao_cobranca
         WHERE ocorrencia_plugboleto = :codigo ORDER BY codigo_instrucao_cobranca LIMIT 1)"),
                                                {{QStringLiteral("codigo"), numero}})
                                  : QVariant();
    if (instrucao.isNull()) throw platform::Error(QStringLiteral("Verifique em Codigo Instrucao Cobranca, a Ocorrencia do Plug Boleto"));
    return instrucao.toLongLong();
}

qint64 TituloPorNumeroBanco(platform::Connection& banco, const QString& numero, int empresa, int codigoBanco)
{
    // Compares the text as it stands, so leading zeros count. Of duplicates the lowest key is
    // taken, and a search with no row converts to 0.
    return banco.scalar(QStringLiteral(R"(
        SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber
         WHERE numero_titulo_banco = :numero AND codigo_empresa = :empresa AND codigo_banco = :banco
         ORDER BY sequencial_titulo_receber LIMIT 1)"),
                        {{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), empresa}, {QStringLiteral("banco"), codigoBanco}})
        .toLongLong();
}

// The searches are one query; passo carries the preference into the final ORDER BY, and the lowest
// key breaks a tie. Step 2 compares digits as numbers, so "000123-4" matches "1234"; nullif turns
// a text without digits into NULL, which matches nothing and spares the numeric cast from failing
// on an empty text. That step also accepts banco_correspondente. Step 3 looks only at titles with
// no data_baixa.
qint64 LocalizaTituloNossoNumero(platform::Connection& banco, const QString& nossoNumero, qint64 chave, int empresa, int codigoBanco)
{
    // The searches in their order of preference; the first that finds a title wins.
    return banco.scalar(QStringLiteral(R"(
        WITH procura AS (
          SELECT 1 AS passo, t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
           WHERE :chave > 0 AND t.sequencial_titulo_receber = :chave AND t.codigo_empresa = :empresa
          UNION ALL
          SELECT 2, t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
           WHERE t.codigo_empresa = :empresa AND (t.codigo_banco = :banco OR t.banco_correspondente = :banco)
             AND nullif(tulva.so_numero(t.numero_titulo_banco), '')::numeric = nullif(tulva.so_numero(:nosso_numero), '')::numeric
          UNION ALL
          SELECT 3, t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
           WHERE t.codigo_empresa = :empresa AND t.codigo_banco = :banco AND t.data_baixa IS NULL
             AND coalesce(t.numero_titulo_banco, '') NOT IN ('', '.')
             AND trim(tulva_fin.nosso_numero_impresso(:banco, t.sequencial_titulo_receber)) = :nosso_numero
          UNION ALL
          SELECT 5, t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
           WHERE t.codigo_empresa = :empresa AND t.codigo_banco = :banco AND t.numero_titulo_banco = :nosso_numero)
        SELECT sequencial_titulo_receber FROM procura ORDER BY passo, sequencial_titulo_receber LIMIT 1)"),
                        {{QStringLiteral("chave"), chave},
                         {QStringLiteral("empresa"), empresa},
                         {QStringLiteral("banco"), codigoBanco},
                         {QStringLiteral("nosso_numero"), nossoNumero}})
        .toLongLong();
}

QString PlugBoletoTokenRetorno(platform::Connection& banco, qint64 retorno)
{
    return banco.scalar(QStringLiteral("SELECT TOKEN_RETORNO_PLUGBOLETO FROM TULVA_FIN.RETORNO WHERE SEQUENCIAL_RETORNO = :SEQUENCIAL_RETORNO"),
                        {{QStringLiteral("SEQUENCIAL_RETORNO"), retorno}})
        .toString();
}

void PlugBoletoEnviaRetorno(ClientePlugBoleto& cliente, platform::Connection& banco, qint64 retorno, const QByteArray& arquivo,
                            const std::function<void()>& junto)
{
    QString protocolo;
    try {
        // The upload and the reading of its protocol come before the transaction below opens, so
        // that transaction does not wait on the network and a refusal has nothing to undo. Other
        // exceptions pass this catch untouched.
        const Json resposta = cliente.postJson(PlugBoletoURLRetornos(cliente.configuracao()), MontaJSONRetornoPlugBoleto(arquivo));
        protocolo = ProtocoloPlugBoleto(resposta, cliente.destino());
    } catch (const ErroProtocoloPlugBoleto& e) {
        platform::Messages::erro(QStringLiteral("Ocorreu o Erro ") + e.textoCorpo());
        platform::abortSilently();
    }
    platform::Transaction unidade(banco);
    banco.execute(QStringLiteral("UPDATE tulva_fin.retorno SET token_retorno_plugboleto = :token WHERE sequencial_retorno = :retorno"),
                  {{QStringLiteral("token"), protocolo}, {QStringLiteral("retorno"), retorno}});
    // An empty std::function would throw if called, hence the test. An exception from junto skips
    // the commit, and the protocol is not kept.
    if (junto) junto();
    unidade.commit();
    platform::Messages::informacao(QStringLiteral("Arquivo de Retorno Importado com sucesso."), QStringLiteral("PlugBoleto"));
}

void PlugBoletoConsultaRetorno(ClientePlugBoleto& cliente, platform::Connection& banco, const RetornoPlugBoleto& retorno)
{
    const QString token = PlugBoletoTokenRetorno(banco, retorno.sequencialRetorno);
    const Json resposta = cliente.getJson(PlugBoletoURLRetorno(cliente.configuracao(), token));
    const Json& dados = Dados(resposta, cliente.destino());
    const Json titulos = dados.value("titulos", Json::array());
    const Json naoConciliados = dados.value("titulosNaoConciliados", Json::array());
    // Both lists have to be empty to stop here; a return with unmatched lines alone is still read.
    if (VazioOuNulo(titulos) && VazioOuNulo(naoConciliados)) {
        platform::Messages::erro(QStringLiteral("Ocorreu um Erro ao Tentar Consultar o Arquivo ") + TextoMembro(dados, "mensagem")
                                 + QStringLiteral(" "));
        return;
    }
    platform::Transaction unidade(banco);
    // One list can be null while the other has items, so each is tested on its own. The order
    // matters: the delete in GravaRetornoNaoConciliado acts on lines the matched titles have
    // already stored.
    if (titulos.is_array())
        for (const Json& t : titulos) ProcessaTituloConciliado(cliente, banco, retorno, TextoMembro(t, "idIntegracao"));
    if (naoConciliados.is_array())
        for (const Json& l : naoConciliados) GravaRetornoNaoConciliado(banco, retorno, l);
    unidade.commit();
}

} // namespace tulva::boleto_web
