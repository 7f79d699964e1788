// The payable detail's payment history and related tabs on real PostgreSQL (seeds `pagar`,
// `pagar_detalhe`, `pagar_historico`) through the real window: the history's rows and totals
// against sums computed from the rows, the panel by the settings, the related tabs, the print at
// a fixed date (its texts, and one PDF read back).
#include "DetalhePagarTeste.h"

#include "frame/TF_Preview.h"
#include "payables/detail/HistoricoPagamentoTitulo.h"
#include "payables/detail/ModalidadesTituloPagar.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "support/Retrato.h"
#include "support/TextoPdf.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace tulva;
using namespace tulva::payables::detail;
using namespace Qt::StringLiterals;

namespace {

const QDateTime kAgora(QDate(2026, 3, 14), QTime(10, 30));

class HistoricoPagar : public test::DetalhePagarTeste {
public:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar", "pagar_detalhe", "pagar_historico"});
        RegistraJanelaDetalhe();
    }
    AbaHistoricoPagamento& h() { return *d().historico; }
    AbasRelacionadasPagar& r() { return *d().relacionadas; }
    // The list's "&Altera" on one title, `passo` running while the window is up.
    void mostra(double chave, std::function<void()> passo)
    {
        ASSERT_TRUE(lista->AbreNoTitulo(chave)) << chave;
        ui.onModal([&](QDialog&) {
            passo();
            if (d().isVisible()) d().close();
            return int(QDialog::Rejected);
        });
        lista->B_Altera->click();
    }
    void vaiParaAba(const char* nome)
    {
        d().PageControl1->setCurrentWidget(d().PageControl1->findChild<QWidget*>(QString::fromLatin1(nome)));
    }
    static double soma(platform::Dataset& q, const std::function<bool(platform::Dataset&)>& conta, const char* campo)
    {
        double s = 0;
        for (q.first(); !q.eof(); q.next())
            if (conta(q)) s += q.field(QString::fromLatin1(campo)).value().toDouble();
        q.first();
        return s;
    }
    static QString texto(platform::Dataset& q, const char* campo) { return q.field(QString::fromLatin1(campo)).value().toString(); }
    QColor cor(platform::DBGrid* g, int linha)
    {
        return g->gridModel()->cellStyle(g->gridModel()->index(linha, 1)).foreground;
    }
};

