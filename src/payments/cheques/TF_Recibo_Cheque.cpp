// The cheque receipts: two to a page, each with its breakdown, the amount in words and the payee.
#include "payments/cheques/TF_Recibo_Cheque.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "payments/cheques/ImpressaoCheque.h"
#include "platform/Connection.h"
#include "platform/Field.h"

#include <algorithm>

namespace tulva::payments::cheques {

namespace {

constexpr double px(double pixels) { return pixels * 25.4 / 96.0; }

const char* const kSqlRecibo = R"(
    SELECT x.sequencial_movimento_bancario, x.codigo_especie_movimento, x.documento, x.data,
           sum(x.valor_bruto) AS valor_bruto, sum(x.acrescimo1) AS acrescimo1, sum(x.acrescimo2) AS acrescimo2,
           sum(x.desconto1) AS desconto1, sum(x.desconto2) AS desconto2, sum(x.valor_liquido) AS valor_liquido,
           x.liquido, x.razao_social, x.endereco, x.uf, x.cidade, x.cgc, x.razao_social_empresa, x.cidade_empresa,
           tulva_fin.f_titulos_pagos_cheque(x.sequencial_movimento_bancario) AS relacao_titulos, x.nome_banco
      FROM (SELECT m.sequencial_movimento_bancario, m.codigo_especie_movimento, m.documento, m.data,
                   p.valor_bruto, p.acrescimo1, p.acrescimo2, p.desconto1, p.desconto2, p.valor_liquido,
                   m.valor AS liquido, tulva_fin.descricao_titulo(t.sequencial_titulo_pagar) AS razao_social,
                   coalesce(f.endereco, '') || ' ' || coalesce(f.numero, '') AS endereco, f.uf, f.cidade, f.cgc,
                   e.razao_social AS razao_social_empresa, e.cidade AS cidade_empresa,
                   b.codigo_banco || ' - ' || b.nome AS nome_banco
              FROM tulva_fin.movimento_bancario m
              JOIN tulva_fin.pagamento_titulo p ON p.sequencial_movimento_bancario = m.sequencial_movimento_bancario
              JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
              JOIN tulva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
              LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
              JOIN tulva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
              JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
              JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
             WHERE ((es.codigo_especie <> 'REC' AND t.origem <> 'F') OR t.origem = 'F')
               AND t.codigo_empresa = :empresa
               AND m.sequencial_conta_corrente = :conta
               AND m.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[]))
               AND (:exige_banco <> 1 OR t.codigo_banco IS NOT NULL)) x
     GROUP BY x.sequencial_movimento_bancario, x.codigo_especie_movimento, x.documento, x.data, x.liquido,
              x.razao_social, x.endereco, x.uf, x.cidade, x.cgc, x.razao_social_empresa, x.cidade_empresa, x.nome_banco
    UNION ALL
    SELECT m.sequencial_movimento_bancario, m.codigo_especie_movimento, m.documento, m.data,
           m.valor, 0, 0, 0, 0, m.valor, m.valor, m.nominal, NULL, NULL, NULL, NULL, e.razao_social, e.cidade,
           tulva_fin.f_titulos_pagos_cheque(m.sequencial_movimento_bancario), b.codigo_banco || ' - ' || b.nome
      FROM tulva_fin.movimento_bancario m
      JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
      JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
      JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
      JOIN tulva_fis.empresa e ON e.codigo_empresa = :empresa
     WHERE m.sequencial_conta_corrente = :conta
       AND m.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[]))
       AND NOT EXISTS (SELECT 1 FROM tulva_fin.pagamento_titulo p
                        WHERE p.sequencial_movimento_bancario = m.sequencial_movimento_bancario
                          AND p.sequencial_titulo_pagar > 0)
     ORDER BY documento, data)";

} // namespace

QString LocalDataRecibo(const QString& cidade, const QDate& data)
{
    return frame::LocalDataPorExtenso(cidade, data, true);
}

