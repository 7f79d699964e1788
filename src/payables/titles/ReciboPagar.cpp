// The payment receipts of the payables list: the receipt queries over the selection of key 0,
// the six layouts as reports, and the print of "&Recibo".
#include "payables/titles/ReciboPagar.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_DataPagamento.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QSet>

#include <algorithm>

namespace tulva::payables::titles {

namespace {

// The titles selected under key 0 of the session.
#define SELECIONADOS "(SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0)"
// The payment-type settlements (bank and invoice) of a title, as the payment date and the day's
// payments read them.
#define TIPO_PAGAMENTO "tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D')"

// Q_Empresa_Report (PRG #4043): the company block; Q_Firma is the same row.
const char* const kSqlEmpresa = R"(
    /* PRG #4043 */
    SELECT e.codigo_empresa, e.razao_social, e.uf,
           coalesce(e.endereco, '') || ' ' || coalesce(e.numero, '') AS filial,
           coalesce(e.cidade, '') || '-' || coalesce(e.cep, '') AS endereco,
           e.cidade, coalesce(e.cidade, '') || ' - ' || coalesce(e.uf, '') AS cidade_uf, e.fone AS fax, e.cgc,
           CASE WHEN e.tipo_pessoa = 'J' THEN tulva.formata_cnpj(e.cgc) ELSE tulva.formata_cpf(e.cgc) END AS cgc_formatado,
           e.inscricao_estadual,
           tulva.formata_rg_inscricao(e.inscricao_estadual, e.tipo_pessoa, e.uf) AS inscricao_estadual_formatado
      FROM tulva_fis.empresa e
     WHERE e.codigo_empresa = CAST(:empresa AS numeric))";

// The receipt's party, the customer when the title has one, else the supplier (its bank, agency
// and account as number, hyphen and digit), and the title's company: the columns both receipt
// statements read, put in at their /*COLUNAS_PARTE*/ mark.
const char* const kColunasParte = R"(CASE WHEN tp.codigo_cliente IS NOT NULL THEN c.razao_social ELSE f.razao_social END AS razao_social,
             CASE WHEN tp.codigo_cliente IS NOT NULL THEN coalesce(c.endereco, '') || ' ' || coalesce(c.numero, '')
                  ELSE coalesce(f.endereco, '') || ' ' || coalesce(f.numero, '') END AS endereco,
             CASE WHEN tp.codigo_cliente IS NOT NULL THEN c.uf ELSE f.uf END AS uf,
             CASE WHEN tp.codigo_cliente IS NOT NULL THEN c.cidade ELSE f.cidade END AS cidade,
             CASE WHEN tp.codigo_cliente IS NOT NULL THEN c.cpf_cnpj ELSE f.cgc END AS cgc_parte,
             CASE WHEN tp.codigo_cliente IS NOT NULL THEN c.fone ELSE f.fone END AS fone,
             CASE WHEN tp.codigo_cliente IS NULL THEN CAST(f.codigo_banco AS text) END AS banco,
             CASE WHEN tp.codigo_cliente IS NULL AND f.codigo_agencia IS NOT NULL
                  THEN f.codigo_agencia || '-' || coalesce(f.digito_agencia, '') END AS agencia,
             CASE WHEN tp.codigo_cliente IS NULL AND f.conta_corrente IS NOT NULL
                  THEN f.conta_corrente || '-' || coalesce(f.digito_conta_corrente, '') END AS conta,
             e.razao_social AS razao_social_empresa, e.cidade AS cidade_empresa)";

QString ComColunasParte(const char* sql)
{
    return QString::fromUtf8(sql).replace(QStringLiteral("/*COLUNAS_PARTE*/"), QString::fromUtf8(kColunasParte));
}

