// The detail window's opening layout as tables: the complement and document places, the
// "Contábil" tab, the financial group by the cost date, the unified chart, the commission and
// requester panels, the plates, "IVA" and the foreign issuer's number.
#include "entry_notes/detail/LayoutDetalhe.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;

namespace {

// The document setting alone decides the swap: with 1 the document takes left 240 and order 3 and
// pushes the complement to 316 and 4, whether or not the complement is shown. The complement's
// label needs both settings at 1. The last row shows that 2 does not count as on.
TEST(LayoutDetalhe, ComplementAndDocumentTakeTheirPlacesByTheTwoSettings)
{
    const struct {
        int complemento, documento;
        bool complVisivel, docVisivel, rotulo;
        int complEsquerda, docEsquerda, complOrdem, docOrdem;
    } casos[] = {
        {0, 0, false, false, false, 240, 316, 3, 4},
        {1, 0, true, false, false, 240, 316, 3, 4},
        {0, 1, false, true, false, 316, 240, 4, 3},
        {1, 1, true, true, true, 316, 240, 4, 3},
        {2, 2, false, false, false, 240, 316, 3, 4},
    };
    for (const auto& c : casos) {
        // A fresh input per row, so a setting from one row cannot reach the next and unset fields
        // keep their defaults.
        EntradaLayout e;
        e.visualizaNumeroComplemento = c.complemento;
        e.documentoNotaEntrada = c.documento;
        const LayoutDetalhe l = LayoutAoAbrir(e);
        SCOPED_TRACE(testing::Message() << c.complemento << "/" << c.documento);
        EXPECT_EQ(l.complemento.visivel, c.complVisivel);
        EXPECT_EQ(l.documento.visivel, c.docVisivel);
        EXPECT_EQ(l.rotuloComplemento, c.rotulo);
        EXPECT_EQ(l.complemento.esquerda, c.complEsquerda);
        EXPECT_EQ(l.documento.esquerda, c.docEsquerda);
        EXPECT_EQ(l.complemento.ordem, c.complOrdem);
        EXPECT_EQ(l.documento.ordem, c.docOrdem);
    }
    // Value 2 is tried as well, because the tab opens for exactly 1 and not for just any non-zero
    // setting.
    for (int objetoCusto : {0, 1, 2}) {
        EntradaLayout e;
        e.utilizaObjetoCustoEntrada = objetoCusto;
        EXPECT_EQ(LayoutAoAbrir(e).abaContabil, objetoCusto == 1) << objetoCusto;
    }
}

// On a new note the cost date decides: with one, the group shows and the instalments hide; without
// one it is the reverse, unless the asset credit is 1, which hides both. On an edited note the
// group needs both dates, with the entry not before the cost date, and the instalments stay
// visible beside it. Origin "R" hides the instalments, the order group and the item buttons.
TEST(LayoutDetalhe, TheFinancialGroupAndInstalmentsFollowTheCostDateAndOrigin)
{
    // The rows are placed around this day to pin the boundary: entry on 1 March and on 11 March
    // shows the group, entry on 28 February does not.
    const QDate corte(2026, 3, 1);
    const struct {
        const char* caso;
        bool inserindo;
        std::optional<QDate> custo, entrada;
        const char* origem;
        int credito;
        bool grupo, parcelas, grupoOc;
    } casos[] = {
        {"new, cost date set", true, corte, std::nullopt, "M", 0, true, false, true},
        {"new, no cost date", true, std::nullopt, std::nullopt, "M", 0, false, true, true},
        {"new, asset credit", true, std::nullopt, std::nullopt, "M", 1, false, false, true},
        {"edit, entered on the cost date", false, corte, corte, "M", 0, true, true, true},
        {"edit, entered after", false, corte, corte.addDays(10), "M", 0, true, true, true},
        {"edit, entered before", false, corte, corte.addDays(-1), "M", 0, false, true, true},
        {"edit, no entry date", false, corte, std::nullopt, "M", 0, false, true, true},
        {"edit, no cost date", false, std::nullopt, corte, "M", 0, false, true, true},
        {"edit, reception", false, std::nullopt, corte, "R", 0, false, false, false},
    };
    for (const auto& c : casos) {
        EntradaLayout e;
        e.inserindo = c.inserindo;
        e.dataSistemaCustoNE = c.custo;
        e.dataEntrada = c.entrada;
        e.origem = QString::fromLatin1(c.origem);
        e.creditoIcmsAtivoPermanente = c.credito;
        const LayoutDetalhe l = LayoutAoAbrir(e);
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(l.grupoCusto, c.grupo);
        EXPECT_EQ(l.parcelas, c.parcelas);
        EXPECT_EQ(l.grupoOrdemCompra, c.grupoOc);
        // Including and excluding items shares the expected value of the purchase order group, so
        // in these rows the two switch together.
        EXPECT_EQ(l.incluirExcluirItem, c.grupoOc);
        EXPECT_TRUE(l.gradeTitulos);
    }
}

// The caption and the ledger columns depend on the unified chart alone. The top distribution panel
// also needs the items tab to be hidden: 1 with the tab hidden shows it, 1 with the tab visible
// does not.
TEST(LayoutDetalhe, TheUnifiedChartRenamesTheCommitmentAndHidesTheLedgerColumns)
{
    const struct {
        int unificado;
        bool abaItens;
        bool painel;
        const char* rotulo;
        bool colunas;
    } casos[] = {
        {1, true, false, "Conta Contábil", false},
        {1, false, true, "Conta Contábil", false},
        {0, false, false, "Empenho", true},
        {0, true, false, "Empenho", true},
    };
    for (const auto& c : casos) {
        EntradaLayout e;
        e.planoContasUnificado = c.unificado;
        e.abaItensVisivel = c.abaItens;
        const LayoutDetalhe l = LayoutAoAbrir(e);
        SCOPED_TRACE(testing::Message() << c.unificado << c.abaItens);
        EXPECT_EQ(l.painelDistribuicaoTopo, c.painel);
        // The expected text has accents stored as UTF-8; fromLatin1 would turn each accented
        // letter into two characters and the comparison would fail.
        EXPECT_EQ(l.rotuloEmpenho, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(l.colunasContaContabil, c.colunas);
    }
}

// The three commission flags have an order of precedence. validaComissao wins over the other two
// and shows the agent panel with no closing panel. Without it, the purchase commission gives the
// closing caption even when freight is on too, and freight gives it only when alone.
TEST(LayoutDetalhe, CommissionRequesterAndBulletinPanelsFollowTheCategory)
{
    const struct {
        bool comissao, comissaoCompra, freteCompra;
        bool agente, fechamento;
        const char* legenda;
    } comissoes[] = {
        {true, true, true, true, false, ""},
        {false, true, true, false, true, "Fechamento Comissão Compra"},
        {false, true, false, false, true, "Fechamento Comissão Compra"},
        {false, false, true, false, true, "Fechamento Frete Compra"},
        {false, false, false, false, false, ""},
    };
    for (const auto& c : comissoes) {
        EntradaLayout e;
        e.validaComissao = c.comissao;
        e.validaComissaoCompra = c.comissaoCompra;
        e.validaFechamentoFreteCompra = c.freteCompra;
        const LayoutDetalhe l = LayoutAoAbrir(e);
        SCOPED_TRACE(testing::Message() << c.comissao << c.comissaoCompra << c.freteCompra);
        EXPECT_EQ(l.painelContaAgente, c.agente);
        EXPECT_EQ(l.painelFechamento, c.fechamento);
        EXPECT_EQ(l.legendaFechamento, QString::fromUtf8(c.legenda));
    }

    // The requester panel needs the workflow on and both other settings off; the last two rows
    // switch on one of them at a time to show that either is enough to hide it.
    const struct {
        int workflow, obriga, contrato;
        bool painel;
    } solicitantes[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}};
    for (const auto& c : solicitantes) {
        EntradaLayout e;
        e.utilizaWorkflow = c.workflow;
        e.obrigaOrdemCompra = c.obriga;
        e.contratoDespesa = c.contrato;
        EXPECT_EQ(LayoutAoAbrir(e).painelSolicitante, c.painel) << c.workflow << c.obriga << c.contrato;
    }

    // The bulletin buttons need an existing note as well as the setting: the same 1 that shows
    // them on an edit gives nothing while inserting.
    const struct {
        bool inserindo;
        int boletim;
        bool botoes;
    } boletins[] = {{false, 1, true}, {true, 1, false}, {false, 0, false}};
    for (const auto& c : boletins) {
        EntradaLayout e;
        e.inserindo = c.inserindo;
        e.solicitaBoletimOcorrencia = c.boletim;
        EXPECT_EQ(LayoutAoAbrir(e).boletimOcorrencia, c.botoes) << c.inserindo << c.boletim;
    }
}

TEST(LayoutDetalhe, CountryPlatesAndForeignIssuer)
{
    EntradaLayout e;
    e.codigoPaisEmpresa = 1058;
    LayoutDetalhe l = LayoutAoAbrir(e);
    EXPECT_EQ(l.legendaImpostos, QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    // This caption is optional. Under code 1058 it must hold no value at all, which is different
    // from holding an empty text.
    EXPECT_FALSE(l.legendaTotalItem.has_value());
    e.codigoPaisEmpresa = 5860;
    l = LayoutAoAbrir(e);
    EXPECT_EQ(l.legendaImpostos, QStringLiteral("IVA"));
    // Comparing an optional with a plain string also fails when the optional is empty, so no
    // separate has_value() check is needed.
    EXPECT_EQ(l.legendaTotalItem, QStringLiteral("IVA"));

    // The plate fields need both the visible transport tab and the setting at 1; each of the other
    // rows takes one of the two away.
    const struct {
        bool transporte;
        int placa;
        bool campos;
    } placas[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const auto& c : placas) {
        EntradaLayout p;
        p.abaTransporteVisivel = c.transporte;
        p.utilizaPlaca = c.placa;
        EXPECT_EQ(LayoutAoAbrir(p).camposPlaca, c.campos) << c.transporte << c.placa;
    }

    // The first element spells out std::pair so that the list's type can be deduced; the others
    // are plain braces converted to it. Only "E" switches the number mask off, and an entity
    // without a type keeps it.
    for (const auto& [tipo, mascara] : {std::pair{"E", false}, {"J", true}, {"F", true}, {"", true}}) {
        EntradaLayout p;
        p.tipoEntidade = QString::fromLatin1(tipo);
        EXPECT_EQ(LayoutAoAbrir(p).mascaraNumeroNota, mascara) << tipo;
    }
}

} // namespace
