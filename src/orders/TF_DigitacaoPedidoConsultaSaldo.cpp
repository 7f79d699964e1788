// "Consulta Saldo Estoque": the sales availability of the list's region or team, and its report.
#include "orders/TF_DigitacaoPedidoConsultaSaldo.h"

#include "orders/ColunaLeitura.h"
#include "orders/TF_DigitacaoPedido.h"
#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Preview.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/RowSource.h"

#include <QColor>
#include <QDateEdit>
#include <QImage>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// The quantities of one product's allocation row `a`, shared by both modes.
#define SALDO_QUANTIDADES                                                                              \
    "       nvl(a.quantidade_inicial, 0) + nvl(a.quantidade_realocada, 0) AS estoque,\n"               \
    "       nvl(a.vendido, 0) AS vendidos,\n"                                                          \
    "       nvl(a.quantidade_inicial, 0) + nvl(a.quantidade_realocada, 0) - nvl(a.vendido, 0) AS disponivel\n"

// Q_ConsultaEstoqueR: the products of the company's availability of the day allocated to the region.
const char* const kSqlConsultaEstoqueR = "/*PRG# 0263*/\n"
    "SELECT tulva.usuario_banco() AS usuario, v.data,\n"
    "       to_char(r.sequencial_regiao_venda, 'FM000') || ' - ' || r.descricao AS regiao_venda,\n"
    "       left(to_char(pr.codigo_produto, 'FM000000') || '-' || left(pr.descricao, 200), 210) AS descricao_produto,\n"
    SALDO_QUANTIDADES
    "  FROM tulva_ven.disponibilidade_venda v\n"
    "  JOIN tulva_ven.disponibilidade_produto p ON p.id_disponibilidade_venda = v.id_disponibilidade_venda\n"
    "  JOIN tulva_ven.produto pr ON pr.sequencial_produto = p.sequencial_produto\n"
    "  JOIN tulva_ven.disponibilidade_regiao a ON a.id_disponibilidade_produto = p.id_disponibilidade_produto\n"
    "  JOIN tulva_ven.regiao_venda r ON r.sequencial_regiao_venda = a.sequencial_regiao_venda\n"
    " WHERE v.codigo_empresa = :CODIGO_EMPRESA AND v.data = CAST(:DATA AS date)\n"
    "   AND a.sequencial_regiao_venda = :REGIAO_VENDA AND a.quantidade_inicial > 0\n"
    " ORDER BY pr.descricao, pr.codigo_produto";

// Q_ConsultaEstoqueE: the same through the rows of the sales team of that code.
const char* const kSqlConsultaEstoqueE = "/*PRG# 0263*/\n"
    "SELECT tulva.usuario_banco() AS usuario, v.data,\n"
    "       e.codigo_equipe_venda || ' - ' || e.descricao AS equipe_venda,\n"
    "       left(to_char(pr.codigo_produto, 'FM000000') || '-' || left(pr.descricao, 200), 210) AS descricao_produto,\n"
    SALDO_QUANTIDADES
    "  FROM tulva_ven.disponibilidade_venda v\n"
    "  JOIN tulva_ven.disponibilidade_produto p ON p.id_disponibilidade_venda = v.id_disponibilidade_venda\n"
    "  JOIN tulva_ven.produto pr ON pr.sequencial_produto = p.sequencial_produto\n"
    "  JOIN tulva_ven.disponibilidade_equipe_venda a ON a.id_disponibilidade_produto = p.id_disponibilidade_produto\n"
    "  JOIN tulva_ven.equipe_venda e ON e.id_equipe_venda = a.id_equipe_venda\n"
    " WHERE v.codigo_empresa = :CODIGO_EMPRESA AND v.data = CAST(:DATA AS date)\n"
    "   AND e.codigo_equipe_venda = :CODIGO_EQUIPE_VENDA AND a.quantidade_inicial > 0\n"
    " ORDER BY pr.descricao, pr.codigo_produto";

#undef SALDO_QUANTIDADES

// Used as the format of the report's three quantity columns. A null counts as zero, and the mask
// keeps at least one digit before the decimal separator and three after it, so 0.5 prints with its
// leading zero and two trailing ones.
QString quantidade(const QVariant& v) { return platform::formatFloat(u"#,##0.000"_s, platform::valueOrZero(v)); }

