// The title detail's read-only tabs through the real titles list on real rows: the receipt
// history's five branches, the totals by currency and their panel, the borderô, the conversions
// with their footers' sums, the commission moved by a conversion, and the lists that follow the
// list's row.
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include "frame/FrameTestSupport.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "support/Retrato.h"
#include "ListaDetalheSupport.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tulva;
using namespace tulva::receivables;

namespace {

// Title 310 (company 3, national) received by bank, by cheque and by invoice, with an invoice
// receipt waiting for approval and one approved in the workflow (listed by its invoice row
// only); 311 written off with no receipt row; 312 in dollars received in dollars and by an
// invoice with an exchange movement; 313 in dollars received in dollars and in euros.
const char* const kRecebimentos = R"(
INSERT INTO tulva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
   sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento, origem, data_emissao,
   data_vencimento, data_vencimento_original, data_baixa, codigo_tipo_baixa, usuario_baixa, valor_recebido, multa, mora_diaria)
VALUES
  (310, 3, 3, 'HIST-310', 31, 1, 31, 31, 1, 1000, 0, 'D', current_date - 30, current_date + 5, current_date + 5, NULL, NULL, NULL, 605, 0, 0),
  (311, 3, 3, 'BAIXA-311', 31, 1, 31, 31, 1, 80, 0, 'D', current_date - 30, current_date - 5, current_date - 5, current_date - 6, 32, 'BAIXADOR', 80, 0, 0),
  (312, 3, 3, 'USD-312', 31, 1, 31, 31, 2, 100, 0, 'D', current_date - 30, current_date + 5, current_date + 5, NULL, NULL, NULL, NULL, 0, 0),
  (313, 3, 3, 'USD-313', 31, 1, 31, 31, 2, 100, 0, 'D', current_date - 30, current_date + 5, current_date + 5, NULL, NULL, NULL, NULL, 0, 0);
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (9310, 341, '1234', 'CENTRO');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)
  VALUES (9310, 9310, 3, '55555', 'CONTA MOVIMENTO');
INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, origem, valor, sequencial_conta_corrente, data, documento, codigo_especie_movimento)
  VALUES (9310, 'R', 310, 9310, current_date - 3, 'DOC-1', 'TED'), (9312, 'R', 40, 9310, current_date - 3, 'DOC-2', 'TED'),
         (9313, 'R', 30, 9310, current_date - 3, 'DOC-3', 'TED'), (9314, 'R', 20, 9310, current_date - 2, 'DOC-4', 'TED');
INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,
   codigo_tipo_baixa, data, valor_bruto, valor_liquido, acrescimo1, moeda_recebimento, usuario)
VALUES (9311, 310, 9310, 31, current_date - 4, 300, 310, 10, 1, 'CAIXA'),
       (9315, 312, 9312, 31, current_date - 4, 40, 40, 0, 2, 'CAIXA'),
       (9316, 313, 9313, 31, current_date - 4, 30, 30, 0, 2, 'CAIXA'),
       (9317, 313, 9314, 31, current_date - 3, 20, 20, 0, 3, 'CAIXA');
INSERT INTO tulva_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, sequencial_agencia, numero_conta, numero_cheque, valor)
  VALUES (9320, 1, 9310, '777', '000123', 200);
INSERT INTO tulva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, codigo_tipo_baixa,
   data, valor_bruto, valor_liquido, desconto1, moeda_recebimento, usuario)
  VALUES (9321, 310, 31, current_date - 2, 200, 195, 5, 1, 'CHEQUES');
INSERT INTO tulva_fin.link_recebimento_cheque VALUES (9322, 9321, 9320);
INSERT INTO tulva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa) VALUES (9323, 555, 31);
INSERT INTO tulva_fin.transacao_baixas_efetuadas (id_transacao_tipo_baixa, sequencial_cheque_pre) VALUES (9323, 9320);
INSERT INTO tulva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa) VALUES (9324, 777, 31);
INSERT INTO tulva_fin.transacao_baixas_efetuadas (id_transacao_tipo_baixa, sequencial_titulo_receber) VALUES (9324, 310);
INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
   valor_bruto, valor_liquido, numero_fatura, observacao, usuario)
  VALUES (9330, 310, 31, current_date - 1, 100, 100, 'FAT-9', repeat('x', 300), 'FATURAS'),
         (9331, 312, 31, current_date - 1, 10, 10, NULL, NULL, 'FATURAS');
INSERT INTO tulva_fin.contrato_cambio (id_contrato_cambio, numero_contrato, taxa_conversao) VALUES (9340, 'ACC-1', 5);
INSERT INTO tulva_fin.movimento_contrato_cambio VALUES (9341, 9340, 9331, 10, 5);
INSERT INTO tulva_ger.recebimento_fatura_wf (sequencial_titulo_receber, codigo_tipo_baixa, situacao, data, valor_bruto, valor_liquido)
  VALUES (310, 31, 'P', current_date, 50, 50), (310, 31, 'A', current_date, 60, 60);
)";