TF_Recibo_Cheque::TF_Recibo_Cheque(platform::Connection& banco, const std::vector<qint64>& movimentos, qint64 conta)
{
    QVariantList chaves;
    for (qint64 m : movimentos) chaves << m;
    const bool exigeBanco = frame::LeConfig(banco, QStringLiteral("obrigatorio_banco_pagar")).toDouble() == 1;
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlRecibo),
                                          {{QStringLiteral("empresa"), frame::EmpresaAtual(banco)},
                                           {QStringLiteral("conta"), conta},
                                           {QStringLiteral("movimentos"), platform::arrayLiteral(chaves)},
                                           {QStringLiteral("exige_banco"), exigeBanco ? 1 : 0}});
    linhas_ = r.rowCount();
    dados_ = std::make_unique<platform::TableRowSource>(r);
    data = dados_.get();
    title = QStringLiteral("Recibos de Cheques");
    printIfEmpty = false;
    marginTop = marginBottom = marginLeft = marginRight = 10;

    const platform::ReportFont courier{QStringLiteral("Courier New"), 10};
    const platform::ReportFont negrito{QStringLiteral("Courier New"), 10, true};
    const platform::ReportFont negritoItalico{QStringLiteral("Courier New"), 10, true, true};
    const platform::ReportFont banco9{QStringLiteral("Courier New"), 9, true};
    const platform::ReportFont banco9Italico{QStringLiteral("Courier New"), 9, true, true};
    const platform::ReportFont titulo{QStringLiteral("Arial"), 16, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const double largura = contentWidth();
    platform::RowSource* linha = dados_.get();
    auto valor = [linha](const char* campo) { return linha->value(QString::fromLatin1(campo)); };

    platform::ReportBand& recibo = band(platform::BandKind::Detail);
    recibo.height = px(505);
    recibo.label(px(33), px(40), px(150), px(26), QStringLiteral("R E C I B O"), titulo);
    recibo.label(px(192), px(49), px(144), px(18), QStringLiteral("NUMERO DO CHEQUE:"), negrito);
    recibo.field(px(336), px(49), px(110), px(18), QStringLiteral("documento"), negritoItalico, direita);
    recibo.label(px(458), px(49), px(54), px(18), QStringLiteral("Banco: "), banco9);
    recibo.field(px(512), px(49), largura - px(512), px(18), QStringLiteral("nome_banco"), banco9Italico);
    recibo.line(px(8), px(69), largura - px(8), 0);

    // The breakdown: each amount right-aligned in a box ending near 328 pixels.
    const struct {
        double topo;
        const char* rotulo;
        const char* campo;
    } parcelas[] = {{89, "VALOR............... R$", "valor_bruto"}, {113, "ACRÉSCIMOS.......... R$", "acrescimo1"},
                    {134, ".....................R$", "acrescimo2"}, {155, "DESCONTOS........... R$", "desconto1"},
                    {176, ".....................R$", "desconto2"}, {199, "LÍQUIDO............. R$", "valor_liquido"}};
    for (const auto& p : parcelas) {
        recibo.label(px(48), px(p.topo), px(190), px(18), QString::fromUtf8(p.rotulo), courier);
        recibo.field(px(238), px(p.topo), px(90), px(18), QString::fromLatin1(p.campo), courier, direita).format =
            [](const QVariant& v) { return platform::formatNumber(QStringLiteral("##,###,##0.00"), v.toDouble()); };
    }
    recibo.line(px(8), px(224), largura - px(8), 0);

    auto& empresa = recibo.label(px(26), px(241), largura - px(26), px(18), {}, courier);
    empresa.compute = [valor] { return QStringLiteral("Recebemos de ") + platform::textOf(valor("razao_social_empresa")).toUpper(); };
    recibo.label(px(26), px(264), px(159), px(18), QStringLiteral("A Importância de :"), courier);
    auto& extenso = recibo.label(px(185), px(264), std::min(px(609), largura - px(185)), px(54), {}, courier,
                                 Qt::AlignLeft | Qt::AlignTop);
    extenso.wordWrap = true;
    extenso.compute = [valor] { return ExtensoCheque(valor("liquido").toDouble()); };
    recibo.label(px(26), px(327), px(108), px(18), QStringLiteral("Referente a:"), courier);
    auto& titulos = recibo.field(px(134), px(327), largura - px(134), px(20), QStringLiteral("relacao_titulos"), courier,
                                 Qt::AlignLeft | Qt::AlignTop);
    titulos.wordWrap = true;
    auto& localData = recibo.label(px(353), px(350), largura - px(353), px(18), {}, courier);
    localData.compute = [valor] { return LocalDataRecibo(platform::textOf(valor("cidade_empresa")), valor("data").toDate()); };
    recibo.line(px(355), px(396), px(330), 0);
    recibo.field(px(380), px(414), largura - px(380), px(18), QStringLiteral("razao_social"), courier);
    recibo.field(px(381), px(436), largura - px(381), px(18), QStringLiteral("endereco"), courier);
    recibo.field(px(381), px(457), px(245), px(18), QStringLiteral("cidade"), courier);
    recibo.field(px(632), px(457), largura - px(632), px(18), QStringLiteral("uf"), courier);
    recibo.label(px(381), px(479), px(78), px(18), QStringLiteral("CNPJ/CPF"), courier);
    recibo.field(px(459), px(479), largura - px(459), px(18), QStringLiteral("cgc"), courier);
}

} // namespace tulva::payments::cheques