// Q_Recibo (PRG #4043): one row per party and settled flag (per title too in mode "S"). The
// party is the customer when the title names one, else the supplier. With :so_do_dia 1 (layouts
// C and D) only titles with a bank payment dated :data. The titles' rows are materialized so that
// VALOR_LIQUIDO_PAGAR runs once per title (inlined, each use of the value would call it again).
const char* const kSqlRecibo = R"(
    /* PRG #4043 */
    WITH t AS MATERIALIZED (
      SELECT tp.sequencial_titulo_pagar, tp.codigo_empresa, tp.valor,
             coalesce(tp.codigo_cliente, tp.codigo_fornecedor) AS codigo_fornecedor,
             CASE WHEN tp.codigo_cliente IS NOT NULL THEN c.tipo_pessoa ELSE f.tipo_pessoa END AS tipo_pessoa,
             /*COLUNAS_PARTE*/,
             CASE WHEN CAST(:modo AS text) = 'S'
                  THEN (SELECT coalesce(sum(x.valor_liquido), 0) FROM tulva_fin.temp_transacao_titulo_pagar x
                         WHERE x.sequencial_titulo_pagar = tp.sequencial_titulo_pagar
                           AND x.id_temp_transacao_titulo_pagar IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 99))
                  ELSE tulva_fin.valor_liquido_pagar(tp.sequencial_titulo_pagar) END AS valor_liquido,
             CASE WHEN current_date > CAST(tp.data_vencimento_original AS date) THEN coalesce(tp.multa, 0) ELSE 0 END AS multa,
             CASE WHEN current_date > CAST(tp.data_vencimento_original AS date)
                  THEN coalesce(tp.mora_diaria, 0) * (current_date - CAST(tp.data_vencimento_original AS date)) ELSE 0 END AS mora,
             coalesce(tp.valor_juros, 0) AS juros,
             coalesce(tp.abatimento, 0) AS abatimento,
             CASE WHEN CAST(tp.data_vencimento_original AS date) > current_date
                  THEN coalesce(tp.desconto_diario, 0) * (CAST(tp.data_vencimento_original AS date) - current_date) ELSE 0 END
               AS desconto_diario,
             tp.data_vencimento, tp.data_baixa, coalesce(tp.desconto, 0) AS taxa_desconto,
             CASE WHEN tp.data_baixa IS NOT NULL THEN 1 ELSE 0 END AS baixa_liquidada
        FROM tulva_fin.titulo_pagar tp
        JOIN tulva_fis.empresa e ON e.codigo_empresa = tp.codigo_empresa
        LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = tp.codigo_fornecedor
        LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = tp.codigo_cliente
       WHERE tp.sequencial_titulo_pagar IN )" SELECIONADOS R"(
         AND tp.codigo_empresa IN (SELECT ep.codigo_empresa FROM tulva.empresas_permitidas ep
                                    WHERE ep.username = tulva.usuario_banco())
         AND (CAST(:so_do_dia AS integer) = 0
              OR EXISTS (SELECT 1 FROM tulva_fin.pagamento_titulo p
                          WHERE p.sequencial_titulo_pagar = tp.sequencial_titulo_pagar
                            AND CAST(p.data AS date) = CAST(:data AS date)))),
    d AS (
      SELECT t.*,
             CASE WHEN t.valor = t.valor_liquido THEN 0
                  ELSE t.taxa_desconto * (CAST(coalesce(t.data_baixa, localtimestamp) AS date) - CAST(t.data_vencimento AS date))
             END AS desconto,
             CASE WHEN CAST(:modo AS text) = 'S' THEN t.sequencial_titulo_pagar END AS titulo_modo
        FROM t),
    g AS (
      SELECT d.codigo_fornecedor, d.tipo_pessoa, d.razao_social, d.endereco, d.uf, d.cidade, d.cgc_parte, d.fone,
             d.banco, d.agencia, d.conta, d.razao_social_empresa, d.cidade_empresa, d.baixa_liquidada, d.titulo_modo,
             sum(d.valor_liquido) AS valor_liquido, sum(d.multa + d.mora + d.juros) AS acrescimos,
             sum(d.desconto + d.abatimento + d.desconto_diario) AS descontos, sum(d.valor) AS valor_total
        FROM d
       GROUP BY d.codigo_fornecedor, d.tipo_pessoa, d.razao_social, d.endereco, d.uf, d.cidade, d.cgc_parte, d.fone,
                d.banco, d.agencia, d.conta, d.razao_social_empresa, d.cidade_empresa, d.baixa_liquidada, d.titulo_modo),
    p AS (
      SELECT x.codigo_fornecedor,
             tulva_fin_pkg_titulo_pagar.concatena_numero_titulo(x.codigo_fornecedor, CAST(:data AS date)) AS numero_titulo,
             tulva_fin_pkg_titulo_pagar.concatena_data_emissao(x.codigo_fornecedor, CAST(:data AS date)) AS emissao,
             tulva_fin_pkg_titulo_pagar.concatena_data_vencimento(x.codigo_fornecedor, CAST(:data AS date)) AS vencimento,
             tulva_fin_pkg_titulo_pagar.concatena_obs_titulo_recibo(x.codigo_fornecedor, CAST(:data AS date)) AS observacao
        FROM (SELECT DISTINCT g.codigo_fornecedor FROM g) x)
    SELECT row_number() OVER (ORDER BY g.codigo_fornecedor, g.baixa_liquidada, g.titulo_modo) AS linha,
           g.codigo_fornecedor, g.tipo_pessoa, g.razao_social, g.endereco, g.uf, g.cidade, g.fone, g.banco, g.agencia,
           g.conta, g.razao_social_empresa, g.cidade_empresa, g.valor_liquido,
           CASE WHEN g.tipo_pessoa = 'J' THEN tulva.formata_cnpj(g.cgc_parte) ELSE tulva.formata_cpf(g.cgc_parte) END AS cgc,
           g.acrescimos, g.descontos, g.valor_total, p.numero_titulo, p.emissao, p.vencimento, p.observacao,
           CASE WHEN CAST(:modo AS text) = 'S' THEN sum(g.valor_liquido) OVER (PARTITION BY g.codigo_fornecedor)
                ELSE sum(g.valor_total) OVER (PARTITION BY g.codigo_fornecedor) END AS valor_titulo,
           g.baixa_liquidada
      FROM g JOIN p ON p.codigo_fornecedor = g.codigo_fornecedor
     ORDER BY g.codigo_fornecedor, g.baixa_liquidada, g.titulo_modo)";

