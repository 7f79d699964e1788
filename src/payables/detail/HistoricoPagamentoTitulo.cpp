// A payable's payment history with its totals by currency and its print, and the queries of the
// related read-only tabs.
#include "payables/detail/HistoricoPagamentoTitulo.h"

#include "frame/Rotinas.h"
#include "frame/TF_Preview.h"
#include "payables/detail/ModalidadesTituloPagar.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLabel>
#include <QAction>
#include <QPushButton>

namespace tulva::payables::detail {

namespace {

// Bank payments by their payment currency, invoice settlements by the title's currency; I1 and I2
// the title's first and second foreign payment currencies.
const char* const kSqlTotais = R"(
WITH cfg AS (SELECT c.moeda_nacional AS n, c.moeda_estrangeira1 AS e1, c.moeda_estrangeira2 AS e2,
                    coalesce(c.conta_moeda_internacional, 0) AS conta
               FROM tulva.config_tulva c LIMIT 1),
     estrangeiras AS (SELECT pt.moeda_pagamento, row_number() OVER (ORDER BY pt.sequencial_movimento_bancario) AS n
                        FROM tulva_fin.pagamento_titulo pt, cfg
                       WHERE pt.sequencial_titulo_pagar = :titulo AND pt.moeda_pagamento <> cfg.n),
     i AS (SELECT (SELECT e.moeda_pagamento FROM estrangeiras e WHERE e.n = 1) AS i1,
                  (SELECT e.moeda_pagamento FROM estrangeiras e WHERE e.n = 2) AS i2),
     fontes AS (
       SELECT CASE WHEN pt.moeda_pagamento = cfg.n THEN pt.valor_liquido END AS n,
              CASE WHEN pt.moeda_pagamento = cfg.e1 THEN pt.valor_liquido END AS e1,
              CASE WHEN pt.moeda_pagamento = cfg.e2 THEN pt.valor_liquido END AS e2,
              CASE WHEN pt.moeda_pagamento = i.i1 THEN pt.valor_liquido END AS i1,
              CASE WHEN pt.moeda_pagamento = i.i2 THEN pt.valor_liquido END AS i2
         FROM tulva_fin.pagamento_titulo pt, cfg, i WHERE pt.sequencial_titulo_pagar = :titulo
       UNION ALL
       SELECT CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.e1 THEN pf.valor_liquido END,
              CASE WHEN t.codigo_indice = cfg.e1 THEN pf.valor_liquido END,
              CASE WHEN t.codigo_indice = cfg.e2 THEN pf.valor_liquido END,
              CASE WHEN t.codigo_indice = i.i1 THEN pf.valor_liquido END,
              CASE WHEN t.codigo_indice = i.i2 THEN pf.valor_liquido END
         FROM tulva_fin.pagamento_fatura pf
         JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pf.sequencial_titulo_pagar, cfg, i
        WHERE pf.sequencial_titulo_pagar = :titulo)
SELECT /*PRG# 4044*/ coalesce(sum(f.n), 0) AS valor_liquidado_n,
       CASE WHEN cfg.conta = 0 AND coalesce(sum(f.e1), 0) <> 0 THEN sum(f.e1) ELSE coalesce(sum(f.i1), 0) END AS valor_liquidado1_e,
       CASE WHEN cfg.conta = 0 AND coalesce(sum(f.e2), 0) <> 0 THEN sum(f.e2) ELSE coalesce(sum(f.i2), 0) END AS valor_liquidado2_e,
       (SELECT x.cifra FROM tulva_fin.indice x
         WHERE x.codigo_indice = CASE WHEN cfg.conta = 0 AND coalesce(sum(f.e1), 0) <> 0 THEN cfg.e1 ELSE i.i1 END) AS cifra_liquidado1_e,
       (SELECT x.cifra FROM tulva_fin.indice x
         WHERE x.codigo_indice = CASE WHEN cfg.conta = 0 AND coalesce(sum(f.e2), 0) <> 0 THEN cfg.e2 ELSE i.i2 END) AS cifra_liquidado2_e
  FROM cfg CROSS JOIN i LEFT JOIN fontes f ON true
 GROUP BY cfg.conta, cfg.e1, cfg.e2, i.i1, i.i2)";

const char* const kSqlMoedas = R"(
WITH estrangeiras AS (
  SELECT pt.moeda_pagamento, row_number() OVER (ORDER BY pt.sequencial_movimento_bancario) AS n
    FROM tulva_fin.pagamento_titulo pt, tulva.config_tulva c
   WHERE pt.sequencial_titulo_pagar = :titulo AND pt.moeda_pagamento <> c.moeda_nacional)
SELECT /*PRG# 4044*/ coalesce(c.conta_moeda_internacional, 0) AS conta_moeda_internacional,
       (SELECT i.cifra FROM tulva_fin.indice i WHERE i.codigo_indice = c.moeda_nacional) AS cifra_nacional,
       (SELECT i.cifra FROM tulva_fin.indice i WHERE i.codigo_indice = c.moeda_estrangeira1) AS cifra_estrangeira1,
       m1.moeda_pagamento AS moeda_pagamento1, i1.cifra AS cifra_pagamento1,
       m2.moeda_pagamento AS moeda_pagamento2, i2.cifra AS cifra_pagamento2
  FROM (SELECT * FROM tulva.config_tulva LIMIT 1) c
  LEFT JOIN estrangeiras m1 ON m1.n = 1
  LEFT JOIN tulva_fin.indice i1 ON i1.codigo_indice = m1.moeda_pagamento
  LEFT JOIN estrangeiras m2 ON m2.n = 2
  LEFT JOIN tulva_fin.indice i2 ON i2.codigo_indice = m2.moeda_pagamento)";

