// The bank register on the seed "pagar": a new bank's defaults and save, the identification
// lock, the payment tab's input rules, the cheque dialogs over the row in memory and the cheque
// printing at a layout set through them, the statement histories and the financial products.
#include "payables/banks/TF_Banco.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "payables/banks/RegrasBanco.h"
#include "payables/banks/TF_Banco_Detalhe.h"
#include "payables/banks/RegrasTipoCodBar.h"
#include "payables/banks/TF_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/TF_Config_Boleto.h"
#include "payables/banks/TF_Copia_Config_Boleto.h"
#include "payables/banks/TF_TipoCodBar.h"
#include "payables/banks/TF_Detalhe_Banco_Cheque.h"
#include "payments/cheques/ImpressaoCheque.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoMatricial.h"
#include "PagarSemeado.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::payables::banks;

namespace {

class Bancos : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        test::SemeiaPagar();
    }

protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        lista = std::make_unique<TF_Banco>();
        lista->show();
    }
    void TearDown() override
    {
        lista.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& b() { return *lista->Q_Banco; }
    TF_Banco_Detalhe& d() { return *lista->F_Banco_Detalhe(); }
    QVariant v(const char* c) { return b().field(QString::fromLatin1(c)).value(); }
    QVariant gravado(int codigo, const char* coluna)
    {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_fin.banco WHERE codigo_banco = :c").arg(QLatin1String(coluna)),
                              {{"c", codigo}});
    }
    void altera(int codigo, std::function<int(TF_Banco_Detalhe&)> passo)
    {
        ASSERT_TRUE(b().locate("CODIGO_BANCO", codigo)) << codigo;
        ui.onModal([this, passo](QDialog&) { return passo(d()); });
        lista->B_Altera->click();
    }
    // Types into a data-aware edit as the user does and leaves it.
    static void digita(platform::DBEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texto);
        e->runExit();
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_Banco> lista;
};

TEST_F(Bancos, ListsTheBanksByCodeWithTheirWebPages)
{
    EXPECT_EQ(F_Banco.data(), lista.get());
    ASSERT_TRUE(b().locate("CODIGO_BANCO", 33));
    EXPECT_EQ(v("NOME").toString(), "SANTANDER");
    EXPECT_EQ(v("HOME_PAGE").toString(), "www.santander.com.br");
    EXPECT_EQ(b().valueAt(0, b().field("CODIGO_BANCO")).toInt(), 1);
    EXPECT_TRUE(b().sql().startsWith("SELECT * FROM ("));
    b().first();
    lista->resize(700, 360);
    test::SalvaRetrato(*lista, QStringLiteral("banco_lista.png"));
}