// Title 15601: eight rows (three bank payments, two settlements, one awaiting approval, the
// reversal twice); the approved net values summed into VALOR_LIQUIDADO, the reversal's lines
// included; the gross values outside any modality summed with the reversal cancelling; the
// totals by currency under both settings.
TEST_F(HistoricoPagar, RowsAndTotalsOfATitleWithAReversalAPendingSettlementAndTwoCurrencies)
{
    mostra(15601, [&] {
        platform::Query& b = *h().Q_Baixa;
        ASSERT_EQ(b.recordCount(), 8);
        const double aprovados = soma(b, [](platform::Dataset& q) { return texto(q, "SITUACAO") == u"Aprovado"; }, "VALOR_LIQUIDO");
        EXPECT_DOUBLE_EQ(aprovados, 305 + 60 + 100 + 80 + 20 + 305 + 305);
        EXPECT_DOUBLE_EQ(b.field(u"VALOR_LIQUIDADO"_s).value().toDouble(), aprovados);
        EXPECT_EQ(soma(b, [](platform::Dataset& q) { return texto(q, "SITUACAO") == u"Aguardando Aprovação"; }, "VALOR_BRUTO"), 40);
        const double bruto = soma(b, [](platform::Dataset&) { return true; }, "VALOR_BRUTO")
                             - 2 * soma(b, [](platform::Dataset& q) { return q.field(u"ESTORNO"_s).value().toInt() == 1; },
                                        "VALOR_BRUTO");
        EXPECT_DOUBLE_EQ(Total_Baixas_Sem_Modalidade(banco(), 15601), bruto);
        EXPECT_DOUBLE_EQ(bruto, 600);
        // The rows in date order: the reconciled payment and its reversal in black on the same
        // movement, the euro and dollar ones, the settlements (the return note's document), the
        // reversal in red on the movement it generated, the pending one.
        QStringList documentos, cifras, conciliados;
        QList<int> estornos;
        for (b.first(); !b.eof(); b.next()) {
            documentos << texto(b, "DOCUMENTO");
            cifras << texto(b, "CIFRA");
            conciliados << texto(b, "CONCILIADO");
            estornos << b.field(u"ESTORNO"_s).value().toInt();
        }
        EXPECT_EQ(documentos, (QStringList{u"(CHE) 2001"_s, u"(CHE) 2001"_s, u"(TED) 2002"_s, u"(TED) 2003"_s,
                                           u"(DUP) NF-15601"_s, u"(DEV-NF: 7788)"_s, u"(EST) 2001E"_s, u"(DUP) NF-15601"_s}));
        EXPECT_EQ(cifras, (QStringList{u"R$"_s, u"R$"_s, u"€"_s, u"US$"_s, u"R$"_s, u"R$"_s, u"R$"_s, u"R$"_s}));
        EXPECT_EQ(conciliados, (QStringList{u"*"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
        EXPECT_EQ(estornos, (QList<int>{0, 0, 0, 0, 0, 0, 1, 0}));
        EXPECT_EQ(cor(h().GridBaixa, 6), QColor(Qt::red));
        EXPECT_EQ(cor(h().GridBaixa, 5), QColor(Qt::black));
        // Paid: 305 in reais and the settlements 100; by the settings' currencies 100 (US$) and 60 (€).
        platform::Query& t = *h().Q_TotaisBaixa;
        EXPECT_DOUBLE_EQ(t.field(u"VALOR_LIQUIDADO_N"_s).value().toDouble(), 405);
        EXPECT_DOUBLE_EQ(t.field(u"VALOR_LIQUIDADO1_E"_s).value().toDouble(), 100);
        EXPECT_DOUBLE_EQ(t.field(u"VALOR_LIQUIDADO2_E"_s).value().toDouble(), 60);
        // "Em Aberto" from the history, "Im&prime" open.
        EXPECT_EQ(h().DBE_EmAbertoNacional->text(), b.field(u"VALOR_ABERTO"_s).displayText());
        EXPECT_TRUE(h().B_Imprime->isEnabled());
        EXPECT_TRUE(h().GridBaixa->findChild<QAction*>(u"Imprime1"_s)->isEnabled());
    });
    // Counted by payment currency: the first foreign one by movement is the euro.
    banco().exec(u"UPDATE tulva.config_tulva SET conta_moeda_internacional = 1"_s);
    const platform::Result t = banco().exec(SqlTotaisHistoricoPagar(), {{u"titulo"_s, 15601}});
    EXPECT_DOUBLE_EQ(t.value(0, u"valor_liquidado1_e"_s).toDouble(), 60);
    EXPECT_DOUBLE_EQ(t.value(0, u"valor_liquidado2_e"_s).toDouble(), 100);
    EXPECT_EQ(t.value(0, u"cifra_liquidado1_e"_s).toString(), u"€"_s);
    EXPECT_EQ(t.value(0, u"cifra_liquidado2_e"_s).toString(), u"US$"_s);
}

// The panel over the settings: a national title paid in two foreign currencies shows both lines
// by payment currency; one without foreign payments shows the settings' line or none; a dollar
// title shows its quotation and foreign columns and its open value in reais.
TEST_F(HistoricoPagar, PanelFollowsTheSettingsAndThePaymentCurrencies)
{
    mostra(15601, [&] {
        vaiParaAba("TS_HistoricoPagamento");
        test::SalvaRetrato(d(), u"titulo_pagar_historico_nacional.png"_s);
        EXPECT_EQ(h().lblMoedaNacional->text(), u"Moeda Nacional (R$) "_s);
        EXPECT_FALSE(h().lblLiquidado1->isHidden());
        EXPECT_FALSE(h().lblLiquidado2->isHidden());
        // Counted by the settings' currencies: the first line the dollars' 100, the second the euros' 60.
        EXPECT_EQ(h().lblLiquidado1->text(), u"Liquidado (US$) "_s);
        EXPECT_EQ(h().lblLiquidado2->text(), u"Liquidado (€) "_s);
        EXPECT_EQ(h().pnlTotais->findChild<platform::DBEdit*>(u"DBE_Liquidado1Nacional"_s)->text(), u"100,00"_s);
        EXPECT_TRUE(h().lblMoedaEstrangeira->isHidden());
        EXPECT_GT(h().lblEmAberto->y(), h().lblLiquidado2->y());
    });
    // Nothing paid: the settings' dollar line alone; "Em Aberto" is the title's updated value.
    mostra(15001, [&] {
        EXPECT_EQ(h().Q_Baixa->recordCount(), 0);
        EXPECT_FALSE(h().lblLiquidado1->isHidden());
        EXPECT_TRUE(h().lblLiquidado2->isHidden());
        EXPECT_EQ(h().lblLiquidado1->text(), u"Liquidado (US$) "_s);
        EXPECT_EQ(h().DBE_EmAbertoNacional->dataField(), u"VALOR_ATUALIZADO"_s);
        EXPECT_FALSE(h().B_Imprime->isEnabled());
        EXPECT_FALSE(h().GridBaixa->findChild<QAction*>(u"Imprime1"_s)->isEnabled());
        h().Imprime();
        EXPECT_EQ(ultima(), u"Não há Dados para Imprimir! "_s);
    });
    // Without a settings' foreign currency nor foreign payments: no foreign line, a shorter panel.
    const int alto = h().pnlTotais->height();
    banco().exec(u"UPDATE tulva.config_tulva SET moeda_estrangeira1 = NULL"_s);
    mostra(15001, [&] {
        EXPECT_TRUE(h().lblLiquidado1->isHidden());
        EXPECT_TRUE(h().lblLiquidado2->isHidden());
        EXPECT_LT(h().pnlTotais->height(), alto);
    });
    banco().exec(u"UPDATE tulva.config_tulva SET moeda_estrangeira1 = 2"_s);
    // Title 15005 in dollars (100, 200 reais paid at 4): 50 open, worth 250 at today's 5.
    mostra(15005, [&] {
        vaiParaAba("TS_HistoricoPagamento");
        test::SalvaRetrato(d(), u"titulo_pagar_historico_estrangeira.png"_s);
        EXPECT_FALSE(h().lblMoedaEstrangeira->isHidden());
        EXPECT_FALSE(h().lblCotacao->isHidden());
        EXPECT_EQ(h().lblMoedaEstrangeira->text(), u"US$"_s);
        EXPECT_DOUBLE_EQ(h().Q_Baixa->field(u"VALOR_ABERTO"_s).value().toDouble(), 250);
        EXPECT_EQ(h().pnlTotais->findChild<platform::DBEdit*>(u"DBE_LiquidadoNacional"_s)->text(), u"200,00"_s);
    });
}

// The related tabs of 15601 and the conversion of 15602 and 15604: their rows, newest first where
// asked, the title on screen navy and bold.
TEST_F(HistoricoPagar, RelatedTabsListTheTitlesRows)
{
    mostra(15601, [&] {
        platform::Query& p = *r().Q_CancelamentoPagFor;
        ASSERT_EQ(p.recordCount(), 2);
        EXPECT_EQ(p.field(u"NUMERO_PAGAMENTO"_s).value().toInt(), 78);
        EXPECT_EQ(texto(p, "RETORNO"), u"Enviado"_s);
        p.next();
        EXPECT_EQ(texto(p, "RETORNO"), u"Rejeitado"_s);
        EXPECT_EQ(texto(p, "MODALIDADE_PAGAMENTO"), u"01"_s);
        platform::Query& c = *r().Q_CancelamentoBaixa;
        ASSERT_EQ(c.recordCount(), 2);
        EXPECT_DOUBLE_EQ(c.field(u"VALOR"_s).value().toDouble(), 50);
        platform::Query& a = *r().Q_TitulosAdiantamento;
        ASSERT_EQ(a.recordCount(), 2);
        EXPECT_DOUBLE_EQ(a.field(u"TOTAL_PAGO"_s).value().toDouble(), soma(a, [](platform::Dataset&) { return true; }, "VALOR_PAGO"));
        EXPECT_EQ(r().DBE_TotalPago->text(), u"150,00"_s);
        EXPECT_EQ(r().Q_ConversaoDestino->recordCount(), 0);
    });
    for (const double chave : {15602.0, 15604.0}) {
        mostra(chave, [&] {
            platform::Query& o = *r().Q_ConversaoOrigem;
            platform::Query& de = *r().Q_ConversaoDestino;
            ASSERT_EQ(o.recordCount(), 2);
            ASSERT_EQ(de.recordCount(), 1);
            EXPECT_DOUBLE_EQ(soma(o, [](platform::Dataset&) { return true; }, "VALOR"), 1000);
            EXPECT_EQ(de.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value().toInt(), 15604);
            EXPECT_EQ(r().DBE_Conversao->text(), u"15601"_s);
            EXPECT_EQ(r().DBE_ValorConversao->text(), u"1.000,00"_s);
            const QColor navy(0, 0, 128);
            const int propria = chave == 15602 ? 0 : -1;
            for (int i = 0; i < o.recordCount(); ++i)
                EXPECT_EQ(cor(r().GridOrigem, i), i == propria ? navy : QColor(Qt::black)) << chave << " " << i;
            EXPECT_EQ(cor(r().GridDestino, 0), chave == 15604 ? navy : QColor(Qt::black)) << chave;
            if (chave == 15602) {
                vaiParaAba("TS_Conversao");
                test::SalvaRetrato(d(), u"titulo_pagar_conversao.png"_s);
            }
        });
    }
}

// The print at a fixed moment: the header, one line a row, the summary with both "Liquidado"
// lines when the screen shows the first foreign one, only the national one otherwise; the footer.
// One PDF read back.
TEST_F(HistoricoPagar, PrintShowsTheBandsAndTheSummaryLinesOfTheScreen)
{
    mostra(15601, [&] {
        auto rel = h().Relatorio();
        const platform::RenderedReport paginas = rel->render(kAgora);
        ASSERT_EQ(paginas.pageCount(), 1);
        const QStringList t = paginas.pageTexts(0);
        for (const QString& s : {u"Histórico Pagamento"_s, u"Empresa:"_s, u"N° Título:"_s, u"NF-15601"_s, u"Fornecedor:"_s,
                                 u"Vencimento:"_s, u"Valor:"_s, u"1.000,00"_s, u"Conc."_s, u"Acréscimos"_s, u"Usuário"_s,
                                 u"(DEV-NF: 7788)"_s, u"(EST) 2001E"_s, u"TULVA - Sistemas Corporativos (RB)"_s,
                                 u"Emissão : 14/03/2026 10:30:00"_s, u"Página 1"_s})
            EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.join(u'|').toStdString();
        // The three lines of 305: the payment and the reversal's two.
        EXPECT_EQ(t.count(u"305,00"_s), 3) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(QDate::currentDate().addDays(-6).toString(u"dd/MM/yyyy"_s)));
        EXPECT_EQ(t.count(u"Liquidado"_s), 2);
        EXPECT_TRUE(t.contains(u"405,00"_s));
        EXPECT_TRUE(t.contains(u"100,00"_s));
        EXPECT_TRUE(t.contains(u"Em Aberto"_s));

        // "Im&prime" shows the report in the preview window, the grid left on its row.
        h().Q_Baixa->first();
        h().Q_Baixa->next();
        QStringList previas;
        ui.onModal([&](QDialog& dlg) {
            if (auto* previa = qobject_cast<frame::TF_Preview*>(&dlg))
                if (const auto* paginas = dynamic_cast<const platform::RenderedReport*>(previa->Paginas()))
                    previas << paginas->title << paginas->pageTexts(0).join(u'|');
            return int(QDialog::Rejected);
        });
        h().B_Imprime->click();
        ASSERT_EQ(previas.size(), 2);
        EXPECT_EQ(previas[0], u"Histórico Pagamento"_s);
        EXPECT_TRUE(previas[1].contains(u"(DEV-NF: 7788)"_s));
        EXPECT_EQ(h().GridBaixa->gridModel()->currentRow(), 1);

        const QString pdf = QDir::temp().filePath(u"historico-pagar-%1.pdf"_s.arg(QCoreApplication::applicationPid()));
        ASSERT_TRUE(rel->exportPdf(pdf));
        const QString lido = test::TextoDoPdf(pdf);
        QFile::remove(pdf);
        EXPECT_TRUE(lido.contains(u"Histórico Pagamento"_s));
        EXPECT_TRUE(lido.contains(u"(DEV-NF: 7788)"_s));
        EXPECT_TRUE(lido.contains(u"TULVA - Sistemas Corporativos (RB)"_s));
    });
    // Without foreign lines on screen: the national one alone, "Em Aberto" in the foreign one's place.
    banco().exec(u"UPDATE tulva.config_tulva SET moeda_estrangeira1 = NULL"_s);
    banco().exec(u"DELETE FROM tulva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo IN (15602, 15603)"_s);
    mostra(15601, [&] {
        EXPECT_TRUE(h().lblLiquidado1->isHidden());
        const QStringList t = h().Relatorio()->render(kAgora).pageTexts(0);
        EXPECT_EQ(t.count(u"Liquidado"_s), 1) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(u"Em Aberto"_s));
    });
}

} // namespace

