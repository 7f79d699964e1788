#include "collection_files/retorno/ProcessaRetorno.h"

#include "collection_files/base/Rotinas7.h"
#include "frame/ClausulaIn.h"
#include "frame/LogAuditoria.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tulva::cob::retorno {

using platform::Currency;
using platform::Error;
using platform::Params;

namespace {

double num(const QVariant& v)
{
    if (v.isNull()) return 0;
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>().toDouble();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

QString numTexto(double v) { return QString::number(v, 'g', 15); }

// One item as read from the table, by column name.
struct Linha {
    const platform::Result* r;
    int i;
    QVariant operator[](const char* coluna) const { return r->value(i, QString::fromLatin1(coluna)); }
    double n(const char* coluna) const { return num((*this)[coluna]); }
};

QVariant first(platform::Connection& banco, const QString& sql, const Params& p)
{
    auto r = banco.exec(sql, p);
    return r.rowCount() == 0 ? QVariant() : r.value(0, 0);
}

QString tipoRemessaConta(platform::Connection& banco, const RetornoAtual& ret)
{
    double conta = ret.sequencialContaCorrente;
    if (conta <= 0) {
        conta = num(first(banco, R"(
            SELECT c.sequencial_conta_corrente FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE (:numero = '' OR c.numero_conta = :numero)
               AND (:empresa = 0 OR c.codigo_empresa = :empresa) AND (:banco = 0 OR a.codigo_banco = :banco)
             ORDER BY 1 LIMIT 1)",
            {{"numero", ret.numeroConta}, {"empresa", ret.codigoEmpresa}, {"banco", ret.codigoBanco}}));
    }
    return first(banco, "SELECT tipo_remessa FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c",
                 {{"c", conta}}).toString().trimmed();
}

int idLogRetorno(platform::Connection& banco, double retorno)
{
    QVariant id = first(banco, "SELECT min(id_log_retorno) FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r",
                        {{"r", retorno}});
    if (!id.isNull()) return int(num(id));
    id = first(banco, R"(
        INSERT INTO tulva_fin.log_retorno (id_log_retorno, sequencial_retorno, data, estrutura, importados, rejeitados,
                                           processado, excluido)
        VALUES (nextval('tulva_fin.sq_log_retorno'), :r, localtimestamp(0), 'OK', 0, 0, 0, 0)
        RETURNING id_log_retorno)", {{"r", retorno}});
    return int(num(id));
}

// The complement an instruction of this code must carry: a date ("D") or a number ("N").
void validaComplemento(platform::Connection& banco, int instrucao, const QString& complemento)
{
    const QString tipo = TipoComplemento(banco, instrucao).trimmed().toUpper();
    const QString valor = complemento.isEmpty() ? QStringLiteral("-") : complemento.trimmed();
    if (tipo == u"D" && !QDate::fromString(valor, QStringLiteral("dd/MM/yyyy")).isValid())
        throw Error(QStringLiteral("complemento não é uma data"));
    if (tipo == u"N") {
        bool ok = false;
        QString(valor).replace(u',', u'.').toDouble(&ok);
        if (!ok) throw Error(QStringLiteral("complemento não é um número"));
    }
}

// The log row of one item, from the item as stored (see CadastrarLogItem): processing prepares it
// once per run.
const char* const kSqlLogItem = R"(
    INSERT INTO tulva_fin.log_retorno_item
           (id_log_retorno_item, id_log_retorno, sequencial_titulo_receber, codigo_ocorrencia,
            descricao_ocorrencia, data_vencimento, data_liquidacao, acrescimo, desconto, valor_titulo,
            valor_pago, motivo, liquidado, carteira_banco)
    SELECT nextval('tulva_fin.sq_log_retorno_item'), l.id_log_retorno, a.sequencial_titulo_receber,
           a.codigo_ocorrencia, a.descricao_ocorrencia, a.data_vencimento,
           CASE WHEN trim(cc.retorno_data_baixa_titulo) = 'C' THEN a.data_credito ELSE a.data_movimento END,
           a.valor_acrescimo,
           CASE WHEN p.tipo_desconto_cobranca = 'P' THEN 0 ELSE greatest(a.valor_desconto, 0) END,
           a.valor_titulo, a.valor_pago, CAST(:motivo AS varchar), CAST(:liquidado AS numeric),
           CAST(:carteira_banco AS numeric)
      FROM tulva_fin.arquivo_retorno a
      JOIN tulva_fin.retorno r ON r.sequencial_retorno = a.sequencial_retorno
      JOIN tulva_fin.log_retorno l
        ON l.id_log_retorno = (SELECT min(m.id_log_retorno) FROM tulva_fin.log_retorno m
                                WHERE m.sequencial_retorno = a.sequencial_retorno)
      LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = a.sequencial_conta_corrente
      LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = r.codigo_empresa
     WHERE a.id_arquivo_retorno = :id
    RETURNING id_log_retorno_item)";

double cadastraLogItem(platform::Statement& insere, double idArquivoRetorno, const QVariant& motivo,
                       const QVariant& liquidado, const QVariant& carteiraBanco)
{
    auto r = insere.exec({{"id", idArquivoRetorno}, {"motivo", motivo}, {"liquidado", liquidado},
                          {"carteira_banco", carteiraBanco}});
    if (r.rowCount() == 0)
        throw Error(QStringLiteral("Item do retorno não encontrado ou retorno sem log de importação!"));
    return num(r.value(0, 0));
}

} // namespace

