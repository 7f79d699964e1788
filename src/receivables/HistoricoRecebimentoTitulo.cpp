// The receipt history of a title and its totals by currency: the queries, the panel's layout rule
// and the tab that shows them.
#include "receivables/HistoricoRecebimentoTitulo.h"

#include "frame/Controles.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

#include <QLabel>

namespace tulva::receivables {

namespace {

// Five branches, one per way a title is settled; the same key in each. Additions and discounts
// count an empty one as 0 in every branch, so a receipt with only one of them shows its sum.
const char* const kSqlBaixa = R"(
WITH cfg AS (SELECT c.moeda_nacional, c.moeda_estrangeira1, c.moeda_estrangeira2 FROM tulva.config_tulva c LIMIT 1)
SELECT /*PRG# 4050*/ b.* FROM (
  SELECT r.data, coalesce(m.data, r.data) AS data_liquidacao, r.codigo_tipo_baixa AS tipo_baixa,
         tb.descricao AS descricao_baixa, m.codigo_especie_movimento::varchar AS especie,
         coalesce(m.documento, '0')::varchar AS documento, coalesce(ag.codigo_banco, 0) AS banco,
         ag.codigo_agencia::varchar AS agencia, coalesce(cc.numero_conta, '0')::varchar AS conta,
         'Aprovação'::varchar AS situacao,
         tulva_fin_pkg_titulo_receber.codigo_transacao(r.sequencial_titulo_receber, tb.tipo) AS id_transacao_liquidacao,
         mr.cifra::varchar AS cifra, r.valor_bruto AS valor,
         coalesce(r.acrescimo1, 0) + coalesce(r.acrescimo2, 0) AS acrescimos,
         coalesce(r.desconto1, 0) + coalesce(r.desconto2, 0) AS descontos, r.valor_liquido,
         r.valor_cotacao, r.usuario::varchar AS usuario, r.data_criacao,
         r.numero_comprovante_retencao::varchar AS numero_comprovante_retencao,
         NULL::timestamp AS data_pagamento, NULL::varchar AS numero_fatura, NULL::varchar AS observacao
    FROM tulva_fin.recebimento_titulo r
    LEFT JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
    LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
    LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = r.codigo_tipo_baixa
    LEFT JOIN tulva_fin.indice mr ON mr.codigo_indice = r.moeda_recebimento
   WHERE r.sequencial_titulo_receber = :sequencial
  UNION ALL
  SELECT rc.data, NULL, rc.codigo_tipo_baixa, tb.descricao, 'PRE', ch.numero_cheque, coalesce(ch.codigo_banco, 0),
         ag.codigo_agencia, ch.numero_conta, 'Aprovação',
         (SELECT tt.id_transacao_liquidacao
            FROM tulva_fin.transacao_baixas_efetuadas te
            JOIN tulva_fin.transacao_tipo_baixa tt ON tt.id_transacao_tipo_baixa = te.id_transacao_tipo_baixa
           WHERE te.sequencial_cheque_pre = ch.sequencial_cheque_pre
           ORDER BY te.id_transacao_baixas_efetuadas DESC LIMIT 1),
         mr.cifra, rc.valor_bruto, coalesce(rc.acrescimo1, 0) + coalesce(rc.acrescimo2, 0),
         coalesce(rc.desconto1, 0) + coalesce(rc.desconto2, 0), rc.valor_liquido, rc.valor_cotacao, rc.usuario,
         rc.data_criacao, rc.numero_comprovante_retencao, NULL, NULL, NULL
    FROM tulva_fin.recebimento_titulo_cheque rc
    JOIN tulva_fin.link_recebimento_cheque l ON l.id_recebimento_titulo_cheque = rc.id_recebimento_titulo_cheque
    JOIN tulva_fin.cheque_pre ch ON ch.sequencial_cheque_pre = l.sequencial_cheque_pre
    LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = ch.sequencial_agencia
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = rc.codigo_tipo_baixa
    LEFT JOIN tulva_fin.indice mr ON mr.codigo_indice = rc.moeda_recebimento
   WHERE rc.sequencial_titulo_receber = :sequencial
  UNION ALL
  SELECT f.data, NULL, f.codigo_tipo_baixa, tb.descricao, 'FAT', t.numero_titulo, 0, NULL, '0', 'Aprovação',
         tulva_fin_pkg_titulo_receber.codigo_transacao(t.sequencial_titulo_receber, tb.tipo),
         mt.cifra, f.valor_bruto, coalesce(f.acrescimo1, 0) + coalesce(f.acrescimo2, 0),
         coalesce(f.desconto1, 0) + coalesce(f.desconto2, 0), f.valor_liquido, f.valor_cotacao, f.usuario,
         f.data_criacao, f.numero_comprovante_retencao, f.data_pagamento, f.numero_fatura, left(f.observacao, 240)
    FROM tulva_fin.recebimento_fatura f
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = f.sequencial_titulo_receber
    CROSS JOIN cfg
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
    LEFT JOIN tulva_fin.indice mt ON mt.codigo_indice = CASE WHEN t.codigo_indice = cfg.moeda_estrangeira2 THEN cfg.moeda_estrangeira2
                                                               WHEN t.codigo_indice = cfg.moeda_estrangeira1 THEN cfg.moeda_estrangeira1
                                                               ELSE cfg.moeda_nacional END
   WHERE f.sequencial_titulo_receber = :sequencial
  UNION ALL
  SELECT w.data, NULL, w.codigo_tipo_baixa, tb.descricao, 'FAT', t.numero_titulo, 0, NULL, '0', 'Aguardando Aprovação',
         tulva_fin_pkg_titulo_receber.codigo_transacao(t.sequencial_titulo_receber, tb.tipo),
         mt.cifra, w.valor_bruto, coalesce(w.acrescimo1, 0) + coalesce(w.acrescimo2, 0),
         coalesce(w.desconto1, 0) + coalesce(w.desconto2, 0), w.valor_liquido, w.valor_cotacao, w.usuario,
         w.data_criacao, w.numero_comprovante_retencao, w.data_pagamento, w.numero_fatura, left(w.observacao, 240)
    FROM tulva_ger.recebimento_fatura_wf w
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = w.sequencial_titulo_receber
    CROSS JOIN cfg
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = w.codigo_tipo_baixa
    LEFT JOIN tulva_fin.indice mt ON mt.codigo_indice = CASE WHEN t.codigo_indice = cfg.moeda_estrangeira2 THEN cfg.moeda_estrangeira2
                                                               WHEN t.codigo_indice = cfg.moeda_estrangeira1 THEN cfg.moeda_estrangeira1
                                                               ELSE cfg.moeda_nacional END
   WHERE w.sequencial_titulo_receber = :sequencial AND w.situacao = 'P'
  UNION ALL
  SELECT t.data_baixa, NULL, t.codigo_tipo_baixa, tb.descricao, 'BAI', t.numero_titulo, 0, NULL, '0', 'Aprovação',
         tulva_fin_pkg_titulo_receber.codigo_transacao(t.sequencial_titulo_receber, tb.tipo),
         it.cifra, t.valor, 0, 0, t.valor_recebido, 0, t.usuario_baixa, t.data_criacao, NULL, NULL, NULL, NULL
    FROM tulva_fin.titulo_receber t
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = t.codigo_tipo_baixa
    LEFT JOIN tulva_fin.indice it ON it.codigo_indice = t.codigo_indice
   WHERE t.sequencial_titulo_receber = :sequencial AND t.data_baixa IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM tulva_fin.recebimento_fatura x WHERE x.sequencial_titulo_receber = t.sequencial_titulo_receber)
     AND NOT EXISTS (SELECT 1 FROM tulva_fin.recebimento_titulo x WHERE x.sequencial_titulo_receber = t.sequencial_titulo_receber)
     AND NOT EXISTS (SELECT 1 FROM tulva_fin.recebimento_titulo_cheque x WHERE x.sequencial_titulo_receber = t.sequencial_titulo_receber)
) b
ORDER BY b.data, b.banco)";

