// The payment protocol of an entry note's payables.
#include "entry_notes/detail/ProtocoloPagamento.h"

#include "entry_notes/detail/TitulosPagarDetalhe.h"
#include "platform/Field.h"

#include <cmath>

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

namespace {

// Lays out a payment protocol report on A4 paper, printing one detail band for each row of the
// source. The constructor places every element once, in millimetres, and attaches the formatters
// that turn dates, money and note numbers into text. What varies by row or page is decided later,
// just before a band prints: those rules find elements by the names given during layout, so names
// and rules must change together. They also share a counter of printed bands, which the report
// sets back to zero when a run begins.
QString Data(const QVariant& v)
{
    if (platform::isNull(v)) return {};
    // A date with a time is cut to its date, and a value that is no date prints as empty text.
    const QDate d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return d.toString(u"dd/MM/yyyy"_s);
}

// "#,0.00;(#,0.00)": thousands grouped, two decimals, a negative value in parentheses.
QString Dinheiro(const QVariant& v)
{
    if (platform::isNull(v)) return {};
    const double valor = v.toDouble();
    const QString texto = platform::formatNumber(u"#,0.00"_s, std::fabs(valor));
    // The minus is dropped before formatting and shown as parentheses, so -12.5 prints as (12,50).
    // An amount that rounds to nothing, such as -0.004, prints as plain 0,00.
    return valor < 0 && texto != u"0,00"_s ? u"("_s + texto + u")"_s : texto;
}

// Text made only of spaces counts as empty too, so it does not keep a caption or region visible.
bool Vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

} // namespace

int ProtocoloPagamento::BandasPorPagina()
{
    // The 297 is the paper height set in the constructor and must follow it. The result is rounded
    // down because a band that does not fit whole is not counted on the page.
    return static_cast<int>(std::floor((297.0 - 2 * kMargem) / kAlturaBanda));
}