const char* const kSqlCancelamentoPagFor = R"(
SELECT /*PRG# 4044*/ h.sequencial_pagamento, pe.numero_pagamento, pe.data_pagamento, m.modalidade_pagamento,
       CAST(CASE h.retorno WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado' END
            AS varchar) AS retorno,
       h.data_baixa, h.usuario_cancelamento, h.data_cancelamento
  FROM tulva_fin.historico_cancelamento_pagfor h
  LEFT JOIN tulva_fin.pagamento_eletronico pe ON pe.sequencial_pagamento = h.sequencial_pagamento
  LEFT JOIN tulva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade
 WHERE h.sequencial_titulo_pagar = :titulo
 ORDER BY h.data_cancelamento DESC)";

const char* const kSqlCancelamentoBaixa = R"(
SELECT /*PRG# 4044*/ h.data_criacao, h.usuario, h.data, h.valor
  FROM tulva_fin.historico_cancelamento_liquida h
 WHERE h.tipo = 'P' AND h.id_documento = :titulo
 ORDER BY h.data_criacao DESC)";

// The conversion is that of the title's first item, as origin or destination.
const char* const kConversao = R"(
WITH conv AS (SELECT c.sequencial_conversao, c.codigo_empresa, c.data, c.valor
                FROM tulva_fin.conversao_titulo_pagar c
               WHERE c.sequencial_conversao = (SELECT i.sequencial_conversao FROM tulva_fin.item_conversao_pagar i
                                                WHERE :titulo IN (i.sequencial_titulo_pagar_origem, i.sequencial_titulo_pagar)
                                                ORDER BY i.id_item_conversao_pagar LIMIT 1)))";

const char* const kSqlConversaoOrigem = R"(
SELECT /*PRG# 4044*/ t.codigo_empresa_local, t.codigo_empresa, t.sequencial_titulo_pagar, et.codigo_especie,
       t.numero_titulo, t.data_emissao, t.data_vencimento, i.valor
  FROM conv
  JOIN tulva_fin.item_conversao_pagar i ON i.sequencial_conversao = conv.sequencial_conversao
  JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar_origem
                               AND t.codigo_empresa = conv.codigo_empresa
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
 ORDER BY i.id_item_conversao_pagar)";

const char* const kSqlConversaoDestino = R"(
SELECT /*PRG# 4044*/ t.codigo_empresa_local, t.codigo_empresa, t.sequencial_titulo_pagar, et.codigo_especie,
       t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor,
       conv.sequencial_conversao, conv.data AS data_conversao, conv.valor AS valor_conversao
  FROM conv
  JOIN tulva_fin.titulo_pagar t ON t.codigo_empresa = conv.codigo_empresa
                               AND t.sequencial_titulo_pagar IN (SELECT i.sequencial_titulo_pagar FROM tulva_fin.item_conversao_pagar i
                                                                  WHERE i.sequencial_conversao = conv.sequencial_conversao)
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
 ORDER BY t.sequencial_titulo_pagar)";

const char* const kSqlTitulosAdiantamento = R"(
SELECT /*PRG# 4044*/ a.sequencial_titulo_pagar, a.numero_titulo, a.valor AS valor_titulo, p.data_baixa,
       f.razao_social, p.valor_pago, sum(p.valor_pago) OVER () AS total_pago
  FROM tulva_fin.pagamento_tit_com_adiantamento p
  JOIN tulva_fin.titulo_pagar a ON a.sequencial_titulo_pagar = p.sequencial_titulo_adiantamento
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = a.codigo_fornecedor
 WHERE p.sequencial_titulo_pagar = :titulo
 ORDER BY p.data_baixa, a.sequencial_titulo_pagar)";

const char* const kSqlCompensacao = R"(
WITH t AS (SELECT tp.* FROM tulva_fin.titulo_pagar tp WHERE tp.sequencial_titulo_pagar = :titulo),
     e AS (SELECT t.* FROM t
            WHERE t.origem = 'A' AND coalesce(t.situacao_aprovacao, '') <> 'R'
              AND EXISTS (SELECT 1 FROM tulva_fin.custo_titulo_pagar c
                            JOIN tulva_ger.empenho em ON em.codigo_empenho = c.codigo_empenho
                           WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
              AND NOT EXISTS (SELECT 1 FROM tulva_fin.adiantamento_fornecedor af
                                JOIN tulva_ven.adiantamento_viagem av ON av.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
                               WHERE af.sequencial_titulo_pagar = t.sequencial_titulo_pagar)),
     partes AS (
       SELECT af.valor_adiantamento, CAST(NULL AS numeric) AS compensado,
              r.valor - tulva_fin_pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber, localtimestamp(0)) AS ressarcido
         FROM e
         JOIN tulva_fin.adiantamento_fornecedor af ON af.sequencial_titulo_pagar = e.sequencial_titulo_pagar
         JOIN tulva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
         JOIN tulva_fin.titulo_receber r ON r.sequencial_titulo_receber = ar.sequencial_titulo_receber
       UNION ALL
       SELECT e.valor, v.valor_pago, NULL
         FROM e JOIN tulva_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = e.sequencial_titulo_pagar
       UNION ALL
       SELECT e.valor, e.valor - coalesce((SELECT sum(v.valor_pago) FROM tulva_mat.vencimentos_nota v
                                            WHERE v.sequencial_titulo_pagar = e.sequencial_titulo_pagar), 0), NULL
         FROM e
        WHERE EXISTS (SELECT 1 FROM tulva_fin.historico_ocorrencia h
                        JOIN tulva_fin.parametros p ON p.codigo_empresa = e.codigo_empresa
                       WHERE h.sequencial_titulo_pagar = e.sequencial_titulo_pagar
                         AND h.id_ocorrencia_pagar = p.ocorrencia_adiantamento)
       UNION ALL
       SELECT e.valor, least(n.valor_total, e.valor), NULL
         FROM e JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = e.sequencial_nota_entrada
        WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = e.sequencial_titulo_pagar)
       UNION ALL
       SELECT t.valor, p.valor_pago, NULL
         FROM t JOIN tulva_fin.pagamento_tit_com_adiantamento p ON p.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar
       UNION ALL
       SELECT e.valor, NULL, NULL
         FROM e
        WHERE e.sequencial_nota_entrada IS NULL
          AND NOT EXISTS (SELECT 1 FROM tulva_fin.adiantamento_fornecedor af
                            JOIN tulva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
                           WHERE af.sequencial_titulo_pagar = e.sequencial_titulo_pagar))