// Every TEST_F below starts from the rows of kRecebimentos, on top of what ListaDetalheTeste
// provides: altera() to work on one title, detalhe() for the detail window, lista() for the titles
// query. Later scripts lean on these rows, for instance bank account 9310 and title 310 in the
// borderô test, so a change to them reaches further than the receipt history.
class AbasTitulo : public test::ListaDetalheTeste {
protected:
    // The script dates its rows by offsets from current_date, so the order of the receipts stays
    // the same on whatever day the tests run.
    void Prepara() override { executa(kRecebimentos); }
    // Reads a cell by row index and field name, which lets a test compare several rows of a query
    // side by side.
    static QVariant em(platform::Query& q, int linha, const char* campo) { return q.valueAt(linha, q.field(QString::fromLatin1(campo))); }
    // Finds the footer by the field's name, so moving a column in the grid doesn't disturb the
    // sums checked through it.
    static QString rodape(platform::DBGrid* g) { return g->footerText(g->columnOfField(QStringLiteral("VALOR"))); }

};

// One title received every way: a row per receipt, ordered by date, each with its branch's
// species, document, bank, situation and values; the write-off of a title with no receipt rows.
TEST_F(AbasTitulo, TheReceiptHistoryListsTheFiveBranchesInDateOrder)
{
    // The checks run inside the lambda, while the detail stands on the title with key 310. A
    // failed ASSERT in it returns from the lambda only, and the test then carries on with the next
    // title.
    altera(310, [&] {
        platform::Query& b = *detalhe().HistoricoRecebimento->Q_Baixa;
        // Four rows: the bank receipt of 300, the cheque of 200, the invoice of 100 and the
        // workflow row of 50 still in situation 'P'. The approved workflow row of 60 adds no fifth
        // one. The count is asserted because the loop below indexes the rows 0 to 3.
        ASSERT_EQ(b.recordCount(), 4);
        struct Linha {
            const char* especie;
            const char* documento;
            // toInt() gives 0 for a null as well, so the 0 expected of the invoice rows stands for
            // "no bank".
            int banco;
            const char* agencia;
            const char* conta;
            const char* situacao;
            double valor, acrescimos, descontos, liquido;
            QVariant transacao;
            // True where DATA_LIQUIDACAO must be filled. Only its presence is compared, not the
            // date, and of the four rows only the one received by bank has it.
            bool creditoConta;
        };
        // Dated four, two and one day ago and today, in that order. The net value follows from the
        // others: 300 + 10 = 310 for the bank receipt, 200 - 5 = 195 for the cheque. The
        // transaction is 777 where the title itself is linked to it, but 555 for the cheque,
        // because cheque 9320 has a link of its own and that one wins over the title's.
        const Linha esperadas[] = {
            {"TED", "DOC-1", 341, "1234", "55555", "Aprovação", 300, 10, 0, 310, 777, true},
            {"PRE", "000123", 1, "1234", "777", "Aprovação", 200, 0, 5, 195, 555, false},
            {"FAT", "HIST-310", 0, "", "0", "Aprovação", 100, 0, 0, 100, 777, false},
            {"FAT", "HIST-310", 0, "", "0", "Aguardando Aprovação", 50, 0, 0, 50, 777, false},
        };
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Linha& e = esperadas[i];
            EXPECT_EQ(em(b, i, "ESPECIE").toString(), QString::fromUtf8(e.especie));
            EXPECT_EQ(em(b, i, "DOCUMENTO").toString(), QString::fromUtf8(e.documento));
            EXPECT_EQ(em(b, i, "BANCO").toInt(), e.banco);
            EXPECT_EQ(em(b, i, "AGENCIA").toString(), QString::fromUtf8(e.agencia));
            EXPECT_EQ(em(b, i, "CONTA").toString(), QString::fromUtf8(e.conta));
            EXPECT_EQ(em(b, i, "SITUACAO").toString(), QString::fromUtf8(e.situacao));
            EXPECT_DOUBLE_EQ(em(b, i, "VALOR").toDouble(), e.valor);
            EXPECT_DOUBLE_EQ(em(b, i, "ACRESCIMOS").toDouble(), e.acrescimos);
            EXPECT_DOUBLE_EQ(em(b, i, "DESCONTOS").toDouble(), e.descontos);
            EXPECT_DOUBLE_EQ(em(b, i, "VALOR_LIQUIDO").toDouble(), e.liquido);
            EXPECT_EQ(em(b, i, "ID_TRANSACAO_LIQUIDACAO").toInt(), e.transacao.toInt());
            EXPECT_EQ(em(b, i, "CIFRA").toString(), "R$");
            EXPECT_EQ(!platform::isNull(em(b, i, "DATA_LIQUIDACAO")), e.creditoConta);
        }
        // Row 2 is the issued invoice. Its document is the title's number, as the table above
        // expects, and the invoice's own number comes in this separate field.
        EXPECT_EQ(em(b, 2, "NUMERO_FATURA").toString(), "FAT-9");
        // The script stores an observation of 300 characters and the history shows its first 240
        // at most.
        EXPECT_EQ(em(b, 2, "OBSERVACAO").toString().size(), 240);
        EXPECT_EQ(em(b, 0, "VALOR").toString().isEmpty(), false);
        EXPECT_EQ(b.field("VALOR").displayFormat, "##,###,##0.00");
        // The grid shows the rows, and receipts lock the currency.
        EXPECT_EQ(detalhe().HistoricoRecebimento->GridBaixa->model()->rowCount(), 4);
        // A click on a title orders by that column.
        platform::DBGrid& grid = *detalhe().HistoricoRecebimento->GridBaixa;
        // The grid's handler is called directly with the column's index. By date the net values
        // run 310, 195, 100, 50, the reverse of ascending order, so the two ends checked below
        // fail if the click orders nothing. From here on row indexes no longer mean date order,
        // which is why the checks by date come first.
        grid.onTitleClick(grid, grid.columnOfField("VALOR_LIQUIDO"));
        ASSERT_EQ(b.recordCount(), 4);
        EXPECT_DOUBLE_EQ(em(b, 0, "VALOR_LIQUIDO").toDouble(), 50);
        EXPECT_DOUBLE_EQ(em(b, 3, "VALOR_LIQUIDO").toDouble(), 310);
        EXPECT_TRUE(detalhe().DBE_Indice->isReadOnly());
    });
    // Title 311 has no row in the receipt tables, so its single line is built from the title's own
    // columns: numero_titulo as document, usuario_baixa as user, data_baixa (six days ago) as
    // date, and the description of write-off type 32. "BAI" is the species that marks such a line.
    altera(311, [&] {
        platform::Query& b = *detalhe().HistoricoRecebimento->Q_Baixa;
        ASSERT_EQ(b.recordCount(), 1);
        EXPECT_EQ(em(b, 0, "ESPECIE").toString(), "BAI");
        EXPECT_EQ(em(b, 0, "DOCUMENTO").toString(), "BAIXA-311");
        EXPECT_DOUBLE_EQ(em(b, 0, "VALOR").toDouble(), 80);
        EXPECT_DOUBLE_EQ(em(b, 0, "VALOR_LIQUIDO").toDouble(), 80);
        EXPECT_EQ(em(b, 0, "USUARIO").toString(), "BAIXADOR");
        EXPECT_EQ(em(b, 0, "DESCRICAO_BAIXA").toString(), "CANCELAMENTO");
        EXPECT_EQ(em(b, 0, "DATA").toDate(), QDate::currentDate().addDays(-6));
    });
    // A title with neither receipts nor write-off lists nothing.
    altera(101, [&] { EXPECT_EQ(detalhe().HistoricoRecebimento->Q_Baixa->recordCount(), 0); });
}