// Q_Recibo_layoutA (PRG #4043): one row per selected title, in the order of its number (its
// rows materialized as Q_Recibo's are).
const char* const kSqlReciboA = R"(
    /* PRG #4043 */
    WITH t AS MATERIALIZED (
      SELECT tp.sequencial_titulo_pagar, tp.numero_titulo, tp.valor, tp.data_vencimento,
             tulva_fin.valor_liquido_pagar(tp.sequencial_titulo_pagar) AS valor_liquido,
             CAST(coalesce(tp.data_baixa, localtimestamp) AS date) - CAST(tp.data_vencimento AS date) AS dias,
             CASE WHEN current_date > CAST(tp.data_vencimento_original AS date)
                  THEN coalesce(tp.mora_diaria, 0) * (current_date - CAST(tp.data_vencimento_original AS date)) ELSE 0 END AS mora,
             CASE WHEN CAST(tp.data_vencimento_original AS date) > current_date
                  THEN coalesce(tp.desconto_diario, 0) * (CAST(tp.data_vencimento_original AS date) - current_date) ELSE 0 END
               AS desconto_diario,
             coalesce(tp.valor_juros, 0) AS taxa_juros, coalesce(tp.multa, 0) AS taxa_multa,
             coalesce(tp.desconto, 0) AS taxa_desconto, coalesce(tp.abatimento, 0) AS abatimento,
             CASE WHEN tp.codigo_cliente IS NOT NULL THEN c.tipo_pessoa ELSE f.tipo_pessoa END AS tipo_pessoa,
             coalesce(tp.codigo_cliente, tp.codigo_fornecedor) AS codigo_fornecedor,
             /*COLUNAS_PARTE*/
        FROM tulva_fin.v_titulo_pagar tp
        JOIN tulva_fis.empresa e ON e.codigo_empresa = tp.codigo_empresa
        LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = tp.codigo_fornecedor
        LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = tp.codigo_cliente
       WHERE tp.sequencial_titulo_pagar IN )" SELECIONADOS R"(),
    d AS (
      SELECT t.*,
             CASE WHEN t.valor = t.valor_liquido THEN 0 ELSE t.taxa_juros * t.dias END AS valor_juros,
             CASE WHEN t.valor = t.valor_liquido THEN 0 ELSE t.taxa_multa * t.dias END AS multa,
             CASE WHEN t.valor = t.valor_liquido THEN 0 ELSE t.taxa_desconto * t.dias END AS desconto
        FROM t)
    SELECT row_number() OVER (ORDER BY d.numero_titulo, d.sequencial_titulo_pagar) AS linha,
           d.sequencial_titulo_pagar, d.valor, d.numero_titulo, d.mora AS mora_diaria, d.desconto_diario, d.valor_juros,
           d.multa, d.desconto, d.abatimento, d.dias, d.data_vencimento, d.valor_liquido, d.tipo_pessoa,
           d.codigo_fornecedor, d.razao_social, d.endereco, d.uf, d.cidade, d.fone, d.banco, d.agencia, d.conta,
           d.razao_social_empresa, d.cidade_empresa,
           'Recebemos de ' || upper(coalesce(d.razao_social_empresa, '')) AS recebemos_de,
           CASE WHEN d.tipo_pessoa = 'J' THEN tulva.formata_cnpj(d.cgc_parte) ELSE tulva.formata_cpf(d.cgc_parte) END AS cgc,
           d.multa + d.mora + d.valor_juros AS acrescimos, d.desconto + d.abatimento + d.desconto_diario AS descontos
      FROM d
     ORDER BY d.numero_titulo, d.sequencial_titulo_pagar)";

// The five payment sources over the selected titles, by party: in mode "N" every payment, in mode
// "S" only the movements of the payment transactions of key 12 (no rebate occurrences). The
// payment forms (Q_FormaPagamento) list them; the paid value (Q_Pagamento) sums them.
const char* const kSqlFormasSelecionadas = R"(
      FROM tulva_fin.v_forma_pagamento_pagar v
      JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
     WHERE t.sequencial_titulo_pagar IN )" SELECIONADOS R"(
       AND (CAST(:modo AS text) = 'N'
            OR (v.origem <> 'O'
                AND v.sequencial_movimento_bancario IN
                    (SELECT e.sequencial_movimento_bancario FROM tulva_fin.transacao_pagar_efetuada e
                      WHERE e.id_transacao_pagar_efetuada IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 12)))))";

QString SqlPagamento()
{
    return QStringLiteral("SELECT coalesce(t.codigo_cliente, t.codigo_fornecedor) AS codigo_fornecedor, sum(v.valor) AS valor_pago")
           + QString::fromUtf8(kSqlFormasSelecionadas) + QStringLiteral(" GROUP BY coalesce(t.codigo_cliente, t.codigo_fornecedor)");
}

QString SqlFormaPagamento()
{
    return QStringLiteral("SELECT coalesce(t.codigo_cliente, t.codigo_fornecedor) AS codigo_fornecedor, v.descricao, v.documento, "
                          "v.data, v.valor")
           + QString::fromUtf8(kSqlFormasSelecionadas) + QStringLiteral(" ORDER BY 1, v.data, v.sequencial_titulo_pagar, v.origem");
}

