// "Nota de Entrada": one entry note and its materials for a destination company.
#include "fiscal_docs/entry_prints/TF_Relatorio_Nota_Entrada_Unica.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"

namespace tulva::fiscal_docs::entry_prints {

namespace {

// The note's items with a store room and a material, with each material's average cost for the
// note's company on the server's date, read in one statement.
const char* const kSqlItens = R"(
    SELECT i.codigo_material, m.nome, i.codigo_almoxarifado, i.quantidade_und, i.unidade_entrada, i.valor_total,
           tulva_mat.custo_medio(i.codigo_material, CAST(sysdate() AS timestamp), n.codigo_empresa) AS custo_medio
      FROM tulva_mat.item_entrada i
      JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
      JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
      JOIN tulva_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado
     WHERE i.sequencial_nota_entrada = CAST(:nota AS numeric)
       AND i.codigo_almoxarifado > 0
       AND i.codigo_material > 0
       AND i.sequencial_nota_entrada > 0
     ORDER BY i.sequencial_item_entrada, i.codigo_material)";

// A null amount prints as blank, while a zero is still printed as a number, so the two can be told
// apart on paper.
QString valor(const QVariant& v) { return v.isNull() ? QString() : platform::formatNumber(QStringLiteral("###,##0.00"), v.toDouble()); }
// The conversion to a date drops any time of day the column carries.
QString dataTexto(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }
// Codes arrive as numbers and are written in fixed notation without decimals, so 1234567 does not
// turn into an exponent.
QString numero(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 0); }

} // namespace

// Only the layout is fixed here. The values are fetched later, by the compute functions for the
// header and by abreItens for the items, which is why EmpresaDestinoID can be set after
// construction. The connection and the note are held by reference and must stay alive until the
// last preview or print ends.
TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(platform::Connection& banco, const platform::Dataset& nota)
    : TF_Relatorio_Default(QStringLiteral("Nota de Entrada")), banco_(banco), nota_(nota)
{
    QRImage1.visible = false;
    // Hooking the query to beforePrint means callers need not open anything, and each layout works
    // with freshly read items.
    beforePrint = [this] { abreItens(); };

    const platform::ReportFont normal{QStringLiteral("Arial"), 9};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 9, true};
    const platform::ReportFont secao{QStringLiteral("Arial"), 10, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const double w = contentWidth();
    // Makes a reader for one field of the note, run when the label is computed and not now. It
    // keeps the bare pointer to the name, so pass string literals, which live as long as the
    // program.
    auto campoNota = [this](const char* nome) {
        return [this, nome] { return nota_.field(QString::fromLatin1(nome)).value(); };
    };

    // The note's header, under the title.
    platform::ReportBand& cabecalho = band(platform::BandKind::Title);
    cabecalho.height = 30;
    // Positions follow a grid: columns start at 0, 65 and 130, rows at 1, 8 and 15. A caption is
    // 30 wide and its value starts 31 after it, so the pair at 65 ends at 126, before the next
    // column at 130.
    const struct {
        const char* rotulo;
        double x, y;
        std::function<QString()> texto;
    } linhas[] = {
        {"Número", 0, 1, [c = campoNota("NOTA_ENTRADA")] { return numero(c()); }},
        {"Empresa Origem", 65, 1, [c = campoNota("CODIGO_EMPRESA")] { return numero(c()); }},
        {"Empresa Destino", 130, 1, [this] { return EmpresaDestinoID.trimmed(); }},
        {"Entrada", 0, 8, [c = campoNota("DATA_ENTRADA")] { return dataTexto(c()); }},
        {"Emissão", 65, 8, [c = campoNota("DATA_EMISSAO")] { return dataTexto(c()); }},
        {"Total dos Itens", 0, 15, [c = campoNota("TOTAL_PRODUTOS")] { return valor(c()); }},
        {"Total da Nota", 65, 15, [c = campoNota("VALOR_TOTAL")] { return valor(c()); }},
    };
    for (const auto& l : linhas) {
        cabecalho.label(l.x, l.y, 30, 5, QString::fromUtf8(l.rotulo) + QStringLiteral(":"), negrito);
        // The function is copied into the label because the linhas array ends with the
        // constructor. The label's own text is empty, as compute supplies it.
        cabecalho.label(l.x + 31, l.y, 30, 5, {}, normal).compute = l.texto;
    }
    cabecalho.label(0, 23, w, 6, QStringLiteral("M A T E R I A I S"), secao, Qt::AlignCenter);

    platform::ReportBand& colunas = band(platform::BandKind::ColumnHeader);
    colunas.height = 6;
    // The x positions and widths are repeated in the detail fields below, so a column moved here
    // must be moved there too. Material, for example, runs from 20 to 92 and the store room starts
    // at 93.
    const struct {
        const char* titulo;
        double x, largura;
        bool aDireita;
    } titulos[] = {{"Item", 0, 18, true},          {"Material", 20, 72, false}, {"Almox.", 93, 14, true},
                   {"Qtde.", 108, 20, true},       {"Unid.", 130, 12, false},   {"Total", 143, 22, true},
                   {"C.Médio (R$)", 166, w - 166, true}};
    for (const auto& t : titulos)
        colunas.label(t.x, 0, t.largura, 5, QString::fromUtf8(t.titulo), negrito,
                      t.aDireita ? direita : Qt::AlignLeft | Qt::AlignVCenter);
    colunas.line(0, 5.5, w, 0);

    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 5;
    // Field names must match the column names and the custo_medio alias returned by kSqlItens.
    detalhe.field(0, 0, 18, 5, QStringLiteral("codigo_material"), normal, direita).format = numero;
    detalhe.field(20, 0, 72, 5, QStringLiteral("nome"), normal);
    detalhe.field(93, 0, 14, 5, QStringLiteral("codigo_almoxarifado"), normal, direita).format = numero;
    // No format function is set for the quantity, so the two-decimal mask used for the total and
    // the average cost is not applied to it.
    detalhe.field(108, 0, 20, 5, QStringLiteral("quantidade_und"), normal, direita);
    detalhe.field(130, 0, 12, 5, QStringLiteral("unidade_entrada"), normal);
    detalhe.field(143, 0, 22, 5, QStringLiteral("valor_total"), normal, direita).format = valor;
    detalhe.field(166, 0, w - 166, 5, QStringLiteral("custo_medio"), normal, direita).format = valor;
}

void TF_Relatorio_Nota_Entrada_Unica::abreItens()
{
    // The note's key is read at this moment, so the items belong to the row the dataset then
    // stands on. A null key matches no row in the comparison and gives an empty list.
    const platform::Result r = banco_.exec(QString::fromUtf8(kSqlItens),
                                           {{QStringLiteral("nota"), nota_.field(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
    // Holds the count of the latest layout, and is 0 until the first one.
    itens_ = r.rowCount();
    // The assignment destroys the source of the previous layout, to which data still points. The
    // next line must follow at once so that data points to the new one; itensNota_ remains the
    // owner.
    itensNota_ = std::make_unique<platform::TableRowSource>(r);
    data = itensNota_.get();
}

} // namespace tulva::fiscal_docs::entry_prints
