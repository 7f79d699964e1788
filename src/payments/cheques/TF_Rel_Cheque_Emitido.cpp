// "Relação Cheques Emitidos": the cheques of a run by creditor, with the groups' and the run's totals.
#include "payments/cheques/TF_Rel_Cheque_Emitido.h"

#include "payments/cheques/ImpressaoCheque.h"
#include "platform/Connection.h"
#include "platform/Field.h"

#include <map>

namespace tulva::payments::cheques {

namespace {

// The report's places are those of its 96-dpi design.
constexpr double px(double pixels) { return pixels * 25.4 / 96.0; }

// The first half gives one row per payment of a title, the second one row for a cheque without a
// payment whose title number is above 0. The second half has no names of its own: it fills the
// columns by position, so both lists must keep the same order and count. There the payee stands in
// the creditor's name and the whole cheque amount in valor. The final ORDER BY sorts both halves
// together, and the grouping in the constructor depends on it.
const char* const kSqlRelatorio = R"(
    SELECT m.documento,
           CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_conta_contabil ELSE c.codigo_conta_contabil END
             AS codigo_conta_contabil,
           CASE WHEN t.codigo_fornecedor IS NULL THEN c.razao_social ELSE f.razao_social END AS razao_social_fornecedor,
           CASE WHEN t.codigo_fornecedor IS NULL THEN t.codigo_cliente ELSE t.codigo_fornecedor END AS codigo_fornecedor,
           m.nominal, p.valor_liquido AS valor, t.sequencial_titulo_pagar, t.numero_titulo, t.numero_titulo_banco,
           t.data_vencimento, m.data
      FROM tulva_fin.movimento_bancario m
      JOIN tulva_fin.pagamento_titulo p ON p.sequencial_movimento_bancario = m.sequencial_movimento_bancario
      JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
     WHERE m.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[]))
    UNION ALL
    SELECT m.documento, 0, m.nominal, 0, m.nominal, m.valor, 0, NULL, NULL, NULL, m.data
      FROM tulva_fin.movimento_bancario m
     WHERE m.sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[]))
       AND NOT EXISTS (SELECT 1 FROM tulva_fin.pagamento_titulo p
                        WHERE p.sequencial_movimento_bancario = m.sequencial_movimento_bancario
                          AND p.sequencial_titulo_pagar > 0)
     ORDER BY data, codigo_fornecedor, documento, numero_titulo)";