const char* const kSqlConfigTulva = R"(
WITH estrangeiras AS (
  SELECT r.moeda_recebimento, row_number() OVER (ORDER BY r.sequencial_movimento_bancario) AS n
    FROM tulva_fin.recebimento_titulo r, tulva.config_tulva c
   WHERE r.sequencial_titulo_receber = :chave AND r.moeda_recebimento IS DISTINCT FROM c.moeda_nacional
     AND r.moeda_recebimento IS NOT NULL)
SELECT /*PRG# 4050*/ coalesce(c.conta_moeda_internacional, 0) AS conta_moeda_internacional,
       (SELECT i.cifra FROM tulva_fin.indice i WHERE i.codigo_indice = c.moeda_nacional) AS cifra_nacional,
       (SELECT i.cifra FROM tulva_fin.indice i WHERE i.codigo_indice = c.moeda_estrangeira1) AS cifra_estrangeira1,
       (SELECT i.cifra FROM tulva_fin.indice i WHERE i.codigo_indice = c.moeda_estrangeira2) AS cifra_estrangeira2,
       m1.moeda_recebimento AS moeda_internacional1, i1.cifra AS cifra_internacional1,
       m2.moeda_recebimento AS moeda_internacional2, i2.cifra AS cifra_internacional2
  FROM (SELECT * FROM tulva.config_tulva LIMIT 1) c
  LEFT JOIN estrangeiras m1 ON m1.n = 1
  LEFT JOIN tulva_fin.indice i1 ON i1.codigo_indice = m1.moeda_recebimento
  LEFT JOIN estrangeiras m2 ON m2.n = 2
  LEFT JOIN tulva_fin.indice i2 ON i2.codigo_indice = m2.moeda_recebimento)";