namespace {

// "Compensação" of each kind of advance: reimbursed, by due-date rows and by settlement; by the
// advance occurrence; by its one entry note; nothing yet (its value alone); a trip advance, of
// which only the settlement counts. The totals shown only for an advance title.
TEST_F(HistoricoPagar, AdvanceCompensationTotalsOfEachKind)
{
    const struct {
        double chave;
        double valor, compensado, ressarcido, saldo;
    } casos[] = {
        {15611, 500, 150 + 70, 40, 500 - 220 - 40},
        {15612, 300, (300 - 100) + 100, 0, 0},
        {15613, 400, 400, 0, 0},
        {15614, 250, 0, 0, 250},
        {15615, 250, 20, 0, 230},
    };
    for (const auto& c : casos) {
        mostra(c.chave, [&] {
            platform::Query& q = *r().Q_Compensacao;
            ASSERT_EQ(q.recordCount(), 1) << c.chave;
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_ADIANTAMENTO"_s).value().toDouble(), c.valor) << c.chave;
            EXPECT_DOUBLE_EQ(q.field(u"T_COMPENSADO"_s).value().toDouble(), c.compensado) << c.chave;
            EXPECT_DOUBLE_EQ(q.field(u"T_RESARCIDO"_s).value().toDouble(), c.ressarcido) << c.chave;
            EXPECT_DOUBLE_EQ(q.field(u"SALDO"_s).value().toDouble(), c.saldo) << c.chave;
            EXPECT_FALSE(r().pnlCompensacao->isHidden());
            EXPECT_EQ(r().DBE_Saldo->text(), platform::formatNumber(u",0.00"_s, c.saldo));
        });
    }
    mostra(15601, [&] { EXPECT_TRUE(r().pnlCompensacao->isHidden()); });
}

} // namespace