ProtocoloPagamento::ProtocoloPagamento(platform::RowSource& linhas, const std::optional<int>& codigoPais)
{
    title = u"Protocolo de Pagamento"_s;
    paperMm = {210, 297};
    marginTop = marginBottom = marginLeft = marginRight = kMargem;
    // The report keeps a pointer to the rows, and the band rule below a reference to them, so the
    // source must outlive this object.
    data = &linhas;
    printIfEmpty = false;
    const MascarasProtocolo mascaras = MascarasProtocoloPorPais(codigoPais);

    const platform::ReportFont rotulo{u"Arial"_s, 8};
    const platform::ReportFont negrito{u"Arial"_s, 8, true};
    const platform::ReportFont grande{u"Arial"_s, 11, true};
    const platform::ReportFont italico{u"Arial"_s, 8, false, true};
    const platform::ReportFont memo{u"Arial"_s, 7};

    platform::ReportBand& b = band(platform::BandKind::Detail);
    b.height = kAlturaBanda;
    // The frame, 1 mm in from the band's corner; x and y below are the frame's own.
    const double x0 = 1.0, y0 = 1.0;
    b.rectangle(x0, y0, kLarguraQuadro, kAlturaQuadro).name = u"Quadro"_s;
    const auto rot = [&](double x, double y, double w, const QString& t, const platform::ReportFont& f) -> platform::ReportElement& {
        return b.label(x0 + x, y0 + y, w, 5, t, f);
    };
    // Names each field after its column, which is how the later lookups by name find it.
    const auto campo = [&](double x, double y, double w, const QString& nome, const platform::ReportFont& f) -> platform::ReportElement& {
        platform::ReportElement& e = b.field(x0 + x, y0 + y, w, 5, nome, f);
        e.name = nome;
        return e;
    };

    // 1. The top line: caption, key, species and number, due date.
    rot(3, 2, 55, u"Protocolo de Pagamento"_s, grande);
    b.rectangle(x0 + 60, y0 + 1.5, 38, 6);
    rot(61, 2, 11, u"Chave:"_s, rotulo);
    campo(72, 2, 25, u"CHAVE"_s, negrito);
    b.rectangle(x0 + 100, y0 + 1.5, 45, 6);
    campo(101, 2, 10, u"CODIGO_ESPECIE"_s, negrito);
    // The mask is copied into the formatter because mascaras is gone by the time the report
    // prints.
    campo(111, 2, 33, u"TITULO"_s, negrito).format = [f = mascaras.titulo](const QVariant& v) {
        return FormataNumeroProtocolo(v, f);
    };
    b.rectangle(x0 + 147, y0 + 1.5, 46, 6);
    rot(148, 2, 18, u"Vencimento:"_s, rotulo);
    campo(166, 2, 26, u"DATA_VENCIMENTO"_s, grande).format = Data;
    b.line(x0, y0 + 9, kLarguraQuadro, 0);

    // 2. The supplier on the left, the title's company, bank and slip on the right.
    rot(3, 11, 20, u"CNPJ:"_s, rotulo);
    campo(23, 11, 100, u"CNPJ_FORNECEDOR"_s, rotulo);
    rot(3, 16, 20, u"Fornecedor:"_s, rotulo);
    campo(23, 16, 110, u"RAZAO_SOCIAL_FORNECEDOR"_s, negrito);
    campo(23, 21, 110, u"FANTASIA_FORNECEDOR"_s, rotulo);
    campo(23, 26, 110, u"ENDERECO_FORNECEDOR1"_s, rotulo);
    campo(23, 31, 110, u"ENDERECO_FORNECEDOR2"_s, rotulo);
    rot(140, 11, 24, u"Emissão:"_s, rotulo);
    campo(164, 11, 28, u"DATA_EMISSAO"_s, rotulo).format = Data;
    rot(140, 16, 24, u"Empresa:"_s, rotulo);
    campo(164, 16, 28, u"CODIGO_EMPRESA"_s, rotulo);
    rot(140, 21, 24, u"Empresa Local"_s, rotulo);
    campo(164, 21, 28, u"CODIGO_EMPRESA_LOCAL"_s, rotulo);
    rot(140, 26, 24, u"Banco:"_s, rotulo);
    campo(164, 26, 28, u"CODIGO_BANCO"_s, rotulo);
    rot(140, 31, 24, u"Número Boleto:"_s, rotulo);
    campo(164, 31, 28, u"NUMERO_TITULO_BANCO"_s, rotulo);
    b.line(x0, y0 + 37, kLarguraQuadro, 0);

    // 3. The title's note, and the title's value in its box.
    rot(3, 39, 22, u"Nota Entrada:"_s, rotulo);
    campo(25, 39, 10, u"ESPECIE"_s, rotulo);
    campo(35, 39, 40, u"NOTA_ENTRADA"_s, rotulo).format = [f = mascaras.notaEntrada](const QVariant& v) {
        return FormataNumeroProtocolo(v, f);
    };
    rot(78, 39, 22, u"Data Entrada:"_s, rotulo);
    campo(100, 39, 30, u"DATA_ENTRADA_NOTA"_s, rotulo).format = Data;
    rot(3, 44, 22, u"Categoria:"_s, rotulo);
    campo(25, 44, 105, u"CATEGORIA_NOTA"_s, rotulo);
    rot(3, 49, 22, u"Valor Nota:"_s, rotulo);
    campo(25, 49, 40, u"VALOR_NOTA"_s, rotulo).format = Dinheiro;
    b.rectangle(x0 + 147, y0 + 40, 46, 12);
    campo(148, 43.5, 44, u"VALOR_TITULO"_s, grande).alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Found again by name because the line above already spent the returned element on its
    // alignment.
    b.element(u"VALOR_TITULO"_s).format = Dinheiro;
    b.line(x0, y0 + 54, kLarguraQuadro, 0);

    // 4. The observations.
    b.rectangle(x0 + 2, y0 + 56, 110, 20);
    rot(3, 56.5, 30, u"Observações"_s, italico);
    // Placed without the campo helper, whose height is fixed at 5 mm: this text wraps over 14 mm.
    // It therefore has to be given its name by hand.
    platform::ReportElement& obs = b.field(x0 + 3, y0 + 61.5, 108, 14, u"OBSERVACAO"_s, memo, Qt::AlignLeft | Qt::AlignTop);
    obs.name = u"OBSERVACAO"_s;
    obs.wordWrap = true;

    // 5. The favoured supplier's seller and bank.
    rot(115, 56.5, 16, u"Vendedor:"_s, rotulo).name = u"lblVendedor"_s;
    campo(131, 56.5, 62, u"NOME_VENDEDOR_FAV"_s, rotulo);
    const std::pair<double, double> regiao{115, 62};
    b.rectangle(x0 + regiao.first, y0 + regiao.second, 78, 14).name = u"ppRegion1"_s;
    // Puts one prefix on everything in the bank box so that it can be shown or hidden as a group.
    // BANCO_FAV becomes ppRegion1.BANCO_FAV, and a caption without a name uses its text, as in
    // ppRegion1.Banco:. After this the fields can no longer be found by their column name alone.
    const auto noBanco = [&](platform::ReportElement& e) { e.name = e.name.isEmpty() ? u"ppRegion1."_s + e.text : u"ppRegion1."_s + e.name; };
    noBanco(rot(116, 62.5, 12, u"Banco:"_s, rotulo));
    noBanco(campo(128, 62.5, 64, u"BANCO_FAV"_s, rotulo));
    noBanco(rot(116, 67, 12, u"Agência:"_s, rotulo));
    noBanco(campo(128, 67, 20, u"CODIGO_AGENCIA_FAV"_s, rotulo));
    noBanco(rot(152, 67, 12, u"Dígito:"_s, rotulo));
    noBanco(campo(164, 67, 10, u"DIGITO_AGENCIA_FAV"_s, rotulo));
    noBanco(rot(116, 71.5, 12, u"Conta:"_s, rotulo));
    noBanco(campo(128, 71.5, 24, u"CONTA_CORRENTE_FORNECEDOR_FAV"_s, rotulo));
    noBanco(rot(152, 71.5, 12, u"Dígito:"_s, rotulo));
    noBanco(campo(164, 71.5, 10, u"DIGITO_CONTA_CORRENTE_FAV"_s, rotulo));

    // 6. The signatures.
    const char* assinaturas[] = {"Recepção", "Conferência", "Autorização"};
    for (int i = 0; i < 3; ++i) {
        // The three lines start at 8, 71 and 134 mm, each 52 mm long, which leaves 11 mm between
        // them.
        const double x = 8 + i * 63.0;
        b.line(x0 + x, y0 + 83, 52, 0);
        b.label(x0 + x, y0 + 83.3, 52, 4.5, QString::fromUtf8(assinaturas[i]), rotulo, Qt::AlignCenter);
    }

    // 7. The separator across the bottom of the band.
    b.line(0, kAlturaBanda - 2, contentWidth(), 0).name = u"ppLine1"_s;

    // The band's rules: the separator hidden on the second band of a page; the seller and the
    // bank region only with their values.
    beforePrint = [this] { impressas_ = 0; };
    // Captures this object and the row source, so both must still be in place when the report
    // prints.
    b.beforePrint = [this, &linhas] {
        platform::ReportBand& d = band(platform::BandKind::Detail);
        // Taken before the counter moves on. With two bands to a page, counts of 0, 1 and 2 give
        // positions 1, 2 and 1.
        const int naPagina = impressas_ % BandasPorPagina() + 1;
        ++impressas_;
        // Visibility is set on every band, not just when hiding, because the same elements are
        // reused and would otherwise stay hidden for the rows that follow.
        d.element(u"ppLine1"_s).visible = naPagina != 2;
        const bool vendedor = !Vazio(linhas.value(u"NOME_VENDEDOR_FAV"_s));
        d.element(u"lblVendedor"_s).visible = vendedor;
        d.element(u"NOME_VENDEDOR_FAV"_s).visible = vendedor;
        // The bank name alone decides for the whole box: without it the agency and account are not
        // printed either, even if they have values.
        const bool banco = !Vazio(linhas.value(u"BANCO_FAV"_s));
        for (platform::ReportElement& e : d.elements)
            if (e.name.startsWith(u"ppRegion1"_s)) e.visible = banco;
        return true;
    };
}

} // namespace tulva::entry_notes::detail