// Q_HistoricoPagamento (PRG #4044): the payments dated :data of the selected titles, by party.
const char* const kSqlHistorico = R"(
    /* PRG #4044 */
    WITH h AS (
      SELECT t.sequencial_titulo_pagar, coalesce(t.codigo_cliente, t.codigo_fornecedor) AS codigo_fornecedor,
             t.numero_titulo, t.data_baixa, p.data, tb.codigo_tipo_baixa, tb.descricao,
             coalesce(m.documento, '') AS documento, coalesce(b.codigo_banco, 0) AS codigo_banco,
             coalesce(b.nome, '') AS nome_banco, coalesce(ix.cifra, 'R$') AS cifra, p.valor_liquido, p.observacao,
             false AS fatura, p.sequencial_pagamento_titulo AS chave
        FROM tulva_fin.pagamento_titulo p
        JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
        JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
        LEFT JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
        LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
        LEFT JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
        LEFT JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
        LEFT JOIN tulva_fin.indice ix ON ix.codigo_indice = coalesce(p.moeda_pagamento, (SELECT cfg.moeda_nacional FROM tulva.config_tulva cfg LIMIT 1))
       WHERE )" TIPO_PAGAMENTO R"(
      UNION ALL
      SELECT t.sequencial_titulo_pagar, coalesce(t.codigo_cliente, t.codigo_fornecedor), t.numero_titulo, t.data_baixa,
             f.data, tb.codigo_tipo_baixa, tb.descricao, coalesce(t.numero_titulo, ''), 0, '',
             coalesce(ix.cifra, 'R$'), f.valor_liquido, f.observacao, true, f.sequencial_pagamento_fatura
        FROM tulva_fin.pagamento_fatura f
        JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
        JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
        LEFT JOIN tulva_fin.indice ix
               ON ix.codigo_indice = CASE WHEN t.codigo_indice = (SELECT cfg.moeda_estrangeira1 FROM tulva.config_tulva cfg LIMIT 1)
                                          THEN t.codigo_indice ELSE (SELECT cfg.moeda_nacional FROM tulva.config_tulva cfg LIMIT 1) END
       WHERE )" TIPO_PAGAMENTO R"(),
    s AS (
      SELECT h.*, count(*) OVER (PARTITION BY h.sequencial_titulo_pagar) AS qtd_baixas
        FROM h WHERE h.sequencial_titulo_pagar IN )" SELECIONADOS R"()
    SELECT s.codigo_fornecedor, CAST(s.data AS date) AS data_pagamento, CAST(s.data_baixa AS date) AS data_baixa,
           sum(s.valor_liquido) OVER (PARTITION BY s.codigo_fornecedor) AS total_valor_liquido, s.qtd_baixas,
           s.descricao, s.codigo_tipo_baixa, s.documento, s.codigo_banco, s.nome_banco, s.cifra, s.valor_liquido, s.fatura,
           s.sequencial_titulo_pagar, 'Título No. ' || coalesce(s.numero_titulo, '') || ': ' AS numero_titulo, s.observacao
      FROM s
     WHERE CAST(s.data AS date) = CAST(:data AS date)
     ORDER BY s.codigo_fornecedor, s.sequencial_titulo_pagar, s.data, s.fatura, s.chave)";

const char* const kSqlUltimoPagamento = R"(
    SELECT max(x.data) FROM (
      SELECT p.data FROM tulva_fin.pagamento_titulo p JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
       WHERE p.sequencial_titulo_pagar = CAST(:titulo AS numeric) AND )" TIPO_PAGAMENTO R"(
      UNION ALL
      SELECT f.data FROM tulva_fin.pagamento_fatura f JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
       WHERE f.sequencial_titulo_pagar = CAST(:titulo AS numeric) AND )" TIPO_PAGAMENTO R"() x)";

const QString kFecho = QStringLiteral(
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");
const QString kFechoParcial = QStringLiteral("Por ser verdade, firmo o presente recibo. ");

// Layout C and D: a payment's description, as the day's payments list it.
QString DescricaoPagamento(const platform::Result& r, int i)
{
    QString texto = platform::textOf(r.value(i, QStringLiteral("descricao")));
    const QString banco = QStringLiteral(" do Banco ") + platform::textOf(r.value(i, QStringLiteral("codigo_banco"))) + QStringLiteral(" - ")
                          + platform::textOf(r.value(i, QStringLiteral("nome_banco")));
    if (r.value(i, QStringLiteral("codigo_tipo_baixa")).toDouble() == 29) texto += banco;
    else texto += QStringLiteral(" Nº ") + platform::textOf(r.value(i, QStringLiteral("documento"))) + banco;
    if (r.value(i, QStringLiteral("qtd_baixas")).toInt() > 1 || r.value(i, QStringLiteral("fatura")).toBool())
        texto += QStringLiteral(" no valor de ") + platform::textOf(r.value(i, QStringLiteral("cifra")))
                 + ValorRecibo(r.value(i, QStringLiteral("valor_liquido")).toDouble());
    return texto;
}

QString Preenche(const QString& texto, int largura) { return texto.leftJustified(largura, QLatin1Char(' '), false); }

} // namespace

QString TextoConsultaRecibo() { return ComColunasParte(kSqlRecibo); }

QDate UltimoPagamentoTitulo(platform::Connection& banco, const QVariant& titulo)
{
    return banco.scalar(QString::fromUtf8(kSqlUltimoPagamento), {{QStringLiteral("titulo"), titulo}}).toDate();
}

ReciboPagar::~ReciboPagar() = default;