// The received totals of a national, a one- and a two-foreign-currency title, and the panel laid
// out for each: captions rebuilt at every show (never a symbol added twice), the foreign lines,
// the "Em Aberto" row's position and the height; a national title hides the quotation and
// foreign columns.
TEST_F(AbasTitulo, TheTotalsByCurrencyAndThePanelOfNationalAndForeignTitles)
{
    struct Caso {
        int chave;
        // Expected totals: n in reais, e1 and e2 in the two foreign currencies. For 310, n is 310
        // + 195 + 100 = 605, and the 50 waiting for approval stays out. For 312, e1 is 40 + 10 =
        // 50 dollars, while n is the invoice's 10 at the exchange movement's rate of 5, also 50.
        // For 313, e1 and e2 are the 30 and the 20 of its two receipts.
        double n, e1, e2, dolar;
        // estrangeira decides the quotation and the foreign column, linha1 and linha2 the two
        // "Liquidado" lines. They are separate because national title 310 shows both lines and yet
        // hides the quotation.
        bool estrangeira, linha1, linha2;
        // Captions are compared even for a hidden line: with 312 the second one must fall back to
        // the bare "Liquidado", without a symbol kept from an earlier title.
        const char *legenda1, *legenda2;
        int topoEmAberto, altura;
    };
    // The order matters. 310 comes back last, after two foreign titles have changed captions,
    // visibility and height, so anything the panel fails to put back shows up as a difference from
    // the first case.
    const Caso casos[] = {
        // National: bank 310 in reais, the cheque 195 and the invoice 100; no foreign receipt, so
        // both foreign lines of the installation's currencies show.
        {310, 605, 0, 0, 605, false, true, true, "Liquidado (US$) ", "Liquidado (€) ", 78, 93},
        // Dollars: 40 received in dollars and an invoice of 10 whose exchange movement gives 50 reais.
        {312, 50, 50, 0, 0, true, true, false, "Liquidado (US$) ", "Liquidado", 73, 87},
        // Dollars and euros received: both lines, each its currency.
        {313, 0, 30, 20, 0, true, true, true, "Liquidado (US$) ", "Liquidado (€) ", 87, 104},
        {310, 605, 0, 0, 605, false, true, true, "Liquidado (US$) ", "Liquidado (€) ", 78, 93}, // shown again
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        altera(c.chave, [&] {
            AbaHistoricoRecebimento& h = *detalhe().HistoricoRecebimento;
            // Looks the edit up by its object name at run time. A name that no longer exists gives
            // a null pointer here, not a compile error, so renaming a control in the form means
            // changing these strings too.
            const auto d = [&](const char* nome) { return detalhe().findChild<platform::DBEdit*>(QString::fromLatin1(nome))->text(); };
            platform::Query& r = *h.Q_Resumo;
            ASSERT_EQ(r.recordCount(), 1);
            EXPECT_DOUBLE_EQ(r.field("VALOR_LIQUIDO_N").value().toDouble(), c.n);
            EXPECT_DOUBLE_EQ(r.field("VALOR_LIQUIDO_E1").value().toDouble(), c.e1);
            EXPECT_DOUBLE_EQ(r.field("VALOR_LIQUIDO_E2").value().toDouble(), c.e2);
            EXPECT_DOUBLE_EQ(r.field("VALOR_LIQUIDO_DOLAR").value().toDouble(), c.dolar);
            EXPECT_EQ(h.lblMoedaNacional->text(), "Moeda Nacional (R$) ");
            EXPECT_EQ(d("DBE_LiquidadoNacional"), platform::formatNumber(",0.00", c.n));
            // Compared with the converted value in the list's current row, so the case table needs
            // no exchange rate for the foreign titles.
            EXPECT_EQ(d("DBE_OriginalNacional"), platform::formatNumber(",0.00", lista().field("VALOR_CONVERTIDO").value().toDouble()));
            EXPECT_EQ(h.lblMoedaEstrangeira->text(), c.estrangeira ? "US$" : "R$");
            EXPECT_EQ(h.lblLiquidado1->text(), QString::fromUtf8(c.legenda1));
            EXPECT_EQ(h.lblLiquidado2->text(), QString::fromUtf8(c.legenda2));
            // isHidden() and not isVisible(): these checks don't bring the history tab to the
            // front, and a widget on a page that isn't shown reports isVisible() as false even
            // when it was never hidden itself.
            EXPECT_EQ(!h.lblLiquidado1->isHidden(), c.linha1);
            EXPECT_EQ(!h.lblLiquidado2->isHidden(), c.linha2);
            // The layout's places, spread by the panel's font alike.
            EXPECT_EQ(h.painel.topoValoresEmAberto, c.topoEmAberto);
            EXPECT_EQ(h.painel.altura, c.altura);
            // The layout is computed in unscaled units and the widgets are placed by multiplying
            // with escala and rounding. With a scale of 1.25, for example, a height of 93 becomes
            // 116.25 and so 116 pixels. The expected numbers of the table hold for the unscaled
            // layout at whatever font the test runs with.
            EXPECT_EQ(h.lblEmAberto->y(), qRound(h.painel.topoLegendaEmAberto * h.escala));
            EXPECT_EQ(h.pnlTotais->height(), qRound(c.altura * h.escala));
            EXPECT_EQ(!h.lblCotacao->isHidden(), c.estrangeira);
            EXPECT_EQ(!h.lblMoedaEstrangeira->isHidden(), c.estrangeira);
        });
    }
    // Nothing open and something received: a tab change takes the title's rate of today away.
    banco().execute("UPDATE tulva_fin.recebimento_titulo SET moeda_recebimento = 1, valor_liquido = 300 WHERE id_recebimento_titulo = 9102");
    altera(103, [&] {
        auto& d = detalhe();
        // Both conditions are needed for the rate to be cleared: nothing open, asserted here, and
        // something received, which the update above arranges by turning receipt 9102 into 300
        // reais.
        ASSERT_DOUBLE_EQ(lista().field("VALOR_ABERTO").value().toDouble(), 0);
        // Read before the tab changes, so the 0 expected afterwards is known to come from the
        // change and not from the way the title was opened.
        EXPECT_DOUBLE_EQ(lista().field("COTACAO_HOJE").value().toDouble(), 1);
        d.PageControl1->setCurrentWidget(d.TS_HistoricoRecebimento);
        // On failure the message adds the texts of the scripted dialogs, whether the history
        // counts anything as received, and the state of the list's query.
        EXPECT_DOUBLE_EQ(lista().field("COTACAO_HOJE").value().toDouble(), 0) << ui.texts().join("|").toStdString()
            << d.HistoricoRecebimento->AlgoRecebido() << int(lista().state());
    });
}

