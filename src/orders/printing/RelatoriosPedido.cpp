// The order print's page reports: "Venda", "Distribuição" and model B over one row per order item.
#include "orders/printing/RelatoriosPedido.h"

#include "frame/Texto.h"

#include "platform/Dataset.h"
#include "platform/Numbers.h"
#include "platform/printing/RowSource.h"

#include <QDateTime>

namespace tulva::orders {

using namespace Qt::StringLiterals;
using platform::BandKind;
using platform::ReportBand;
using platform::ReportFont;

namespace {

// Lays out the order reports and keeps the little state they need while printing. The constructor
// builds the page header, the page footer and one group per order, then picks a header builder and
// an item builder by report type. Heights are the thread between the steps: the header builder
// sets the band's height, the item builder puts its titles below that and sets the group footer's
// height, and the constructor adds the observations under the totals. While printing, the group
// header's callback records the typist and decides whether the next order starts a page; prepare()
// resets that count before a print.
const ReportFont kNormal{u"Arial"_s, 8};
const ReportFont kNegrito{u"Arial"_s, 8, true};
const ReportFont kPequena{u"Arial"_s, 7};
const ReportFont kPequenaNegrito{u"Arial"_s, 7, true};
const ReportFont kMinimaNegrito{u"Arial"_s, 6, true};
const ReportFont kTitulo{u"Arial"_s, 12, true};
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

double numero(const QVariant& v) { return platform::valueOrZero(v); }
// A mask of two sections, "positive;(negative)": a negative value in the second, its digits by
// the first (formatFloat reads one section).
std::function<QString(const QVariant&)> mascara(const QString& m)
{
    const QString positiva = m.section(u';', 0, 0);
    // Of the second section only the opening parenthesis matters; its digits are ignored. With
    // "#,0.00;(#,0.00)", -1234.5 is formatted as 1234.5 by "#,0.00" and then put in parentheses.
    const bool parenteses = m.section(u';', 1, 1).startsWith(u'(');
    return [positiva, parenteses](const QVariant& v) {
        // A null prints as blank, which keeps it apart from a real zero.
        if (v.isNull()) return QString();
        const double n = numero(v);
        if (n < 0 && parenteses) return u"("_s + platform::formatFloat(positiva, -n) + u")"_s;
        return platform::formatFloat(positiva, n);
    };
}
// Three decimals, used for weights as well as quantities; kQuantidadeB below gives model B's
// quantity two, while that model's weights keep three.
const auto kQuantidade = mascara(u"#,0.000;(#,0.000)"_s);
const auto kQuantidadeB = mascara(u"#,0.00;(#,0.00)"_s);
const auto kValor = mascara(u"#,0.00;(#,0.00)"_s);

QString dataCurta(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(u"dd/MM/yyyy"_s); }

// A tax number of 14 digits in "99.999.999/9999-99"; any other as stored.
QString cnpj(const QVariant& v)
{
    // Punctuation is dropped before counting, so a number stored with or without its mask gets the
    // same result. One of 11 digits, for instance, comes out exactly as stored.
    const QString d = frame::SoNumeros(v.toString());
    return d.size() == 14 ? frame::FormataCNPJ(d) : v.toString();
}

// A caption and its field on one line.
platform::ReportElement& par(ReportBand& b, double x, double y, double wRotulo, double wCampo, const QString& rotulo,
                             const QString& campo)
{
    // The field starts where the caption's width ends: x 60 with a caption of 25 puts the field at
    // 85. The field is what is returned, so a caller can set its format in the same statement.
    b.label(x, y, wRotulo, 4.5, rotulo, kNegrito);
    return b.field(x + wRotulo, y, wCampo, 4.5, campo, kNormal);
}

const QString kNotaDivergencia = u"* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)"_s;

// A column title of an item table: its left and width in millimetres, the text, right-aligned or not.
struct TituloColuna {
    double x, w;
    const char* titulo;
    bool direita;
};

// The item table's title row at y of the order's header band.
void titulosColunas(ReportBand& c, double y, std::initializer_list<TituloColuna> colunas, const ReportFont& fonte)
{
    // The half millimetre keeps the titles clear of the rule that the item builders draw at y.
    for (const TituloColuna& k : colunas)
        c.label(k.x, y + 0.5, k.w, 4.5, QString::fromUtf8(k.titulo), fonte, k.direita ? kDireita : Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

RelatorioPedidos::RelatorioPedidos(RelatorioPedido tipo, int formato, platform::Dataset& linhas, std::function<QImage()> logotipo)
    : tipo_(tipo), formato_(formato), linhas_(std::make_unique<platform::DatasetRowSource>(linhas)), logotipo_(std::move(logotipo))
{
    title = u"Pedidos de Venda"_s;
    data = linhas_.get();
    // The margins are set before contentWidth() is read, and w then places the centred and
    // right-hand elements. The item tables do not follow w: their columns have fixed positions
    // ending at 197 mm in Venda and model B.
    marginTop = marginBottom = marginLeft = marginRight = 6.35;
    const double w = contentWidth();

    ReportBand& topo = band(BandKind::PageHeader);
    topo.height = 18;
    // The name is the link to prepare(), which looks the element up by it to place the logo; both
    // must change together.
    topo.image(0, 0, 35, 15).name = u"Logotipo"_s;
    topo.element(u"Logotipo"_s).keepAspect = true;
    // Starting at 40 with a width of w - 80 leaves 40 on both sides, so the title is centred on
    // the page and clear of the 35 mm logo.
    topo.label(40, 3, w - 80, 8, u"Pedidos de Venda"_s, kTitulo, Qt::AlignHCenter | Qt::AlignVCenter);
    topo.line(0, 17, w, 0, 0.4);

    ReportBand& rodape = band(BandKind::PageFooter);
    rodape.height = 7;
    rodape.line(0, 0, w, 0, 0.4);
    rodape.label(0, 1.5, 50, 4.5, u"TELVARRO Software"_s, kNormal);
    rodape.system(w / 2 - 25, 1.5, 50, 4.5, platform::SystemValue::DataHora, kNormal, Qt::AlignHCenter | Qt::AlignVCenter);
    rodape.system(w - 40, 1.5, 40, 4.5, platform::SystemValue::PaginaDeTotal, kNormal, kDireita);
    if (tipo_ == RelatorioPedido::ModeloB) {
        // The typist of the order last begun on the page (the rows have moved on when it prints).
        rodape.height = 11.5;
        // The text is computed when the footer prints, from the member that the order header's
        // callback fills, not from the current row.
        rodape.label(0, 6, 90, 4.5, u"Usuário: "_s, kNormal).compute = [this] { return usuarioDigitacao_; };
    }

    // Each order stays on one page where it fits.
    grupo_ = &addGroup(u"SEQUENCIAL_PEDIDO"_s);
    grupo_->keepTogether = true;
    ReportBand& cab = grupo_->header;
    ReportBand& pe = grupo_->footer;
    ReportBand& detalhe = band(BandKind::Detail);
    // An order without items has one row without an item: nothing to list for it.
    detalhe.beforePrint = [d = linhas_.get()] { return !d->value(u"SEQUENCIAL_ITEM_PEDIDO"_s).isNull(); };
    // The header builder must run before the item builder: the first sets the band's height and
    // the second starts its title row there.
    switch (tipo_) {
    case RelatorioPedido::Distribuicao:
        cabecalhoDistribuicao(cab);
        itensDistribuicao(cab, detalhe, pe);
        break;
    case RelatorioPedido::ModeloB:
        cabecalhoVenda(cab, true);
        itensModeloB(cab, detalhe, pe);
        break;
    // Any type without a case of its own gets the Venda layout.
    default:
        cabecalhoVenda(cab, false);
        itensVenda(cab, detalhe, pe);
        break;
    }
    // After each order header: with "Dois por Página" every second order closes the page.
    cab.beforePrint = [this] {
        usuarioDigitacao_ = linhas_->value(u"USUARIO_DIGITACAO"_s).toString();
        // The answer is for the next order, not the one being printed. Two per page, starting at
        // 1: the first order makes the count 2 and gives false; the second makes it 3, which goes
        // back to 1 and gives true, so the third order opens a page. One per page gives true for
        // each order, continuous gives false.
        grupo_->newPage = ProximoPedidoNovaPagina(formato_, vQtdePedidos);
        return true;
    };

    // The order's observations, then (Venda, model B) the divergence note.
    const double y = pe.height;
    // y is the height the item builder left, 5.5 in all three layouts. The observations therefore
    // start at 6.5 and the band reaches 12. The note takes Venda and model B to 17, and the
    // closing rule at 18 ends them at 20; Distribuição has its rule at 13 and ends at 15.
    pe.label(0, y + 1, 30, 4.5, tipo_ == RelatorioPedido::Distribuicao ? u"Observações:"_s : u"Observações"_s, kNegrito);
    platform::ReportElement& obs = pe.field(30, y + 1, w - 30, 4.5, u"OBSERVACOES_CONCATENADAS"_s, kNormal);
    // The observations can run over several lines, so the field wraps and grows; aligning it to
    // the top keeps its first line beside the caption.
    obs.wordWrap = true;
    obs.stretch = true;
    obs.alignment = Qt::AlignLeft | Qt::AlignTop;
    pe.height = y + 6.5;
    if (tipo_ != RelatorioPedido::Distribuicao) {
        platform::ReportElement& nota = pe.field(0, pe.height, w, 4.5, u"DIVERGENCIA"_s, kNegrito);
        nota.name = u"Divergencia"_s;
        // A field with a format rather than a fixed label, so the row decides: only the value 1
        // prints the note, anything else prints an empty text. The 5 mm are added to the band in
        // both cases.
        nota.format = [](const QVariant& v) { return numero(v) == 1 ? kNotaDivergencia : QString(); };
        pe.height += 5;
    }
    pe.line(0, pe.height + 1, w, 0, 0.25);
    pe.height += 3;
}

RelatorioPedidos::~RelatorioPedidos() = default;

// The count and newPage still hold what the last order of an earlier print left in them. Without
// the reset, a second print of the same report could pair the orders differently or begin with a
// page break.
void RelatorioPedidos::prepare()
{
    // Each print counts from the first order; the first order never breaks a page before it.
    vQtdePedidos = 1;
    grupo_->newPage = false;
    // The logo is put in its element here, at print time, and not when the layout is built.
    logotipo_.placeIn(band(BandKind::PageHeader).element(u"Logotipo"_s));
}

// Shows the customer's place and the dates, without prices or payment terms. The last row starts
// at 18 and ends at 22.5; the height of 24 is where itensDistribuicao draws its rule.
void RelatorioPedidos::cabecalhoDistribuicao(ReportBand& b)
{
    b.label(0, 1, 42, 6, u"Número Pedido:"_s, kTitulo);
    b.field(43, 1, 50, 6, u"NUMERO_PEDIDO"_s, kTitulo);
    par(b, 0, 8, 15, 170, u"Cliente:"_s, u"NOME_CLIENTE"_s);
    par(b, 0, 13, 15, 80, u"Cidade:"_s, u"CLIENTE_CIDADE"_s);
    par(b, 100, 13, 8, 15, u"UF:"_s, u"CLIENTE_UF"_s);
    par(b, 125, 13, 10, 30, u"CEP:"_s, u"CLIENTE_CEP"_s);
    par(b, 0, 18, 25, 25, u"Data Emissão:"_s, u"DATA_EMISSAO"_s).format = dataCurta;
    par(b, 60, 18, 25, 25, u"Data Entrega:"_s, u"DATA_ENTREGA"_s).format = dataCurta;
    // This caption prints the DATA_FATURAMENTO column.
    par(b, 120, 18, 27, 25, u"Data Embarque:"_s, u"DATA_FATURAMENTO"_s).format = dataCurta;
    b.height = 24;
}

// y is a running position. The two branches differ only in the upper part, which ends with y at 13
// for Venda and 23 for model B; from the customer on, both share the same rows, 5 mm apart. The
// height comes to 44 for Venda and 54 for model B, and the item table begins there. A row added in
// either branch must move y on, or the shared rows print over it.
void RelatorioPedidos::cabecalhoVenda(ReportBand& b, bool modeloB)
{
    double y = 1;
    if (modeloB) {
        b.label(0, y, 42, 6, u"Número Pedido:"_s, kTitulo);
        b.field(43, y, 45, 6, u"NUMERO_PEDIDO"_s, kTitulo);
        par(b, 0, y + 7, 25, 30, u"Romaneio:"_s, u"SEQUENCIAL_ROMANEIO"_s);
        par(b, 0, y + 12, 25, 30, u"Ordem Entrega:"_s, u"ORDEM_CARREGAMENTO"_s);
        par(b, 0, y + 17, 25, 30, u"Situação:"_s, u"SITUACAO_PED"_s);
        par(b, 90, y + 7, 16, 90, u"Empresa:"_s, u"RAZAO_SOCIAL_EMPRESA"_s);
        par(b, 90, y + 12, 16, 50, u"CNPJ:"_s, u"CNPJ_EMPRESA"_s).format = cnpj;
        par(b, 90, y + 17, 16, 90, u"Agente:"_s, u"RAZAO_SOCIAL_REPRESENTANTE"_s);
        y += 22;
        par(b, 0, y, 16, 25, u"Emissão:"_s, u"DATA_EMISSAO"_s).format = dataCurta;
        par(b, 60, y, 25, 25, u"Data Entrega:"_s, u"DATA_ENTREGA"_s).format = dataCurta;
    } else {
        b.label(0, y, 42, 6, u"Número Pedido:"_s, kTitulo);
        b.field(43, y, 27, 6, u"NUMERO_PEDIDO"_s, kTitulo);
        // One millimetre lower than the order number, whose line is taller and in a larger font.
        par(b, 72, y + 1, 18, 20, u"Romaneio:"_s, u"SEQUENCIAL_ROMANEIO"_s);
        par(b, 112, y + 1, 30, 12, u"Ordem de Entrega:"_s, u"ORDEM_CARREGAMENTO"_s);
        par(b, 155, y + 1, 16, 27, u"Situação:"_s, u"SITUACAO_PED"_s);
        y += 7;
        par(b, 0, y, 16, 110, u"Empresa:"_s, u"RAZAO_SOCIAL_EMPRESA"_s);
        par(b, 130, y, 12, 50, u"CNPJ:"_s, u"CNPJ_EMPRESA"_s).format = cnpj;
        y += 5;
        par(b, 0, y, 16, 90, u"Agente:"_s, u"RAZAO_SOCIAL_REPRESENTANTE"_s);
        par(b, 110, y, 25, 20, u"Data Emissão:"_s, u"DATA_EMISSAO"_s).format = dataCurta;
        par(b, 155, y, 25, 20, u"Data Entrega:"_s, u"DATA_ENTREGA"_s).format = dataCurta;
    }
    y += 5;
    par(b, 0, y, 16, 110, u"Cliente:"_s, u"NOME_CLIENTE"_s);
    par(b, 130, y, 12, 50, u"CNPJ:"_s, u"CGC_CLIENTE"_s).format = cnpj;
    y += 5;
    par(b, 0, y, 16, 170, u"Endereço:"_s, u"ENDERECO_CLIENTE"_s);
    y += 5;
    par(b, 0, y, 16, 80, u"Cidade:"_s, u"CLIENTE_CIDADE"_s);
    par(b, 100, y, 8, 15, u"UF:"_s, u"CLIENTE_UF"_s);
    par(b, 125, y, 10, 30, u"CEP:"_s, u"CLIENTE_CEP"_s);
    y += 5;
    par(b, 0, y, 18, 170, u"Categoria:"_s, u"DESCRICAO_CATEGORIA"_s);
    y += 5;
    // Model B's caption is longer and gets 28 instead of 24. The field moves with it and ends at
    // 68, still short of the next caption at 70.
    par(b, 0, y, modeloB ? 28 : 24, 40, modeloB ? u"Tabela de Preço:"_s : u"Tabela Preço:"_s, u"DESCRICAO_TABELA_PRECO"_s);
    par(b, 70, y, 26, 35, u"Condição Pgto:"_s, u"DESCRICAO_CONDICAO_PAGAMENTO"_s);
    par(b, 135, y, 24, 38, u"Espécie Pgto:"_s, u"DESCRICAO_ESPECIE_COBRANCA"_s);
    b.height = y + 6;
}

void RelatorioPedidos::itensDistribuicao(ReportBand& c, ReportBand& d, ReportBand& pe)
{
    // The table starts at the height cabecalhoDistribuicao left: with 24, the rule is at 24, the
    // titles are at 24.5 and the band grows to 29.5.
    const double y = c.height;
    c.line(0, y, contentWidth(), 0);
    c.label(0, y + 0.5, 20, 4.5, u"Produto"_s, kNegrito);
    c.label(22, y + 0.5, 110, 4.5, u"Descrição"_s, kNegrito);
    c.label(135, y + 0.5, 35, 4.5, u"Qtde. Solicitada"_s, kNegrito, kDireita);
    c.label(175, y + 0.5, 20, 4.5, u"Unid."_s, kNegrito);
    c.height = y + 5.5;
    d.height = 4.5;
    // The left and width of these fields repeat those of the titles above, so a column must be
    // moved in both places, and in the total below if it has one.
    d.field(0, 0, 20, 4.5, u"CODIGO_PRODUTO"_s, kNormal);
    d.field(22, 0, 110, 4.5, u"NOME"_s, kNormal);
    d.field(135, 0, 35, 4.5, u"QUANTIDADE"_s, kNormal, kDireita).format = kQuantidade;
    d.field(175, 0, 20, 4.5, u"TIPO_UNIDADE"_s, kNormal);
    pe.line(0, 0, contentWidth(), 0);
    pe.label(22, 0.5, 30, 4.5, u"TOTAL"_s, kNegrito);
    // The total is read from a column of the row; the report does not add up the items itself.
    pe.field(135, 0.5, 35, 4.5, u"TOT_QUANTIDADE"_s, kNegrito, kDireita).format = kQuantidade;
    pe.height = 5.5;
}

// Adds prices, weights and the divergence mark to what Distribuição lists. Detail and totals
// repeat the positions given in the title table, so quantity stays at 88, weight at 109 and total
// value at 163 in all three bands.
void RelatorioPedidos::itensVenda(ReportBand& c, ReportBand& d, ReportBand& pe)
{
    const double y = c.height;
    c.line(0, y, contentWidth(), 0);
    titulosColunas(c, y,
                   {{0, 16, "Produto", false}, {17, 70, "Descrição", false}, {88, 20, "Quantidade", true}, {109, 20, "Peso", true},
                    {131, 10, "Un.", false}, {142, 20, "Val.Unitário", true}, {163, 24, "Valor Total", true}, {189, 8, "Div", false}},
                   kNegrito);
    c.height = y + 5.5;
    d.height = 4.5;
    d.field(0, 0, 16, 4.5, u"CODIGO_PRODUTO"_s, kNormal);
    d.field(17, 0, 70, 4.5, u"NOME"_s, kNormal);
    d.field(88, 0, 20, 4.5, u"QUANTIDADE"_s, kNormal, kDireita).format = kQuantidade;
    d.field(109, 0, 20, 4.5, u"PESO_LIQUIDO"_s, kNormal, kDireita).format = kQuantidade;
    d.field(131, 0, 10, 4.5, u"TIPO_UNIDADE"_s, kNormal);
    // The unit price with the order's decimals: four once a price of the order has three or more.
    platform::RowSource* r = linhas_.get();
    // A computed label, because the mask depends on a second column and a field's format receives
    // only its own value. With QTDE_DECIMAL 2 the price uses "#,0.00", with 3 it uses "#,0.0000";
    // a null converts to 0 and so gives two decimals.
    d.label(142, 0, 20, 4.5, QString(), kNormal, kDireita).compute = [r] {
        return platform::formatFloat(FormatoUnitarioRelatorio(r->value(u"QTDE_DECIMAL"_s).toInt()), numero(r->value(u"VALOR_UNITARIO"_s)));
    };
    d.field(163, 0, 24, 4.5, u"VALOR_TOTAL"_s, kNormal, kDireita).format = kValor;
    d.field(189, 0, 8, 4.5, u"PROBLEMA_CADASTRAL"_s, kNormal);
    pe.line(0, 0, contentWidth(), 0);
    pe.label(17, 0.5, 30, 4.5, u"TOTAL"_s, kNegrito);
    pe.field(88, 0.5, 20, 4.5, u"TOT_QUANTIDADE"_s, kNegrito, kDireita).format = kQuantidade;
    pe.field(109, 0.5, 20, 4.5, u"TOT_PESO_LIQUIDO"_s, kNegrito, kDireita).format = kQuantidade;
    pe.field(163, 0.5, 24, 4.5, u"TOT_VALOR_TOTAL"_s, kNegrito, kDireita).format = kValor;
    pe.height = 5.5;
}

// Twelve columns have to fit the same 197 mm as Venda's eight, hence the smaller fonts, the rows
// of 4 mm instead of 4.5 and the gaps of 1 mm. A wider column must take its space from another.
void RelatorioPedidos::itensModeloB(ReportBand& c, ReportBand& d, ReportBand& pe)
{
    const double y = c.height;
    c.line(0, y, contentWidth(), 0);
    titulosColunas(c, y,
                   {{0, 8, "Item", false},         {9, 50, "Produto", false},        {60, 20, "Quantidade", true},
                    {81, 14, "Valor Un.", true},   {96, 17, "Total Produto", true},  {114, 10, "ICMS (%)", true},
                    {125, 9, "IPI (%)", true},     {135, 12, "Valor IPI", true},     {148, 15, "Total Item", true},
                    {164, 12, "Peso Bruto", true}, {177, 13, "Peso Líquido", true},  {191, 6, "Div", false}},
                   kMinimaNegrito);
    c.height = y + 5.5;
    d.height = 4;
    // Two digits at least: item 3 prints as "03".
    d.field(0, 0, 8, 4, u"ITEM"_s, kPequena).format = [](const QVariant& v) { return platform::formatFloat(u"00"_s, numero(v)); };
    d.field(9, 0, 50, 4, u"COD_NOME_PRODUTO"_s, kPequena);
    platform::RowSource* r = linhas_.get();
    // Quantity and unit share one cell, as this table has no unit column. A null quantity leaves
    // just the unit.
    d.label(60, 0, 20, 4, QString(), kPequena, kDireita).compute = [r] {
        return kQuantidadeB(r->value(u"QUANTIDADE"_s)) + u" "_s + r->value(u"TIPO_UNIDADE"_s).toString();
    };
    // Model B follows the Venda rule for the unit price's decimals, so a price of three decimals
    // is never shown rounded.
    d.label(81, 0, 14, 4, QString(), kPequena, kDireita).compute = [r] {
        return platform::formatFloat(FormatoUnitarioRelatorio(r->value(u"QTDE_DECIMAL"_s).toInt()), numero(r->value(u"VALOR_UNITARIO"_s)));
    };
    d.field(96, 0, 17, 4, u"VALOR_TOTAL"_s, kPequena, kDireita).format = kValor;
    d.field(114, 0, 10, 4, u"ALIQ_ICMS"_s, kPequena, kDireita).format = kValor;
    d.field(125, 0, 9, 4, u"ALIQ_IPI"_s, kPequena, kDireita).format = kValor;
    d.field(135, 0, 12, 4, u"VALOR_IPI"_s, kPequena, kDireita).format = kValor;
    d.field(148, 0, 15, 4, u"TOTAL_ITEM"_s, kPequena, kDireita).format = kValor;
    d.field(164, 0, 12, 4, u"PESO_BRUTO"_s, kPequena, kDireita).format = kQuantidade;
    d.field(177, 0, 13, 4, u"PESO_LIQUIDO"_s, kPequena, kDireita).format = kQuantidade;
    d.field(191, 0, 6, 4, u"PROBLEMA_CADASTRAL"_s, kPequena);
    pe.line(0, 0, contentWidth(), 0);
    pe.label(9, 0.5, 30, 4.5, u"TOTAL"_s, kPequenaNegrito);
    // Only the amounts and the weights are totalled here; unlike Venda, the quantity has no total.
    pe.field(96, 0.5, 17, 4.5, u"TOT_VALOR_TOTAL"_s, kPequenaNegrito, kDireita).format = kValor;
    pe.field(135, 0.5, 12, 4.5, u"TOT_VALOR_IPI"_s, kPequenaNegrito, kDireita).format = kValor;
    pe.field(148, 0.5, 15, 4.5, u"TOT_TOTAL_ITEM"_s, kPequenaNegrito, kDireita).format = kValor;
    pe.field(164, 0.5, 12, 4.5, u"TOT_PESO_BRUTO"_s, kPequenaNegrito, kDireita).format = kQuantidade;
    pe.field(177, 0.5, 13, 4.5, u"TOT_PESO_LIQUIDO"_s, kPequenaNegrito, kDireita).format = kQuantidade;
    pe.height = 5.5;
}

} // namespace tulva::orders