ReciboPagar::ReciboPagar(platform::Connection& banco, const PedidoRecibo& pedido)
    : banco_(banco), pedido_(pedido), logotipo_([&banco] { return frame::LogotipoEmpresa(banco); })
{
    title = QStringLiteral("Recibo");
    printIfEmpty = false;
    marginTop = marginBottom = marginLeft = marginRight = 10;
    // The logo read once, at the first rendering, into every logo picture.
    beforePrint = [this] {
        if (logos_.empty()) return;
        logotipo_.placeIn(*logos_.front());
        for (platform::ReportElement* e : logos_) e->image = logos_.front()->image;
    };
    const platform::Result empresa = banco.exec(QString::fromUtf8(kSqlEmpresa), {{QStringLiteral("empresa"), pedido.empresa}});
    if (empresa.rowCount() > 0)
        for (int c = 0; c < empresa.columnCount(); ++c) empresa_.insert(empresa.columnName(c).toLower(), empresa.value(0, c));
    if (pedido.leiaute == LeiauteRecibo::A) {
        const platform::Result r = banco.exec(ComColunasParte(kSqlReciboA));
        linhas_ = r.rowCount();
        dados_ = std::make_unique<platform::TableRowSource>(r);
        data = dados_.get();
        MontaA();
        return;
    }
    const QVariant dataRecibo = pedido.data;
    const platform::Result r =
        banco.exec(ComColunasParte(kSqlRecibo), {{QStringLiteral("data"), dataRecibo},
                                                   {QStringLiteral("modo"), pedido.modo},
                                                   {QStringLiteral("so_do_dia"), PedeDataPagamento(pedido.leiaute) ? 1 : 0}});
    linhas_ = r.rowCount();
    if (linhas_ > 0) primeiraParte_ = r.value(0, QStringLiteral("codigo_fornecedor"));
    dados_ = std::make_unique<platform::TableRowSource>(r);
    data = dados_.get();
    // The paid value of every party, one statement.
    const platform::Result pagos = banco.exec(SqlPagamento(), {{QStringLiteral("modo"), pedido.modo}});
    for (int i = 0; i < pagos.rowCount(); ++i)
        valorPago_.insert(pagos.value(i, 0).toDouble(), pagos.value(i, 1).toDouble());
    if (pedido.leiaute == LeiauteRecibo::F) {
        const platform::Result formas = banco.exec(SqlFormaPagamento(), {{QStringLiteral("modo"), pedido.modo}});
        for (int i = 0; i < formas.rowCount(); ++i)
            formas_[formas.value(i, 0).toDouble()]
                << QStringLiteral("Tipo: ") + Preenche(platform::textOf(formas.value(i, 1)), 30) + QStringLiteral(" Documento: ")
                       + Preenche(platform::textOf(formas.value(i, 2)), 35) + QStringLiteral(" Data: ")
                       + formas.value(i, 3).toDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Valor : ")
                       + ValorRecibo(formas.value(i, 4).toDouble());
    }
    if (PedeDataPagamento(pedido.leiaute)) {
        const platform::Result h = banco.exec(QString::fromUtf8(kSqlHistorico), {{QStringLiteral("data"), dataRecibo}});
        for (int i = 0; i < h.rowCount(); ++i)
            historico_[h.value(i, 0).toDouble()] << PagamentoDia{
                DescricaoPagamento(h, i),
                h.value(i, QStringLiteral("data_pagamento")).toDate(),
                h.value(i, QStringLiteral("data_baixa")).toDate(),
                h.value(i, QStringLiteral("qtd_baixas")).toInt(),
                h.value(i, QStringLiteral("total_valor_liquido")).toDouble(),
                h.value(i, QStringLiteral("sequencial_titulo_pagar")).toDouble(),
                platform::textOf(h.value(i, QStringLiteral("numero_titulo"))),
                platform::textOf(h.value(i, QStringLiteral("observacao")))};
    }
    MontaPorParte();
}

void ReciboPagar::PreparaLinha()
{
    const double parte = data->value(QStringLiteral("codigo_fornecedor")).toDouble();
    atual_ = {};
    atual_.fecho = kFecho;
    for (const char* c : {"razao_social", "endereco", "cidade", "cgc", "numero_titulo", "emissao", "vencimento", "observacao"})
        atual_.campos.insert(QString::fromLatin1(c), platform::textOf(data->value(QString::fromLatin1(c))));
    switch (pedido_.leiaute) {
    case LeiauteRecibo::F:
        if (platform::textOf(data->value(QStringLiteral("baixa_liquidada"))) == QLatin1String("0")) atual_.fecho = kFechoParcial;
        atual_.pagamentos = formas_.value(parte).join(QLatin1Char('\n'));
        [[fallthrough]];
    case LeiauteRecibo::B:
    case LeiauteRecibo::E:
        atual_.valor = ValorPago(parte);
        atual_.referencia = QStringLiteral("referente ao pagamento do(s):");
        break;
    case LeiauteRecibo::C:
    case LeiauteRecibo::D: {
        const QList<PagamentoDia> dia = historico_.value(parte);
        if (!dia.isEmpty()) {
            atual_.referencia = TextoReferencia(dia.front().qtdBaixas, dia.front().dataPagamento, dia.front().dataBaixa);
            atual_.valor = dia.front().totalValorLiquido;
        }
        const bool c = pedido_.leiaute == LeiauteRecibo::C;
        QStringList pagamentos, titulos, observacoes;
        for (const PagamentoDia& p : dia) {
            if (c && pagamentos.size() == 4) break;
            pagamentos << p.descricao;
        }
        if (c) {
            double anterior = -1;
            for (const PagamentoDia& p : dia) {
                if (p.observacao.isEmpty()) continue;
                if (observacoes.size() == 4) break;
                titulos << (p.titulo != anterior ? p.numeroTitulo : QStringLiteral(" "));
                observacoes << p.observacao;
                anterior = p.titulo;
            }
        }
        atual_.pagamentos = pagamentos.join(QLatin1Char('\n'));
        atual_.titulos = titulos.join(QLatin1Char('\n'));
        atual_.observacoes = observacoes.join(QLatin1Char('\n'));
        break;
    }
    case LeiauteRecibo::A:
        break;
    }
}