bool VerificaTitulosBaixados(platform::Connection& banco, double sequencialRetorno,
                             const std::optional<std::vector<int>>& linhas, bool& baixados)
{
    QStringList lista;
    if (linhas)
        for (int linha : *linhas) lista << QString::number(linha);
    auto r = banco.exec(R"(
        SELECT count(*) FILTER (WHERE coalesce(a.excluido, 0) = 0),
               count(*) FILTER (WHERE coalesce(a.excluido, 0) = 0 AND t.data_baixa IS NOT NULL)
          FROM tulva_fin.arquivo_retorno a
          LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
         WHERE a.sequencial_retorno = :r
           AND (:todas = 1 OR a.linha = ANY (string_to_array(CAST(:linhas AS text), ',')::numeric[])))",
                        {{"r", sequencialRetorno}, {"todas", linhas ? 0 : 1}, {"linhas", lista.join(u',')}});
    baixados = num(r.value(0, 1)) > 0;
    return num(r.value(0, 0)) > 0;
}

double CadastrarLogItem(platform::Connection& banco, double idArquivoRetorno, const QVariant& motivo,
                        const QVariant& liquidado, const QVariant& carteiraBanco)
{
    auto insere = banco.prepare(QString::fromUtf8(kSqlLogItem));
    return cadastraLogItem(*insere, idArquivoRetorno, motivo, liquidado, carteiraBanco);
}

double BuscaBorderoTitulo(platform::Connection& banco, double titulo)
{
    return num(first(banco, R"(
        SELECT coalesce(sequencial_bordero, 0) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :t)",
                     {{"t", titulo}}));
}

double TipoBaixaFactoring(platform::Connection& banco, double factoring, double empresa)
{
    return num(first(banco, R"(
        SELECT coalesce(
                 (SELECT d.tipo_baixa FROM tulva_fin.desconto_duplicata_factoring d
                    JOIN tulva_fin.parametros p ON p.id_parametro = d.id_parametro
                   WHERE p.codigo_empresa = :empresa AND d.codigo_factoring = :factoring
                   ORDER BY d.tipo_baixa NULLS LAST LIMIT 1),
                 (SELECT p.tipo_baixa_desconto_duplicata FROM tulva_fin.parametros p
                   WHERE p.codigo_empresa = :empresa), 0))",
                     {{"empresa", empresa}, {"factoring", factoring}}));
}

int TipoBaixaNormal(platform::Connection& banco, double tipoBaixa)
{
    const QVariant normal = first(banco, R"(
        SELECT 1 FROM tulva_fin.tipo_baixa WHERE codigo_tipo_baixa = :t AND tipo = 'N' LIMIT 1)", {{"t", tipoBaixa}});
    return normal.isNull() ? 0 : 1;
}

QString TipoComplemento(platform::Connection& banco, int instrucao)
{
    return first(banco, R"(
        SELECT tipo_complemento FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = :c)",
                 {{"c", instrucao}}).toString();
}

bool ExisteInstrucaoTitulo(platform::Connection& banco, double titulo, int instrucao)
{
    return !first(banco, R"(
        SELECT 1 FROM tulva_fin.instrucao_titulo
         WHERE sequencial_titulo_receber = :t AND codigo_instrucao_cobranca = :c LIMIT 1)",
                  {{"t", titulo}, {"c", instrucao}}).isNull();
}

void AtualizaDataInstrucaoTitulo(platform::Connection& banco, double titulo, int instrucao)
{
    banco.execute(R"(
        UPDATE tulva_fin.instrucao_titulo SET data = localtimestamp(0)
         WHERE sequencial_instrucao_receber =
               (SELECT max(i.sequencial_instrucao_receber) FROM tulva_fin.instrucao_titulo i
                 WHERE i.sequencial_titulo_receber = :t AND i.codigo_instrucao_cobranca = :c))",
                  {{"t", titulo}, {"c", instrucao}});
}

void MarcaRetornoPlugBoletoProcessado(platform::Connection& banco, double sequencialRetorno)
{
    banco.execute("UPDATE tulva_fin.retorno SET situacao_plugboleto = 'Processado' WHERE sequencial_retorno = :r",
                  {{"r", sequencialRetorno}});
}