SELECT /*PRG# 4044*/ p.valor_adiantamento, sum(p.compensado) AS t_compensado, sum(p.ressarcido) AS t_resarcido,
       p.valor_adiantamento - coalesce(sum(p.compensado), 0) - coalesce(sum(p.ressarcido), 0) AS saldo
  FROM partes p
 GROUP BY p.valor_adiantamento
 ORDER BY p.valor_adiantamento)";

QString Dinheiro(const QVariant& v)
{
    return platform::isNull(v) ? QString() : platform::formatNumber(QStringLiteral("#,##0.00"), v.toDouble());
}

QString Data(const QVariant& v)
{
    return platform::isNull(v) ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

constexpr int kLegendaX = 4, kLegendaL = 118, kAlturaLinha = 16;
constexpr const char* kFormatoValor = "##,###,##0.00";

} // namespace

QString SqlTotaisHistoricoPagar() { return QString::fromUtf8(kSqlTotais); }
QString SqlMoedasHistoricoPagar() { return QString::fromUtf8(kSqlMoedas); }
QString SqlCancelamentoPagFor() { return QString::fromUtf8(kSqlCancelamentoPagFor); }
QString SqlCancelamentoBaixa() { return QString::fromUtf8(kSqlCancelamentoBaixa); }
QString SqlConversaoOrigem() { return QString::fromUtf8(kConversao) + QString::fromUtf8(kSqlConversaoOrigem); }
QString SqlConversaoDestino() { return QString::fromUtf8(kConversao) + QString::fromUtf8(kSqlConversaoDestino); }
QString SqlTitulosAdiantamento() { return QString::fromUtf8(kSqlTitulosAdiantamento); }
QString SqlCompensacaoAdiantamento() { return QString::fromUtf8(kSqlCompensacao); }

EntradaPainelPagamento EntradaDoPainel(const platform::Dataset& moedas, bool tituloEstrangeiro, const QString& cifraTitulo)
{
    EntradaPainelPagamento e;
    e.tituloEstrangeiro = tituloEstrangeiro;
    e.cifraTitulo = cifraTitulo;
    if (!moedas.active() || moedas.isEmpty()) return e;
    const auto texto = [&](const char* c) { return moedas.field(QString::fromLatin1(c)).value().toString(); };
    e.cifraNacional = texto("CIFRA_NACIONAL");
    e.cifraEstrangeira1 = texto("CIFRA_ESTRANGEIRA1");
    e.contaMoedaInternacional = moedas.field(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).value().toInt();
    e.pagamento1 = !platform::isNull(moedas.field(QStringLiteral("MOEDA_PAGAMENTO1")).value());
    e.cifraPagamento1 = texto("CIFRA_PAGAMENTO1");
    e.pagamento2 = !platform::isNull(moedas.field(QStringLiteral("MOEDA_PAGAMENTO2")).value());
    e.cifraPagamento2 = texto("CIFRA_PAGAMENTO2");
    return e;
}