double ReciboPagar::Topo(platform::ReportBand& b, const QString& via)
{
    const platform::ReportFont normal{QStringLiteral("Arial"), 9};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 9, true};
    const platform::ReportFont cabecalho{QStringLiteral("Arial"), 16, true};
    const platform::ReportFont pequena{QStringLiteral("Arial"), 8};
    const double w = contentWidth();
    const bool f = pedido_.leiaute == LeiauteRecibo::F;
    Atual* atual = &atual_;
    auto campo = [atual](const char* c) { return atual->campos.value(QString::fromLatin1(c)); };

    logos_.push_back(&b.image(0, 0, 35, 18));
    const struct {
        const char* rotulo;
        const char* coluna;
    } bloco[] = {{"Empresa", "razao_social"}, {"Filial", "filial"}, {"Endereço", "endereco"}, {"Fone/Fax", "fax"},
                 {f ? "Inscrição Estadual" : "Inscr. Est.", "inscricao_estadual_formatado"}, {"CNPJ", "cgc_formatado"}};
    double y = 0;
    for (const auto& l : bloco) {
        b.label(40, y, 30, 4.2, QString::fromUtf8(l.rotulo), negrito);
        b.label(70, y, w - 70, 4.2, platform::textOf(empresa(l.coluna)), normal);
        y += 4.2;
    }
    y = 26;
    b.label(0, y, 60, 7, QStringLiteral(" Recibo"), cabecalho);
    if (!via.isEmpty()) b.label(62, y, 25, 7, via, negrito);
    b.label(w - 82, y, 30, 7, QStringLiteral("Valor Recebido"), negrito);
    b.label(w - 52, y, 8, 7, QStringLiteral("R$"), negrito);
    b.label(w - 44, y, 44, 7, {}, negrito, Qt::AlignRight | Qt::AlignVCenter).compute = [atual] { return ValorRecibo(atual->valor); };
    y = 34;
    if (f) {
        b.label(0, y, w, 4.5, {}, normal).compute = [this] {
            return QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
                   + platform::textOf(empresa("razao_social")) + QStringLiteral(" CNPJ ") + platform::textOf(empresa("cgc_formatado"))
                   + QStringLiteral(" Inscrição Estadual ") + platform::textOf(empresa("inscricao_estadual_formatado"));
        };
        b.elements.back().wordWrap = true;
        b.elements.back().rect.setHeight(9);
        y += 9;
    } else {
        b.label(0, y, w, 4.5, QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"), normal);
        b.label(0, y + 4.5, w, 4.5, platform::textOf(empresa("razao_social")), negrito);
        y += 9;
    }
    b.label(0, y, w, 4.5, QStringLiteral("a importância líquida de R$ "), normal).compute = [atual] { return ValorRecibo(atual->valor); };
    auto& extenso = b.label(0, y + 4.5, w, 9, {}, normal, Qt::AlignLeft | Qt::AlignTop);
    extenso.wordWrap = true;
    extenso.compute = [atual] { return ExtensoRecibo(atual->valor); };
    y += 14;
    b.label(0, y, w, 4.5, {}, normal).compute = [atual] { return atual->referencia; };
    y += 5;
    auto& titulos = b.label(0, y, 30, 4.5, QStringLiteral("Título(s):"), negrito);
    (void)titulos;
    auto& numeros = b.label(30, y, w - 30, 9, {}, normal, Qt::AlignLeft | Qt::AlignTop);
    numeros.wordWrap = true;
    numeros.compute = [campo] { return campo("numero_titulo"); };
    y += 9.5;
    b.label(0, y, 30, 4.5, f ? QStringLiteral("Data de Emissão:") : QStringLiteral("Emissão(ões):"), negrito);
    b.label(30, y, w - 30, 4.5, {}, normal).compute = [campo] { return campo("emissao"); };
    y += 5;
    if (pedido_.leiaute == LeiauteRecibo::E) {
        b.label(0, y, 30, 4.5, QStringLiteral("Vencimento(s):"), negrito);
        b.label(30, y, w - 30, 4.5, {}, normal).compute = [campo] { return campo("vencimento"); };
        y += 5;
    } else if (f) {
        b.label(0, y, 30, 4.5, QStringLiteral("Observação:"), negrito);
        b.label(30, y, w - 30, 4.5, {}, normal).compute = [campo] { return campo("observacao"); };
        y += 5;
    }
    if (pedido_.leiaute == LeiauteRecibo::C) {
        b.label(0, y, 95, 4.5, QStringLiteral("Através das formas de pagamento:"), negrito);
        b.label(100, y, 50, 4.5, QStringLiteral("Observações:"), negrito);
        y += 4.5;
        const struct {
            double x, largura;
            QString Atual::*texto;
        } memos[] = {{0, 98, &Atual::pagamentos}, {100, 35, &Atual::titulos}, {135, w - 135, &Atual::observacoes}};
        for (const auto& m : memos) {
            auto& memo = b.label(m.x, y, m.largura, 14, {}, pequena, Qt::AlignLeft | Qt::AlignTop);
            memo.wordWrap = true;
            const auto membro = m.texto;
            memo.compute = [atual, membro] { return atual->*membro; };
        }
        y += 14.5;
    } else if (pedido_.leiaute == LeiauteRecibo::D || f) {
        b.label(0, y, w, 4.5, f ? QStringLiteral("Através das formas de Pagamento:") : QStringLiteral("Através das formas de pagamento:"),
                negrito);
        y += 4.5;
        const platform::ReportFont fixa{QStringLiteral("Courier New"), 7};
        auto& memo = b.label(0, y, w, 4, {}, f ? fixa : pequena, Qt::AlignLeft | Qt::AlignTop);
        memo.wordWrap = memo.stretch = true;
        memo.compute = [atual] { return atual->pagamentos; };
        y += 4.5;
    }
    b.height = y;
    return y;
}