ResultadoProcessamento ProcessaRetorno(platform::Connection& banco, double sequencialRetorno,
                                       const QString& arquivoImportado,
                                       const std::optional<std::vector<int>>& linhasMostradas)
{
    ResultadoProcessamento res;
    const RetornoAtual ret = LeRetorno(banco, sequencialRetorno);
    if (ret.processado > 0 || ret.excluido > 0) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Não é possível processar um retorno já processado ou ignorado!"));
        return res;
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente processar os títulos importados?")))
        return res;
    const QString tipo = tipoRemessaConta(banco, ret);
    if (tipo != u"TM") return res; // the web-service run comes with the web client

    auto itens = banco.exec(R"(
        SELECT a.*, t.data_baixa AS data_baixa_titulo,
               (t.codigo_empresa = :empresa AND (t.codigo_banco = :banco OR t.banco_correspondente = :banco))
                   AS titulo_do_retorno,
               cc.retorno_data_baixa_titulo
          FROM tulva_fin.arquivo_retorno a
          LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = a.sequencial_conta_corrente
         WHERE a.sequencial_retorno = :retorno
         ORDER BY a.linha, a.id_arquivo_retorno)",
        {{"retorno", sequencialRetorno}, {"empresa", ret.codigoEmpresa}, {"banco", ret.codigoBanco}});
    if (itens.rowCount() == 0) {
        platform::Messages::advertencia(QStringLiteral(
            "Não existe nenhum título importado para processar o retorno.\r\rImporte algum \"arquivo retorno\" para "
            "poder processá-lo !"));
        return res;
    }
    bool baixado = false;
    if (!VerificaTitulosBaixados(banco, sequencialRetorno, linhasMostradas, baixado)) {
        platform::Messages::advertencia(QStringLiteral(
            "Não existe item Ativo para ser processado.\r\rVerifique se não foram todos Ignorados/Excluído!"));
        return res;
    }
    if (baixado && !platform::Messages::confirmacao(QStringLiteral(
            "O arquivo de retorno contém títulos já liquidados (títulos destacados em vermelho)! Deseja continuar o "
            "processamento?")))
        return res;

    auto parametros = banco.exec(R"(
        SELECT instrucao_abatimento_cobranca, tipo_acrescimo_cobranca, tipo_desconto_cobranca, tipo_baixa_desconto_duplicata,
               id_parametro
          FROM tulva_fin.parametros WHERE codigo_empresa = :empresa)", {{"empresa", ret.codigoEmpresa}});
    const bool temParametros = parametros.rowCount() > 0;
    const QVariant instrucaoAbatimento = temParametros ? parametros.value(0, 0) : QVariant();
    const QString tipoAcrescimo = temParametros ? parametros.value(0, 1).toString() : QString();
    const QString tipoDesconto = temParametros ? parametros.value(0, 2).toString() : QString();
    const QString usuario = frame::UsuarioBanco(banco);
    const qint64 codigoUsuario = frame::CodigoUsuarioBanco(banco);

    res.executado = true;
    std::vector<double> falhas;
    platform::Transaction execucao(banco);
    // Inside a caller's transaction (a savepoint) its isolation holds.
    if (!execucao.nested()) banco.execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
    try {
        const int idLog = idLogRetorno(banco, sequencialRetorno);
        auto executa = banco.prepare(R"(
            SELECT tulva_fin.processa_item_retorno(
              :atualiza_nosso_numero, :nosso_numero, :baixado, :nosso_numero_bcocorrespondente, :carteira_retorno_banco,
              :identificador_titulo_banco, :retorna_tit_carteira_cobranca, :situacao, :sequencial_titulo_receber,
              :sequencial_retorno, :insere_instrucao, :instrucao_retornada, :complemento, :obs_instrucao,
              CAST(:data_operacao AS timestamp), CAST(:data_credito AS timestamp), :insere_recebimento_fatura,
              :insere_recebimento, :liquidacao_parcial, :insere_instrucao_abatimento, :codigo_tipo_baixa, :valor_bruto,
              :valor_pago, :valor_desconto, :valor_acrescimo, :conta_acrescimo1, :conta_desconto1, :codigo_historico,
              :sequencial_conta_corrente, :numero_titulo, :codigo_especie_movimento, :codigo_empresa,
              :instrucao_abatimento_cobranca, :usuario, :codigo_usuario))");
        auto logItem = banco.prepare(QString::fromUtf8(kSqlLogItem));
        ImportacaoRetorno lookups(banco, ret);
        auto gravaLogItem = [&](const Linha& l, const QString& motivo, int liquidado) {
            cadastraLogItem(*logItem, l.n("id_arquivo_retorno"), motivo.isEmpty() ? QVariant() : QVariant(motivo),
                            liquidado, l["carteira_banco"]);
        };

        for (int i = 0; i < itens.rowCount(); ++i) {
            QCoreApplication::processEvents();
            Linha l{&itens, i};
            if (l.n("excluido") != 0) {
                ++res.ignorados;
                if (l.n("sequencial_titulo_receber") > 0) gravaLogItem(l, QStringLiteral("Linha Ignorada"), 0);
                continue;
            }
            const double titulo = l.n("sequencial_titulo_receber");
            platform::Transaction item(banco);
            try {
                // A title outside the return (another company or bank), or none, is never settled.
                if (titulo <= 0 || l["titulo_do_retorno"].isNull() || !l["titulo_do_retorno"].toBool()) {
                    const QString obs = l["obs_importacao"].toString().trimmed();
                    throw Error(obs.isEmpty() ? QStringLiteral("Título não encontrado no banco e empresa do retorno!")
                                              : QStringLiteral("Título não processado."));
                }
                // Every parameter is set anew for each item: nothing of the previous item is written.
                Params p;
                const int baixadoItem = l["data_baixa_titulo"].isNull() ? 0 : 1;
                p.bind("baixado", baixadoItem)
                    .bind("atualiza_nosso_numero", l["atualiza_nosso_numero"])
                    .bind("nosso_numero", l["nosso_numero"])
                    .bind("nosso_numero_bcocorrespondente", l["nosso_numero_correspondente"]);
                const bool movBancario = l.n("executa_mov_bancario") == 1;
                const double valorAcrescimo = l.n("valor_acrescimo");
                const bool retido = movBancario
                    && ((tipoDesconto.toUpper() == u"N" && l.n("valor_titulo") > l.n("valor_pago"))
                        || (tipoAcrescimo.toUpper() == u"N" && valorAcrescimo > 0 && l.n("vencido") == 0)
                        || (tipoAcrescimo.toUpper() == u"T" && valorAcrescimo > 0));
                QString motivo;
                int insereInstrucao = 0, insereRecebimento = 0, insereAbatimento = 0, parcial = 0, fatura = 0;
                if (retido) {
                    motivo = valorAcrescimo <= 0 ? QStringLiteral("Titulo com desconto")
                                                 : QStringLiteral("Titulo com acréscimo");
                } else {
                    insereInstrucao = int(l.n("executa_ret_instrucao"));
                    insereRecebimento = movBancario ? 1 : 0;
                    insereAbatimento = tipoDesconto == u"I" ? 1 : 0;
                    if (tipoDesconto == u"P" && l.n("valor_desconto") > 0) {
                        parcial = 1;
                        motivo = QStringLiteral("Liquidação Parcial");
                    }
                }
                const int liquidado = (tipoDesconto == u"P" && l.n("valor_desconto") > 0) ? 0 : insereRecebimento;
                const int instrucaoRetornada = lookups.BuscaInstrucaoBanco(int(l.n("codigo_ocorrencia")),
                                                                           int(ret.codigoBanco));
                const double bordero = BuscaBorderoTitulo(banco, titulo);
                QVariant retornaCarteira;
                if (bordero > 0) {
                    auto ib = banco.exec(R"(
                        SELECT coalesce(retorna_tit_carteira_cobranca, 0), tipo_cobranca1, tipo_cobranca2
                          FROM tulva_fin.instrucao_banco WHERE codigo_instrucao_cobranca = :c
                         ORDER BY codigo_banco LIMIT 1)", {{"c", instrucaoRetornada}});
                    int v = 0;
                    if (ib.rowCount() > 0) {
                        v = int(num(ib.value(0, 0)));
                        if (v == 1) {
                            const bool difere1 = !ib.isNull(0, 1) && num(ib.value(0, 1)) != l.n("tipo_cobranca1");
                            const bool difere2 = !ib.isNull(0, 2) && num(ib.value(0, 2)) != l.n("tipo_cobranca2");
                            v = (difere1 || difere2) ? 0 : 1;
                        }
                    }
                    retornaCarteira = v;
                }
                QVariant tipoBaixa = l["codigo_tipo_baixa"];
                QVariant dataCredito, dataOperacao;
                if (insereRecebimento == 1) {
                    if (bordero > 0) {
                        auto b = banco.exec(R"(
                            SELECT b.codigo_factoring, f.razao_social, b.codigo_banco, bc.nome
                              FROM tulva_fin.bordero b
                              LEFT JOIN tulva_fin.factoring f ON f.codigo_factoring = b.codigo_factoring
                              LEFT JOIN tulva_fin.banco bc ON bc.codigo_banco = b.codigo_banco
                             WHERE b.sequencial_bordero = :b)", {{"b", bordero}});
                        double tipoB = 0;
                        if (b.rowCount() == 0 || (b.isNull(0, 0) && b.isNull(0, 2)))
                            throw Error(QStringLiteral(" Da empresa %1 está vinculado ao Borderô %2, que não tem "
                                                       "Factoring nem Banco! Por favor, verifique!")
                                            .arg(numTexto(l.n("codigo_empresa")), numTexto(bordero)));
                        if (b.isNull(0, 0)) {
                            tipoB = num(first(banco, R"(
                                SELECT r.codigo_tipo_baixa
                                  FROM tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(:conta, :titulo, :carteira) r)",
                                {{"conta", l["sequencial_conta_original"]}, {"titulo", titulo},
                                 {"carteira", l["carteira_banco"]}}));
                            if (tipoB == 0)
                                throw Error(QStringLiteral(
                                    " Da empresa %1  está vinculado a um Borderô negociado com o Banco %2 - %3, Carteira "
                                    "%4,  e não foi encontrado Tipo de Baixa configurada nos Parametros de Cobrança para a "
                                    "conta do Título! Por favor, verifique!")
                                                .arg(numTexto(l.n("codigo_empresa")), b.value(0, 2).toString(),
                                                     b.value(0, 3).toString(), l["carteira_titulo"].toString()));
                        } else {
                            tipoB = TipoBaixaFactoring(banco, num(b.value(0, 0)), l.n("codigo_empresa"));
                            if (tipoB == 0)
                                throw Error(QStringLiteral(
                                    " Da empresa %1 está vinculado a um Borderô  negociado com a Factoring %2 - %3 , e não "
                                    "foi encontrado Tipo de Baixa configurada nos Parametros Financeiro, aba "
                                    "\"Negociação Desconto Títulos\"! Por favor, verifique!")
                                                .arg(numTexto(l.n("codigo_empresa")), b.value(0, 0).toString(),
                                                     b.value(0, 1).toString()));
                        }
                        const double retornado = num(first(banco, R"(
                            SELECT coalesce(retornado_carteira_cobranca, 0) FROM tulva_fin.titulo_receber
                             WHERE sequencial_titulo_receber = :t)", {{"t", titulo}}));
                        fatura = retornado == 1 ? 0 : TipoBaixaNormal(banco, tipoB);
                        tipoBaixa = tipoB;
                    }
                    if (l["retorno_data_baixa_titulo"].toString().trimmed() == u"C") {
                        dataCredito = l["data_credito"];
                        dataOperacao = l["data_operacao"];
                    } else {
                        dataCredito = l["data_movimento"];
                    }
                }
                p.bind("insere_instrucao", insereInstrucao)
                    .bind("insere_recebimento", insereRecebimento)
                    .bind("insere_instrucao_abatimento", insereAbatimento)
                    .bind("liquidacao_parcial", parcial)
                    .bind("insere_recebimento_fatura", fatura)
                    .bind("instrucao_retornada", instrucaoRetornada)
                    .bind("sequencial_titulo_receber", titulo)
                    .bind("sequencial_retorno", sequencialRetorno)
                    .bind("obs_instrucao", l["motivo_rejeicao"])
                    .bind("complemento", l["complemento"])
                    .bind("instrucao_abatimento_cobranca", instrucaoAbatimento)
                    .bind("retorna_tit_carteira_cobranca", retornaCarteira)
                    .bind("codigo_tipo_baixa", tipoBaixa)
                    .bind("codigo_empresa", l["codigo_empresa"])
                    .bind("sequencial_conta_corrente", l["sequencial_conta_corrente"])
                    .bind("codigo_historico", l["codigo_historico"])
                    .bind("codigo_especie_movimento", l["codigo_especie_movimento"])
                    .bind("numero_titulo", l["numero_titulo"])
                    .bind("data_credito", dataCredito)
                    .bind("data_operacao", dataOperacao)
                    .bind("valor_bruto", insereRecebimento ? l["valor_bruto"] : QVariant(0))
                    .bind("valor_pago", insereRecebimento ? l["valor_pago"] : QVariant(0))
                    .bind("valor_desconto", insereRecebimento ? l["valor_desconto"] : QVariant(0))
                    .bind("valor_acrescimo", insereRecebimento ? l["valor_acrescimo"] : QVariant(0))
                    .bind("conta_desconto1", l["conta_desconto1"])
                    .bind("conta_acrescimo1", l["conta_acrescimo1"])
                    .bind("carteira_retorno_banco", l["carteira_banco"])
                    .bind("situacao", QStringLiteral("O"))
                    .bind("identificador_titulo_banco", l["identificador_titulo_banco"])
                    .bind("usuario", usuario)
                    .bind("codigo_usuario", codigoUsuario);
                if (l.n("executa_ret_instrucao") == 1) {
                    try {
                        validaComplemento(banco, instrucaoRetornada, l["complemento"].toString());
                    } catch (const Error&) {
                        platform::Messages::erro(QStringLiteral("Erro na Formatação do Tipo do Complemento da Instrução "
                                                                "de Código %1! Por favor, verifique o Cadastro! ")
                                                     .arg(instrucaoRetornada));
                        ++res.inconsistencias;
                        item.rollback();
                        break;
                    }
                }
                executa->exec(p);
                gravaLogItem(l, motivo, liquidado);
                item.commit();
                ++res.processados;
            } catch (const platform::Abort&) {
                throw;
            } catch (const std::exception& e) {
                item.rollback();
                ++res.inconsistencias;
                falhas.push_back(l.n("id_arquivo_retorno"));
                res.erros.push_back({int(l.n("linha")),
                                     QStringLiteral("%1 Chave Tit(%2)%3")
                                         .arg(l["obs_importacao"].toString().trimmed(), numTexto(titulo),
                                              QString::fromUtf8(e.what()))});
            }
        }

        if (res.inconsistencias == 0) {
            banco.execute(R"(
                UPDATE tulva_fin.log_retorno SET importados = :processados, rejeitados = 0, processado = 1,
                       excluido = :ignorados
                 WHERE id_log_retorno = :log)",
                          {{"processados", res.processados}, {"ignorados", res.ignorados}, {"log", idLog}});
            banco.execute(R"(
                UPDATE tulva_fin.arquivo_retorno SET processado = 1, rejeitado = 0
                 WHERE sequencial_retorno = :r AND coalesce(excluido, 0) = 0)", {{"r", sequencialRetorno}});
            QFile arquivo(arquivoImportado);
            const bool guarda = !arquivoImportado.isEmpty() && arquivo.exists() && arquivo.open(QIODevice::ReadOnly);
            if (guarda) {
                banco.execute("UPDATE tulva_fin.retorno SET arquivo_retorno = :a WHERE sequencial_retorno = :r",
                              {{"a", arquivo.readAll()}, {"r", sequencialRetorno}});
                arquivo.close();
            }
            execucao.commit();
            res.confirmado = true;
            if (guarda) {
                // The processed file is kept under its ".BAK" name; a failed rename changes nothing.
                const QFileInfo info(arquivoImportado);
                QFile::rename(arquivoImportado, info.dir().filePath(info.completeBaseName() + QStringLiteral(".BAK")));
            }
            platform::Messages::informacao(QStringLiteral("Processamento concluído!\rForam processadas %1 linhas.")
                                               .arg(res.processados));
            return res;
        }
        execucao.rollback();
    } catch (const platform::Abort&) {
        execucao.rollback();
        throw;
    } catch (const std::exception& e) {
        execucao.rollback();
        throw Error(QString::fromUtf8(e.what())
                    + QStringLiteral("\rProblemas ao executar processo.\rVerifique os erros e tente processar novamente!"));
    }

    // After the rollback: the log shows the rejected count, the failing items are marked, and the
    // error rows are kept, so the user sees what to correct.
    platform::Transaction marca(banco);
    const int idLog = idLogRetorno(banco, sequencialRetorno);
    banco.execute(R"(
        UPDATE tulva_fin.log_retorno SET importados = 0, rejeitados = :rejeitados, processado = 0, excluido = :ignorados
         WHERE id_log_retorno = :log)",
                  {{"rejeitados", res.inconsistencias}, {"ignorados", res.ignorados}, {"log", idLog}});
    for (const auto& erro : res.erros)
        banco.execute(R"(
            INSERT INTO tulva_fin.log_retorno_erro (id_log_retorno_erro, id_log_retorno, linha, mensagem)
            VALUES (nextval('tulva_fin.sq_log_retorno_erro'), :log, :linha, left(:mensagem, 4000)))",
                      {{"log", idLog}, {"linha", erro.linha}, {"mensagem", erro.mensagem}});
    frame::LimpaClausulaIn(banco, 1);
    for (double id : falhas) GravaClausulaIn7(banco, 1, QVariant(int(id)));
    banco.execute(R"(
        UPDATE tulva_fin.arquivo_retorno SET situacao = 'R', rejeitado = 1
         WHERE id_arquivo_retorno IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 1))");
    marca.commit();
    platform::Messages::advertencia(QStringLiteral("Existe %1 linha(s) com inconsistência no Retorno.\rAcerte essas "
                                                   "inconsistências e tente processar novamente.")
                                        .arg(res.inconsistencias));
    return res;
}

