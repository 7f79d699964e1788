// The order print's rules as tables: options, report chosen, decimals, the two-per-page count
// and the matrix layout's pages, against golden pictures read back by their positions.
#include "orders/RomaneioPedidos.h"
#include "orders/printing/RegrasImpressaoPedido.h"
#include "platform/printing/MatrixPrinter.h"

#include "platform/PrintingTestSupport.h"
#include "support/TextoMatricial.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::orders;

// OpcoesAbertura builds the options from the company's model, EscolheLayout returns the changed
// options, and EscolheFormato changes the object it is given and returns a text when it refuses.
// The same o runs through the whole sequence, so the order of these calls matters.
TEST(RegrasImpressaoPedido, OptionsFollowTheLayoutAndTheCompanysModel)
{
    OpcoesImpressao o = OpcoesAbertura("");
    EXPECT_EQ(o.layout, LayoutVenda);
    EXPECT_EQ(o.formato, FormatoContinuo);
    EXPECT_FALSE(o.travadas);
    EXPECT_FALSE(o.somenteNaoImpressosHabilitado);
    const OpcoesImpressao b = OpcoesAbertura("B");
    EXPECT_EQ(b.layout, LayoutVenda);
    EXPECT_EQ(b.formato, FormatoUmPorPagina);
    EXPECT_TRUE(b.travadas);

    o = EscolheLayout(o, LayoutDistribuicao);
    EXPECT_TRUE(o.somenteNaoImpressosHabilitado);
    EXPECT_EQ(o.formato, FormatoContinuo);
    o = EscolheLayout(o, LayoutVendaMatricial);
    EXPECT_FALSE(o.somenteNaoImpressosHabilitado);
    EXPECT_EQ(o.formato, FormatoDoisPorPagina) << "the matrix layout prints two per page";
    // The refused choice must leave formato as it was, which the next line checks.
    EXPECT_EQ(EscolheFormato(o, FormatoContinuo).value_or(""), "Opção não permitida para \"Venda (Matricial)\"");
    EXPECT_EQ(o.formato, FormatoDoisPorPagina);
    EXPECT_FALSE(EscolheFormato(o, FormatoUmPorPagina));
    EXPECT_EQ(o.formato, FormatoUmPorPagina);
    o = EscolheLayout(o, LayoutVenda);
    EXPECT_FALSE(EscolheFormato(o, FormatoContinuo)) << "only the matrix layout refuses Contínuo";

    // Model "B" wins over the layout chosen; with an empty model or "A" the layout decides.
    const struct {
        const char* modelo;
        int layout;
        RelatorioPedido relatorio;
    } casos[] = {{"", LayoutVenda, RelatorioPedido::Venda},          {"", LayoutDistribuicao, RelatorioPedido::Distribuicao},
                 {"", LayoutVendaMatricial, RelatorioPedido::Matricial}, {"B", LayoutDistribuicao, RelatorioPedido::ModeloB},
                 {"B", LayoutVendaMatricial, RelatorioPedido::ModeloB},  {"A", LayoutVenda, RelatorioPedido::Venda}};
    for (const auto& c : casos) EXPECT_EQ(RelatorioEscolhido(c.modelo, c.layout), c.relatorio) << c.modelo << " " << c.layout;

    // The report format goes from two places straight to four when the decimals are 3. The matrix
    // one turns 0 decimals into two places and ends in an optional digit beyond the fixed ones.
    EXPECT_EQ(FormatoUnitarioRelatorio(2), "#,0.00");
    EXPECT_EQ(FormatoUnitarioRelatorio(3), "#,0.0000");
    EXPECT_EQ(FormatoUnitarioMatricial(0), ",0.00#");
    EXPECT_EQ(FormatoUnitarioMatricial(4), ",0.0000#");
}

TEST(RegrasImpressaoPedido, TwoPerPageCountsTheOrderHeaders)
{
    // After each header: whether the next order starts a page. Three orders two per page: 1 and 2
    // share a page, 3 starts the next.
    const struct {
        int formato;
        std::vector<bool> novaPagina;
    } casos[] = {{FormatoDoisPorPagina, {false, true, false, true, false}},
                 {FormatoUmPorPagina, {true, true, true}},
                 {FormatoContinuo, {false, false, false}}};
    for (const auto& c : casos) {
        // v carries the count over from call to call. Starting each format at 1 makes the first of
        // two per page stay on its page (false) and the second ask for a new one (true), and then
        // the pair repeats.
        int v = 1;
        std::vector<bool> visto;
        for (std::size_t i = 0; i < c.novaPagina.size(); ++i) visto.push_back(ProximoPedidoNovaPagina(c.formato, v));
        EXPECT_EQ(visto, c.novaPagina) << c.formato;
    }
}