double ReciboPagar::Base(platform::ReportBand& b)
{
    const platform::ReportFont normal{QStringLiteral("Arial"), 9};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 9, true};
    const double w = contentWidth();
    const bool f = pedido_.leiaute == LeiauteRecibo::F;
    Atual* atual = &atual_;
    auto campo = [atual](const char* c) { return atual->campos.value(QString::fromLatin1(c)); };
    auto& fecho = b.label(0, 1, w, 9, {}, normal, Qt::AlignLeft | Qt::AlignTop);
    fecho.wordWrap = true;
    fecho.compute = [atual] { return atual->fecho; };
    const QString cidade = platform::textOf(empresa(f ? "cidade_uf" : "cidade"));
    const QString data = platform::textOf(pedido_.data).isEmpty() ? frame::DataPorExtenso(QDate::currentDate())
                                                                  : frame::DataPorExtenso(pedido_.data.toDate());
    b.label(w - 100, 10.5, 100, 4.5, cidade + QStringLiteral(", ") + data, normal, Qt::AlignRight | Qt::AlignVCenter);
    b.line(0, 19, 90, 0);
    b.label(0, 19.5, 90, 4.5, QStringLiteral("Assinatura"), normal, Qt::AlignHCenter | Qt::AlignVCenter);
    const struct {
        double x, y;
        const char *rotulo, *coluna;
    } assinatura[] = {{0, 24, "Nome", "razao_social"}, {100, 24, "CPF/CNPJ:", "cgc"},
                      {0, 28.5, "Endereço", "endereco"}, {100, 28.5, "Cidade", "cidade"}};
    for (const auto& a : assinatura) {
        b.label(a.x, a.y, 18, 4.5, QString::fromUtf8(a.rotulo), negrito);
        const char* coluna = a.coluna;
        b.label(a.x + 18, a.y, 72, 4.5, {}, normal).compute = [campo, coluna] { return campo(coluna); };
    }
    b.line(0, 34.5, w, 0, 0.1);
    b.height = 36;
    return b.height;
}

void ReciboPagar::MontaPorParte()
{
    // Two nested groups on the receipt's row: a copy is its upper part (ending in the memo that
    // grows with its lines) and its lower part (closing, place, date and signature).
    // Layout D: one receipt per party (its first row's texts); the others one per row.
    const QString chave = pedido_.leiaute == LeiauteRecibo::D ? QStringLiteral("codigo_fornecedor") : QStringLiteral("linha");
    platform::ReportGroup& recibo = addGroup(chave);
    recibo.newPage = true;
    recibo.header.beforePrint = [this] {
        PreparaLinha();
        return true;
    };
    const bool duasVias = pedido_.leiaute != LeiauteRecibo::D;
    const QString primeira = pedido_.leiaute == LeiauteRecibo::B || pedido_.leiaute == LeiauteRecibo::D ? QStringLiteral("1ª Via") : QString();
    const QString segunda = pedido_.leiaute == LeiauteRecibo::B ? QStringLiteral("2ª Via") : QString();
    Topo(recibo.header, primeira);
    platform::ReportGroup& baseDaVia = addGroup(chave);
    Base(baseDaVia.header);
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    if (duasVias) {
        Topo(detalhe, segunda);
        Base(baseDaVia.footer);
    }
}