void IgnoraItensRetorno(platform::Connection& banco, double sequencialRetorno, const std::vector<int>& linhas)
{
    const RetornoAtual ret = LeRetorno(banco, sequencialRetorno);
    if (ret.processado > 0) throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    platform::Transaction t(banco);
    auto st = banco.prepare(R"(
        UPDATE tulva_fin.arquivo_retorno SET seleciona = 0, excluido = 1
         WHERE sequencial_retorno = :r AND linha = :linha)");
    for (int linha : linhas) st->execute({{"r", sequencialRetorno}, {"linha", linha}});
    t.commit();
}

double BuscaContaPorNumero(platform::Connection& banco, double empresa, double codigoBanco, const QString& numero)
{
    auto r = banco.exec(R"(
        SELECT cc.sequencial_conta_corrente
          FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
         WHERE cc.numero_conta = :numero
           AND (coalesce(:empresa, 0) = 0 OR cc.codigo_empresa = :empresa)
           AND (coalesce(:banco, 0) = 0 OR a.codigo_banco = :banco))",
                        {{"numero", numero.trimmed()}, {"empresa", empresa}, {"banco", codigoBanco}});
    if (r.rowCount() == 0) {
        platform::Messages::erro(QStringLiteral("Não existe uma conta com esse número, por favor, verifique!"));
        platform::abortSilently();
    }
    if (r.rowCount() > 1) {
        platform::Messages::advertencia(QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."));
        platform::abortSilently();
    }
    return num(r.value(0, 0));
}