TEST(RegrasImpressaoPedido, RomaneioFreightAndOverdueTexts)
{
    // A validar of 0 switches the check off, so even 3 modalities pass. With 1 or 2, two
    // modalities are refused; with 1, a single one or none passes.
    const struct {
        int validar, modalidades;
        bool aceito;
    } casos[] = {{0, 3, true}, {1, 0, true}, {1, 1, true}, {1, 2, false}, {2, 2, false}};
    for (const auto& c : casos) EXPECT_EQ(TipoFreteRomaneioAceito(c.validar, c.modalidades), c.aceito) << c.validar << c.modalidades;
    EXPECT_EQ(MensagemTipoFreteRomaneio(),
              "Atenção!\\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!");
    // The date is written day first, so 3 January is 03/01/2026. The third value, "T1", does not
    // appear in the question.
    EXPECT_EQ(PerguntaClienteInadimplente({"8611", "MERCADO CENTRAL 86 LTDA", "T1", QDate(2026, 1, 3)}),
              "O cliente \"8611 - MERCADO CENTRAL 86 LTDA\" possui título vencido desde 03/01/2026. Confirma a inclusão deste "
              "pedido no Romaneio?");
    // After the question: Yes, a login that connected and its right.
    const struct {
        // Acceptance needs all three. recusa is set in one case, a login that connected without
        // the right; answering No or failing to log in ends without acceptance and without that
        // refusal.
        bool sim, conectou, permite, aceita, recusa;
    } decisoes[] = {{false, true, true, false, false},
                    {true, false, true, false, false},
                    {true, true, false, false, true},
                    {true, true, true, true, false}};
    for (const auto& d : decisoes) {
        const DecisaoInadimplente r = DecideClienteInadimplente(d.sim, d.conectou, d.permite);
        EXPECT_EQ(r.aceita, d.aceita) << d.sim << d.conectou << d.permite;
        EXPECT_EQ(r.recusaSupervisor, d.recusa) << d.sim << d.conectou << d.permite;
    }
    EXPECT_EQ(MensagemSemPermissaoInadimplente(),
              "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!");
}

namespace {

// Builds an order whose items can be told apart by position: item n has code 8600 + n and quantity
// 9.5 + n, so 8617 on a line means the 17th item. Each order starts again at 8601. A price other
// than 30 sets three decimals, which is how 5.125 comes out as 5,1250.
PedidoMatricial pedido(const QString& numero, int itens, double preco = 30)
{
    PedidoMatricial p;
    p.numeroPedido = numero;
    p.dataEmissao = QDate(2026, 1, 5);
    p.codigoCliente = "8611";
    p.nomeCliente = "MERCADO CENTRAL 86 LTDA";
    p.vendedor = "AGENTE 86";
    p.enderecoNumero = "Rua das Flores, 100";
    p.bairro = "Centro";
    p.cidade = "Campo Grande";
    p.uf = "MS";
    p.fone = "67 3333-8611";
    p.condicaoPagamento = "A VISTA 86";
    p.especieCobranca = "CARTEIRA 86";
    p.qtdeDecimal = preco == 30 ? 0 : 3;
    for (int i = 0; i < itens; ++i) p.itens.push_back({QString::number(8601 + i), QString::fromUtf8("PRODUTO Nº %1").arg(i + 1), "CX", 10.5 + i, preco});
    return p;
}

// The job as the window prints it, through the matrix printer into a file.
QString figura(const std::vector<PedidoMatricial>& pedidos, int formato)
{
    // The folder and the file in it go away when the function returns; the picture comes from the
    // printer's last document, so the caller does not need the file.
    QTemporaryDir pasta;
    platform::MatrixPrinter p;
    p.TamanhoQteLinhas = LinhasPaginaMatricial(formato);
    p.TamanhoQteColunas = kColunasMatricial;
    p.outputFile = pasta.filePath("pedidos.prn");
    p.Abrir();
    const auto paginas = PaginasMatriciais(pedidos, formato);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        // The page change stands between pages: none before the first and none after the last, so
        // no blank sheet follows.
        if (i > 0) p.Novapagina();
        for (const auto& t : paginas[i]) p.Imp(t.linha, t.coluna, t.texto);
    }
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and so
    // cannot be used in a function returning QString.
    EXPECT_TRUE(p.Fechar());
    const QByteArray bytes = p.lastDocument()->toEscP();
    EXPECT_FALSE(bytes.contains("Ç")) << "accents transliterated for the printer";
    EXPECT_TRUE(bytes.contains("DESCRICAO")) << "DESCRIÇÃO without its accents";
    EXPECT_TRUE(bytes.contains("UNITARIO")) << "UNITÁRIO without its accent";
    // The picture keeps the accents, and the tests read UNITÁRIO from it; the bytes checked above
    // are where they are replaced.
    return p.lastDocument()->picture();
}

} // namespace