// The four sources, each a row of its share in each total; N the national currency, E1 and E2
// the foreign ones, I1 and I2 the title's own foreign receipt currencies.
const char* const kSqlResumo = R"(
WITH cfg AS (SELECT c.moeda_nacional AS n, c.moeda_estrangeira1 AS e1, c.moeda_estrangeira2 AS e2,
                    coalesce(c.conta_moeda_internacional, 0) AS conta_moeda_internacional
               FROM tulva.config_tulva c LIMIT 1),
     p AS (SELECT CAST(:chave AS numeric) AS chave, CAST(:moeda_internacional1 AS numeric) AS i1,
                  CAST(:moeda_internacional2 AS numeric) AS i2),
     t AS (SELECT tr.codigo_indice FROM tulva_fin.titulo_receber tr, p WHERE tr.sequencial_titulo_receber = p.chave),
     fatura AS (
       SELECT f.valor_liquido, f.valor_cotacao,
              (SELECT sum(round(m.valor * m.taxa_conversao, 2)) FROM tulva_fin.movimento_contrato_cambio m
                WHERE m.sequencial_recebimento_fatura = f.sequencial_recebimento_fatura) AS convertido,
              (SELECT sum(m.valor) FROM tulva_fin.movimento_contrato_cambio m
                WHERE m.sequencial_recebimento_fatura = f.sequencial_recebimento_fatura) AS movimentado,
              EXISTS (SELECT 1 FROM tulva_fin.movimento_contrato_cambio m
                       WHERE m.sequencial_recebimento_fatura = f.sequencial_recebimento_fatura) AS cambio
         FROM tulva_fin.recebimento_fatura f, p WHERE f.sequencial_titulo_receber = p.chave),
     fontes AS (
       SELECT CASE WHEN r.moeda_recebimento = cfg.n THEN r.valor_liquido END AS n,
              CASE WHEN r.moeda_recebimento = cfg.e1 THEN r.valor_liquido END AS e1,
              CASE WHEN r.moeda_recebimento = cfg.e2 THEN r.valor_liquido END AS e2,
              CASE WHEN r.moeda_recebimento = p.i1 THEN r.valor_liquido END AS i1,
              CASE WHEN r.moeda_recebimento = p.i2 THEN r.valor_liquido END AS i2,
              CASE WHEN r.moeda_recebimento = cfg.n THEN r.valor_liquido END AS dolar
         FROM tulva_fin.recebimento_titulo r, cfg, p WHERE r.sequencial_titulo_receber = p.chave
       UNION ALL
       SELECT CASE WHEN r.moeda_recebimento IS DISTINCT FROM cfg.e1 AND r.moeda_recebimento IS DISTINCT FROM cfg.e2 THEN r.valor_liquido END,
              CASE WHEN r.moeda_recebimento = cfg.e1 THEN r.valor_liquido END,
              CASE WHEN r.moeda_recebimento = cfg.e2 THEN r.valor_liquido END, NULL, NULL,
              CASE WHEN r.moeda_recebimento IS DISTINCT FROM cfg.e1 AND r.moeda_recebimento IS DISTINCT FROM cfg.e2 THEN r.valor_liquido END
         FROM tulva_fin.recebimento_titulo_cheque r, cfg, p WHERE r.sequencial_titulo_receber = p.chave
       UNION ALL
       SELECT CASE WHEN f.cambio AND t.codigo_indice IS DISTINCT FROM cfg.n THEN f.convertido
                   WHEN t.codigo_indice IS DISTINCT FROM cfg.e1 AND t.codigo_indice IS DISTINCT FROM cfg.e2 THEN f.valor_liquido END,
              CASE WHEN t.codigo_indice = cfg.e1 THEN f.valor_liquido END,
              CASE WHEN t.codigo_indice = cfg.e2 THEN f.valor_liquido END, NULL, NULL,
              CASE WHEN t.codigo_indice = cfg.e1 OR t.codigo_indice = cfg.e2 THEN 0
                   WHEN t.codigo_indice = 1 OR t.codigo_indice IS NULL THEN f.valor_liquido
                   WHEN f.cambio THEN f.movimentado
                   ELSE f.valor_liquido / nullif(f.valor_cotacao, 0) END
         FROM fatura f, t, cfg)