QString VerificaContaRetorno(platform::Connection& banco, const RetornoAtual& ret, double sequencialConta)
{
    if (ret.processado > 0 || ret.excluido > 0)
        throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    if (num(first(banco, "SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r",
                  {{"r", ret.sequencialRetorno}})) > 0)
        throw Error(QStringLiteral("A conta corrente não pode ser trocada depois da importação do arquivo!"));
    const auto conta = banco.exec(R"(
        SELECT cc.numero_conta FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
         WHERE cc.sequencial_conta_corrente = :c AND cc.codigo_empresa = :empresa AND a.codigo_banco = :banco)",
                                  {{"c", sequencialConta}, {"empresa", ret.codigoEmpresa}, {"banco", ret.codigoBanco}});
    if (conta.rowCount() == 0) throw Error(QStringLiteral("Conta Corrente não encontrada! "));
    return conta.value(0, 0).toString();
}

void DefineContaRetorno(platform::Connection& banco, double sequencialRetorno, double sequencialConta)
{
    platform::Transaction t(banco);
    VerificaContaRetorno(banco, LeRetorno(banco, sequencialRetorno), sequencialConta);
    banco.execute("UPDATE tulva_fin.retorno SET sequencial_conta_corrente = :c WHERE sequencial_retorno = :r",
                  {{"c", sequencialConta}, {"r", sequencialRetorno}});
    t.commit();
}