// A null date prints as blank.
QString dataTexto(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }
// A null account prints as blank, while the 0 of a cheque without titles prints as 0.
QString numero(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

} // namespace

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(platform::Connection& banco, const std::vector<qint64>& movimentos,
                                             const QString& nomeBanco)
    : TF_Relatorio_Default(QStringLiteral("Relação Cheques Emitidos"))
{
    // The keys travel as one array literal in a single parameter, which both halves of the
    // statement read, so the statement's text is the same for one cheque or a hundred.
    QVariantList chaves;
    for (qint64 m : movimentos) chaves << m;
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlRelatorio),
                                          {{QStringLiteral("movimentos"), platform::arrayLiteral(chaves)}});

    // A group is a run of rows of one creditor, as the order gives them: the same creditor on
    // another date is a group of its own with its own total.
    QStringList campos;
    // The names are taken from the result in column order, the same order in which each row's
    // values are copied below.
    for (int c = 0; c < r.columnCount(); ++c) campos << r.columnName(c);
    campos << QStringLiteral("grupo");
    std::vector<QVariantList> linhas;
    // The totals are added up while the rows are read, so the footers only look them up by group
    // number when they print.
    std::map<int, double> totalGrupo;
    double total = 0;
    int grupo = 0;
    QVariant anterior;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QVariant credor = r.value(i, QStringLiteral("codigo_fornecedor"));
        // The first row opens group 1. The null test is needed because a null code also converts
        // to 0 and would otherwise join a creditor of code 0. Codes 7, 7, 9, 7 give the groups 1,
        // 1, 2, 3.
        if (i == 0 || credor.toDouble() != anterior.toDouble() || credor.isNull() != anterior.isNull()) ++grupo;
        anterior = credor;
        QVariantList linha;
        for (int c = 0; c < r.columnCount(); ++c) linha << r.value(i, c);
        // Goes last, to match the place of "grupo" in campos.
        linha << grupo;
        linhas.push_back(linha);
        const double valor = r.value(i, QStringLiteral("valor")).toDouble();
        totalGrupo[grupo] += valor;
        total += valor;
    }
    linhas_ = r.rowCount();
    // The member owns the rows and the report gets a plain pointer to them, so dados_ must stay in
    // place for as long as the report may print.
    dados_ = std::make_unique<platform::TableRowSource>(campos, std::move(linhas));
    data = dados_.get();
    printIfEmpty = false;
    paperMm = {215.9, 279.4};   // Letter
    QRBand4.enabled = false;

    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont italico{QStringLiteral("Arial"), 8, false, true};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Read after the paper is set; the right-hand amounts and lines take what is left of this
    // width.
    const double largura = contentWidth();
    auto dinheiro = [](double v) { return ValorCheque(v); };

    QRBand2.height = 32;
    QRBand2.label(0, 19, 120, 4.5, QStringLiteral("Banco: ") + nomeBanco, normal);
    // The places are in design pixels and px() turns them into millimetres: 68 becomes 68 * 25.4 /
    // 96, about 18 mm.
    const struct {
        const char* titulo;
        double x;
    } titulos[] = {{"Cta. Contabil", 1}, {"No. Título", 68}, {"No. Tit. Banco", 148}, {"Data", 263},
                   {"Cheque", 346}, {"Favorecido", 419}, {"Valor", 711}};
    for (const auto& t : titulos) QRBand2.label(px(t.x), 25, px(80), 4.5, QString::fromUtf8(t.titulo), normal);
    QRBand2.line(0, 30.5, largura, 0);

    // Grouped by the run number and not by the creditor's code, so that the breaks agree with the
    // keys of totalGrupo.
    platform::ReportGroup& porCredor = addGroup(QStringLiteral("grupo"));
    porCredor.header.height = 5;
    porCredor.header.label(0, 0.5, 18, 4.5, QStringLiteral("Fornecedor"), italico);
    porCredor.header.field(18, 0.5, 150, 4.5, QStringLiteral("razao_social_fornecedor"), italico);
    porCredor.footer.height = 6;
    porCredor.footer.line(px(600), 0.5, largura - px(600), 0);
    auto& somaGrupo = porCredor.footer.field(px(600), 1, largura - px(600), 4.5, QStringLiteral("grupo"), italico, direita);
    // The field is bound to the group's number and this format replaces it with the group's total.
    // The map is captured by copy because the constructor's locals are gone when the report
    // prints.
    somaGrupo.format = [totalGrupo, dinheiro](const QVariant& g) {
        const auto it = totalGrupo.find(g.toInt());
        return dinheiro(it == totalGrupo.end() ? 0 : it->second);
    };

    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 4.5;
    detalhe.field(0, 0, px(60), 4.5, QStringLiteral("codigo_conta_contabil"), normal, direita).format = numero;
    detalhe.field(px(67), 0, px(78), 4.5, QStringLiteral("numero_titulo"), normal);
    detalhe.field(px(147), 0, px(113), 4.5, QStringLiteral("numero_titulo_banco"), normal);
    detalhe.field(px(263), 0, px(78), 4.5, QStringLiteral("data"), normal).format = dataTexto;
    detalhe.field(px(344), 0, px(70), 4.5, QStringLiteral("documento"), normal);
    detalhe.field(px(416), 0, px(234), 4.5, QStringLiteral("nominal"), normal);
    // Starts at 655 pixels, about 173 mm, and runs to the right edge, where the group and report
    // totals also end.
    detalhe.field(px(655), 0, largura - px(655), 4.5, QStringLiteral("valor"), normal, direita).format =
        [dinheiro](const QVariant& v) { return dinheiro(v.toDouble()); };

    platform::ReportBand& resumo = band(platform::BandKind::Summary);
    resumo.height = 7;
    resumo.line(px(600), 1, largura - px(600), 0, 0.4);
    // The total is already final here, so it goes in as fixed text and needs no field.
    resumo.label(px(600), 1.5, largura - px(600), 4.5, dinheiro(total), negrito, direita);
}

} // namespace tulva::payments::cheques