SELECT /*PRG# 4050*/ cfg.conta_moeda_internacional,
       coalesce(sum(s.n), 0) AS valor_liquido_n,
       CASE WHEN cfg.conta_moeda_internacional = 0 AND coalesce(sum(s.e1), 0) <> 0 THEN sum(s.e1)
            ELSE coalesce(sum(s.i1), 0) END AS valor_liquido_e1,
       CASE WHEN cfg.conta_moeda_internacional = 0 AND coalesce(sum(s.e2), 0) <> 0 THEN sum(s.e2)
            ELSE coalesce(sum(s.i2), 0) END AS valor_liquido_e2,
       coalesce(sum(s.dolar), 0) AS valor_liquido_dolar
  FROM cfg LEFT JOIN fontes s ON true
 GROUP BY cfg.conta_moeda_internacional)";

QString comCifra(const char* base, const QString& cifra)
{
    return QString::fromUtf8(base) + QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

// Where the panel's parts stand, in pixels: the caption column, then the three value columns.
constexpr int kLegendaX = 4, kLegendaL = 118;
constexpr int kNacionalX = 126, kCotacaoX = 270, kEstrangeiraX = 378, kValorL = 136, kCotacaoL = 100;
constexpr int kAlturaLinha = 16;
constexpr int kPassoMinimo = 12; // the layout's closest rows (the two foreign lines, 52 and 64)

} // namespace

QString SqlBaixa() { return QString::fromUtf8(kSqlBaixa); }
QString SqlConfigTulva() { return QString::fromUtf8(kSqlConfigTulva); }
QString SqlResumo() { return QString::fromUtf8(kSqlResumo); }

PainelTotais LayoutPainelTotais(const EntradaPainelTotais& e)
{
    PainelTotais p;
    p.legendaNacional = comCifra("Moeda Nacional", e.cifraNacional);
    p.legendaEstrangeira = e.cifraTitulo;
    const bool semRecebimento = !e.recebimento1 && !e.recebimento2;
    if (e.cifraEstrangeira1.isEmpty() && e.contaMoedaInternacional == 0 && semRecebimento) {
        p.topoLegendaEmAberto = p.topoValoresEmAberto = 58;
        p.altura = 74;
    } else if (e.contaMoedaInternacional != 1 && semRecebimento) {
        p.linha1 = p.linha2 = true;
        p.legendaLinha1 = comCifra("Liquidado", e.cifraEstrangeira1);
        p.legendaLinha2 = comCifra("Liquidado", e.cifraEstrangeira2);
        p.topoLegendaEmAberto = 76;
        p.topoValoresEmAberto = 78;
        p.altura = 93;
    } else {
        p.linha1 = e.recebimento1;
        p.linha2 = e.recebimento2;
        if (p.linha1) p.legendaLinha1 = comCifra("Liquidado", e.cifraRecebimento1);
        if (p.linha2) p.legendaLinha2 = comCifra("Liquidado", e.cifraRecebimento2);
        const int linhas = int(p.linha1) + int(p.linha2);
        p.topoLegendaEmAberto = p.topoValoresEmAberto = linhas == 2 ? 87 : linhas == 1 ? 73 : 60;
        p.altura = linhas == 2 ? 104 : linhas == 1 ? 87 : 80;
    }
    return p;
}