void MarcaSelecaoItensRetorno(platform::Connection& banco, double sequencialRetorno, const std::vector<int>& linhas,
                              int valor)
{
    platform::Transaction t(banco);
    auto st = banco.prepare(R"(
        UPDATE tulva_fin.arquivo_retorno
           SET seleciona = CASE WHEN :valor >= 0 THEN :valor WHEN seleciona = 1 THEN 0 ELSE 1 END
         WHERE sequencial_retorno = :r AND linha = :linha)");
    for (int linha : linhas) st->execute({{"valor", valor}, {"r", sequencialRetorno}, {"linha", linha}});
    t.commit();
}

namespace {

struct ItemDoRetorno {
    RetornoAtual retorno;
    platform::Result linha;
};

ItemDoRetorno leItem(platform::Connection& banco, double id)
{
    auto r = banco.exec("SELECT * FROM tulva_fin.arquivo_retorno WHERE id_arquivo_retorno = :id", {{"id", id}});
    if (r.rowCount() == 0) throw Error(QStringLiteral("Item do retorno não encontrado!"));
    RetornoAtual ret = LeRetorno(banco, num(r.value(0, "sequencial_retorno")));
    return {ret, std::move(r)};
}

QString arquivoDoLog(platform::Connection& banco, double retorno)
{
    return first(banco, R"(
        SELECT arquivo FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r ORDER BY id_log_retorno LIMIT 1)",
                 {{"r", retorno}}).toString();
}

} // namespace