RelatorioHistoricoPagamento::RelatorioHistoricoPagamento(platform::Dataset& linhas, const CabecalhoHistorico& cabecalho,
                                                         const ResumoHistorico& resumo, const LinhasImpressao& l,
                                                         std::function<QImage()> logotipo)
    : linhas_(std::make_unique<platform::DatasetRowSource>(linhas)), logotipo_(std::move(logotipo))
{
    using platform::BandKind;
    using platform::ReportFont;
    title = QStringLiteral("Histórico Pagamento");
    data = linhas_.get();
    const double w = contentWidth();
    const ReportFont normal{QStringLiteral("Arial"), 7};
    const ReportFont negrito{QStringLiteral("Arial"), 7, true};
    const ReportFont titulo{QStringLiteral("Arial"), 14, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    // The columns: field, title, width in millimetres, amounts right-aligned.
    struct Coluna {
        const char* campo;
        const char* titulo;
        double largura;
        bool valor;
    };
    const Coluna colunas[] = {{"CONCILIADO", "Conc.", 8, false},      {"DATA", "Data", 16, false},
                              {"CODIGO_TIPO_BAIXA", "Tipo", 9, false}, {"CIFRA", "Moeda", 10, false},
                              {"VALOR_BRUTO", "Bruto", 18, true},      {"ACRESCIMOS", "Acréscimos", 17, true},
                              {"DESCONTOS", "Descontos", 17, true},    {"VALOR_LIQUIDO", "Líquido", 18, true},
                              {"CODIGO_BANCO", "Banco", 10, false},    {"CODIGO_AGENCIA", "Agência", 11, false},
                              {"NUMERO_CONTA", "Conta", 14, false},    {"DOCUMENTO", "Documento", 24, false},
                              {"USUARIO", "Usuário", 18, false}};

    platform::ReportBand& topo = band(BandKind::PageHeader);
    topo.image(0, 0, 30, 14).name = QStringLiteral("Logotipo");
    topo.element(QStringLiteral("Logotipo")).keepAspect = true;
    topo.label(32, 0, w - 32, 8, title, titulo, Qt::AlignCenter);
    const auto par = [&](double x, double y, const char* legenda, const QString& valor, double largura) {
        topo.label(x, y, 18, 4, QString::fromUtf8(legenda), negrito);
        topo.label(x + 18, y, largura, 4, valor, normal);
    };
    par(32, 9, "Empresa:", cabecalho.empresa, 80);
    par(132, 9, "N° Título:", cabecalho.numeroTitulo, 40);
    par(32, 14, "Fornecedor:", cabecalho.fornecedor, 80);
    par(132, 14, "Vencimento:", cabecalho.vencimento.toString(QStringLiteral("dd/MM/yyyy")), 20);
    par(32, 19, "Valor:", Dinheiro(cabecalho.valor), 40);
    double x = 0;
    for (const Coluna& c : colunas) {
        topo.label(x, 25, c.largura, 4, QString::fromUtf8(c.titulo), negrito, c.valor ? direita : Qt::AlignLeft | Qt::AlignVCenter);
        x += c.largura;
    }
    topo.line(0, 29.5, w, 0, 0.3);
    topo.height = 31;

    platform::ReportBand& detalhe = band(BandKind::Detail);
    detalhe.height = 4;
    x = 0;
    for (const Coluna& c : colunas) {
        platform::ReportElement& e =
            detalhe.field(x, 0, c.largura, 4, QString::fromLatin1(c.campo), normal, c.valor ? direita : Qt::AlignLeft | Qt::AlignVCenter);
        if (c.valor) e.format = Dinheiro;
        else if (QByteArray(c.campo) == "DATA") e.format = Data;
        x += c.largura;
    }

    // The summary's lines at the places LinhasDaImpressao gave them.
    platform::ReportBand& resumoBand = band(BandKind::Summary);
    resumoBand.line(0, 1, w, 0, 0.3);
    const auto linhaResumo = [&](const char* nome, const QString& legenda, int posicao, double valor, bool visivel) {
        const double y = 3 + posicao * 4.5;
        platform::ReportElement& a = resumoBand.label(100, y, 40, 4, legenda, negrito);
        a.name = QStringLiteral("lbl") + QString::fromLatin1(nome);
        a.visible = visivel;
        platform::ReportElement& b = resumoBand.label(140, y, 30, 4, Dinheiro(valor), normal, direita);
        b.name = QStringLiteral("val") + QString::fromLatin1(nome);
        b.visible = visivel;
    };
    linhaResumo("Original", QStringLiteral("Original"), 0, resumo.original, true);
    linhaResumo("Atualizado", QStringLiteral("Atualizado"), 1, resumo.atualizado, true);
    linhaResumo("Liquidado", l.legendaNacional, l.posicaoNacional, resumo.liquidadoNacional, l.nacional);
    linhaResumo("Liquidado1", l.legendaEstrangeira, l.posicaoEstrangeira, resumo.liquidadoEstrangeiro, l.estrangeira);
    linhaResumo("EmAberto", QStringLiteral("Em Aberto"), l.posicaoEmAberto, resumo.emAberto, true);
    resumoBand.height = 3 + l.linhas * 4.5 + 2;

    platform::ReportBand& rodape = band(BandKind::PageFooter);
    rodape.height = 6;
    rodape.line(0, 0.5, w, 0, 0.3);
    rodape.label(0, 1.5, 80, 4, QStringLiteral("TULVA - Sistemas Corporativos (RB)"), normal);
    rodape.system(110, 1.5, 50, 4, platform::SystemValue::DataHora, normal).text = QStringLiteral("Emissão : ");
    rodape.system(w - 25, 1.5, 25, 4, platform::SystemValue::Pagina, normal, direita).text = QStringLiteral("Página ");
}

void RelatorioHistoricoPagamento::prepare()
{
    logotipo_.placeIn(band(platform::BandKind::PageHeader).element(QStringLiteral("Logotipo")));
}

AbaHistoricoPagamento::AbaHistoricoPagamento(const platform::FormBuilder& ui, platform::Area pagina,
                                             platform::DataSource* titulo, QWidget* dono)
    : titulo_(titulo), dono_(dono)
{
    using platform::GridColumn;
    sql_baixa = SqlHistoricoBaixa();
    Q_Baixa = ui.query(QStringLiteral("Q_Baixa"), sql_baixa);
    Q_TotaisBaixa = ui.query(QStringLiteral("Q_TotaisBaixa"), SqlTotaisHistoricoPagar());
    Q_MoedasBaixa = ui.query(QStringLiteral("Q_MoedasBaixa"), SqlMoedasHistoricoPagar());
    DS_Baixa = ui.source(QStringLiteral("DS_Baixa"), Q_Baixa);
    DS_TotaisBaixa = ui.source(QStringLiteral("DS_TotaisBaixa"), Q_TotaisBaixa);
    Q_Baixa->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                              "VALOR_COTACAO", "VALOR_LIQUIDADO"})
            d.field(QString::fromLatin1(c)).displayFormat = QString::fromLatin1(kFormatoValor);
    };
    Q_TotaisBaixa->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            d.field(QString::fromLatin1(c)).displayFormat = QStringLiteral(",0.00");
    };
    const auto col = [](const char* campo, const char* t) { return GridColumn{QString::fromLatin1(campo), QString::fromUtf8(t)}; };
    GridBaixa = pagina.grid(QStringLiteral("GridBaixa"), DS_Baixa,
                            {col("CONCILIADO", "Conc."), col("DATA", "Data"), col("CODIGO_TIPO_BAIXA", "Tipo"),
                             col("CIFRA", "Moeda"), col("VALOR_BRUTO", "Bruto"), col("ACRESCIMOS", "Acréscimos"),
                             col("DESCONTOS", "Descontos"), col("VALOR_LIQUIDO", "Líquido"), col("VALOR_COTACAO", "Cotação"),
                             col("CODIGO_BANCO", "Banco"), col("CODIGO_AGENCIA", "Agência"), col("NUMERO_CONTA", "Conta"),
                             col("SITUACAO", "Situação"), col("DOCUMENTO", "Documento"), col("OBSERVACAO", "Observações"),
                             col("USUARIO", "Usuário"), col("DATA_CRIACAO", "Data Criação")},
                            platform::grow());
    GridBaixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reversal rows red, others black; the current row of the focused grid white on the selection.
    platform::DBGrid* grade = GridBaixa;
    GridBaixa->setCellStyle([grade](const platform::GridRow& r, const platform::GridColumn&, platform::CellStyle& s) {
        if (r.current() && grade->hasFocus()) s.foreground = Qt::white;
        else s.foreground = r.value(QStringLiteral("ESTORNO")).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
    });

    platform::Area baixo = pagina.panel(QStringLiteral("pnlRodapeHistorico"), platform::Arrange::Row);
    platform::Area legenda = baixo.group(QStringLiteral("gbLegenda"), QStringLiteral("Legenda"), platform::Arrange::Column);
    legenda.label(QStringLiteral("lblLiquidacao"), QStringLiteral("Liquidação"));
    QLabel* estorno = legenda.label(QStringLiteral("lblEstorno"), QStringLiteral("Estorno"));
    estorno->setStyleSheet(QStringLiteral("color: red"));
    B_Imprime = baixo.button(QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"));
    B_Imprime->setEnabled(false);
    ui.on(B_Imprime, [this] { Imprime(); });
    // The grid's pop-up item runs the button while it is enabled.
    imprime_ = new QAction(QStringLiteral("Imprime"), GridBaixa);
    QAction* imprime = imprime_;
    imprime->setObjectName(QStringLiteral("Imprime1"));
    GridBaixa->addAction(imprime);
    GridBaixa->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui.on(imprime, &QAction::triggered, [this] { if (B_Imprime->isEnabled()) B_Imprime->click(); });

    // The totals: the column captions and the rows placed by the layout.
    pnlTotais = baixo.panel(QStringLiteral("pnlTotais"), platform::Arrange::Row).widget();
    baixo.stretch();
    const auto cabecalho = [&](const char* nome) {
        auto* l = new QLabel(pnlTotais);
        l->setObjectName(QString::fromLatin1(nome));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    lblMoedaNacional = cabecalho("lblMoedaNacional");
    lblCotacao = cabecalho("lblCotacao");
    lblCotacao->setText(QStringLiteral("Cotação"));
    lblMoedaEstrangeira = cabecalho("lblMoedaEstrangeira");
    original_ = linha("Original", QStringLiteral("Original"), titulo, "VALOR_TITULO", "VALOR_CAMBIO", "VALOR_TOTAL");
    atualizado_ = linha("Atualizado", QStringLiteral("Atualizado"), titulo, "VALOR_ATUALIZADO", "COTACAO_HOJE",
                        "VALOR_ATUALIZADO_DOLAR");
    liquidado_ = linha("Liquidado", QStringLiteral("Liquidado"), DS_TotaisBaixa, "VALOR_LIQUIDADO_N", nullptr, nullptr);
    liquidado_.estrangeira = new platform::DBEdit(pnlTotais);
    liquidado_.estrangeira->setObjectName(QStringLiteral("DBE_LiquidadoEstrangeira"));
    liquidado_.estrangeira->setDataSource(titulo);
    liquidado_.estrangeira->setDataField(QStringLiteral("VALOR_LIQUIDO_DOLAR"));
    for (platform::DBEdit* e : {liquidado_.estrangeira}) {
        e->setReadOnly(true);
        e->showsDisplayText = true;
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setFrame(false);
    }
    liquidado1_ = linha("Liquidado1", QStringLiteral("Liquidado"), DS_TotaisBaixa, "VALOR_LIQUIDADO1_E", nullptr, nullptr);
    liquidado2_ = linha("Liquidado2", QStringLiteral("Liquidado"), DS_TotaisBaixa, "VALOR_LIQUIDADO2_E", nullptr, nullptr);
    emAberto_ = linha("EmAberto", QStringLiteral("Em Aberto"), titulo, "VALOR_ATUALIZADO", nullptr, nullptr);
    DBE_EmAbertoNacional = emAberto_.nacional;
    lblLiquidado = liquidado_.legenda;
    lblLiquidado1 = liquidado1_.legenda;
    lblLiquidado2 = liquidado2_.legenda;
    lblEmAberto = emAberto_.legenda;
    AjustaPainel();
}

AbaHistoricoPagamento::Linha AbaHistoricoPagamento::linha(const char* nome, const QString& legenda,
                                                         platform::DataSource* fonte, const char* nacional,
                                                         const char* cotacao, const char* estrangeira)
{
    Linha l;
    l.legenda = new QLabel(legenda, pnlTotais);
    l.legenda->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(nome));
    const auto valor = [&](const QString& n, const char* campo) {
        auto* e = new platform::DBEdit(pnlTotais);
        e->setObjectName(n);
        e->setDataSource(fonte);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->showsDisplayText = true;
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setFrame(false);
        return e;
    };
    const QString base = QStringLiteral("DBE_") + QString::fromLatin1(nome);
    l.nacional = valor(base + QStringLiteral("Nacional"), nacional);
    if (cotacao) l.cotacao = valor(base + QStringLiteral("Cotacao"), cotacao);
    if (estrangeira) l.estrangeira = valor(base + QStringLiteral("Estrangeira"), estrangeira);
    return l;
}