AbaHistoricoRecebimento::AbaHistoricoRecebimento(const platform::FormBuilder& ui, platform::Area pagina,
                                                 platform::DataSource* titulo)
    : titulo_(titulo)
{
    using platform::GridColumn;
    Q_Baixa = ui.query(QStringLiteral("Q_Baixa"), SqlBaixa());
    Q_ConfigTulva = ui.query(QStringLiteral("Q_ConfigTulva"), SqlConfigTulva());
    Q_Resumo = ui.query(QStringLiteral("Q_Resumo"), SqlResumo());
    DS_Baixa = ui.source(QStringLiteral("DS_Baixa"), Q_Baixa);
    DS_Resumo = ui.source(QStringLiteral("DS_Resumo"), Q_Resumo);
    Q_Baixa->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
            d.field(QString::fromLatin1(c)).displayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_Resumo->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
            d.field(QString::fromLatin1(c)).displayFormat = QStringLiteral(",0.00");
    };
    const auto col = [](const char* campo, const char* titulo) {
        return GridColumn{QString::fromLatin1(campo), QString::fromUtf8(titulo)};
    };
    GridBaixa = pagina.grid(QStringLiteral("GridBaixa"), DS_Baixa,
                            {col("DATA", "Recebimento"), col("DATA_LIQUIDACAO", "Crédito Conta"), col("TIPO_BAIXA", "Tipo Baixa"),
                             col("DESCRICAO_BAIXA", "Descrição"), col("ESPECIE", "Espécie"), col("DOCUMENTO", "Documento"),
                             col("BANCO", "Banco"), col("AGENCIA", "Agência"), col("CONTA", "Conta"), col("SITUACAO", "Situação"),
                             col("ID_TRANSACAO_LIQUIDACAO", "Código Transação"), col("CIFRA", "Moeda"), col("VALOR", "Valor"),
                             col("ACRESCIMOS", "Acréscimos"), col("DESCONTOS", "Descontos"), col("VALOR_LIQUIDO", "Valor Líquido"),
                             col("VALOR_COTACAO", "Cotação"), col("USUARIO", "Usuário"), col("DATA_CRIACAO", "Data Criação"),
                             col("NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção"), col("DATA_PAGAMENTO", "Data Pagto"),
                             col("NUMERO_FATURA", "Fatura"), col("OBSERVACAO", "Observação")},
                            platform::grow());
    GridBaixa->onTitleClick = [](platform::DBGrid& g, int coluna) { frame::OrdenaPorColuna(g, coluna); };

    // The column captions over the panel, then the panel of absolutely placed rows.
    pnlColunasTotais = pagina.panel(QStringLiteral("pnlColunasTotais"), platform::Arrange::Row).widget();
    pnlColunasTotais->setFixedHeight(kAlturaLinha + 4);
    const auto cabecalho = [&](const char* nome, int x, int largura) {
        auto* l = new QLabel(pnlColunasTotais);
        l->setObjectName(QString::fromLatin1(nome));
        l->setGeometry(x, 2, largura, kAlturaLinha);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    lblMoedaNacional = cabecalho("lblMoedaNacional", kNacionalX, kValorL);
    lblCotacao = cabecalho("lblCotacao", kCotacaoX, kCotacaoL);
    lblCotacao->setText(QStringLiteral("Cotação"));
    lblMoedaEstrangeira = cabecalho("lblMoedaEstrangeira", kEstrangeiraX, kValorL);
    pnlTotais = pagina.panel(QStringLiteral("pnlTotais"), platform::Arrange::Row).widget();
    pnlTotais->setMinimumWidth(kEstrangeiraX + kValorL + 8);
    // The rows' places are those of a font 11 pixels high; a taller font spreads them alike.
    escala = qMax(1.0, pnlTotais->fontMetrics().height() / 11.0);
    original_ = linha(ui, "Original", QStringLiteral("Original"), 4, titulo, "VALOR_CONVERTIDO", "VALOR_CAMBIO", titulo,
                      "VALOR_TOTAL_CONVERTIDO");
    atualizado_ = linha(ui, "Atualizado", QStringLiteral("Atualizado"), 22, titulo, "VALOR_ATUALIZADO", "COTACAO_HOJE",
                        titulo, "VALOR_ATUALIZADO_DOLAR");
    liquidado_ = linha(ui, "Liquidado", QStringLiteral("Liquidado"), 40, DS_Resumo, "VALOR_LIQUIDO_N", nullptr, DS_Resumo,
                       "VALOR_LIQUIDO_DOLAR");
    liquidado1_ = linha(ui, "Liquidado1", QStringLiteral("Liquidado"), 58, DS_Resumo, "VALOR_LIQUIDO_E1", nullptr, DS_Resumo,
                        "VALOR_LIQUIDO_DOLAR");
    liquidado2_ = linha(ui, "Liquidado2", QStringLiteral("Liquidado"), 58 + kAlturaLinha - 2, DS_Resumo,
                        "VALOR_LIQUIDO_E2", nullptr, DS_Resumo, "VALOR_LIQUIDO_DOLAR");
    emAberto_ = linha(ui, "EmAberto", QStringLiteral("Em Aberto"), 58, titulo, "VALOR_ABERTO", "COTACAO_HOJE", titulo,
                      "VALOR_ABERTO_DOLAR");
    lblLiquidado = liquidado_.legenda;
    lblLiquidado1 = liquidado1_.legenda;
    lblLiquidado2 = liquidado2_.legenda;
    lblEmAberto = emAberto_.legenda;
    RestauraLegendas();
    AjustaPainel({});
}