bool PodeCorrigirOcorrencia16(platform::Connection& banco, double idArquivoRetorno)
{
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    return num(it.linha.value(0, "codigo_ocorrencia")) == 16
        && it.linha.value(0, "motivo_rejeicao").toString().left(32) == QStringLiteral("TÍTULO NÃO REGISTRADO NO SISTEMA")
        && it.retorno.codigoBanco == 341 && it.retorno.processado == 0;
}

void CorrigeOcorrencia16(platform::Connection& banco, double idArquivoRetorno)
{
    if (!PodeCorrigirOcorrencia16(banco, idArquivoRetorno))
        throw Error(QStringLiteral("A correção não se aplica a este item do retorno!"));
    if (num(frame::PermissaoFuncionario(banco, QStringLiteral("corrige_retorno_cobranca"))) != 1) {
        platform::Messages::advertencia(QStringLiteral("Usuário sem permissão para corrigir o retorno!"));
        platform::abortSilently();
    }
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    ImportacaoRetorno lookups(banco, it.retorno);
    const int instrucao = lookups.BuscaInstrucaoBanco(12, int(it.retorno.codigoBanco));
    const QString descricao = first(banco, R"(
        SELECT descricao FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = :c)", {{"c", instrucao}})
                                  .toString();
    banco.execute(R"(
        UPDATE tulva_fin.arquivo_retorno SET codigo_ocorrencia = 12, descricao_ocorrencia = :d
         WHERE id_arquivo_retorno = :id)", {{"d", descricao}, {"id", idArquivoRetorno}});
    frame::GravaLogAuditoria(banco, QStringLiteral("F_ArquivoRetornoDetalhe"), QStringLiteral("update"),
                             QStringLiteral("Corrigiu a ocorrência 16 para 12 do retorno do arquivo \"%1\": Linha(%2)")
                                 .arg(arquivoDoLog(banco, it.retorno.sequencialRetorno),
                                      it.linha.value(0, "linha").toString()));
}

void AlteraTituloItemRetorno(platform::Connection& banco, double idArquivoRetorno, double novoTitulo)
{
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    if (it.retorno.processado > 0) throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    const double antigo = num(it.linha.value(0, "sequencial_titulo_receber"));
    if (antigo == novoTitulo) return;
    ImportacaoRetorno lookups(banco, it.retorno);
    QString fora;
    if (lookups.LocalizaSequencialTitulo(it.retorno.codigoBanco, novoTitulo, {}, 0, &fora) != novoTitulo)
        throw Error(fora.isEmpty() ? QStringLiteral("Chave Tít(%1) não encontrado!").arg(numTexto(novoTitulo)) : fora);

    // The item takes the new title's data and amounts: what the bank paid is kept.
    ItemRetorno item;
    for (const QString& c : ColunasArquivoRetorno()) item[c] = it.linha.value(0, c.toLower());
    item["SEQUENCIAL_TITULO_RECEBER"] = novoTitulo;
    item["OBS_IMPORTACAO"] = QVariant();
    lookups.BuscaDadosTitulo(item, item.numero("SEQUENCIAL_CONTA_CORRENTE"), item.numero("SEQUENCIAL_CONTA_ORIGINAL"),
                             novoTitulo);
    platform::Transaction t(banco);
    Params p;
    QStringList sets;
    for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "OBS_IMPORTACAO", "DESCRICAO_OCORRENCIA", "VENCIDO",
                          "DATA_VENCIMENTO", "CARTEIRA_TITULO", "CODIGO_EMPRESA", "CONTA_ACRESCIMO1", "CONTA_DESCONTO1",
                          "CODIGO_TIPO_BAIXA", "CODIGO_HISTORICO", "CODIGO_ESPECIE_MOVIMENTO", "NUMERO_TITULO",
                          "ATUALIZA_NOSSO_NUMERO", "VALOR_TITULO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_PAGO",
                          "VALOR_BRUTO", "NUMERO_CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE", "NUMERO_AGENCIA",
                          "DIGITO_AGENCIA"}) {
        const QString nome = QString::fromLatin1(c).toLower();
        sets << QStringLiteral("%1 = :%1").arg(nome);
        QVariant v = item.valor(c);
        if (v.userType() == QMetaType::QDate) v = v.toDate().startOfDay();
        p.bind(nome, v);
    }
    p.bind("id", idArquivoRetorno);
    banco.execute(QStringLiteral("UPDATE tulva_fin.arquivo_retorno SET %1, data_baixa = NULL WHERE id_arquivo_retorno = :id")
                      .arg(sets.join(u", ")), p);
    t.commit();
    frame::GravaLogAuditoria(banco, QStringLiteral("F_ArquivoRetornoDetalhe"), QStringLiteral("update"),
                             QStringLiteral("Alterou registro de retorno do arquivo \"%1\": Linha(%2), chave Tit. "
                                            "Antiga(%3), chave Tit. Nova(%4)")
                                 .arg(arquivoDoLog(banco, it.retorno.sequencialRetorno),
                                      it.linha.value(0, "linha").toString(), numTexto(antigo), numTexto(novoTitulo)));
}