// The searched region or team as the number it names: a text that is none matches no row.
QVariant codigoDigitado(const QString& texto)
{
    // Spaces around the text are dropped, so " 12 " binds 12. A text the parser refuses gives a
    // null QVariant; in SQL an equality with null is never true, so the query opens empty instead
    // of failing.
    const std::optional<double> n = platform::parseTypedDecimal(texto.trimmed());
    return n ? QVariant(*n) : QVariant();
}

} // namespace

// Lays out the bands once and keeps only a reference to the rows, so the dataset must stay alive
// and open until the report has been rendered. The mode must match the query behind it:
// REGIAO_VENDA exists only in the region query and EQUIPE_VENDA only in the team query.
RelatorioSaldoEstoque::RelatorioSaldoEstoque(platform::Dataset& linhas, Modo modo, std::function<QImage()> logotipo)
    : linhas_(std::make_unique<platform::DatasetRowSource>(linhas)), logotipo_(std::move(logotipo))
{
    using platform::BandKind, platform::ReportFont;
    title = u"Saldo Estoque"_s;
    // A plain pointer to the row source that linhas_ owns; replacing linhas_ would leave it
    // dangling.
    data = linhas_.get();
    const double w = contentWidth();
    const ReportFont normal{u"Arial"_s, 8};
    const ReportFont negrito{u"Arial"_s, 8, true};
    const ReportFont grande{u"Arial"_s, 14, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Columns: product, allocated, sold, balance.
    const double colProduto = 0, colAlocado = w - 90, colVendido = w - 60, colSaldo = w - 30;

    platform::ReportBand& titulo = band(BandKind::PageHeader);
    titulo.height = 30;
    // Only reserves the place of the logo. prepare() finds the element again by this name, so both
    // texts must change together.
    titulo.image(0, 0, 35, 15).name = u"Logotipo"_s;
    titulo.element(u"Logotipo"_s).keepAspect = true;
    titulo.label(40, 2, w - 40, 9, title, grande, Qt::AlignHCenter | Qt::AlignVCenter);
    // Chooses the caption and the field together, so the heading cannot name a region over a
    // team's rows.
    const bool regiao = modo == Modo::Regiao;
    titulo.label(0, 18, 30, 5, regiao ? u"Região de Venda:"_s : u"Equipe de Venda:"_s, negrito);
    titulo.field(30, 18, w - 80, 5, regiao ? u"REGIAO_VENDA"_s : u"EQUIPE_VENDA"_s, normal);
    titulo.label(w - 45, 18, 12, 5, u"Data:"_s, negrito);
    titulo.field(w - 33, 18, 33, 5, u"DATA"_s, normal);
    titulo.line(0, 25, w, 0, 0.4);

    platform::ReportBand& colunas = band(BandKind::ColumnHeader);
    colunas.height = 6;
    colunas.label(colProduto, 0, colAlocado - 2, 5, u"Produto"_s, negrito);
    colunas.label(colAlocado, 0, 28, 5, u"Alocado"_s, negrito, direita);
    colunas.label(colVendido, 0, 28, 5, u"Vendido"_s, negrito, direita);
    colunas.label(colSaldo, 0, 30, 5, u"Saldo para Venda"_s, negrito, direita);

    platform::ReportBand& detalhe = band(BandKind::Detail);
    detalhe.height = 5;
    // The row's background: a picture of one pixel stretched over the band.
    detalhe.image(0, 0, w, 5).name = u"Fundo"_s;
    // Starts 1 inside the tinted band and is 3 narrower than the column, so the text ends 2 before
    // the allocated quantity, in line with the end of its heading.
    detalhe.field(colProduto + 1, 0, colAlocado - 3, 5, u"DESCRICAO_PRODUTO"_s, normal);
    detalhe.field(colAlocado, 0, 28, 5, u"ESTOQUE"_s, normal, direita).format = quantidade;
    detalhe.field(colVendido, 0, 28, 5, u"VENDIDOS"_s, normal, direita).format = quantidade;
    // The balance comes ready from the query: initial plus reallocated minus sold. With 100, 20
    // and 150 it is -30, printed as a negative and not cut to zero. The field is 1 narrower than
    // its heading, which keeps the digits off the edge of the tint.
    detalhe.field(colSaldo, 0, 29, 5, u"DISPONIVEL"_s, normal, direita).format = quantidade;
    // Each row flips the background: tinted, white, tinted...
    detalhe.beforePrint = [this] {
        // All rows share the one element of the band, so its picture is set again before each row;
        // the name must be the one given to the image above.
        QImage fundo(1, 1, QImage::Format_RGB32);
        fundo.fill(tingida_ ? QColor(0xDB, 0xDB, 0xDB) : QColor(Qt::white));
        band(BandKind::Detail).element(u"Fundo"_s).image = fundo;
        // Flipped after use, so the value set by prepare() is the colour of the first row.
        tingida_ = !tingida_;
        return true;
    };

    platform::ReportBand& rodape = band(BandKind::PageFooter);
    rodape.height = 8;
    rodape.line(0, 0, w, 0, 0.4);
    rodape.label(0, 2, w - 125, 5, platform::setting(u"saldo_estoque/rodape"_s), normal);
    rodape.label(w - 125, 2, 15, 5, u"Emissão:"_s, negrito);
    rodape.system(w - 110, 2, 25, 5, platform::SystemValue::Data, normal);
    rodape.label(w - 83, 2, 10, 5, u"Pag.:"_s, negrito);
    rodape.system(w - 73, 2, 10, 5, platform::SystemValue::Pagina, normal);
    rodape.label(w - 60, 2, 15, 5, u"Usuário:"_s, negrito);
    // The user of the rows (every row names the same one), read when the footer prints.
    platform::Dataset* d = &linhas;
    // The dataset is captured as a pointer because the function runs long after this constructor
    // has returned. It reads row 0 directly, wherever the printing stands, and gives an empty text
    // when the dataset is closed or has no rows.
    rodape.label(w - 45, 2, 45, 5, QString(), normal).compute = [d] {
        return d->active() && !d->isEmpty() ? d->valueAt(0, d->field(u"USUARIO"_s)).toString() : QString();
    };
}

// Defined here, where the full type of the row source is included, as the unique_ptr needs it to
// destroy the object.
RelatorioSaldoEstoque::~RelatorioSaldoEstoque() = default;

// Puts back the state an earlier print may have changed. After three rows tingida_ is left false,
// and without the reset the next print would start with a white row.
void RelatorioSaldoEstoque::prepare()
{
    tingida_ = true;
    logotipo_.placeIn(band(platform::BandKind::PageHeader).element(u"Logotipo"_s));
}

// The list is held by reference and its filters are read at each show, so it must outlive this
// window.
TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TF_DigitacaoPedido& l, QWidget* parent)
    : TF_Single_Form5(parent), lista(l)
{
    setObjectName(u"F_DigitacaoPedidoConsultaSaldo"_s);
    setWindowTitle(u"Consulta Saldo Estoque"_s);
    B_Imprime = AdicionaBotao(u"B_Imprime"_s, u"&Imprime"_s, u"Imprime o saldo"_s, B_Sair);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // Both queries are created, but a show opens one at most; the source starts without a dataset
    // until FormShow picks it.
    Q_ConsultaEstoqueR = ui.query(u"Q_ConsultaEstoqueR"_s, QString::fromUtf8(kSqlConsultaEstoqueR));
    Q_ConsultaEstoqueE = ui.query(u"Q_ConsultaEstoqueE"_s, QString::fromUtf8(kSqlConsultaEstoqueE));
    DS_ConsultaEstoque = ui.source(u"DS_ConsultaEstoque"_s, nullptr);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    // A column given no colour gets an invalid QColor; only the balance column passes one, the
    // same grey as the report's tinted rows.
    const auto coluna = [](const char* campo, const QString& titulo, int largura, QColor cor = {}) {
        platform::GridColumn c = ColunaLeitura(campo, titulo, largura);
        c.color = cor;
        return c;
    };
    // The two queries give these four columns the same names, so one set of grid columns serves
    // both modes.
    grdSaldo = corpo.grid(u"grdSaldo"_s, DS_ConsultaEstoque,
                          {coluna("DESCRICAO_PRODUTO", u"Descrição Produto"_s, 380), coluna("ESTOQUE", u"Alocado "_s, 90),
                           coluna("VENDIDOS", u"Vendidos"_s, 90),
                           coluna("DISPONIVEL", u"Saldo p/ Venda"_s, 100, QColor(0xDB, 0xDB, 0xDB))},
                          platform::grow());
    grdSaldo->setReadOnly(true);
    ui.on(B_Imprime, [this] { B_ImprimeClick(); });
    resize(760, 480);
}