TEST(RegrasImpressaoPedido, MatrixTwoOrdersShareAPageTheSecondFromLine35)
{
    // Base lines are 1 and 35: the first two orders share page 1, and the third opens page 2.
    const QString f = figura({pedido("8601", 2), pedido("8602", 1, 5.125), pedido("8603", 1)}, FormatoDoisPorPagina);
    test::expectGolden("pedidos-matricial-dois-por-pagina.txt", f);
    using test::NaFigura, test::NaFiguraAteOFim;
    // Block at base 1: b+1 the number at column 2 and the date ending at column 80.
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 2, 2), "PEDIDO 8601" + QString(53, ' ') + "DATA 05/01/2026");
    // The arguments are page, line, column and length, counted from 1. 15 characters from column
    // 66 end at column 80.
    EXPECT_EQ(NaFigura(f, 1, 2, 66, 15), "DATA 05/01/2026");
    EXPECT_EQ(NaFigura(f, 1, 3, 1, 80), QString(80, '-'));
    EXPECT_EQ(NaFigura(f, 1, 4, 2, 11), "CLIENTE    ");
    EXPECT_EQ(NaFigura(f, 1, 4, 50, 18), "VENDEDOR AGENTE 86");
    EXPECT_EQ(NaFigura(f, 1, 5, 50, 15), "BAIRRO   Centro");
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 6, 2), "CIDADE     Campo Grande-MS" + QString(22, ' ') + "FONE     67 3333-8611");
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 7, 2), "COND PAGTO A VISTA 86 - CARTEIRA 86");
    EXPECT_EQ(NaFigura(f, 1, 9, 52, 5), "UNID.");
    EXPECT_EQ(NaFigura(f, 1, 9, 60, 4), "QTDE");
    EXPECT_EQ(NaFigura(f, 1, 9, 73, 8), "UNITÁRIO");
    // Items from b+10: code at 2, name at 10, unit at 52, quantity at 60, price ending at 80.
    EXPECT_EQ(NaFigura(f, 1, 11, 2, 4), "8601");
    EXPECT_EQ(NaFigura(f, 1, 11, 10, 14), "PRODUTO Nº 1  ");
    EXPECT_EQ(NaFigura(f, 1, 11, 52, 2), "CX");
    EXPECT_EQ(NaFigura(f, 1, 11, 60, 5), "10,50");
    EXPECT_EQ(NaFigura(f, 1, 11, 76, 5), "30,00");
    EXPECT_EQ(NaFigura(f, 1, 12, 60, 5), "11,50");
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 29, 3), "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 30, 3), "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
    // The second order from base line 35; its price of three decimals with four.
    EXPECT_EQ(NaFigura(f, 1, 36, 2, 11), "PEDIDO 8602");
    // First item of the second block: 35 + 10 = 45. "5,1250" takes six columns, 75 to 80. The
    // closing lines follow the same offset, 35 + 28 = 63, as 1 + 28 = 29 in the first block.
    EXPECT_EQ(NaFigura(f, 1, 45, 75, 6), "5,1250");
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 63, 3), "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
    // The third on the next page, at base line 1.
    EXPECT_EQ(NaFigura(f, 2, 2, 2, 11), "PEDIDO 8603");
    EXPECT_TRUE(NaFigura(f, 3, 2, 2, 11).isEmpty()) << "no page after the last order";
}