void AbaHistoricoPagamento::posiciona(Linha& l, int topo)
{
    const double escala = qMax(1.0, pnlTotais->fontMetrics().height() / 11.0);
    const int y = qRound(topo * escala), h = qRound(kAlturaLinha * escala);
    const auto x = [&](int v) { return qRound(v * escala); };
    l.legenda->setGeometry(x(kLegendaX), y, x(kLegendaL), h);
    l.nacional->setGeometry(x(painel.xNacional), y, x(painel.larguraNacional), h);
    if (l.cotacao) {
        l.cotacao->setGeometry(x(painel.xCotacao), y, x(painel.larguraCotacao), h);
        l.cotacao->setVisible(painel.colunasEstrangeiras);
    }
    if (l.estrangeira) {
        l.estrangeira->setGeometry(x(painel.xEstrangeira), y, x(painel.larguraEstrangeira), h);
        l.estrangeira->setVisible(painel.colunasEstrangeiras);
    }
}

void AbaHistoricoPagamento::AjustaPainel()
{
    EntradaPainelPagamento entrada = EntradaDoPainel(*Q_MoedasBaixa, estrangeiro_, cifraTitulo_);
    if (Q_TotaisBaixa->active() && !Q_TotaisBaixa->isEmpty()) {
        entrada.cifraLiquidado1 = Q_TotaisBaixa->field(QStringLiteral("CIFRA_LIQUIDADO1_E")).value().toString();
        entrada.cifraLiquidado2 = Q_TotaisBaixa->field(QStringLiteral("CIFRA_LIQUIDADO2_E")).value().toString();
    }
    painel = LayoutPainelPagamento(entrada);
    const double escala = qMax(1.0, pnlTotais->fontMetrics().height() / 11.0);
    const auto x = [&](int v) { return qRound(v * escala); };
    // Captions are rebuilt from their base texts every time, so a second title never adds its
    // symbol after the first one's.
    lblMoedaNacional->setText(painel.legendaNacional);
    lblMoedaEstrangeira->setText(painel.legendaEstrangeira);
    lblMoedaNacional->setGeometry(x(painel.xNacional), 0, x(painel.larguraNacional), x(kAlturaLinha));
    lblCotacao->setGeometry(x(painel.xCotacao), 0, x(painel.larguraCotacao), x(kAlturaLinha));
    lblMoedaEstrangeira->setGeometry(x(painel.xEstrangeira), 0, x(painel.larguraEstrangeira), x(kAlturaLinha));
    lblCotacao->setVisible(painel.colunasEstrangeiras);
    lblMoedaEstrangeira->setVisible(painel.colunasEstrangeiras);
    lblLiquidado1->setText(painel.linha1 ? painel.legendaLinha1 : QStringLiteral("Liquidado"));
    lblLiquidado2->setText(painel.linha2 ? painel.legendaLinha2 : QStringLiteral("Liquidado"));
    // The rows sit one line below the captions.
    posiciona(original_, 4 + kAlturaLinha);
    posiciona(atualizado_, 22 + kAlturaLinha);
    posiciona(liquidado_, 40 + kAlturaLinha);
    posiciona(liquidado1_, painel.topoLinha1 + kAlturaLinha);
    posiciona(liquidado2_, painel.topoLinha2 + kAlturaLinha);
    posiciona(emAberto_, painel.topoEmAberto + kAlturaLinha);
    for (Linha* l : {&liquidado1_, &liquidado2_}) {
        const bool mostra = l == &liquidado1_ ? painel.linha1 : painel.linha2;
        l->legenda->setVisible(mostra);
        l->nacional->setVisible(mostra);
    }
    pnlTotais->setFixedSize(x(painel.largura), x(painel.altura + kAlturaLinha));
    for (platform::DBEdit* e : pnlTotais->findChildren<platform::DBEdit*>()) e->reload();
}