// The panel's layout as a function of the settings and the title's receipt currencies.
TEST(PainelTotais, TheLayoutFollowsTheSettingsAndTheReceiptCurrencies)
{
    // LayoutPainelTotais takes all it needs in its argument, so this is a plain TEST, with neither
    // database nor window.
    struct Caso {
        const char* nome;
        EntradaPainelTotais e;
        bool linha1, linha2;
        const char *legenda1, *legenda2;
        // The caption and the values of "Em Aberto" have separate positions. They coincide in most
        // cases, but with both lines shown and nothing received abroad the caption stands at 76
        // and the values at 78.
        int legendaEmAberto, valoresEmAberto, altura;
    };
    // The arguments are the installation's two symbols, the counting setting, then a flag and a
    // symbol for each of the two received currencies. The national symbol and the title's own are
    // the same in every case.
    const auto entrada = [](const char* e1, const char* e2, int conta, bool r1, const char* c1, bool r2, const char* c2) {
        EntradaPainelTotais e;
        e.cifraNacional = QStringLiteral("R$");
        e.cifraEstrangeira1 = QString::fromUtf8(e1);
        e.cifraEstrangeira2 = QString::fromUtf8(e2);
        e.contaMoedaInternacional = conta;
        e.recebimento1 = r1;
        e.cifraRecebimento1 = QString::fromUtf8(c1);
        e.recebimento2 = r2;
        e.cifraRecebimento2 = QString::fromUtf8(c2);
        e.cifraTitulo = QStringLiteral("US$");
        return e;
    };
    // With nothing received abroad the setting decides: 0 shows both lines if the installation has
    // currencies, 2 shows them even with empty symbols, giving "Liquidado () ", and 1 shows
    // neither. A received currency takes its line over whatever the setting: "¥" replaces the
    // installation's "US$". One received line puts the height at 87, two at 104, with "Em Aberto"
    // moving from 73 to 87.
    const Caso casos[] = {
        {"no foreign currency at all", entrada("", "", 0, false, "", false, ""), false, false, "", "", 58, 58, 74},
        {"installation's currencies, nothing received abroad", entrada("US$", "€", 0, false, "", false, ""), true, true,
         "Liquidado (US$) ", "Liquidado (€) ", 76, 78, 93},
        {"counting by account, nothing received abroad", entrada("", "", 2, false, "", false, ""), true, true, "Liquidado () ",
         "Liquidado () ", 76, 78, 93},
        {"counting by received currency, none", entrada("US$", "€", 1, false, "", false, ""), false, false, "", "", 60, 60, 80},
        {"one received currency", entrada("US$", "€", 0, true, "¥", false, ""), true, false, "Liquidado (¥) ", "", 73, 73, 87},
        {"only the second", entrada("US$", "€", 1, false, "", true, "€"), false, true, "", "Liquidado (€) ", 73, 73, 87},
        {"two received currencies", entrada("US$", "€", 1, true, "US$", true, "€"), true, true, "Liquidado (US$) ",
         "Liquidado (€) ", 87, 87, 104},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const PainelTotais p = LayoutPainelTotais(c.e);
        // These two captions depend only on the national symbol and the title's symbol, so no case
        // may change them.
        EXPECT_EQ(p.legendaNacional, "Moeda Nacional (R$) ");
        EXPECT_EQ(p.legendaEstrangeira, "US$");
        EXPECT_EQ(p.linha1, c.linha1);
        EXPECT_EQ(p.linha2, c.linha2);
        // A line that isn't shown comes back with an empty caption, so the caption and the flag
        // agree in every case.
        EXPECT_EQ(p.legendaLinha1, QString::fromUtf8(c.legenda1));
        EXPECT_EQ(p.legendaLinha2, QString::fromUtf8(c.legenda2));
        EXPECT_EQ(p.topoLegendaEmAberto, c.legendaEmAberto);
        EXPECT_EQ(p.topoValoresEmAberto, c.valoresEmAberto);
        EXPECT_EQ(p.altura, c.altura);
    }
}