AbaHistoricoRecebimento::Linha AbaHistoricoRecebimento::linha(const platform::FormBuilder&, const char* nome,
                                                               const QString& legenda, int topo,
                                                               platform::DataSource* fonteNacional, const char* nacional,
                                                               const char* cotacao, platform::DataSource* fonteEstrangeira,
                                                               const char* estrangeira)
{
    Linha l;
    l.legenda = new QLabel(legenda, pnlTotais);
    l.legenda->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(nome));
    const auto valor = [&](const QString& nomeValor, platform::DataSource* fonte, const char* campo) {
        auto* e = new platform::DBEdit(pnlTotais);
        e->setObjectName(nomeValor);
        e->setDataSource(fonte);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->showsDisplayText = true;
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setFrame(false);
        return e;
    };
    l.nacional = valor(QStringLiteral("DBE_") + QString::fromLatin1(nome) + QStringLiteral("Nacional"), fonteNacional, nacional);
    if (cotacao) l.cotacao = valor(QStringLiteral("DBE_") + QString::fromLatin1(nome) + QStringLiteral("Cotacao"), titulo_, cotacao);
    l.estrangeira = valor(QStringLiteral("DBE_") + QString::fromLatin1(nome) + QStringLiteral("Estrangeira"), fonteEstrangeira,
                          estrangeira);
    posiciona(l, topo, topo);
    return l;
}

void AbaHistoricoRecebimento::posiciona(Linha& l, int topoLegenda, int topoValores)
{
    // A row is as tall as the closest rows are apart, so no value covers its neighbour's.
    const int h = qRound(kPassoMinimo * escala), yl = qRound(topoLegenda * escala), yv = qRound(topoValores * escala);
    l.legenda->setGeometry(kLegendaX, yl, kLegendaL, h);
    l.nacional->setGeometry(kNacionalX, yv, kValorL, h);
    if (l.cotacao) l.cotacao->setGeometry(kCotacaoX, yv, kCotacaoL, h);
    l.estrangeira->setGeometry(kEstrangeiraX, yv, kValorL, h);
}

void AbaHistoricoRecebimento::CarregaBaixas(const QVariant& chave)
{
    Q_Baixa->close();
    Q_Baixa->bind(QStringLiteral("sequencial"), chave);
    Q_Baixa->open();
}

void AbaHistoricoRecebimento::CarregaResumo(const QVariant& chave)
{
    Q_ConfigTulva->close();
    Q_ConfigTulva->bind(QStringLiteral("chave"), chave);
    Q_ConfigTulva->open();
    Q_Resumo->close();
    Q_Resumo->bind(QStringLiteral("chave"), chave);
    Q_Resumo->bind(QStringLiteral("moeda_internacional1"), Q_ConfigTulva->field(QStringLiteral("MOEDA_INTERNACIONAL1")).value());
    Q_Resumo->bind(QStringLiteral("moeda_internacional2"), Q_ConfigTulva->field(QStringLiteral("MOEDA_INTERNACIONAL2")).value());
    Q_Resumo->open();
    // The controls read the row before the display formats were set when it opened.
    emit DS_Resumo->dataChanged();
}