void AbaHistoricoPagamento::Carrega(const QVariant& chave, bool tituloEstrangeiro, const QString& cifraTitulo)
{
    chave_ = chave;
    estrangeiro_ = tituloEstrangeiro;
    cifraTitulo_ = cifraTitulo;
    Q_Baixa->close();
    Q_Baixa->setSql(sql_baixa);
    Q_Baixa->bind(QStringLiteral("titulo"), chave);
    Q_Baixa->open();
    for (platform::Query* q : {Q_TotaisBaixa, Q_MoedasBaixa}) {
        q->close();
        q->bind(QStringLiteral("titulo"), chave);
        q->open();
    }
    // "Em Aberto": the history's open value when it has rows, the title's updated value otherwise.
    const bool linhas = !Q_Baixa->isEmpty();
    DBE_EmAbertoNacional->setDataSource(linhas ? DS_Baixa : titulo_);
    DBE_EmAbertoNacional->setDataField(linhas ? QStringLiteral("VALOR_ABERTO") : QStringLiteral("VALOR_ATUALIZADO"));
    B_Imprime->setEnabled(linhas);
    imprime_->setEnabled(linhas);
    AjustaPainel();
}

void AbaHistoricoPagamento::EntraNaAba()
{
    AjustaPainel();
    // Nothing left open: today's quotation no longer applies to the title.
    if (!Q_Baixa->isEmpty() && Q_Baixa->field(QStringLiteral("VALOR_ABERTO")).value().toDouble() == 0 && atualizado_.cotacao)
        atualizado_.cotacao->setText(platform::formatNumber(QStringLiteral(",0.0000"), 0));
}

LinhasImpressao AbaHistoricoPagamento::LinhasDaTela() const
{
    EntradaLinhasImpressao e;
    e.nacionalVisivel = !lblLiquidado->isHidden() && !liquidado_.nacional->isHidden();
    e.estrangeira1Visivel = !lblLiquidado1->isHidden() && !liquidado1_.nacional->isHidden();
    e.legendaNacional = lblLiquidado->text();
    e.legendaEstrangeira1 = lblLiquidado1->text();
    return LinhasDaImpressao(e);
}