void ReciboPagar::MontaA()
{
    const platform::ReportFont normal{QStringLiteral("Courier New"), 10};
    const platform::ReportFont negrito{QStringLiteral("Courier New"), 10, true};
    const platform::ReportFont titulo{QStringLiteral("Arial"), 16, true};
    const double w = contentWidth();
    platform::RowSource* linha = data;
    auto campo = [linha](const char* c) { return linha->value(QString::fromLatin1(c)); };
    auto valor = [](const QVariant& v) { return ValorRecibo(v.toDouble()); };
    platform::ReportGroup& titulos = addGroup(QStringLiteral("linha"));
    titulos.newPage = true;
    platform::ReportBand& b = band(platform::BandKind::Detail);
    logos_.push_back(&b.image(0, 0, 35, 18));
    b.label(40, 4, 80, 10, QStringLiteral("R E C I B O"), titulo);
    b.field(0, 24, w, 5, QStringLiteral("recebemos_de"), normal);
    b.label(0, 31, 45, 5, QStringLiteral("A Importância de :"), normal);
    auto& extenso = b.label(45, 31, w - 45, 10, {}, normal, Qt::AlignLeft | Qt::AlignTop);
    extenso.wordWrap = true;
    extenso.compute = [campo] { return ExtensoRecibo(campo("valor").toDouble()); };
    b.label(0, 43, 30, 5, QStringLiteral("Referente a:"), normal);
    b.field(30, 43, w - 30, 5, QStringLiteral("numero_titulo"), normal);
    const struct {
        double y;
        const char *rotulo, *coluna;
    } valores[] = {{52, "VALOR .....................", "valor"},
                   {57, "ACRÉSCIMOS..........", "acrescimos"},
                   {62, "DESCONTOS...........", "descontos"},
                   {67, "LÍQUIDO...................", "valor_liquido"}};
    for (const auto& v : valores) {
        b.label(0, v.y, 62, 5, QString::fromUtf8(v.rotulo), normal);
        b.field(62, v.y, 35, 5, QString::fromLatin1(v.coluna), normal, Qt::AlignRight | Qt::AlignVCenter).format = valor;
    }
    const struct {
        double y;
        const char *rotulo, *coluna;
    } conta[] = {{52, "BANCO", "banco"}, {57, "AGENCIA", "agencia"}, {62, "C/ CORRENTE", "conta"}};
    for (const auto& c : conta) {
        b.label(110, c.y, 30, 5, QString::fromLatin1(c.rotulo), negrito);
        b.field(140, c.y, w - 140, 5, QString::fromLatin1(c.coluna), normal);
    }
    b.line(100, 88, w - 100, 0);
    b.field(100, 89, w - 100, 5, QStringLiteral("razao_social"), normal);
    b.field(100, 94, w - 100, 5, QStringLiteral("endereco"), normal);
    b.field(100, 99, 70, 5, QStringLiteral("cidade"), normal);
    b.field(172, 99, w - 172, 5, QStringLiteral("uf"), normal);
    b.label(100, 104, 20, 5, QStringLiteral("FONE:"), normal);
    b.field(120, 104, w - 120, 5, QStringLiteral("fone"), normal);
    b.label(100, 109, 25, 5, QStringLiteral("CNPJ/CPF:"), normal);
    b.field(125, 109, w - 125, 5, QStringLiteral("cgc"), normal);
    b.label(0, 76, 95, 5, {}, normal).compute = [campo] {
        return frame::LocalDataPorExtenso(platform::textOf(campo("cidade_empresa")), campo("data_vencimento").toDate());
    };
    b.height = 116;
}

void ImprimeReciboPagar(TF_Titulo_Pagar& lista, TF_Titulo_Pagar_DataPagamento& dialogo)
{
    platform::Query& titulos = *lista.Q_TituloPagar;
    if (!titulos.active() || titulos.recordCount() == 0) return;
    // 1. The current row must be among the selected ones.
    const QList<platform::Bookmark> marcadas = lista.DBGrid1->selectedBookmarks();
    const platform::Bookmark atual = titulos.bookmark();
    if (marcadas.isEmpty() || !marcadas.contains(atual)) {
        platform::Messages::informacao(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
        lista.DBGrid1->setFocus();
        return;
    }
    // 2. The selection under key 0, in one statement, the list back on its row.
    platform::Connection& banco = titulos.database()->connection();
    const platform::Field& chave = titulos.field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // Read by row, without moving the dataset: the grid's choice and current row stay as they are.
    const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
    QVariantList chaves;
    for (int r = 0; r < titulos.recordCount(); ++r)
        if (escolhidas.contains(titulos.bookmarkAt(r))) chaves << titulos.valueAt(r, chave);
    {
        platform::Transaction unidade(banco);
        frame::LimpaClausulaIn(banco, 0);
        frame::GravaClausulaInNumeros(banco, 0, chaves);
        unidade.commit();
    }
    // 3 and 4. The current title's company; the layout of the setting.
    const QVariant titulo = chave.value();
    const QString numero = titulos.field(QStringLiteral("NUMERO_TITULO")).asString();
    PedidoRecibo pedido;
    pedido.empresa = titulos.field(QStringLiteral("CODIGO_EMPRESA")).value();
    pedido.leiaute = LeiauteDoRecibo(frame::LeConfig(banco, QStringLiteral("IMPRIME_RECIBO_PAGAR")));
    pedido.modo = dialogo.v_lista_valor_liquidado;
    // 5. Layout A: one receipt per title.
    if (pedido.leiaute == LeiauteRecibo::A) {
        ReciboPagar recibo(banco, pedido);
        recibo.preview();
        return;
    }
    // 6. Layouts C and D: the payment date, proposed from the title's latest payment.
    if (PedeDataPagamento(pedido.leiaute)) {
        const QDate ultimo = UltimoPagamentoTitulo(banco, titulo);
        if (!ultimo.isValid()) {
            platform::Messages::advertencia(QStringLiteral("Não existe Pagamento nesta data!"));
            return;
        }
        dialogo.data_pagamento->setDate(ultimo);
        if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) return;
    }
    // 7. The receipt rows; the first party must have a paid value.
    pedido.data = DataDoRecibo(dialogo.data_pagamento->isBlank() ? QDate() : dialogo.data_pagamento->date(), QDate::currentDate());
    ReciboPagar recibo(banco, pedido);
    if (recibo.ValorPago(recibo.PrimeiraParte()) <= 0) {
        platform::Messages::advertencia(QStringLiteral("Não existe pagamento para o título ") + numero + QStringLiteral("!"));
        return;
    }
    // 8. Shown in the preview, which may print it or save it to a file.
    recibo.preview();
}

} // namespace tulva::payables::titles