// "Negociação" for a borderô to a bank, to a factoring firm and to an associated company, and
// hidden for a title in none; the flag of a title returned to the collection wallet.
TEST_F(AbasTitulo, TheBorderoTabMarksBankOrFactoringAndHidesWithoutABordero)
{
    // Three borderôs for the same title: 78 with bank, account and financial product, 79 with a
    // factoring firm, 80 with an associated company and also a bank. Account 9310, used by 78,
    // comes from the fixture's rows. The bank is inserted only if no row with its code exists yet.
    executa(R"(
        INSERT INTO tulva_fin.produto_financeiro VALUES (7, 'DESCONTO DE DUPLICATAS');
        INSERT INTO tulva_fin.factoring VALUES (5, 'FOMENTO SUL LTDA');
        INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (341, 'BANCO ITAU') ON CONFLICT (codigo_banco) DO NOTHING;
        UPDATE tulva_fin.carteira SET descricao = 'SIMPLES' WHERE codigo_carteira = 1;
        INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa, codigo_banco, sequencial_conta_corrente,
                                       id_produto_financeiro, taxa, valor_bruto, valor_juros, valor_liquido)
          VALUES (78, 3, 341, 9310, 7, 1.5, 1000, 15, 985);
        INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa, codigo_factoring, taxa, custo_registro)
          VALUES (79, 3, 5, 2.25, 12);
        INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa, codigo_empresa_coligada, codigo_banco)
          VALUES (80, 3, 9, 341);)");
    struct Caso {
        int bordero;
        bool banco, factoring;
        const char *nomeBanco, *conta, *produto, *factoringNome, *valorLiquido;
    };
    // Borderô 80 is the telling case: its bank's name is shown, but neither option is marked,
    // because the associated company takes precedence over the bank. The net value of 78 is 1000 -
    // 15 = 985, and where the borderô has none the edit reads "0,00" and not blank.
    const Caso casos[] = {
        {78, true, false, "341 BANCO ITAU", "Agência: 1234 CONTA MOVIMENTO", "7 - DESCONTO DE DUPLICATAS", "", "985,00"},
        {79, false, true, "", "", "", "5 FOMENTO SUL LTDA", "0,00"},
        {80, false, false, "341 BANCO ITAU", "", "", "", "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bordero);
        const bool retornado = c.bordero != 79; // each title shows its own flag, never the one shown before
        // The title is moved to the next borderô before altera() works on it, so the tab is filled
        // from the new link.
        banco().execute("UPDATE tulva_fin.titulo_receber SET sequencial_bordero = :b, retornado_carteira_cobranca = :r "
                        "WHERE sequencial_titulo_receber = 310",
                        {{"b", c.bordero}, {"r", retornado ? 1 : 0}});
        altera(310, [&] {
            auto& d = detalhe();
            AbaNegociacao& n = *d.Negociacao;
            ASSERT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Negociacao)));
            EXPECT_EQ(n.rbBanco->isChecked(), c.banco);
            EXPECT_EQ(n.rbFactoring->isChecked(), c.factoring);
            const auto texto = [&](const char* nome) { return d.findChild<platform::DBEdit*>(QString::fromLatin1(nome))->text(); };
            EXPECT_EQ(texto("DBE_BancoBordero"), QString::fromUtf8(c.nomeBanco));
            EXPECT_EQ(texto("DBE_ContaBordero"), QString::fromUtf8(c.conta));
            EXPECT_EQ(texto("DBE_ProdutoFinanceiro"), QString::fromUtf8(c.produto));
            EXPECT_EQ(texto("DBE_Factoring"), QString::fromUtf8(c.factoringNome));
            EXPECT_EQ(texto("DBE_ValorLiquidoBordero"), QString::fromUtf8(c.valorLiquido));
            EXPECT_EQ(texto("DBE_TaxaBanco"), "0,00");
            // Title 310 is the only one linked to the current borderô, since each update takes it
            // out of the one before.
            EXPECT_EQ(texto("DBE_QtdTitulos"), "1");
            EXPECT_EQ(n.cbRetornadoCarteira->isChecked(), retornado);
            d.PageControl1->setCurrentWidget(d.TS_Negociacao);
            // Checked a second time once the tab is in front: changing tabs must leave the flag as
            // the title has it.
            EXPECT_EQ(n.cbRetornadoCarteira->isChecked(), retornado);
            EXPECT_FALSE(n.cbRetornadoCarteira->isEnabled());
        });
    }
    altera(102, [&] {
        auto& d = detalhe();
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Negociacao)));
    });
    // The rule on its own, without a window: given both bank 341 and factoring firm 5 the bank
    // wins, and with nothing given no option is chosen.
    EXPECT_EQ(OpcaoDoBordero(QVariant(), 341, 5), OpcaoBordero::Banco);
    EXPECT_EQ(OpcaoDoBordero(QVariant(), QVariant(), QVariant()), OpcaoBordero::Nenhuma);
}