int AtualizaDataBaixaTitulos(platform::Connection& banco, double sequencialRetorno)
{
    return banco.execute(R"(
        UPDATE tulva_fin.arquivo_retorno a
           SET data_baixa = t.data_baixa
          FROM tulva_fin.titulo_receber t
         WHERE t.sequencial_titulo_receber = a.sequencial_titulo_receber
           AND a.sequencial_retorno = :r
           AND coalesce(a.excluido, 0) <> 1
           AND a.data_baixa IS NULL
           AND t.data_baixa IS NOT NULL)", {{"r", sequencialRetorno}});
}

void ExcluiLogsRetornoSemItens(platform::Connection& banco, double sequencialRetorno)
{
    platform::Transaction t(banco);
    const Params r{{"r", sequencialRetorno}};
    // Checked inside the transaction that deletes: an import storing items meanwhile keeps its log.
    if (num(first(banco, "SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r", r)) > 0) {
        t.commit();
        return;
    }
    banco.execute(R"(DELETE FROM tulva_fin.log_retorno_erro WHERE id_log_retorno IN
                       (SELECT id_log_retorno FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r))", r);
    banco.execute(R"(DELETE FROM tulva_fin.log_retorno_item WHERE id_log_retorno IN
                       (SELECT id_log_retorno FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r))", r);
    banco.execute("DELETE FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r", r);
    t.commit();
}

void ExcluiItemRetorno(platform::Connection& banco, double idArquivoRetorno)
{
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    if (it.retorno.processado > 0) throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    platform::Transaction t(banco);
    banco.execute("DELETE FROM tulva_fin.arquivo_retorno WHERE id_arquivo_retorno = :id", {{"id", idArquivoRetorno}});
    ExcluiLogsRetornoSemItens(banco, it.retorno.sequencialRetorno);
    t.commit();
}

bool ValidacaoRetornoExcluir(platform::Connection& banco, double sequencialRetorno)
{
    const RetornoAtual ret = LeRetorno(banco, sequencialRetorno);
    if (ret.excluido > 0) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Esse Retoro já esta Excluído/Ignorado!"));
        platform::abortSilently();
    }
    if (ret.processado > 0) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Não é possível excluir um retorno já processado!"));
        platform::abortSilently();
    }
    auto contagem = banco.exec(R"(
        SELECT count(*) FILTER (WHERE coalesce(excluido, 0) = 0), count(*) FILTER (WHERE excluido = 1), count(*)
          FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r)", {{"r", sequencialRetorno}});
    if (num(contagem.value(0, 0)) > 0) {
        platform::Messages::advertencia(QStringLiteral(
            "ATENÇÃO: Este retorno não poderá ser excluido enquanto possuir arquivo importado!\rExcluir os itens "
            "importados antes de prosseguir com a exclusão desta retorno."));
        platform::abortSilently();
    }
    const double q = num(contagem.value(0, 1));
    const double total = num(contagem.value(0, 2));
    if (q > 0 && !platform::Messages::confirmacao(QStringLiteral(
                     "Deseja realmente Ignorar/Excluir esse Retorno?\r\rOBS: ESSE RETORNO SERÁ IGNORADO POR COMPLETO!")))
        platform::abortSilently();
    if (total == 0) return true;
    platform::Transaction t(banco);
    // The count of ignored items is the return's, not each log row's: it goes on one row only, so
    // the console's sum over the log rows shows it once.
    banco.execute(R"(
        UPDATE tulva_fin.log_retorno l
           SET excluido = CASE WHEN l.id_log_retorno = (SELECT min(m.id_log_retorno) FROM tulva_fin.log_retorno m
                                                         WHERE m.sequencial_retorno = :r) THEN :q ELSE 0 END
         WHERE l.sequencial_retorno = :r)", {{"r", sequencialRetorno}, {"q", q}});
    banco.execute("UPDATE tulva_fin.retorno SET excluido = :e WHERE sequencial_retorno = :r",
                  {{"e", q > 0 ? 1 : 0}, {"r", sequencialRetorno}});
    t.commit();
    return false;
}

} // namespace tulva::cob::retorno