TEST_F(Bancos, ANewBankTakesItsDefaultsAndIsStoredWithThemAndARemittanceNumberOfAtLeastOne)
{
    ui.onModal([&](QDialog&) {
        // Editable whatever other banks hold, the payment defaults and the cheque at 0.
        EXPECT_FALSE(d().edtCodigoBanco->isReadOnly());
        EXPECT_FALSE(d().edtNome->isReadOnly());
        EXPECT_TRUE(d().chkBancoCorrespondente->isEnabled());
        EXPECT_EQ(v("BANCO_CORRESPONDENTE").toInt(), 0);
        EXPECT_EQ(v("TIPO_NUMERACAO_BOLETO").toString(), "B");
        EXPECT_EQ(v("NUMERO_DOCUMENTO_BOLETO").toString(), "T");
        EXPECT_EQ(v("DESCRICAO_VENCIMENTO").toString(), "BOM PARA ");
        EXPECT_EQ(v("LEIAUTE_PAGFOR").toString(), "CNAB 240");
        EXPECT_EQ(v("ANO_QUANTIDADE_CASAS").toInt(), 4);
        for (const char* c : {"QUANTIDADE_LINHAS", "LARGURA", "QUANTIDADE_CHEQUES", "IMPRESSAO_OITAVOS", "LINHA_VALOR",
                              "COLUNA_ANO", "COLUNA_VALOR_CHEQUE2", "COLUNA_ANO_CHEQUE3"})
            EXPECT_TRUE(!v(c).isNull() && v(c).toInt() == 0) << c;
        EXPECT_TRUE(v("LINHA_VENCIMENTO").isNull());
        EXPECT_TRUE(v("DIGITO_IMPRESSORA_CHEQUE").isNull());
        // A registered code copies its name and web page; an unregistered one empties them.
        digita(d().edtCodigoBanco, "33");
        EXPECT_EQ(v("NOME").toString(), "SANTANDER");
        EXPECT_EQ(v("HOME_PAGE").toString(), "www.santander.com.br");
        digita(d().edtCodigoBanco, "655");
        EXPECT_TRUE(v("NOME").isNull());
        EXPECT_TRUE(v("HOME_PAGE").isNull());
        digita(d().edtNome, "BANCO NOVO");
        d().edtNumeroInicial->clear();
        b().field("NUMERO_INICIAL_REMESSA_PAGFOR").clear();
        d().B_Grava->click();
        return int(QDialog::Accepted);
    });
    lista->B_Novo->click();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(gravado(655, "nome").toString(), "BANCO NOVO");
    EXPECT_EQ(gravado(655, "numero_inicial_remessa_pagfor").toString(), "1");
    EXPECT_EQ(gravado(655, "descricao_vencimento").toString(), "BOM PARA ");
    EXPECT_EQ(gravado(655, "leiaute_pagfor").toString(), "CNAB 240");
    EXPECT_EQ(gravado(655, "tipo_numeracao_boleto").toString(), "B");
    EXPECT_EQ(gravado(655, "numero_documento_boleto").toString(), "T");
    EXPECT_EQ(gravado(655, "coluna_nominal_cheque3").toInt(), 0);
    EXPECT_EQ(gravado(655, "ano_quantidade_casas").toInt(), 4);
    // A number below 1 is stored as 1 on an edit too; others as typed.
    for (const auto& [digitado, guardado] : {std::pair{"0", "1"}, std::pair{"-4", "1"}, std::pair{"00012", "00012"}}) {
        altera(655, [&](TF_Banco_Detalhe& janela) {
            digita(janela.edtNumeroInicial, digitado);
            janela.B_Grava->click();
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(gravado(655, "numero_inicial_remessa_pagfor").toString(), guardado) << digitado;
    }
}

TEST_F(Bancos, TheIdentificationIsLockedByAHomologatedAccountOrItsCorrespondent)
{
    const struct {
        int codigo;
        bool travado;
    } casos[] = {{1, true}, {104, true}, {33, false}, {341, false}};
    for (const auto& c : casos)
        altera(c.codigo, [&](TF_Banco_Detalhe& janela) {
            EXPECT_EQ(BancoHomologado(banco(), c.codigo), c.travado) << c.codigo;
            EXPECT_EQ(janela.edtCodigoBanco->isReadOnly(), c.travado) << c.codigo;
            EXPECT_EQ(janela.edtNome->isReadOnly(), c.travado) << c.codigo;
            EXPECT_EQ(janela.chkBancoCorrespondente->isEnabled(), !c.travado) << c.codigo;
            return int(QDialog::Rejected);
        });
    // An edited bank keeps what the register does not show.
    banco().execute("UPDATE tulva_fin.banco SET taxa = 1.5, cidade = 'SOROCABA', observacao_boleto = 'MSG' WHERE codigo_banco = 33");
    b().close();
    b().open();
    altera(33, [&](TF_Banco_Detalhe& janela) {
        digita(janela.edtHomePage, "www.santander.net");
        janela.B_Grava->click();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(gravado(33, "home_page").toString(), "www.santander.net");
    EXPECT_EQ(gravado(33, "taxa").toDouble(), 1.5);
    EXPECT_EQ(gravado(33, "cidade").toString(), "SOROCABA");
    EXPECT_EQ(gravado(33, "observacao_boleto").toString(), "MSG");
    EXPECT_EQ(gravado(33, "leiaute_pagfor").toString(), "CNAB 400");
}

TEST_F(Bancos, ThePaymentTabTakesLowerAndUpperCaseAndOnlyEightIspbDigits)
{
    altera(33, [&](TF_Banco_Detalhe& janela) {
        digita(janela.edtRemessa, "Gera_Remessa_Santander");
        digita(janela.edtVersaoLeiaute, "V10X");
        digita(janela.edtNumeroInicial, "ab1");
        EXPECT_EQ(janela.edtNumeroInicial->text(), "AB1");
        digita(janela.edtIspb, "12a-34.5678 9");
        EXPECT_EQ(janela.edtIspb->text(), "12345678");
        EXPECT_EQ(janela.cbLeiaute->count(), 5);
        janela.B_Grava->click();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(gravado(33, "remessa_pagamento_eletronico").toString(), "gera_remessa_santander");
    EXPECT_EQ(gravado(33, "versao_leiaute_arquivo_pagfor").toString(), "v10");
    EXPECT_EQ(gravado(33, "numero_inicial_remessa_pagfor").toString(), "1"); // not a number: counts as 0
    EXPECT_EQ(gravado(33, "codigo_ispb").toString(), "12345678");
    EXPECT_EQ(FiltraIspb("x9"), "9");
}

// Each dialog of the drawn cheque: its caption, fields and extra control, its values on the
// row in memory, stored with the bank's save or dropped with the bank left unsaved.
// The cheque tab draws a cheque: on one sheet, the due date and the value on the top line (the
// value on the right), the words after "Pague por este cheque" and on the line under it, the payee
// after "Nominal a", city and date then the year further down on the right, the signature last.
void ChequeDesenhado(TF_Banco_Detalhe& janela)
{
    auto* papel = janela.findChild<QWidget*>("pnlCheque");
    ASSERT_NE(papel, nullptr);
    papel->layout()->activate();
    const auto r = [&](const char* nome) {
        auto* w = janela.findChild<QWidget*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        EXPECT_EQ(w ? w->parentWidget() : nullptr, papel) << nome;
        return w ? QRect(w->mapTo(papel, QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect vencimento = r("btVencimento"), valor = r("b_valor"), pague = r("lblPague"), extenso1 = r("b_extenso1"),
                extenso2 = r("b_extenso2"), nominalA = r("lblNominal"), nominal = r("b_nominal"), cidade = r("b_cidade"),
                ano = r("b_ano"), assinatura = r("lblAssinatura");
    const auto mesmaLinha = [](const QRect& a, const QRect& b) { return a.top() < b.bottom() && b.top() < a.bottom(); };
    EXPECT_TRUE(mesmaLinha(vencimento, valor));
    EXPECT_LT(vencimento.right(), valor.left());
    EXPECT_GT(valor.left(), papel->width() / 2);
    EXPECT_TRUE(mesmaLinha(pague, extenso1));
    EXPECT_LT(pague.right(), extenso1.left());
    EXPECT_GT(extenso1.top(), valor.bottom() - 1);
    EXPECT_GT(extenso2.top(), extenso1.bottom() - 1);
    EXPECT_LE(extenso2.left(), pague.left());
    EXPECT_TRUE(mesmaLinha(nominalA, nominal));
    EXPECT_GT(nominal.top(), extenso2.bottom() - 1);
    EXPECT_TRUE(mesmaLinha(cidade, ano));
    EXPECT_GT(cidade.top(), nominal.bottom() - 1);
    EXPECT_GT(cidade.left(), papel->width() / 4);
    EXPECT_LT(cidade.right(), ano.left());
    EXPECT_GT(assinatura.top(), cidade.bottom());
    EXPECT_GT(assinatura.left(), papel->width() / 4);
}

TEST_F(Bancos, TheChequeDialogsWriteIntoTheBankRowStoredOrDroppedWithIt)
{
    for (const bool grava : {false, true}) {
        altera(33, [&](TF_Banco_Detalhe& janela) {
            janela.PageControl1->setCurrentIndex(1);
            int n = 0;
            for (const DialogoCheque& dc : kDialogosCheque) {
                ++n;
                QPushButton* botao = janela.findChild<QPushButton*>(QString::fromLatin1(dc.botao));
                EXPECT_NE(botao, nullptr) << dc.botao;
                if (!botao) continue;
                ui.onModal([&, n](QDialog& dialogo) {
                    auto& c = static_cast<TF_Detalhe_Banco_Cheque&>(dialogo);
                    EXPECT_EQ(c.windowTitle(), QString::fromUtf8(dc.titulo));
                    EXPECT_EQ(c.objectName(), QString::fromLatin1(dc.classe).mid(1));
                    EXPECT_EQ(c.cbQtdCaracteres != nullptr, dc.extra == ExtraCheque::QuantidadeCasasAno) << dc.classe;
                    EXPECT_EQ(c.edtDescricao != nullptr, dc.extra == ExtraCheque::DescricaoVencimento) << dc.classe;
                    digita(c.edtLinha, QString::number(20 + n));
                    // The column is left in progress: "&Sair" stores it.
                    c.edtColuna->setFocus();
                    c.edtColuna->selectAll();
                    QTest::keyClicks(c.edtColuna, QString::number(40 + n));
                    if (c.cbQtdCaracteres) {
                        EXPECT_EQ(c.cbQtdCaracteres->count(), 2);
                        EXPECT_EQ(c.cbQtdCaracteres->itemText(1), "2 - AA");
                        c.cbQtdCaracteres->setCurrentIndex(0);
                        b().field("ANO_QUANTIDADE_CASAS").setValue(4);
                    }
                    if (c.edtDescricao) digita(c.edtDescricao, "PARA O DIA ");
                    c.edtColuna->setFocus();
                    c.B_Sair->click();
                    return int(QDialog::Accepted);
                });
                botao->click();
                EXPECT_EQ(b().field(QString::fromLatin1(dc.linha)).value().toInt(), 20 + n) << dc.linha;
                EXPECT_EQ(b().field(QString::fromLatin1(dc.coluna)).value().toInt(), 40 + n) << dc.coluna;
            }
            if (grava) {
                ChequeDesenhado(janela);
                test::SalvaRetrato(janela, QStringLiteral("banco_cheque.png"));
                janela.B_Grava->click();
            } else {
                ui.answer(QMessageBox::No); // "Dados alterados. Deseja gravar o registro?"
                janela.B_Sair->click();
            }
            return int(QDialog::Accepted);
        });
        if (!grava) {
            EXPECT_EQ(gravado(33, "linha_valor").toInt(), 3);
            EXPECT_EQ(gravado(33, "coluna_vencimento").isNull(), true);
            EXPECT_EQ(gravado(33, "ano_quantidade_casas").toInt(), 2);
        }
    }
    EXPECT_EQ(gravado(33, "linha_valor").toInt(), 21);
    EXPECT_EQ(gravado(33, "coluna_valor").toInt(), 41);
    EXPECT_EQ(gravado(33, "linha_ano").toInt(), 26);
    EXPECT_EQ(gravado(33, "coluna_vencimento").toInt(), 47);
    EXPECT_EQ(gravado(33, "ano_quantidade_casas").toInt(), 4);
    EXPECT_EQ(gravado(33, "descricao_vencimento").toString(), "PARA O DIA ");
    EXPECT_TRUE(ui.texts().contains("Dados alterados. Deseja gravar o registro?"));
}

// The layout set through the register is the one the cheque printing places a cheque by.
TEST_F(Bancos, TheChequePrintingPlacesAChequeAtTheLayoutSetHere)
{
    const struct {
        const char* botao;
        int linha, coluna;
    } posicoes[] = {{"b_valor", 1, 50}, {"b_extenso1", 3, 8}, {"b_extenso2", 4, 2}, {"b_nominal", 6, 10},
                    {"b_cidade", 8, 25}, {"b_ano", 8, 58}};
    altera(104, [&](TF_Banco_Detalhe& janela) {
        for (const auto& p : posicoes) {
            ui.onModal([&](QDialog& dialogo) {
                auto& c = static_cast<TF_Detalhe_Banco_Cheque&>(dialogo);
                digita(c.edtLinha, QString::number(p.linha));
                digita(c.edtColuna, QString::number(p.coluna));
                c.B_Sair->click();
                return int(QDialog::Accepted);
            });
            janela.findChild<QPushButton*>(QString::fromLatin1(p.botao))->click();
        }
        digita(janela.edtQuantidadeCheques, "1");
        digita(janela.edtQuantidadeLinhas, "10");
        digita(janela.edtLargura, "80");
        janela.B_Grava->click();
        return int(QDialog::Accepted);
    });
    platform::Query q(frame::DataModule_Library->Data_Base);
    q.setSql("SELECT * FROM tulva_fin.banco WHERE codigo_banco = 104");
    q.open();
    const payments::cheques::LayoutCheque layout = payments::cheques::LayoutDoBanco(q);
    EXPECT_EQ(layout.largura, 80);
    QTemporaryDir pasta;
    test::AnsweringPrintServices servicos;
    platform::MatrixPrinter impressora;
    impressora.outputFile = pasta.filePath("cheque.prn");
    const QDate data(2026, 3, 5);
    ASSERT_TRUE(payments::cheques::ImprimeFaces(impressora, layout, "Campinas",
                                                {{1234.56, "FRIGOVALE INSUMOS LTDA", data, false}}));
    const platform::MatrixPage& folha = impressora.lastDocument()->pages.at(0);
    const auto linhas = payments::cheques::LinhasDoExtenso(payments::cheques::ExtensoCheque(1234.56), "1.234,56", false);
    EXPECT_EQ(test::TextoEm(folha, 1, 50), "(1.234,56)");
    EXPECT_EQ(test::TextoEm(folha, 3, 8), linhas.linha1);
    EXPECT_EQ(test::TextoEm(folha, 4, 2), linhas.linha2);
    EXPECT_TRUE(linhas.linha1.startsWith("(MIL DUZENTOS"));
    EXPECT_EQ(test::TextoEm(folha, 6, 10), payments::cheques::NominalCheque("FRIGOVALE INSUMOS LTDA"));
    EXPECT_EQ(test::TextoEm(folha, 8, 25), "Campinas, 05    Março");
    EXPECT_EQ(test::TextoEm(folha, 8, 58), "2026");
}

TEST_F(Bancos, StatementHistoriesAreCheckedByKindAndNeedTheirText)
{
    QStringList mensagens;
    altera(1, [&](TF_Banco_Detalhe& janela) {
        EXPECT_EQ(janela.Q_HistConcBanco->recordCount(), 0);
        ui.onModal([&](QDialog&) {
            TF_Banco_Detalhe_Extrato_Bancario& e = *janela.F_Banco_Detalhe_Extrato_Bancario();
            platform::Query& h = *janela.Q_HistConcBanco;
            EXPECT_EQ(h.field("ATUALIZA_EXTRATO").value().toInt(), 1);
            EXPECT_EQ(h.field("FORMA_BUSCA_HIST_BANCARIO").value().toInt(), 0);
            EXPECT_EQ(h.field("CODIGO_BANCO").value().toInt(), 1);
            // A code not registered, then a debit history as the credit one, and the reverse.
            const struct {
                platform::DBEdit* campo;
                const char* codigo;
                const char* mensagem;
            } recusas[] = {{e.edtHistoricoCredito, "9999", "Histórico Bancário Inexistente."},
                           {e.edtHistoricoCredito, "1521", "Histórico Bancário não é do tipo 'Crédito'."},
                           {e.edtHistoricoDebito, "1511", "Histórico Bancário não é do tipo 'Débito'."}};
            for (const auto& r : recusas) {
                ui.answer(QMessageBox::Ok);
                r.campo->setFocus();
                r.campo->setText(QString::fromLatin1(r.codigo));
                QTest::keyClick(r.campo, Qt::Key_0);
                QTest::keyClick(r.campo, Qt::Key_Backspace);
                EXPECT_THROW(r.campo->runExit(), platform::Abort) << r.codigo;
                EXPECT_EQ(ui.messages().back().text, QString::fromUtf8(r.mensagem));
                EXPECT_EQ(ui.messages().back().icon, QMessageBox::Information);
                r.campo->clear();
                QTest::keyClick(r.campo, Qt::Key_0);
                QTest::keyClick(r.campo, Qt::Key_Backspace);
                r.campo->runExit();
            }
            // The credit one through its lookup: only histories of kind "C".
            QStringList listados;
            ui.onModal([&](QDialog& p) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal&>(p);
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listados << pesquisa.Query->field(1).asString();
                pesquisa.Query->locate("Código", 1512);
                return int(QDialog::Accepted);
            });
            e.psqHistoricoCredito->click();
            EXPECT_EQ(listados, (QStringList{"1512", "1511"}));
            EXPECT_EQ(h.field("CODIGO_HISTORICO_BANCARIO").value().toInt(), 1512);
            EXPECT_EQ(h.field("DESC_HIST_CRE").asString(), "COBRANCA LIQUIDADA");
            // The text is required; typed in upper case.
            ui.answer(QMessageBox::Ok);
            e.B_Grava->click();
            EXPECT_EQ(ui.messages().back().text, "Campo descrição precisa ser preenchido.");
            EXPECT_TRUE(e.isVisible());
            digita(e.edtDescricao, "liq cobranca");
            e.B_Grava->click();
            return int(QDialog::Accepted);
        });
        janela.B_AdicionaExtrato->click();
        // Neither history is also a statement row.
        ui.onModal([&](QDialog&) {
            TF_Banco_Detalhe_Extrato_Bancario& e = *janela.F_Banco_Detalhe_Extrato_Bancario();
            digita(e.edtDescricao, "OUTROS");
            e.B_Grava->click();
            return int(QDialog::Accepted);
        });
        janela.B_AdicionaExtrato->click();
        return int(QDialog::Rejected);
    });
    const auto r = banco().exec("SELECT historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb "
                                "FROM tulva_fin.historico_conciliacao_extrato WHERE codigo_banco = 1 ORDER BY 1");
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 0).toString(), "LIQ COBRANCA");
    EXPECT_EQ(r.value(0, 1).toInt(), 1512);
    EXPECT_TRUE(r.value(0, 2).isNull());
    EXPECT_EQ(r.value(1, 0).toString(), "OUTROS");
    EXPECT_TRUE(r.value(1, 1).isNull());
}

// The histories' grid follows the clicked title: by the debit history (an empty one last), by the
// credit history, and back by the statement text.
TEST_F(Bancos, TheStatementGridIsOrderedByTheClickedTitle)
{
    banco().execute("INSERT INTO tulva_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco,"
                    " historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato,"
                    " forma_busca_hist_bancario) VALUES (1591, 33, 'BOLETO PAGO', 1512, 1522, 1, 0)");
    altera(33, [&](TF_Banco_Detalhe& janela) {
        platform::Query& h = *janela.Q_HistConcBanco;
        const auto textos = [&] {
            QStringList t;
            for (h.first(); !h.eof(); h.next()) t << h.field("HISTORICO_CORRESPONDENTE").asString();
            return t;
        };
        EXPECT_EQ(textos(), (QStringList{"BOLETO PAGO", "DEP DINHEIRO", "TAR"}));
        const struct {
            int coluna;
            QStringList ordem;
        } cliques[] = {{3, {"TAR", "BOLETO PAGO", "DEP DINHEIRO"}},
                       {1, {"DEP DINHEIRO", "BOLETO PAGO", "TAR"}},
                       {0, {"BOLETO PAGO", "DEP DINHEIRO", "TAR"}}};
        for (const auto& c : cliques) {
            SCOPED_TRACE(c.coluna);
            emit janela.grdExtrato->horizontalHeader()->sectionClicked(c.coluna);
            EXPECT_EQ(textos(), c.ordem);
            EXPECT_EQ(h.field("CODIGO_BANCO").value().toInt(), 33);
        }
        return int(QDialog::Rejected);
    });
}

// F3 in the debit history opens its lookup, which lists only histories of kind "D"; the chosen one
// is written with its description; emptied, the description goes too; F3 in the credit field
// opens the credit lookup.
TEST_F(Bancos, F3OpensEachHistorysLookupAndAnEmptyHistoryClearsItsDescription)
{
    altera(33, [&](TF_Banco_Detalhe& janela) {
        ui.onModal([&](QDialog&) {
            TF_Banco_Detalhe_Extrato_Bancario& e = *janela.F_Banco_Detalhe_Extrato_Bancario();
            platform::Query& h = *janela.Q_HistConcBanco;
            QStringList listados;
            ui.onModal([&](QDialog& p) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal&>(p);
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listados << pesquisa.Query->field(1).asString();
                pesquisa.Query->locate("Código", 1522);
                return int(QDialog::Accepted);
            });
            e.edtHistoricoDebito->setFocus();
            QTest::keyClick(e.edtHistoricoDebito, Qt::Key_F3);
            EXPECT_EQ(listados, (QStringList{"1522", "1521"}));
            EXPECT_EQ(h.field("CODIGO_HISTORICO_BANCARIO_DEB").value().toInt(), 1522);
            EXPECT_EQ(h.field("DESC_HIST_DEB").asString(), "PAGAMENTO FORNECEDOR");
            EXPECT_EQ(e.lblHistoricoDebito->text(), "PAGAMENTO FORNECEDOR");
            // Emptied and left: no history, no description.
            e.edtHistoricoDebito->setFocus();
            e.edtHistoricoDebito->selectAll();
            QTest::keyClick(e.edtHistoricoDebito, Qt::Key_Backspace);
            e.edtHistoricoDebito->runExit();
            EXPECT_TRUE(h.field("DESC_HIST_DEB").isNull());

            listados.clear();
            ui.onModal([&](QDialog& p) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal&>(p);
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listados << pesquisa.Query->field(1).asString();
                return int(QDialog::Rejected);
            });
            e.edtHistoricoCredito->setFocus();
            QTest::keyClick(e.edtHistoricoCredito, Qt::Key_F3);
            EXPECT_EQ(listados, (QStringList{"1512", "1511"}));
            EXPECT_EQ(h.field("CODIGO_HISTORICO_BANCARIO").value().toInt(), 1511) << "a lookup given up changes nothing";
            e.B_Grava->click();
            return int(QDialog::Accepted);
        });
        if (janela.Q_HistConcBanco->locate("HISTORICO_CORRESPONDENTE", QStringLiteral("DEP DINHEIRO")))
            janela.B_ModificaExtrato->click();
        else
            ADD_FAILURE() << "DEP DINHEIRO not listed";
        return int(QDialog::Rejected);
    });
    const auto r = banco().exec("SELECT codigo_historico_bancario, codigo_historico_bancario_deb"
                                " FROM tulva_fin.historico_conciliacao_extrato WHERE id_histor_conciliacao_extrato = 1501");
    EXPECT_EQ(r.value(0, 0).toInt(), 1511);
    EXPECT_TRUE(r.value(0, 1).isNull());
}

TEST_F(Bancos, ANewBankIsSavedBeforeItsFirstStatementRow)
{
    ui.onModal([&](QDialog&) {
        digita(d().edtCodigoBanco, "654");
        digita(d().edtNome, "SAFRA");
        ui.onModal([&](QDialog&) {
            TF_Banco_Detalhe_Extrato_Bancario& e = *d().F_Banco_Detalhe_Extrato_Bancario();
            EXPECT_EQ(banco().scalar("SELECT nome FROM tulva_fin.banco WHERE codigo_banco = 654").toString(), "SAFRA");
            EXPECT_EQ(b().state(), platform::DatasetState::Edit);
            digita(e.edtDescricao, "TED RECEBIDA");
            e.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d().B_AdicionaExtrato->click();
        return int(QDialog::Rejected);
    });
    lista->B_Novo->click();
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_fin.historico_conciliacao_extrato WHERE codigo_banco = 654").toInt(), 1);
}

TEST_F(Bancos, FinancialProductsAreWrittenAtOnceAndNeverOfferedTwice)
{
    auto contagem = [&] {
        return banco().scalar("SELECT count(*) FROM tulva_fin.banco_produto_financeiro WHERE codigo_banco = 33").toInt();
    };
    altera(33, [&](TF_Banco_Detalhe& janela) {
        EXPECT_EQ(janela.Q_ProdutoFinanceiro->recordCount(), 1);
        QStringList oferecidos;
        ui.onModal([&](QDialog& p) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(p);
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                oferecidos << pesquisa.Query->field(0).asString();
            pesquisa.Query->first();
            QTest::keyClick(pesquisa.DBGrid1, Qt::Key_Return);
            return int(pesquisa.result());
        });
        janela.B_AdicionaProduto->click();
        EXPECT_EQ(oferecidos, (QStringList{"1501", "1503"}));
        EXPECT_EQ(contagem(), 2); // written at once, before the bank's save
        EXPECT_EQ(janela.Q_ProdutoFinanceiro->recordCount(), 2);
        // Cancelled: nothing added.
        ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
        janela.B_AdicionaProduto->click();
        EXPECT_EQ(contagem(), 2);
        // Removal: No keeps it, Yes removes it at once.
        EXPECT_TRUE(janela.Q_ProdutoFinanceiro->locate("ID_PRODUTO_FINANCEIRO", 1502));
        ui.answer(QMessageBox::No);
        janela.B_ExcluiProduto->click();
        EXPECT_EQ(contagem(), 2);
        EXPECT_EQ(ui.messages().back().text, "Deseja excluir o registro ?");
        ui.answer(QMessageBox::Yes);
        janela.B_ExcluiProduto->click();
        EXPECT_EQ(contagem(), 1);
        EXPECT_EQ(banco().scalar("SELECT id_produto_financeiro FROM tulva_fin.banco_produto_financeiro WHERE codigo_banco = 33")
                      .toInt(),
                  1501);
        return int(QDialog::Rejected);
    });
}

// The barcode types of the bank's tab: the default drawn in blue, a second default refused by
// the type window, the same type saved again accepted.
TEST_F(Bancos, TheTypeWindowRefusesASecondDefaultOfTheBank)
{
    altera(1, [&](TF_Banco_Detalhe& janela) {
        platform::Query& tipos = *janela.Q_TipoCodBar;
        EXPECT_EQ(tipos.recordCount(), 2);
        EXPECT_TRUE(tipos.locate("ID_TIPO_CODBAR", 1502));
        auto* modelo = janela.grdTipoCodBar->model();
        const auto* dados = dynamic_cast<const platform::DatasetModel*>(modelo);
        EXPECT_NE(dados, nullptr);
        if (dados) {
            EXPECT_EQ(dados->cellStyle(modelo->index(0, 1)).foreground, QColor(Qt::blue));  // 1501, the default
            EXPECT_EQ(dados->cellStyle(modelo->index(1, 1)).foreground, QColor(Qt::white)); // 1502, selected
        }
        ui.onModal([&](QDialog&) {
            TF_TipoCodBar& t = *janela.F_TipoCodBar();
            EXPECT_EQ(t.Q_Config_Boleto->recordCount(), 6);
            test::SalvaRetrato(t, QStringLiteral("banco_tipo_codbar.png"));
            t.chkPadrao->setFocus();
            t.chkPadrao->click();
            t.B_Grava->click();
            EXPECT_EQ(tipos.field("CODIGO_BARRA_PADRAO").value().toInt(), 1);
            EXPECT_EQ(ui.messages().back().text, kPadraoDuplicado);
            EXPECT_EQ(ui.messages().back().title(), ".:: Informação ::.");
            EXPECT_EQ(ui.messages().back().icon, QMessageBox::Information);
            EXPECT_TRUE(t.isVisible());
            t.chkPadrao->setFocus();
            t.chkPadrao->click();
            digita(t.edtDescricao, "CONVENIO");
            t.B_Grava->click();
            return int(QDialog::Accepted);
        });
        janela.B_ModificaTipo->click();
        // The default itself saved again as the default.
        EXPECT_TRUE(tipos.locate("ID_TIPO_CODBAR", 1501));
        ui.onModal([&](QDialog&) {
            janela.F_TipoCodBar()->B_Grava->click();
            return int(QDialog::Accepted);
        });
        janela.B_ModificaTipo->click();
        return int(QDialog::Rejected);
    });
    const auto r = banco().exec("SELECT id_tipo_codbar, descricao, codigo_barra_padrao FROM tulva_fin.tipo_codbar "
                                "WHERE codigo_banco = 1 ORDER BY 1");
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 2).toInt(), 1);
    EXPECT_EQ(r.value(1, 1).toString(), "CONVENIO");
    EXPECT_EQ(r.value(1, 2).toInt(), 0);
}

// Deleting a type with fields asks for the fields, then the delete itself; both are deleted
// together only after two Yes answers. Without a type there is nothing to delete nor copy.
TEST_F(Bancos, ATypeIsDeletedWithItsFieldsOnlyAfterBothAnswers)
{
    auto conta = [&](const char* tabela) {
        return banco()
            .scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.%1 WHERE id_tipo_codbar = 1502").arg(QLatin1String(tabela)))
            .toInt();
    };
    altera(1, [&](TF_Banco_Detalhe& janela) {
        EXPECT_TRUE(janela.Q_TipoCodBar->locate("ID_TIPO_CODBAR", 1502));
        const struct {
            QList<QMessageBox::StandardButton> respostas;
            int tipos, linhas;
        } casos[] = {{{QMessageBox::No}, 1, 6},
                     {{QMessageBox::Yes, QMessageBox::No}, 1, 6},
                     {{QMessageBox::Yes, QMessageBox::Yes}, 0, 0}};
        for (const auto& c : casos) {
            const qsizetype antes = ui.messages().size();
            const qsizetype perguntas = c.respostas.size();
            for (const auto r : c.respostas) ui.answer(r);
            janela.B_ExcluiTipo->click();
            EXPECT_EQ(ui.messages().size() - antes, perguntas);
            if (ui.messages().size() - antes != perguntas) break;
            const platform::MessageRequest& campos = ui.messages().at(antes);
            EXPECT_EQ(campos.text,
                      "Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?");
            EXPECT_EQ(campos.title(), ".:: Confirmação ::.");
            if (perguntas == 2) { EXPECT_EQ(ui.messages().back().text, "Deseja excluir registro?"); }
            EXPECT_EQ(conta("tipo_codbar"), c.tipos);
            EXPECT_EQ(conta("config_boleto"), c.linhas);
        }
        EXPECT_EQ(janela.Q_TipoCodBar->recordCount(), 1);
        EXPECT_EQ(lista->Q_Banco->state(), platform::DatasetState::Edit);
        return int(QDialog::Rejected);
    });
    altera(77, [&](TF_Banco_Detalhe& janela) {
        EXPECT_TRUE(janela.Q_TipoCodBar->isEmpty());
        const qsizetype antes = ui.messages().size();
        for (QPushButton* b : {janela.B_ExcluiTipo, janela.B_CopiaTipo}) {
            b->click();
        }
        EXPECT_EQ(ui.messages().size() - antes, 2);
        EXPECT_EQ(ui.messages().at(antes).text, "Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!");
        EXPECT_EQ(ui.messages().back().text, "Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!");
        EXPECT_EQ(ui.messages().back().title(), ".:: Advertência ::.");
        EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ui.modalRuns(), 2);
}

// A copy the database refuses (its first field row takes a key already used): the dialog says
// so with its warning and closes, and nothing of the copy stays.
TEST_F(Bancos, AFailedCopyThroughTheDialogIsToldAndLeavesNothing)
{
    const auto total = [&](const char* tabela) {
        return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.%1").arg(QString::fromLatin1(tabela))).toInt();
    };
    const int tipos = total("tipo_codbar"), campos = total("config_boleto");
    const QVariant sequencia = banco().scalar("SELECT last_value FROM tulva_fin.sq_config_boleto");
    banco().execute("SELECT setval('tulva_fin.sq_config_boleto', 15020)");
    altera(1, [&](TF_Banco_Detalhe& janela) {
        EXPECT_TRUE(janela.Q_TipoCodBar->locate("ID_TIPO_CODBAR", 1501));
        ui.onModal([&](QDialog& d) {
            auto& copia = static_cast<TF_Copia_Config_Boleto&>(d);
            copia.edtBancoDestino->setText("33");
            copia.SaiBancoDestino();
            const qsizetype antes = ui.messages().size();
            copia.B_OK->click();
            EXPECT_EQ(ui.messages().size() - antes, 1);
            EXPECT_TRUE(ui.messages().back().text.startsWith("Problemas ao Copiar Tipo. Processo Cancelado!\n\n"))
                << ui.messages().back().text.toStdString();
            EXPECT_GT(ui.messages().back().text.size(), QString("Problemas ao Copiar Tipo. Processo Cancelado!\n\n").size());
            EXPECT_EQ(ui.messages().back().title(), ".:: Advertência ::.");
            EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
            EXPECT_TRUE(copia.idTipoCopiado.isNull());
            return copia.result();
        });
        janela.B_CopiaTipo->click();
        EXPECT_EQ(janela.Q_TipoCodBar->field("ID_TIPO_CODBAR").value().toInt(), 1501);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(total("tipo_codbar"), tipos);
    EXPECT_EQ(total("config_boleto"), campos);
    banco().execute("SELECT setval('tulva_fin.sq_config_boleto', :v)", {{"v", sequencia}});
}

// The copy dialog: a code no bank has is refused and the dialog stays; a copy to another bank
// and one to the bank itself, each a new non-default type with new field keys and the
// destination's code; the origin untouched, the list back on the origin.
TEST_F(Bancos, ATypeIsCopiedThroughTheDialogToAnotherBankAndToItself)
{
    altera(1, [&](TF_Banco_Detalhe& janela) {
        platform::Query& tipos = *janela.Q_TipoCodBar;
        for (const char* destino : {"33", "1"}) {
            EXPECT_TRUE(tipos.locate("ID_TIPO_CODBAR", 1501));
            ui.onModal([&](QDialog& d) {
                auto& copia = static_cast<TF_Copia_Config_Boleto&>(d);
                EXPECT_EQ(copia.lblBancoOrigem->text(), "1 - BANCO DO BRASIL");
                EXPECT_EQ(copia.lblTipoCodBar->text(), "1501 - PADRAO FEBRABAN");
                copia.edtBancoDestino->setText("9999");
                copia.B_OK->click();
                EXPECT_EQ(ui.messages().back().text, "Banco Destino informado (9999) não encontrado !\nInforme um Banco válido!");
                EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
                EXPECT_EQ(copia.result(), 0);
                copia.edtBancoDestino->setText(QString::fromLatin1(destino));
                copia.SaiBancoDestino();
                EXPECT_FALSE(copia.lblNomeBancoDestino->text().isEmpty());
                copia.B_OK->click();
                EXPECT_FALSE(copia.idTipoCopiado.isNull());
                return copia.result();
            });
            janela.B_CopiaTipo->click();
            EXPECT_EQ(tipos.field("ID_TIPO_CODBAR").value().toInt(), 1501) << destino;
        }
        EXPECT_EQ(tipos.recordCount(), 3);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(banco().scalar("SELECT nome FROM tulva_fin.banco WHERE codigo_banco = 1").toString(), "BANCO DO BRASIL");
    for (const int destino : {33, 1}) {
        const auto t = banco().exec("SELECT id_tipo_codbar, codigo_barra_padrao FROM tulva_fin.tipo_codbar "
                                    "WHERE codigo_banco = :b AND id_tipo_codbar NOT IN (1501, 1502, 1533) ",
                                    {{"b", destino}});
        ASSERT_EQ(t.rowCount(), 1) << destino;
        EXPECT_EQ(t.value(0, 1).toInt(), 0);
        EXPECT_EQ(banco()
                      .scalar("SELECT count(*) FROM tulva_fin.config_boleto WHERE id_tipo_codbar = :t AND codigo_banco = :b "
                              "AND sequencial_config_boleto NOT IN (SELECT sequencial_config_boleto FROM tulva_fin.config_boleto "
                              "WHERE id_tipo_codbar = 1501)",
                              {{"t", t.value(0, 0)}, {"b", destino}})
                      .toInt(),
                  7);
    }
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_fin.config_boleto WHERE id_tipo_codbar = 1501 AND codigo_banco IS NULL")
                  .toInt(),
              7);
}

// A new field row follows the five barcode fields (6, also switched to the line); a name that
// is no modality column, or one in lower case, changes nothing on exit and stops the save; the
// lookup lists the column names.
TEST_F(Bancos, AFieldRowTakesTheNextBarcodeOrderAndOnlyAModalityColumn)
{
    altera(1, [&](TF_Banco_Detalhe& janela) {
        EXPECT_TRUE(janela.Q_TipoCodBar->locate("ID_TIPO_CODBAR", 1502));
        ui.onModal([&](QDialog&) {
            TF_TipoCodBar& t = *janela.F_TipoCodBar();
            ui.onModal([&](QDialog&) {
                TF_Config_Boleto& c = *t.F_Config_Boleto();
                platform::Query& q = *t.Q_Config_Boleto;
                EXPECT_EQ(q.field("ORDEM").value().toInt(), 6);
                EXPECT_EQ(q.field("TIPO").value().toInt(), 0);
                EXPECT_EQ(q.field("ID_TIPO_CODBAR").value().toInt(), 1502);
                c.rgTipo->setItemIndex(1);
                EXPECT_EQ(q.field("TIPO").value().toInt(), 1);
                EXPECT_EQ(q.field("ORDEM").value().toInt(), 6);
                for (const char* nome : {"valor_documento", "NAO_EXISTE"}) {
                    digita(c.edtCampo, QString::fromLatin1(nome));
                    EXPECT_EQ(ui.messages().back().text, "Nome de Campo Inválido!") << nome;
                    EXPECT_EQ(ui.messages().back().icon, QMessageBox::Critical);
                    EXPECT_TRUE(q.field("DESCRICAO").isNull()) << nome;
                    c.B_Grava->click();
                    EXPECT_EQ(ui.messages().back().text, "Nome de Campo Inválido!");
                    EXPECT_TRUE(c.isVisible());
                }
                ui.onModal([&](QDialog& p) {
                    auto& pesquisa = static_cast<frame::TF_PesquisaGlobal&>(p);
                    EXPECT_FALSE(pesquisa.WordSearch);
                    EXPECT_TRUE(pesquisa.Query->locate("Nome do Campo", "VALOR_DOCUMENTO"));
                    return int(QDialog::Accepted);
                });
                c.psqCampo->click();
                EXPECT_EQ(q.field("NOME_CAMPO").asString(), "VALOR_DOCUMENTO");
                c.edtCampo->runExit();
                EXPECT_EQ(q.field("DESCRICAO").asString(), "VALOR_DOCUMENTO");
                digita(c.edtPosicao, "10");
                digita(c.edtTamanho, "10");
                c.B_Grava->click();
                return int(QDialog::Accepted);
            });
            t.B_Adiciona->click();
            EXPECT_EQ(t.Q_Config_Boleto->recordCount(), 7);
            return int(QDialog::Rejected);
        });
        janela.B_ModificaTipo->click();
        return int(QDialog::Rejected);
    });
    const auto r = banco().exec("SELECT tipo, ordem, nome_campo, descricao, posicao, tamanho, codigo_banco FROM tulva_fin.config_boleto "
                                "WHERE id_tipo_codbar = 1502 AND tipo = 1 AND nome_campo = 'VALOR_DOCUMENTO'");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
    EXPECT_EQ(r.value(0, 1).toInt(), 6);
    EXPECT_EQ(r.value(0, 3).toString(), "VALOR_DOCUMENTO");
    EXPECT_EQ(r.value(0, 4).toInt(), 10);
    EXPECT_TRUE(r.value(0, 6).isNull());
}

} // namespace