// Conversions: a title that is the origin of two conversions lists the origins of both and the
// destinations of the last; a destination lists its conversion's origins and destinations (itself
// among them); each grid sums "Valor" in its footer; key 50 holds the title's conversions.
TEST_F(AbasTitulo, ConversionsAsOriginAndAsDestinationWithTheirFootersSums)
{
    // Each item names either an origin or a destination and leaves the other null. Conversion 501
    // turns 102 and 105 into 320 and 321, and conversion 502 turns 102 into 322.
    executa(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
            codigo_cliente, codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, origem,
            data_emissao, data_vencimento, data_vencimento_original)
          SELECT k, 1, 1, 'CONV-' || k, 31, 1, 31, 31, 1, v, 'O', current_date, current_date + 30, current_date + 30
            FROM (VALUES (320, 700), (321, 734.5), (322, 200.25)) x(k, v);
        INSERT INTO tulva_fin.conversao_titulo_receber (sequencial_conversao) VALUES (501), (502);
        INSERT INTO tulva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
                                                      sequencial_titulo_destino)
          VALUES (1, 501, 102, NULL), (2, 501, 105, NULL), (3, 501, NULL, 320), (4, 501, NULL, 321),
                 (5, 502, 102, NULL), (6, 502, NULL, 322);)");
    struct Caso {
        int chave;
        // QList compares element by element, so the order and the repetitions of the keys count,
        // not just which keys appear.
        QList<int> origens, destinos;
        const char *somaOrigem, *somaDestino;
    };
    // Title 102 is listed twice as origin, once for each conversion, and is summed twice: 200 +
    // 1234.50 + 200 = 1634.50. Its destinations are those of 502 alone. For 320 both sides of
    // conversion 501 balance: 200 + 1234.50 and 700 + 734.50 are both 1434.50. Without conversions
    // the footers read "0,00".
    const Caso casos[] = {
        {102, {102, 105, 102}, {322}, "1.634,50", "200,25"},
        {320, {102, 105}, {320, 321}, "1.434,50", "1.434,50"},
        {101, {}, {}, "0,00", "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        altera(c.chave, [&] {
            auto& d = detalhe();
            d.PageControl1->setCurrentWidget(d.TS_Conversao);
            AbaConversao& v = *d.Conversao;
            QList<int> origens, destinos;
            for (int i = 0; i < v.Q_Origem->recordCount(); ++i) origens << em(*v.Q_Origem, i, "SEQUENCIAL_TITULO_ORIGEM").toInt();
            for (int i = 0; i < v.Q_Destino->recordCount(); ++i) destinos << em(*v.Q_Destino, i, "SEQUENCIAL_TITULO_RECEBER").toInt();
            EXPECT_EQ(origens, c.origens);
            EXPECT_EQ(destinos, c.destinos);
            EXPECT_EQ(rodape(v.GridOrigem), QString::fromUtf8(c.somaOrigem));
            EXPECT_EQ(rodape(v.GridDestino), QString::fromUtf8(c.somaDestino));
            // The key's rows are replaced for each title, not added to: two for 102 (501 and 502),
            // then one for 320 (501) and not three, then none for 101.
            EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva.clausula_in WHERE chave = 50").toInt(),
                      c.chave == 101 ? 0 : c.chave == 102 ? 2 : 1);
        });
    }
}