// Loads the balance anew at each show: first the company's mode, then the one query that fits it,
// then the number formats. Relatorio() later relies on the mode and the open query left here.
void TF_DigitacaoPedidoConsultaSaldo::FormShow()
{
    TF_Single_Form5::FormShow();
    platform::Connection& db = frame::DataModule_Library->Data_Base.connection();
    // The company is that of the current row of the list's company query, or null while that query
    // is closed; a null matches no row of the parameters.
    const QVariant empresa = lista.Q_Empresa->active() ? lista.Q_Empresa->field(u"CODIGO_EMPRESA"_s).value() : QVariant();
    vFiltro_digitacao_pedido =
        platform::textOf(db.scalar(u"SELECT /*PRG# 0263*/ filtro_digitacao_pedido FROM tulva_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA"_s,
                                   {{u"CODIGO_EMPRESA"_s, empresa}}));
    // The earlier show may have used the other mode, so both queries are closed and the grid is
    // detached. With a mode other than "R" or "E" nothing is attached again and the grid stays
    // empty.
    Q_ConsultaEstoqueR->close();
    Q_ConsultaEstoqueE->close();
    DS_ConsultaEstoque->setDataset(nullptr);
    // Availability is kept by day, so only the start of the list's period is used; the final date
    // plays no part.
    const QDate dia = lista.Data->date();
    if (vFiltro_digitacao_pedido == u"R") {
        // All three parameters are bound before the query opens, and it is attached to the grid
        // only once it is open, so a failed opening leaves the grid without a dataset.
        Q_ConsultaEstoqueR->bind(u"CODIGO_EMPRESA"_s, empresa).bind(u"DATA"_s, dia).bind(u"REGIAO_VENDA"_s, codigoDigitado(lista.RegVenda()));
        Q_ConsultaEstoqueR->open();
        DS_ConsultaEstoque->setDataset(Q_ConsultaEstoqueR);
    } else if (vFiltro_digitacao_pedido == u"E") {
        Q_ConsultaEstoqueE->bind(u"CODIGO_EMPRESA"_s, empresa)
            .bind(u"DATA"_s, dia)
            .bind(u"CODIGO_EQUIPE_VENDA"_s, codigoDigitado(lista.EqpVenda()));
        Q_ConsultaEstoqueE->open();
        DS_ConsultaEstoque->setDataset(Q_ConsultaEstoqueE);
    }
    // Skips the query that was not opened. The format gives the grid the same three decimals as
    // the printed report.
    for (platform::Query* q : {Q_ConsultaEstoqueR, Q_ConsultaEstoqueE})
        if (q->active())
            for (const char* n : {"ESTOQUE", "VENDIDOS", "DISPONIVEL"})
                if (platform::Field* f = q->findField(QLatin1String(n))) f->displayFormat = u",0.000"_s;
}