void AbaHistoricoRecebimento::AjustaPainel(const QString& cifraTitulo)
{
    EntradaPainelTotais e;
    e.cifraTitulo = cifraTitulo;
    if (Q_ConfigTulva->active() && !Q_ConfigTulva->isEmpty()) {
        const auto texto = [&](const char* c) { return Q_ConfigTulva->field(QString::fromLatin1(c)).value().toString(); };
        e.cifraNacional = texto("CIFRA_NACIONAL");
        e.cifraEstrangeira1 = texto("CIFRA_ESTRANGEIRA1");
        e.cifraEstrangeira2 = texto("CIFRA_ESTRANGEIRA2");
        e.contaMoedaInternacional = Q_ConfigTulva->field(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).value().toInt();
        e.recebimento1 = !platform::isNull(Q_ConfigTulva->field(QStringLiteral("MOEDA_INTERNACIONAL1")).value());
        e.cifraRecebimento1 = texto("CIFRA_INTERNACIONAL1");
        e.recebimento2 = !platform::isNull(Q_ConfigTulva->field(QStringLiteral("MOEDA_INTERNACIONAL2")).value());
        e.cifraRecebimento2 = texto("CIFRA_INTERNACIONAL2");
    }
    painel = LayoutPainelTotais(e);
    // Captions are rebuilt from their base texts every time, so a second title never adds its
    // symbol after the first one's.
    lblMoedaNacional->setText(painel.legendaNacional);
    lblMoedaEstrangeira->setText(painel.legendaEstrangeira);
    lblLiquidado1->setText(painel.linha1 ? painel.legendaLinha1 : QStringLiteral("Liquidado"));
    lblLiquidado2->setText(painel.linha2 ? painel.legendaLinha2 : QStringLiteral("Liquidado"));
    for (Linha* l : {&liquidado1_, &liquidado2_}) {
        const bool mostra = l == &liquidado1_ ? painel.linha1 : painel.linha2;
        l->legenda->setVisible(mostra);
        l->nacional->setVisible(mostra);
        l->estrangeira->setVisible(mostra && estrangeira_);
    }
    // With one foreign line it stands right under "Liquidado".
    posiciona(liquidado1_, 58, 58);
    posiciona(liquidado2_, painel.linha1 ? 58 + kAlturaLinha - 2 : 58, painel.linha1 ? 58 + kAlturaLinha - 2 : 58);
    if (painel.linha1 && painel.linha2 && painel.altura == 93) {
        posiciona(liquidado1_, 52, 52);
        posiciona(liquidado2_, 64, 64);
    }
    posiciona(emAberto_, painel.topoLegendaEmAberto, painel.topoValoresEmAberto);
    pnlTotais->setFixedHeight(qRound(painel.altura * escala));
    // The values again: the edits read the rows before their display formats were set.
    for (platform::DBEdit* e : pnlTotais->findChildren<platform::DBEdit*>()) e->reload();
}

void AbaHistoricoRecebimento::MostraColunasEstrangeiras(bool estrangeira)
{
    estrangeira_ = estrangeira;
    lblCotacao->setVisible(estrangeira);
    lblMoedaEstrangeira->setVisible(estrangeira);
    for (Linha* l : {&original_, &atualizado_, &liquidado_, &liquidado1_, &liquidado2_, &emAberto_}) {
        if (l->cotacao) l->cotacao->setVisible(estrangeira);
        const bool linhaVisivel = (l != &liquidado1_ || painel.linha1) && (l != &liquidado2_ || painel.linha2);
        l->estrangeira->setVisible(estrangeira && linhaVisivel);
    }
}

void AbaHistoricoRecebimento::RestauraLegendas()
{
    for (QLabel* l : {lblLiquidado, lblLiquidado1, lblLiquidado2}) l->setText(QStringLiteral("Liquidado"));
    lblMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
}

bool AbaHistoricoRecebimento::AlgoRecebido() const
{
    if (!Q_Resumo->active() || Q_Resumo->isEmpty()) return false;
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"})
        if (Q_Resumo->field(QString::fromLatin1(c)).value().toDouble() > 0) return true;
    return false;
}

bool AbaHistoricoRecebimento::TemBaixas() const { return Q_Baixa->active() && !Q_Baixa->isEmpty(); }

} // namespace tulva::receivables