TEST(RegrasImpressaoPedido, MatrixOrderRunningPastItsBlockGoesOnAtLine11)
{
    // 18 item lines (b+10 to b+27): 20 items take 17 lines, the mark on the 18th, the other 3
    // from b+11 of the next page.
    const QString f = figura({pedido("8601", 20)}, FormatoUmPorPagina);
    test::expectGolden("pedidos-matricial-continua.txt", f);
    using test::NaFigura, test::NaFiguraAteOFim;
    EXPECT_EQ(NaFigura(f, 1, 11, 2, 4), "8601");
    EXPECT_EQ(NaFigura(f, 1, 27, 2, 4), "8617");
    EXPECT_EQ(NaFigura(f, 1, 28, 69, 12), "**Continua**");
    EXPECT_EQ(NaFigura(f, 1, 28, 2, 8), QString(8, ' ')) << "the mark stands alone on the last item line";
    EXPECT_EQ(NaFigura(f, 2, 12, 2, 4), "8618");
    EXPECT_EQ(NaFigura(f, 2, 14, 2, 4), "8620");
    EXPECT_TRUE(NaFigura(f, 2, 2, 2, 6).trimmed().isEmpty()) << "the rest goes on without a header";
    EXPECT_EQ(NaFiguraAteOFim(f, 2, 29, 3), "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
    EXPECT_EQ(NaFiguraAteOFim(f, 2, 30, 3), "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
    EXPECT_TRUE(NaFiguraAteOFim(f, 1, 29, 3).isEmpty()) << "the closing lines end the order";
}

TEST(RegrasImpressaoPedido, MatrixCustomerCutTo49AndTheLaterFieldsTakeTheirColumns)
{
    PedidoMatricial p = pedido("8601", 1);
    p.nomeCliente = "DISTRIBUIDORA DE CARNES E FRIOS DO PANTANAL SUL LTDA";
    p.enderecoNumero = "Avenida Presidente Ernesto Geisel, 4567 - Quadra 12 Lote 3 Sala 1";
    p.cidade = "Sao Gabriel do Oeste e Regiao Norte";
    const QString f = figura({p}, FormatoUmPorPagina);
    using test::NaFigura;
    const QString cliente = "CLIENTE    8611 - " + p.nomeCliente;
    const QString endereco = "ENDERECO   " + p.enderecoNumero;
    const QString cidade = "CIDADE     " + p.cidade + "-MS";
    // The three sizes guard the test: with shorter texts the fields would not meet, and the checks
    // below would pass without proving which field wins.
    ASSERT_GT(cliente.size(), 49);
    ASSERT_EQ(endereco.size(), 76);   // columns 2 to 77
    ASSERT_GT(cidade.size(), 48);
    // Columns 2 to 49 hold the customer; column 50, its 49th character, is the agent's.
    EXPECT_EQ(NaFigura(f, 1, 4, 2, 48), cliente.left(48));
    EXPECT_EQ(NaFigura(f, 1, 4, 50, 18), "VENDEDOR AGENTE 86");
    // With its label and code the customer makes 70 characters. Uncut, it would run to column 71
    // and its last four, "LTDA", would show at 68 to 71, right after the agent's text ends at 67.
    EXPECT_EQ(NaFigura(f, 1, 4, 68, 13).trimmed(), "") << "nothing of the customer past its 49 characters";
    // The address and the city run on until the district and the phone.
    EXPECT_EQ(NaFigura(f, 1, 5, 2, 48), endereco.left(48));
    EXPECT_EQ(NaFigura(f, 1, 5, 50, 15), "BAIRRO   Centro");
    // The text starts at column 2, so column 65 is index 63, and 76 - 63 = 13 characters remain.
    // The 15 at indexes 48 to 62 are covered by the district, which takes columns 50 to 64.
    EXPECT_EQ(NaFigura(f, 1, 5, 65, 13), endereco.mid(63)) << "the address's rest after the district";
    EXPECT_EQ(NaFigura(f, 1, 6, 2, 48), cidade.left(48));
    // The city text has 49 characters and reaches column 50, where the phone's first letter
    // replaces its last one.
    EXPECT_EQ(NaFigura(f, 1, 6, 50, 21), "FONE     67 3333-8611");
}

TEST(RegrasImpressaoPedido, MatrixSecondOrderOfAPageRunningPastItsBlock)
{
    // The second order from base line 35: its 18 item lines are 45 to 62, 17 items and the mark on
    // 62; its other 3 items from line 12 (b+11) of the next page, the closing lines at 29 and 30.
    const QString f = figura({pedido("8601", 1), pedido("8602", 20)}, FormatoDoisPorPagina);
    test::expectGolden("pedidos-matricial-segundo-continua.txt", f);
    using test::NaFigura, test::NaFiguraAteOFim;
    EXPECT_EQ(NaFigura(f, 1, 36, 2, 11), "PEDIDO 8602");
    EXPECT_EQ(NaFigura(f, 1, 45, 2, 4), "8601");
    EXPECT_EQ(NaFigura(f, 1, 61, 2, 4), "8617");
    EXPECT_EQ(NaFigura(f, 1, 62, 69, 12), "**Continua**");
    EXPECT_EQ(NaFigura(f, 1, 62, 2, 8), QString(8, ' '));
    EXPECT_TRUE(NaFiguraAteOFim(f, 1, 63, 3).isEmpty()) << "no closing lines under a block that goes on";
    EXPECT_EQ(NaFigura(f, 2, 12, 2, 4), "8618");
    EXPECT_EQ(NaFigura(f, 2, 14, 2, 4), "8620");
    EXPECT_TRUE(NaFigura(f, 2, 2, 2, 6).trimmed().isEmpty()) << "the rest goes on without a header";
    EXPECT_EQ(NaFiguraAteOFim(f, 2, 29, 3), "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
    EXPECT_EQ(NaFiguraAteOFim(f, 2, 30, 3), "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
    // The first order's block is whole on the first page.
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 29, 3), "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
}