// The commission moved by a conversion of a type that moves it: the panel shows each new title's
// number and key, one a line; without such a conversion it stays collapsed, and every tab change
// collapses it.
TEST_F(AbasTitulo, TheCommissionPanelListsTheTitlesItMovedTo)
{
    // What separates the two conversions is the write-off type on the origin's item: 33, which has
    // gerar_estorno_comissao set to 2, in conversion 503 of title 105, and 31 in conversion 504 of
    // title 102. The destination items carry no type.
    executa(R"(
        INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao) VALUES (33, 'CONVERSAO', 'V', 2);
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
            codigo_cliente, codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, origem,
            data_emissao, data_vencimento, data_vencimento_original)
          SELECT k, 1, 1, 'NOVO-' || k, 31, 1, 31, 31, 1, 100, 'O', current_date, current_date + 30, current_date + 30
            FROM (VALUES (323), (324)) x(k);
        INSERT INTO tulva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
                                                      sequencial_titulo_destino, tipo_baixa)
          VALUES (11, 503, 105, NULL, 33), (12, 503, NULL, 323, NULL), (13, 503, NULL, 324, NULL),
                 (14, 504, 102, NULL, 31), (15, 504, NULL, 323, NULL);)");
    // Every line ends in a line feed, the last one included, and the memo's text checked further
    // down keeps it.
    EXPECT_EQ(TextoComissaoTransferida({{"A-1", "7"}, {"B-2", "8"}}), "A-1, chave 7\nB-2, chave 8\n");
    altera(105, [&] {
        auto& d = detalhe();
        // The panel starts collapsed. It is the change to the commission tab that looks for moved
        // commission and opens it.
        EXPECT_FALSE(d.Comissao->PainelVisivel());
        d.PageControl1->setCurrentWidget(d.TS_Comissao);
        EXPECT_TRUE(d.Comissao->PainelVisivel());
        EXPECT_EQ(d.Comissao->memoComissaoTransferida->toPlainText(), "NOVO-323, chave 323\nNOVO-324, chave 324\n");
        d.PageControl1->setCurrentWidget(d.TS_Documento);
        EXPECT_FALSE(d.Comissao->PainelVisivel());
    });
    // Title 102 was converted too, into 323, so a conversion alone doesn't open the panel: its
    // type has to move the commission.
    altera(102, [&] {
        auto& d = detalhe();
        d.PageControl1->setCurrentWidget(d.TS_Comissao);
        EXPECT_FALSE(d.Comissao->PainelVisivel());
    });
}