std::unique_ptr<RelatorioHistoricoPagamento> AbaHistoricoPagamento::Relatorio()
{
    platform::Dataset& t = *titulo_->dataset();
    const auto v = [&](const char* c) { return t.field(QString::fromLatin1(c)).value(); };
    CabecalhoHistorico c;
    c.empresa = v("RAZAO_SOCIAL_EMPRESA").toString();
    c.numeroTitulo = v("NUMERO_TITULO").toString();
    c.fornecedor = v("RAZAO_SOCIAL_FORNECEDOR").toString();
    c.vencimento = v("DATA_VENCIMENTO").toDate();
    c.valor = v("VALOR").toDouble();
    ResumoHistorico r;
    r.original = v("VALOR").toDouble();
    r.atualizado = v("VALOR_LIQUIDO").toDouble();
    r.liquidadoNacional = Q_TotaisBaixa->field(QStringLiteral("VALOR_LIQUIDADO_N")).value().toDouble();
    r.liquidadoEstrangeiro = Q_TotaisBaixa->field(QStringLiteral("VALOR_LIQUIDADO1_E")).value().toDouble();
    r.emAberto = Q_Baixa->isEmpty() ? 0.0 : Q_Baixa->field(QStringLiteral("VALOR_ABERTO")).value().toDouble();
    platform::Database* banco = Q_Baixa->database();
    return std::make_unique<RelatorioHistoricoPagamento>(*Q_Baixa, c, r, LinhasDaTela(), [banco]() -> QImage {
        return banco ? frame::LogotipoEmpresa(banco->connection()) : QImage();
    });
}

void AbaHistoricoPagamento::Imprime()
{
    if (!Q_Baixa->active() || Q_Baixa->isEmpty()) {
        platform::Messages::informacao(QStringLiteral("Não há Dados para Imprimir! "));
        return;
    }
    const std::unique_ptr<RelatorioHistoricoPagamento> relatorio = Relatorio();
    const platform::Bookmark marca = Q_Baixa->bookmark();
    const platform::RenderedReport paginas = relatorio->render();
    if (Q_Baixa->bookmarkValid(marca)) Q_Baixa->gotoBookmark(marca);
    // The preview is this window's, released when it closes, after an error too.
    const auto previa = std::make_unique<frame::TF_Preview>(dono_);
    const std::optional<platform::PrinterChoice> escolha = previa->Execute(paginas, relatorio->title);
    if (escolha) platform::printPages(paginas, *escolha, relatorio->title);
}

namespace {

platform::DBEdit* ValorLido(platform::Area& area, const char* nome, platform::DataSource* fonte, const char* campo,
                            const char* legenda)
{
    platform::DBEdit* e = area.edit(QString::fromLatin1(nome), {fonte, QString::fromLatin1(campo)}, QString::fromUtf8(legenda));
    e->setReadOnly(true);
    e->showsDisplayText = true;
    return e;
}

} // namespace