// Gives a report over the query now on show, or null when there is none. The mode alone is not
// enough: it is set before the query opens, so an opening that failed would leave the mode set and
// the query closed.
std::unique_ptr<RelatorioSaldoEstoque> TF_DigitacaoPedidoConsultaSaldo::Relatorio()
{
    // The report keeps the logo function after this method returns, so the connection is captured
    // as a copied pointer and not through a reference to a local.
    platform::Connection* db = &frame::DataModule_Library->Data_Base.connection();
    const auto logotipo = [db] { return frame::LogotipoEmpresa(*db); };
    if (vFiltro_digitacao_pedido == u"R" && Q_ConsultaEstoqueR->active())
        return std::make_unique<RelatorioSaldoEstoque>(*Q_ConsultaEstoqueR, RelatorioSaldoEstoque::Modo::Regiao, logotipo);
    if (vFiltro_digitacao_pedido == u"E" && Q_ConsultaEstoqueE->active())
        return std::make_unique<RelatorioSaldoEstoque>(*Q_ConsultaEstoqueE, RelatorioSaldoEstoque::Modo::Equipe, logotipo);
    return nullptr;
}

void TF_DigitacaoPedidoConsultaSaldo::B_ImprimeClick()
{
    const std::unique_ptr<RelatorioSaldoEstoque> relatorio = Relatorio();
    // Without an open query the click ends here silently.
    if (!relatorio) return;
    // The pages are rendered in full, with the server's date, before the preview is created. The
    // report reads the window's own query, so that query must not be closed or reopened during
    // this call.
    const platform::RenderedReport paginas = relatorio->render(frame::DataServidor());
    frame::TF_Preview preview(this);
    preview.Execute(paginas, relatorio->title, true);
}

} // namespace tulva::orders