// The commission and cancellation lists open with the titles list and follow its current row.
TEST_F(AbasTitulo, TheCommissionAndCancellationListsFollowTheListsRow)
{
    executa(R"(
        INSERT INTO tulva_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_titulo_receber, codigo_empresa,
                                                     codigo_representante, valor_base, aliquota, valor, status)
          VALUES (1, 101, 1, 31, 100, 5, 5, 'LIBERADO'), (2, 101, 1, 31, 100, 1, 1, 'PENDENTE'), (3, 102, 1, 31, 200, 5, 10, 'PENDENTE');
        INSERT INTO tulva_fin.cancelamento_baixa_receber (sequencial_titulo_receber, data_baixa, valor)
          VALUES (102, current_date - 9, 200), (102, current_date - 8, 150), (105, current_date - 1, 1234.5);)");
    // The parameters are set while the query is closed and take effect when it opens again. The
    // reopening also brings in the rows just inserted, and the two dependent lists open along with
    // it.
    lista().close();
    DefineParametrosTitulos(lista(), 1, 0, true, true, true);
    lista().open();
    auto& d = detalhe();
    platform::Query& comissao = *d.Comissao->Q_Comissao;
    platform::Query& cancelamento = *d.HistCancelamento->Q_HistCancelamentoBaixa;
    ASSERT_TRUE(comissao.active());
    ASSERT_TRUE(cancelamento.active());
    struct Caso {
        int chave, comissoes, cancelamentos;
    };
    // Both counts change at each step (2, 1, 0 commissions and 0, 2, 1 cancellations), so a list
    // that stayed on the previous title fails at once.
    for (const Caso c : {Caso{101, 2, 0}, Caso{102, 1, 2}, Caso{105, 0, 1}}) {
        SCOPED_TRACE(c.chave);
        // Moving the list's row is all the test does. Neither dependent query is reopened by hand.
        ASSERT_TRUE(lista().locate("CHAVE", c.chave));
        EXPECT_EQ(comissao.recordCount(), c.comissoes);
        EXPECT_EQ(cancelamento.recordCount(), c.cancelamentos);
    }
    // The loop ends on 105, which has no commission. Reading a field of the empty query gives an
    // empty text, not the agent of the title before.
    EXPECT_EQ(comissao.field("RAZAO_SOCIAL").value().toString(), "");
    ASSERT_TRUE(lista().locate("CHAVE", 101));
    EXPECT_EQ(comissao.field("RAZAO_SOCIAL").value().toString(), "AGENTE NORTE");
    // Title 101 has commissions of 5 and 1, and the current row is the one of 5, shown with the
    // decimal comma.
    EXPECT_EQ(comissao.field("VALOR_COMISSAO").displayText(), "5,00");
    ASSERT_TRUE(lista().locate("CHAVE", 105));
    EXPECT_EQ(cancelamento.field("VALOR").displayText(), "1.234,50");
    // "Título" is a column of the list's query, not shown.
    EXPECT_LT(d.HistCancelamento->GridHistCancelamento->columnOfField("NUMERO_TITULO"), 0);
    EXPECT_EQ(d.HistCancelamento->GridHistCancelamento->columns()[0].title, "Cancelamento");
}

// The picture of "Histórico Recebimento" in docs/receivables/.
TEST_F(AbasTitulo, ThePictureOfTheReceiptHistoryTab)
{
    altera(310, [&] {
        auto& d = detalhe();
        d.PageControl1->setCurrentWidget(d.TS_HistoricoRecebimento);
        // isVisible() can be used here, unlike in the totals test, because the tab has just been
        // brought to the front.
        EXPECT_TRUE(d.HistoricoRecebimento->GridBaixa->isVisible());

        test::SalvaRetrato(d, QStringLiteral("titulo_receber_historico.png"));
        // No value of the panel covers another's.
        QList<QRect> valores;
        // Hidden edits are left out, since they keep a geometry that may lie under a visible one
        // without harm.
        for (auto* e : d.HistoricoRecebimento->pnlTotais->findChildren<platform::DBEdit*>())
            if (e->isVisible()) valores << e->geometry();
        // Each pair is compared once. Two rectangles intersect only if they share at least one
        // pixel, so edits that merely touch pass.
        for (int i = 0; i < valores.size(); ++i)
            for (int j = i + 1; j < valores.size(); ++j) EXPECT_FALSE(valores[i].intersects(valores[j])) << i << " " << j;
    });
}

} // namespace