AbasRelacionadasPagar::AbasRelacionadasPagar(const platform::FormBuilder& ui, platform::Area pagFor, platform::Area baixa,
                                             platform::Area conversao, platform::Area adiantamentos)
{
    using platform::GridColumn;
    const auto col = [](const char* campo, const char* t) { return GridColumn{QString::fromLatin1(campo), QString::fromUtf8(t)}; };
    const auto formatos = [](platform::Query* q, std::initializer_list<const char*> campos, const char* formato) {
        q->afterOpen = [campos = std::vector<const char*>(campos), formato](platform::Dataset& d) {
            for (const char* c : campos) d.field(QString::fromLatin1(c)).displayFormat = QString::fromLatin1(formato);
        };
    };
    const auto grade = [](platform::Area& a, const char* nome, platform::DataSource* ds, const QList<GridColumn>& colunas) {
        platform::DBGrid* g = a.grid(QString::fromLatin1(nome), ds, colunas, platform::grow());
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return g;
    };

    Q_CancelamentoPagFor = ui.query(QStringLiteral("Q_CancelamentoPagFor"), SqlCancelamentoPagFor());
    pagFor.label(QStringLiteral("lblCancelamentoPagFor"), QStringLiteral("Cancelamento"));
    GridCancelamentoPagFor = grade(pagFor, "GridCancelamentoPagFor", ui.source(QStringLiteral("DS_CancelamentoPagFor"), Q_CancelamentoPagFor),
                                   {col("SEQUENCIAL_PAGAMENTO", "Chave"), col("NUMERO_PAGAMENTO", "Número Pagamento"),
                                    col("DATA_PAGAMENTO", "Data Pagamento"), col("MODALIDADE_PAGAMENTO", "Modalidade"),
                                    col("RETORNO", "Retorno"), col("DATA_BAIXA", "Data Baixa"),
                                    col("USUARIO_CANCELAMENTO", "Usuário"), col("DATA_CANCELAMENTO", "Data")});

    Q_CancelamentoBaixa = ui.query(QStringLiteral("Q_CancelamentoBaixa"), SqlCancelamentoBaixa());
    formatos(Q_CancelamentoBaixa, {"VALOR"}, kFormatoValor);
    GridCancelamentoBaixa = grade(baixa, "GridCancelamentoBaixa", ui.source(QStringLiteral("DS_CancelamentoBaixa"), Q_CancelamentoBaixa),
                                  {col("DATA_CRIACAO", "Cancelamento"), col("USUARIO", "Usuário"), col("DATA", "Baixa"),
                                   col("VALOR", "Valor")});

    Q_ConversaoOrigem = ui.query(QStringLiteral("Q_ConversaoOrigem"), SqlConversaoOrigem());
    Q_ConversaoDestino = ui.query(QStringLiteral("Q_ConversaoDestino"), SqlConversaoDestino());
    formatos(Q_ConversaoOrigem, {"VALOR"}, ",0.00");
    formatos(Q_ConversaoDestino, {"VALOR", "VALOR_CONVERSAO"}, ",0.00");
    platform::DataSource* dsDestino = ui.source(QStringLiteral("DS_ConversaoDestino"), Q_ConversaoDestino);
    platform::Area topo = conversao.panel(QStringLiteral("pnlConversao"), platform::Arrange::Row);
    DBE_Conversao = ValorLido(topo, "DBE_Conversao", dsDestino, "SEQUENCIAL_CONVERSAO", "Conversão");
    DBE_DataConversao = ValorLido(topo, "DBE_DataConversao", dsDestino, "DATA_CONVERSAO", "Data");
    DBE_ValorConversao = ValorLido(topo, "DBE_ValorConversao", dsDestino, "VALOR_CONVERSAO", "Valor");
    topo.stretch();
    const QList<GridColumn> colunasConversao = {col("CODIGO_EMPRESA_LOCAL", "Local"), col("CODIGO_EMPRESA", "Empresa"),
                                                col("SEQUENCIAL_TITULO_PAGAR", "Chave"), col("CODIGO_ESPECIE", "Esp"),
                                                col("NUMERO_TITULO", "Número Título"), col("DATA_EMISSAO", "Emissão"),
                                                col("DATA_VENCIMENTO", "Vencimento"), col("VALOR", "Valor")};
    platform::Area origem = conversao.group(QStringLiteral("gbOrigem"), QStringLiteral("Origem"), platform::Arrange::Column,
                                            platform::grow());
    GridOrigem = grade(origem, "GridOrigem", ui.source(QStringLiteral("DS_ConversaoOrigem"), Q_ConversaoOrigem), colunasConversao);
    platform::Area destino = conversao.group(QStringLiteral("gbDestino"), QStringLiteral("Destino"), platform::Arrange::Column,
                                             platform::grow());
    GridDestino = grade(destino, "GridDestino", dsDestino, colunasConversao);
    // The title on screen navy and bold in both grids; the current row of the focused grid white.
    for (platform::DBGrid* g : {GridOrigem, GridDestino}) {
        g->setCellStyle([this, g](const platform::GridRow& r, const platform::GridColumn&, platform::CellStyle& s) {
            const bool proprio = !platform::isNull(chave_)
                                 && r.value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toDouble() == chave_.toDouble();
            s.bold = proprio;
            if (r.current() && g->hasFocus()) s.foreground = Qt::white;
            else s.foreground = proprio ? QColor(0, 0, 128) : QColor(Qt::black);
        });
    }

    Q_TitulosAdiantamento = ui.query(QStringLiteral("Q_TitulosAdiantamento"), SqlTitulosAdiantamento());
    formatos(Q_TitulosAdiantamento, {"VALOR_TITULO", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00");
    platform::DataSource* dsAdiantamento = ui.source(QStringLiteral("DS_TitulosAdiantamento"), Q_TitulosAdiantamento);
    GridAdiantamentos = grade(adiantamentos, "GridAdiantamentos", dsAdiantamento,
                              {col("SEQUENCIAL_TITULO_PAGAR", "Chave"), col("NUMERO_TITULO", "Número Título"),
                               col("VALOR_TITULO", "Valor Título"), col("DATA_BAIXA", "Data Baixa"),
                               col("RAZAO_SOCIAL", "Fornecedor"), col("VALOR_PAGO", "Valor Pago")});
    platform::Area total = adiantamentos.panel(QStringLiteral("pnlTotalPago"), platform::Arrange::Row);
    total.stretch();
    DBE_TotalPago = ValorLido(total, "DBE_TotalPago", dsAdiantamento, "TOTAL_PAGO", "Total Pago");
}

void AbasRelacionadasPagar::MontaCompensacao(const platform::FormBuilder& ui, platform::Area area)
{
    Q_Compensacao = ui.query(QStringLiteral("Q_Compensacao"), SqlCompensacaoAdiantamento());
    Q_Compensacao->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            d.field(QString::fromLatin1(c)).displayFormat = QStringLiteral(",0.00");
    };
    platform::DataSource* ds = ui.source(QStringLiteral("DS_Compensacao"), Q_Compensacao);
    pnlCompensacao = area.widget();
    area.stretch();
    DBE_ValorAdiantamento = ValorLido(area, "DBE_ValorAdiantamento", ds, "VALOR_ADIANTAMENTO", "Valor Título");
    DBE_Compensado = ValorLido(area, "DBE_Compensado", ds, "T_COMPENSADO", "Compensado");
    DBE_Ressarcido = ValorLido(area, "DBE_Ressarcido", ds, "T_RESARCIDO", "Ressarcido");
    DBE_Saldo = ValorLido(area, "DBE_Saldo", ds, "SALDO", "Saldo");
    pnlCompensacao->setVisible(false);
}

void AbasRelacionadasPagar::Carrega(const QVariant& chave, bool adiantamento)
{
    chave_ = chave;
    for (platform::Query* q : {Q_CancelamentoPagFor, Q_CancelamentoBaixa, Q_ConversaoOrigem, Q_ConversaoDestino,
                               Q_TitulosAdiantamento, Q_Compensacao}) {
        if (!q) continue;
        q->close();
        q->bind(QStringLiteral("titulo"), chave);
        q->open();
    }
    for (platform::DBEdit* e : {DBE_Conversao, DBE_DataConversao, DBE_ValorConversao, DBE_TotalPago, DBE_ValorAdiantamento,
                                DBE_Compensado, DBE_Ressarcido, DBE_Saldo})
        if (e) e->reload();
    if (pnlCompensacao) pnlCompensacao->setVisible(adiantamento);
}

} // namespace tulva::payables::detail
