// The console's cheque dialog and its cheque entry, headless on real rows: the one-cheque rule,
// the reader's line, the proposals, "OK" posting, "Cancela" leaving nothing behind, and the
// caller's earlier work kept in return mode.
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/liquidacao/AbaTitulosLiquidados.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/PostagemCheque.h"
#include "receivables/liquidacao/PostagemConversao.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Cheque.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Conversao.h"

#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/LeitorSerial.h"
#include "receivables/liquidacao/LeitorCheque.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/printing/PrintServices.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace tulva;
using namespace tulva::receivables::liquidacao;

namespace {

// The seed's company 1 titles 101 (100,00), 102 (150,00 open) and 105 (1234,50) typed into the
// console; type 48 a cheque type whose account is 1001.
class DialogosLiquidacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("CALL tulva_pkg_tulva.set_empresa(1)");
        test::Semeia(banco(), {"empresa", "empresa_permitida", "titulos_receber"});
        banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (341, 'BANCO 341') ON CONFLICT DO NOTHING");
        banco().execute("INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (9901, 341, '0001')");
        banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                        "numero_conta, nome, ativa) VALUES (9901, 9901, 1, '1001', 'CONTA CHEQUES', 'S')");
        banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente) "
                        "VALUES (48, 'CHEQUE PRE', 'C', 1, 9901), (49, 'CONVERSAO', 'V', 1, NULL)");
        banco().execute("INSERT INTO tulva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING");
        janela = std::make_unique<TF_Recebimento_Titulo>();
        janela->show();
        for (const char* k : {"101", "102", "105"}) {
            janela->Edit1->setText(k);
            janela->Edit1Exit();
        }
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QString consulta(const QString& sql) { return banco().exec(sql).value(0, 0).toString(); }
    void tipo(const char* codigo)
    {
        janela->Edit3->setText(codigo);
        janela->Edit3Exit();
    }
    void marca(double titulo)
    {
        ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", titulo));
        janela->DBGrid3->selectCurrentRow();
    }
    // One cheque typed in the entry dialog (the reader's line), its value left as proposed when
    // valor is negative.
    void chequeDigitado(TF_Recebimento_Titulo_Cheque& d, double valor, QString* proposto = nullptr)
    {
        ui.onModal([&d, valor, proposto](QDialog&) {
            TF_Recebimento_Titulo_Cheque_Detalhe& e = *d.detalhe;
            platform::Query& c = *d.Q_Cheque_Pre;
            if (proposto) *proposto = c.field("VALOR").asString();
            e.LeLinha("34100012<0180003825>800000105021");
            c.field("VENCIMENTO_ORIGINAL").setValue(QDate::currentDate().addDays(30));
            c.field("VENCIMENTO").setValue(QDate::currentDate().addDays(30));
            if (valor >= 0) c.field("VALOR").setValue(valor);
            e.Grava();
            return int(QDialog::Accepted);
        });
        d.SpeedButton1Click();
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_Recebimento_Titulo> janela;
};

TEST_F(DialogosLiquidacao, TwoTitlesByOneChequeReadFromTheLine)
{
    // 101 of company 3 under local company 1: the cheque is still the local company's.
    banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_empresa = 3 WHERE sequencial_titulo_receber = 101");
    tipo("48");
    marca(101);
    marca(102);
    ui.onModal([this](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        EXPECT_EQ(d.Edit3->text(), "1001") << "the type's account";
        EXPECT_EQ(d.Label_Conta->text(), "CONTA CHEQUES");
        EXPECT_EQ(d.Label_Total->text(), "259,00") << "102 with its fine and interest";
        QString proposto;
        chequeDigitado(d, -1, &proposto);
        EXPECT_EQ(proposto.toDouble(), 259) << "the first cheque proposes the staged net total";
        EXPECT_EQ(d.Cheques().size(), 1);
        EXPECT_FALSE(d.SpeedButton1->isEnabled()) << "two titles take one cheque";
        platform::Query& c = *d.Q_Cheque_Pre;
        EXPECT_EQ(c.field("CODIGO_BANCO").asString() + "/" + c.field("CODIGO_AGENCIA").asString() + "/" +
                      c.field("NUMERO_CHEQUE").asString() + "/" + c.field("NUMERO_CONTA").asString(),
                  "341/0001/000382/010502");
        EXPECT_EQ(c.field("CODIGO_BARRA").asString(), "341000120180003825800000105021");
        EXPECT_EQ(d.lbTotalCheque->text(), "259,00");
        test::SalvaRetrato(d, "liquidacao_cheque.png");
        d.B_OKClick();
        return d.result();
    });
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT tipo_pessoa || ' ' || codigo_empresa || ' ' || codigo_empresa_local FROM tulva_fin.cheque_pre"), "F 1 1")
        << "a person's cheque of the local company";
    EXPECT_EQ(consulta("SELECT count(*) || ' ' || sum(valor_liquido) FROM tulva_fin.recebimento_titulo_cheque"), "2 259.00");
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.link_recebimento_cheque"), "2");
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (101, 102) "
                       "AND codigo_tipo_baixa = 48 AND data_baixa IS NOT NULL"),
              "2");
}

// "Modifica" of a staged title: the per-title dialog changes the staged row, the total follows
// and the cheque posts what was changed.
TEST_F(DialogosLiquidacao, ModifyOfAStagedTitleChangesItsRowAndTheTotal)
{
    banco().execute("INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
                    "VALUES (8003, 1, '3.1.02', 'DESCONTOS CONCEDIDOS')");
    tipo("48");
    marca(101);
    marca(102);
    ui.onModal([this](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        EXPECT_EQ(d.Label_Total->text(), "259,00");
        EXPECT_TRUE(d.Q_Titulos->locate("SEQUENCIAL_TITULO_RECEBER", 102));
        ui.onModal([](QDialog& dialogo) {
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
            platform::Query& q = *e.MainTable;
            EXPECT_EQ(q.field("SEQUENCIAL_TITULO_RECEBER").asFloat(), 102);
            EXPECT_TRUE(e.DBEdit9->isEnabled()) << "the staged amounts stay open";
            q.edit();
            q.field("DESCONTO1").setValue(9);
            q.field("CONTA_CD1").setValue("3.1.02");
            e.B_GravaClick();
            return int(QDialog::Accepted);
        });
        d.b_modificaClick();
        EXPECT_EQ(d.Label_Total->text(), "241,00") << "102's net balanced from its gross 150,00 less the discount, read again";
        EXPECT_EQ(d.Q_Titulos->field("SEQUENCIAL_TITULO_RECEBER").asFloat(), 102) << "the cursor stays on the title";
        EXPECT_EQ(d.Q_Titulos->field("DESCONTOS").asFloat(), 9);
        QString proposto;
        chequeDigitado(d, -1, &proposto);
        EXPECT_EQ(proposto.toDouble(), 241);
        d.B_OKClick();
        return d.result();
    });
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT valor_liquido || ' ' || desconto1 || ' ' || conta_desconto1 FROM tulva_fin.recebimento_titulo_cheque "
                       "WHERE sequencial_titulo_receber = 102"),
              "141.00 9.00 8003");
    EXPECT_EQ(consulta("SELECT valor_liquido = 100 FROM tulva_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = 101"),
              "true");
}

TEST_F(DialogosLiquidacao, MismatchRefusedAndCancelaLeavesNothingButTheCallersWork)
{
    // The caller's earlier work in its open transaction, as the goods-return wizard's.
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'DEVOLUCAO' WHERE sequencial_titulo_receber = 105");
    tipo("48");
    ui.onModal([this](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        chequeDigitado(d, 500);
        QString proposto;
        chequeDigitado(d, 499.99, &proposto);
        EXPECT_TRUE(proposto.isEmpty() || proposto.toDouble() == 0) << "a second cheque proposes nothing";
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.cheque_pre"), "2") << "saved in the dialog's unit";
        d.B_OKClick();
        EXPECT_EQ(ui.texts().last(),
                  "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\nProcessamento Cancelado.");
        EXPECT_EQ(d.result(), 0) << "the dialog stays open";
        d.B_CancelaClick();
        return d.result();
    });
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.cheque_pre"), "0");
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.recebimento_titulo_cheque"), "0");
    EXPECT_EQ(consulta("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105"), "DEVOLUCAO");
}

TEST_F(DialogosLiquidacao, BarcodeLengthAndDueDates)
{
    tipo("48");
    ui.onModal([this](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        ui.onModal([&d, this](QDialog&) {
            TF_Recebimento_Titulo_Cheque_Detalhe& e = *d.detalhe;
            platform::Query& c = *d.Q_Cheque_Pre;
            c.field("CODIGO_BARRA").setValue("34100012018000382580000010502"); // 29
            EXPECT_THROW(e.DBEdit4Exit(), platform::Abort);
            EXPECT_EQ(ui.texts().last(), "Quantidade de caracteres inválida para o código de barras !");
            c.field("VENCIMENTO_ORIGINAL").setValue(QDate::currentDate().addDays(-1));
            EXPECT_THROW(e.VencimentoOriginalExit(), platform::Abort);
            EXPECT_EQ(ui.texts().last(), "Data de vencimento não pode ser menor que a data atual!");
            c.field("VENCIMENTO_ORIGINAL").setValue(QDate::currentDate());
            EXPECT_TRUE(e.VencimentoOriginalExit()) << "today is accepted";
            EXPECT_EQ(c.field("VENCIMENTO").value().toDate(), QDate::currentDate());
            e.LeLinha("23700000000000000000000000000000", false);
            EXPECT_EQ(c.field("CODIGO_BARRA").asString().size(), 29) << "a line while another window is active is dropped";
            c.field("CODIGO_BARRA").setValue("341000120180003825800000105021");
            c.field("VALOR").setValue(d.TotalStaged());
            e.Grava();
            return int(QDialog::Accepted);
        });
        d.SpeedButton1Click();
        // Changing a saved cheque: 29 characters are accepted.
        ui.onModal([&d](QDialog&) {
            platform::Query& c = *d.Q_Cheque_Pre;
            c.field("CODIGO_BARRA").setValue("34100012018000382580000010502");
            d.detalhe->DBEdit4Exit();
            d.detalhe->Grava();
            return int(QDialog::Accepted);
        });
        d.SpeedButton2Click();
        EXPECT_EQ(consulta("SELECT length(codigo_barra) FROM tulva_fin.cheque_pre"), "29");
        const int mensagens = int(ui.texts().size());
        d.B_OKClick();
        EXPECT_EQ(ui.texts().size(), mensagens) << ui.texts().join(" | ").toStdString();
        return d.result();
    });
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105 AND data_baixa IS NOT NULL"),
              "1");
}

TEST_F(DialogosLiquidacao, AccountAndBankLookups)
{
    banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                    "numero_conta, nome, ativa) VALUES (9902, 9901, 1, '1002', 'OUTRA CONTA', 'S'), "
                    "(9903, 9901, 1, '1003', 'OUTRA INATIVA', 'N')");
    tipo("48");
    ui.onModal([this](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        ui.onModal([](QDialog& p) {
            auto& pesquisa = dynamic_cast<frame::TF_PesquisaGlobal&>(p);
            EXPECT_FALSE(pesquisa.Query->locate(QStringLiteral("Conta"), "1003")) << "an inactive account is not offered";
            EXPECT_TRUE(pesquisa.Query->locate(QStringLiteral("Conta"), "1002"));
            return int(QDialog::Accepted);
        });
        d.b_contaClick();
        EXPECT_EQ(d.Edit3->text(), "1002");
        EXPECT_EQ(d.seq_conta, 9902);
        EXPECT_EQ(d.Label_Conta->text(), "OUTRA CONTA");
        ui.onModal([&d, this](QDialog&) {
            ui.onModal([](QDialog& p) {
                auto& pesquisa = dynamic_cast<frame::TF_PesquisaGlobal&>(p);
                EXPECT_TRUE(pesquisa.Query->locate(QStringLiteral("Código"), 341));
                return int(QDialog::Accepted);
            });
            d.detalhe->b_banco->click();
            EXPECT_EQ(d.Q_Cheque_Pre->field("CODIGO_BANCO").asString(), "341");
            EXPECT_EQ(d.detalhe->Label_Banco->text(), "BANCO 341");
            return int(QDialog::Rejected);
        });
        d.SpeedButton1Click();
        d.B_CancelaClick();
        return d.result();
    });
    janela->b_baixarClick();
}

// The workstation's reader: a line typed into the barcode field ("L"), and a serial reader ("S")
// on a pseudo-terminal whose packet fills the cheque while the entry is the active window.
TEST_F(DialogosLiquidacao, TheWorkstationsReaderTypedOrSerial)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const QString escravo = QString::fromLatin1(ptsname(master));
    banco().execute("UPDATE tulva.config_tulva SET utiliza_leitor_cheque = 1");
    banco().execute("INSERT INTO tulva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                    "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                    "VALUES (1, :estacao, 'L', :porta, 57600, 8, 1, 'Nenhum', 'Nenhum')",
                    {{"estacao", frame::NomeEstacao().toUpper()}, {"porta", escravo}});
    tipo("48");
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        ui.onModal([&d](QDialog&) {
            TF_Recebimento_Titulo_Cheque_Detalhe& e = *d.detalhe;
            EXPECT_TRUE(e.DBEdit_Banco->isReadOnly()) << "the reader fills the bank";
            EXPECT_FALSE(e.DBEdit4->isReadOnly()) << "a typing reader writes into the barcode field";
            EXPECT_FALSE(e.leitor->aberto());
            e.DBEdit4->setText("34100012<0180003825>800000105021");
            e.DBEdit4Exit();
            EXPECT_EQ(d.Q_Cheque_Pre->field("NUMERO_CHEQUE").asString(), "000382");
            EXPECT_EQ(d.Q_Cheque_Pre->field("CODIGO_BARRA").asString(), "341000120180003825800000105021");
            return int(QDialog::Rejected);
        });
        d.SpeedButton1Click();
        banco().execute("UPDATE tulva_pcp.parametro_balanca SET tipo_leitor = 'S'");
        ui.onModal([&d, master](QDialog&) {
            TF_Recebimento_Titulo_Cheque_Detalhe& e = *d.detalhe;
            EXPECT_TRUE(e.leitor->aberto());
            EXPECT_EQ(e.ComLed1->toolTip(), "Leitor Ativado");
            EXPECT_EQ(e.leitor->configuracao().velocidade, 2400) << "57600 keeps the design rate";
            EXPECT_TRUE(e.DBEdit4->isReadOnly()) << "a serial reader: the field unlocked by its button";
            e.show();
            e.activateWindow();
            QApplication::setActiveWindow(&e);
            const QByteArray pacote("\x02<34100012<0180003825>800000105021:\x03");
            EXPECT_EQ(::write(master, pacote.constData(), size_t(pacote.size())), pacote.size());
            EXPECT_TRUE(QTest::qWaitFor([&d] { return d.Q_Cheque_Pre->field("NUMERO_CONTA").asString() == "010502"; }, 10000));
            EXPECT_EQ(d.Q_Cheque_Pre->field("CODIGO_BANCO").asString(), "341");
            return int(QDialog::Rejected);
        });
        d.SpeedButton1Click();
        d.B_CancelaClick();
        return d.result();
    });
    janela->b_baixarClick();
    ::close(master);
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.cheque_pre"), "0");
}

// A key pressed in a control of a shown, active window.
void tecla(QWidget* janela, QWidget* controle, int key, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    janela->show();
    QApplication::setActiveWindow(janela);
    controle->setFocus();
    QTest::keyClick(controle, Qt::Key(key), modificadores);
}

// The lookup dialog's row of that code chosen.
std::function<int(QDialog&)> escolhe(const QString& coluna, const QVariant& codigo, bool* aberta = nullptr)
{
    return [coluna, codigo, aberta](QDialog& p) {
        auto& pesquisa = dynamic_cast<frame::TF_PesquisaGlobal&>(p);
        if (aberta) *aberta = pesquisa.Query->active();
        EXPECT_TRUE(pesquisa.Query->locate(coluna, codigo)) << coluna.toStdString() << " " << codigo.toString().toStdString();
        return int(QDialog::Accepted);
    };
}

// The cheque dialog's keys: F4 taken by the dialog, Insert adding a cheque, Enter modifying the
// current cheque or title; in the entry, F3 on the species looks it up.
TEST_F(DialogosLiquidacao, ChequeDialogKeysAndTheSpeciesLookup)
{
    banco().execute("INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                    "VALUES (9302, 'CHQ', 'CHEQUE PRE-DATADO')");
    tipo("48");
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        d.show();
        QApplication::setActiveWindow(&d);
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
        QApplication::sendEvent(d.Edit3, &f4);
        EXPECT_TRUE(f4.isAccepted()) << "F4 stops at the dialog";
        EXPECT_TRUE(d.isVisible());

        ui.onModal([&](QDialog& entrada) {
            TF_Recebimento_Titulo_Cheque_Detalhe& e = *d.detalhe;
            EXPECT_EQ(&entrada, &e);
            platform::Query& c = *d.Q_Cheque_Pre;
            ui.onModal(escolhe("Código", "CHQ"));
            tecla(&e, e.DBEdit_Especie, Qt::Key_F3);
            EXPECT_EQ(c.field("CODIGO_ESPECIE").asString(), "CHQ");
            EXPECT_EQ(c.field("DESCRICAO_ESPECIE").asString(), "CHEQUE PRE-DATADO");
            EXPECT_EQ(e.Label_Especie->text(), "CHEQUE PRE-DATADO");
            e.LeLinha("34100012<0180003825>800000105021");
            c.field("VENCIMENTO_ORIGINAL").setValue(QDate::currentDate().addDays(30));
            c.field("VENCIMENTO").setValue(QDate::currentDate().addDays(30));
            e.Grava();
            e.hide();
            return int(QDialog::Accepted);
        });
        tecla(&d, d.DBGrid2, Qt::Key_Insert);
        EXPECT_EQ(consulta("SELECT string_agg(CAST(sequencial_especie_titulo AS text), ',') FROM tulva_fin.cheque_pre"), "9302")
            << "the cheque of the species chosen";

        int alteracoes = 0;
        ui.onModal([&](QDialog& entrada) {
            EXPECT_EQ(&entrada, d.detalhe);
            EXPECT_EQ(d.operacao, "A");
            EXPECT_EQ(d.Q_Cheque_Pre->state(), platform::DatasetState::Edit);
            ++alteracoes;
            return int(QDialog::Rejected);
        });
        tecla(&d, d.DBGrid2, Qt::Key_Return);
        EXPECT_EQ(alteracoes, 1) << "Enter on the cheques modifies the current cheque";
        ui.onModal([&](QDialog& titulo) {
            EXPECT_NE(dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(&titulo), nullptr);
            ++alteracoes;
            return int(QDialog::Rejected);
        });
        tecla(&d, d.DBGrid1, Qt::Key_Enter);
        EXPECT_EQ(alteracoes, 2) << "Enter on the titles opens the per-title dialog";
        d.B_CancelaClick();
        return d.result();
    });
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.cheque_pre"), "0");
}

// The previews shown, instead of a window.
struct Previas : platform::PrintServices {
    Previas() { platform::setPrintServices(this); }
    ~Previas() override { platform::setPrintServices(nullptr); }
    bool choosePrinter(platform::PrinterChoice&, bool, bool) override { return false; }
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& pages, const QString&, bool) override
    {
        paginas.push_back(pages.pageCount());
        return std::nullopt;
    }
    std::vector<int> paginas;
};

// A destination typed in its dialog: its proposed value read, then the value and the
// first due date set (the due date following it) and "Grava".
void destino(test::ScriptedUi& ui, TF_Recebimento_Titulo_Conversao& d, double valor, double* proposto)
{
    ui.onModal([&d, valor, proposto](QDialog& dlg) {
        TF_Recebimento_Titulo_Conversao_Detalhe& e = *d.detalhe;
        EXPECT_EQ(&dlg, &e);
        platform::Query& t = *d.Q_Titulo_Destino;
        if (proposto) *proposto = t.field("VALOR").asFloat();
        t.field("VALOR").setValue(valor);
        t.field("DATA_VENCIMENTO_ORIGINAL").setValue(QDate::currentDate().addDays(30));
        e.VencimentoOriginalExit();
        try {
            e.Grava();
        } catch (const platform::Abort&) {
            return int(QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    });
    d.b_adicionaClick();
}

TEST_F(DialogosLiquidacao, ConversionWithItsProposalsSettlesTheOriginsAndPrintsTheNotes)
{
    banco().execute("INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                    "VALUES (9301, 'NPR', 'NOTA PROMISSORIA') ON CONFLICT DO NOTHING");
    tipo("49");
    marca(102);
    marca(105);
    Previas previas;
    QList<double> destinos;
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Conversao&>(dlg);
        EXPECT_EQ(d.Label_Total->text(), "1.384,50") << "the origins' gross: 150,00 open of 102 and 1234,50";
        EXPECT_TRUE(d.lbCliente->text().startsWith("32 - "));
        double proposto = 0;
        destino(ui, d, 1000, &proposto);
        EXPECT_DOUBLE_EQ(proposto, 1384.50);
        destino(ui, d, 384.49, &proposto);
        EXPECT_DOUBLE_EQ(proposto, 384.50) << "the remaining amount";
        EXPECT_EQ(d.Total_Titulo->text(), "1.384,49");
        d.B_OKClick();
        EXPECT_EQ(ui.texts().last(),
                  "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\nProcessamento Cancelado.");
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.conversao_titulo_receber"), "0");
        // The second one corrected.
        d.Q_Titulo_Destino->last();
        ui.onModal([&d](QDialog&) {
            d.Q_Titulo_Destino->field("VALOR").setValue(384.50);
            d.detalhe->Grava();
            return int(QDialog::Accepted);
        });
        d.b_modificaClick();
        d.Q_Titulo_Destino->first();
        d.B_ImprimeClick();
        EXPECT_EQ(previas.paginas.size(), 1u) << "the current destination's note";
        destinos = d.Destinos();
        test::SalvaRetrato(d, "liquidacao_conversao.png");
        d.B_OKClick();
        return d.result();
    });
    janela->b_baixarClick();
    ASSERT_EQ(destinos.size(), 2);
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (102, 105) "
                       "AND codigo_tipo_baixa = 49 AND data_baixa IS NOT NULL"),
              "2")
        << "the origins settled";
    EXPECT_EQ(banco().exec("SELECT string_agg(numero_titulo || ':' || valor || ':' || (data_baixa IS NULL) || ':' || codigo_cliente, ' ' "
                           "ORDER BY valor DESC) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (CAST(:d AS numeric[]))",
                           {{"d", platform::arrayLiteral({destinos[0], destinos[1]})}})
                  .value(0, 0)
                  .toString(),
              QString("%1:1000.00:true:32 %2:384.50:true:32").arg(qint64(destinos[0])).arg(qint64(destinos[1])))
        << "numbered by their keys, open, of the customer";
}

// The destination title's dialog: the "Origem" group without choices, the proposal's number and
// species, F3 on its coded fields (and nothing on the customer), what "Grava" writes, and Enter on
// the destinations modifying the current one.
TEST_F(DialogosLiquidacao, DestinationTitleDialogLookupsAndWhatItSaves)
{
    banco().execute("INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES "
                    "(9301, 'NPR', 'NOTA PROMISSORIA'), (9303, 'DPL', 'DUPLICATA') ON CONFLICT DO NOTHING");
    banco().execute("INSERT INTO tulva_fin.representante (codigo_representante, razao_social) "
                    "VALUES (9401, 'AGENTE DE UM NOME LONGO QUE PASSA DE QUARENTA LETRAS')");
    tipo("49");
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    double chave = 0;
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Conversao&>(dlg);
        ui.onModal([&](QDialog&) {
            TF_Recebimento_Titulo_Conversao_Detalhe& e = *d.detalhe;
            platform::Query& t = *d.Q_Titulo_Destino;
            EXPECT_TRUE(e.RadioGroup_Origem->items().isEmpty());
            EXPECT_FALSE(e.RadioGroup_Origem->isEnabled());
            EXPECT_EQ(t.field("ORIGEM").asString(), "D");
            chave = t.field("SEQUENCIAL_TITULO_RECEBER").asFloat();
            EXPECT_EQ(t.field("NUMERO_TITULO").asString(), QString::number(qint64(chave))) << "numbered by its key";
            EXPECT_EQ(t.field("CODIGO_ESPECIE").asString(), "NPR");
            EXPECT_EQ(e.Label_Especie->text(), "NOTA PROMISSORIA");

            ui.onModal(escolhe("Código", 9401));
            tecla(&e, e.DBEdit_Agente, Qt::Key_F3);
            EXPECT_EQ(e.Label_Agente->text(), "AGENTE DE UM NOME LONGO QUE PASSA DE QUA") << "its first 40 letters";
            ui.onModal(escolhe("Código", "DPL"));
            tecla(&e, e.DBEdit_Especie, Qt::Key_F3);
            EXPECT_EQ(e.Label_Especie->text(), "DUPLICATA");
            ui.onModal(escolhe("Código", 341));
            tecla(&e, e.DBEdit_Banco, Qt::Key_F3);
            EXPECT_EQ(e.Label_Banco->text(), "BANCO 341");
            ui.onModal(escolhe("Código", 1));
            tecla(&e, e.DBEdit_Local, Qt::Key_F3);
            EXPECT_FALSE(e.Label_Local->text().isEmpty()) << "the company's name";
            // The cost accounts, in either chart of accounts.
            for (int plano : {0, 1}) {
                bool aberta = false;
                e.plano_contas_unificado = plano;
                ui.onModal([&aberta](QDialog& p) {
                    aberta = dynamic_cast<frame::TF_PesquisaGlobal&>(p).Query->active();
                    return int(QDialog::Rejected);
                });
                tecla(&e, e.DBEdit_Empenho, Qt::Key_F3);
                EXPECT_TRUE(aberta) << "plan " << plano;
            }
            e.plano_contas_unificado = 0;
            const int antes = ui.modalRuns();
            tecla(&e, e.DBEdit_Cliente, Qt::Key_F3);
            EXPECT_EQ(ui.modalRuns(), antes) << "the customer has no lookup";

            t.field("VALOR").setValue(1234.50);
            t.field("DATA_VENCIMENTO_ORIGINAL").setValue(QDate::currentDate().addDays(30));
            e.VencimentoOriginalExit();
            e.Grava();
            e.hide();
            return int(QDialog::Accepted);
        });
        d.b_adicionaClick();
        EXPECT_EQ(banco()
                      .exec("SELECT t.codigo_representante || ':' || t.codigo_banco || ':' || e.codigo_especie || ':' || t.origem || ':' "
                            "|| to_char(t.data_vencimento, 'YYYY-MM-DD') || ':' || t.valor FROM tulva_fin.titulo_receber t "
                            "JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo "
                            "WHERE t.sequencial_titulo_receber = :k",
                            {{"k", chave}})
                      .value(0, 0)
                      .toString(),
                  "9401:341:DPL:D:" + QDate::currentDate().addDays(30).toString("yyyy-MM-dd") + ":1234.50");
        int alteracoes = 0;
        ui.onModal([&](QDialog& e) {
            EXPECT_EQ(&e, d.detalhe);
            EXPECT_EQ(d.Q_Titulo_Destino->state(), platform::DatasetState::Edit);
            ++alteracoes;
            return int(QDialog::Rejected);
        });
        tecla(&d, d.DBGrid2, Qt::Key_Return);
        EXPECT_EQ(alteracoes, 1) << "Enter modifies the current destination";
        d.B_CancelaClick();
        return d.result();
    });
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = " + QString::number(qint64(chave))),
              "0");
}

// A destination whose cost account was emptied: "Grava" refuses it with the group's message and
// saves nothing (stored, the title would never be listed: the list joins its commitment).
TEST_F(DialogosLiquidacao, DestinationWithoutCostAccountIsRefused)
{
    tipo("49");
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    double chave = 0;
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Conversao&>(dlg);
        ui.onModal([&](QDialog&) {
            TF_Recebimento_Titulo_Conversao_Detalhe& e = *d.detalhe;
            platform::Query& t = *d.Q_Titulo_Destino;
            chave = t.field("SEQUENCIAL_TITULO_RECEBER").asFloat();
            EXPECT_FALSE(t.field("CODIGO_EMPENHO").isNull()) << "proposed from the origin";
            t.field("CODIGO_EMPENHO").clear();
            t.field("DATA_VENCIMENTO_ORIGINAL").setValue(QDate::currentDate().addDays(30));
            e.VencimentoOriginalExit();
            EXPECT_THROW(e.Grava(), platform::Abort);
            EXPECT_TRUE(ui.texts().contains("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"))
                << ui.texts().join("|").toStdString();
            EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = "
                               + QString::number(qint64(chave))),
                      "0");
            return int(QDialog::Rejected);
        });
        d.b_adicionaClick();
        EXPECT_TRUE(d.Destinos().isEmpty());
        d.B_CancelaClick();
        return d.result();
    });
    janela->b_baixarClick();
    EXPECT_NE(chave, 0);
}

TEST_F(DialogosLiquidacao, CancelledConversionLeavesNoTitleAndKeepsTheCallersWork)
{
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'DEVOLUCAO' WHERE sequencial_titulo_receber = 105");
    const QString antes = consulta("SELECT count(*) FROM tulva_fin.titulo_receber");
    tipo("49");
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Conversao&>(dlg);
        destino(ui, d, 1000, nullptr);
        destino(ui, d, 234.50, nullptr);
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber"), QString::number(antes.toInt() + 2));
        d.B_CancelaClick();
        return d.result();
    });
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber"), antes) << "both destinations gone";
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.item_conversao_receber"), "0");
    EXPECT_EQ(consulta("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105"), "DEVOLUCAO");
}

// Return mode: the console of a goods return (customer 32's titles 102 and 105) inside the
// wizard's open transaction. A cancelled conversion leaves the wizard's work; a cheque posted
// joins it, and the transaction stays the wizard's to end.
TEST_F(DialogosLiquidacao, ReturnModeKeepsTheWizardsWorkAndTransaction)
{
    receivables::devolucoes::ContextoDevolucao contexto;
    contexto.codigoEmpresa = 1;
    janela = std::make_unique<TF_Recebimento_Titulo>();
    janela->devolucao = true;
    janela->contexto = &contexto;
    TF_Recebimento_Titulo::EscolheEmpresa(janela->DBLookupComboBox3, 0);
    janela->DataBase->setDate(QDate::currentDate());
    janela->ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::Cliente);
    janela->ComboBox1Change();
    janela->Edit2->setText("32");
    janela->show();
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'DEVOLUCAO' WHERE sequencial_titulo_receber = 105");
    const QString xid = consulta("SELECT CAST(txid_current() AS text)");

    tipo("49");
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Conversao&>(dlg);
        destino(ui, d, 1234.50, nullptr);
        d.B_CancelaClick();
        return d.result();
    });
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105"), "DEVOLUCAO");
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.item_conversao_receber"), "0");

    tipo("48");
    ui.onModal([&](QDialog& dlg) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(dlg);
        chequeDigitado(d, -1);
        d.B_OKClick();
        return d.result();
    });
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = 105"), "1");
    EXPECT_EQ(consulta("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105"), "DEVOLUCAO");
    EXPECT_EQ(consulta("SELECT CAST(txid_current() AS text)"), xid) << "still the wizard's transaction";
}

// The settled tab over one settlement of each kind made today by the postings: 101 by a bank
// movement (with 105 partly), 102 by a cheque, 105 converted, and 103 settled directly; a
// direct row of a conversion type (on 104) is listed only as conversions are.
class TitulosLiquidados : public DialogosLiquidacao {
protected:
    void SetUp() override
    {
        DialogosLiquidacao::SetUp();
        banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
                        "(41, 'BANCO', 'B', 1), (42, 'A VISTA', 'D', 1)");
        banco().execute("INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) "
                        "VALUES (5, 'RECEBIMENTO', 'DEP')");
        banco().execute("UPDATE tulva_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = tulva.usuario_banco()");
        staging(101, 41, 100);
        staging(105, 41, 200);
        staging(102, 41, 150);
        MovimentoRecebimento m;
        m.contaCorrente = 9901;
        m.data = QDate::currentDate();
        m.historico = 5;
        m.especie = "DEP";
        m.documento = "DIVERSOS";
        movimento = PostaRecebimentoBanco(banco(), m);
        banco().execute("DELETE FROM tulva_fin.work_recebimento");
        staging(102, 48, 150);
        ChequeRecebido c;
        c.empresa = c.empresaLocal = 1;
        c.data = QDate::currentDate();
        c.codigoBanco = 341;
        c.numero = "000382";
        c.valor = 150;
        cheque = GravaCheque(banco(), c);
        PostaRecebimentoCheque(banco(), {cheque});
        banco().execute("DELETE FROM tulva_fin.work_recebimento");
        staging(105, 49, 1034.50);
        TituloDestino d = PropoeTituloDestino(banco(), 105, QDate::currentDate(), 1034.50);
        GravaTituloDestino(banco(), d);
        destino = d.chave;
        conversao = PostaConversao(banco(), {d.chave});
        banco().execute("DELETE FROM tulva_fin.work_recebimento");
        banco().execute("INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, "
                        "valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, codigo_tipo_baixa) VALUES "
                        "(9301, 103, current_date, 10, 10, 0, 0, 0, 0, 42), (9302, 104, current_date, 20, 20, 0, 0, 0, 0, 49)");
        // The console reads the cancellation right when it is shown.
        janela = std::make_unique<TF_Recebimento_Titulo>();
        janela->show();
    }
    void staging(double titulo, int tipo, double valor)
    {
        banco().execute("INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, "
                        "sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, "
                        "desconto1, desconto2, data) VALUES (1, 1, :t, :tipo, :v, :v, 0, 0, 0, 0, current_date)",
                        {{"t", titulo}, {"tipo", tipo}, {"v", valor}});
    }
    AbaTitulosLiquidados& aba() { return *janela->Liquidados; }
    void abreAba()
    {
        janela->ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::Periodo);
        janela->ComboBox1Change();
        janela->DateEdit1->setDate(QDate::currentDate().addDays(-1));
        janela->DateEdit2->setDate(QDate::currentDate());
        janela->PageControl1->setCurrentIndex(1);
    }
    QStringList especies()
    {
        QStringList l;
        platform::Query& q = *aba().Q_Baixa;
        for (q.first(); !q.eof(); q.next()) l << q.field("ESPECIE").asString();
        l.sort();
        return l;
    }
    int detalhe() { return aba().DBGrid2->dataSource()->dataset()->recordCount(); }
    double movimento = 0, cheque = 0, conversao = 0, destino = 0;
};

TEST_F(TitulosLiquidados, FourKindsForThePeriodAndAType)
{
    abreAba();
    EXPECT_EQ(aba().AdrockDateTimeEdit1->date(), QDate::currentDate().addDays(-1)) << "the first tab's period";
    ASSERT_TRUE(aba().Q_Baixa->active()) << "run when the tab is first shown";
    EXPECT_EQ(especies(), QStringList({"CONV.", "DEP", "P R E", "T I T"})) << "the conversion type's direct row is not listed";
    EXPECT_EQ(aba().QUANTIDADE_TOTAL->text(), "4");
    EXPECT_EQ(aba().VALOR_TOTAL->text(), "1.644,50") << "10,00 + 450,00 + 150,00 + 1034,50";
    EXPECT_FALSE(janela->b_detalhes->isEnabled());

    struct Caso {
        const char* especie;
        int titulos;
        bool modifica, cancelaTitulo, imprime;
    };
    const Caso casos[] = {
        {"T I T", 1, true, false, false}, {"DEP", 3, true, true, false}, {"P R E", 1, true, false, false}, {"CONV.", 1, false, false, true},
    };
    test::SalvaRetrato(*janela, "liquidacao_liquidados.png");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", c.especie));
        EXPECT_EQ(detalhe(), c.titulos);
        EXPECT_EQ(aba().b_modifica->isEnabled(), c.modifica);
        EXPECT_EQ(aba().SpeedButton2->isEnabled(), c.cancelaTitulo);
        EXPECT_EQ(aba().B_Imprime->isVisibleTo(aba().B_Imprime->parentWidget()), c.imprime);
    }
    // The conversion's origin with what was open of it when converted: 1234,50 less the 200,00
    // the movement had received, not the title's value.
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "CONV."));
    platform::Dataset& origens = *aba().DBGrid2->dataSource()->dataset();
    ASSERT_EQ(origens.recordCount(), 1);
    EXPECT_EQ(origens.field("SEQUENCIAL_TITULO_RECEBER").asFloat(), 105);
    EXPECT_EQ(origens.field("VALOR_BRUTO").asCurrency().toString(), "1034.5");
    EXPECT_EQ(origens.field("VALOR_LIQUIDO").asCurrency().toString(), "1034.5");
    // The conversion's notes: its destination title.
    Previas previas;
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "CONV."));
    aba().B_ImprimeClick();
    EXPECT_EQ(previas.paginas.size(), 1u);
    EXPECT_EQ(consulta("SELECT string_agg(CAST(numero AS text), ',') FROM tulva.clausula_in WHERE chave = 0"),
              QString::number(qint64(destino)));

    ASSERT_TRUE(TF_Recebimento_Titulo::EscolheEmpresa(aba().DBLookupComboBox2, 48));
    aba().ExecutaConsulta1->trigger(); // F9
    EXPECT_EQ(especies(), QStringList({"P R E"}));
    aba().AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-9));
    aba().AdrockDateTimeEdit2->setDate(QDate::currentDate().addDays(-8));
    aba().SpeedButton1Click();
    EXPECT_TRUE(aba().Q_Baixa->isEmpty());
    EXPECT_FALSE(aba().b_cancelar->isEnabled());
    EXPECT_FALSE(aba().b_modifica->isEnabled());
    EXPECT_FALSE(aba().Q_Recebimento->active());
}

TEST_F(TitulosLiquidados, OneTitleOfTheMovementAndEachWholeCancellation)
{
    abreAba();
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "DEP"));
    ASSERT_TRUE(aba().Q_Recebimento->locate("SEQUENCIAL_TITULO_RECEBER", 102));
    aba().SpeedButton2Click(); // no question
    EXPECT_EQ(ui.messages().size(), 0);
    EXPECT_EQ(banco().exec("SELECT CAST(CAST(valor AS numeric(15,2)) AS text) FROM tulva_fin.movimento_bancario "
                           "WHERE sequencial_movimento_bancario = :m", {{"m", movimento}}).value(0, 0).toString(),
              "300.00");
    EXPECT_EQ(consulta("SELECT coalesce(valor_recebido, 0) || ' ' || (data_baixa IS NOT NULL) || ' ' || codigo_tipo_baixa "
                       "FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 102"),
              "200.00 true 48")
        << "102 keeps its cheque and the seed's 50,00: still settled, by the cheque";
    EXPECT_EQ(detalhe(), 2);

    for (const char* especie : {"DEP", "P R E", "CONV.", "T I T"}) {
        SCOPED_TRACE(especie);
        ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", especie));
        ui.answer(QMessageBox::Yes);
        aba().b_cancelarClick();
        EXPECT_EQ(ui.texts().last(), "Deseja Realmente Cancelar a Baixa ?");
        EXPECT_FALSE(especies().contains(especie));
    }
    EXPECT_TRUE(aba().Q_Baixa->isEmpty());
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (101, 102, 105) "
                       "AND data_baixa IS NULL"),
              "3");
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 103 AND data_baixa IS NOT NULL"),
              "1")
        << "103 keeps its earlier full receipt";
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = " + QString::number(qint64(destino))),
              "0")
        << "the conversion's destination went with it";
}

// A conversion whose destination has since been received: "C&ancelar" refuses it with a message
// naming the title, and the conversion, its destination and the settled origin all stay.
TEST_F(TitulosLiquidados, AConversionWhoseDestinationWasReceivedIsNotCancelled)
{
    banco().execute("INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, "
                    "valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, codigo_tipo_baixa) VALUES "
                    "(9303, :d, current_date, 10, 10, 0, 0, 0, 0, 42)",
                    {{"d", destino}});
    abreAba();
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "CONV."));
    ui.answer(QMessageBox::Yes);
    aba().b_cancelar->click();
    EXPECT_TRUE(ui.texts().contains(QString("Conversão não pode ser cancelada! O título %1 possui recebimento.").arg(qint64(destino))))
        << ui.texts().join("|").toStdString();
    EXPECT_TRUE(especies().contains("CONV."));
    EXPECT_EQ(consulta("SELECT (SELECT count(*) FROM tulva_fin.item_conversao_receber) || ' ' || "
                       "(SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = " + QString::number(qint64(destino))
                       + ") || ' ' || (SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105 "
                         "AND data_baixa IS NOT NULL)"),
              "2 1 1");
}

// "&Modifica" of each kind: the dialog on the posted row with its amounts locked; saved, the
// four accounts change and nothing else (not the amounts, not the movement's other receipts);
// the next "&Baixar" puts the staging back.
TEST_F(TitulosLiquidados, ModifyWritesTheFourAccountsOfEachKindOnly)
{
    banco().execute("INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
                    "(8001, 1, '3.1.01', 'JUROS RECEBIDOS'), (8003, 1, '3.1.02', 'DESCONTOS CONCEDIDOS')");
    // Amounts and an account of their own on every posted row, so a change of either shows.
    for (const char* tabela : {"recebimento_fatura", "recebimento_titulo", "recebimento_titulo_cheque"})
        banco().execute(QStringLiteral("UPDATE tulva_fin.%1 SET acrescimo1 = 1.25, desconto2 = 0.50, "
                                       "valor_liquido = valor_liquido + 0.75, conta_acrescimo1 = 8001")
                            .arg(tabela));
    struct Caso {
        const char* especie;
        double titulo;
        const char* tabela;
        const char* chave; // the row's key in its table
    };
    const Caso casos[] = {
        {"T I T", 103, "recebimento_fatura", "sequencial_recebimento_fatura = 9301"},
        {"DEP", 105, "recebimento_titulo", "sequencial_titulo_receber = 105 AND sequencial_movimento_bancario > 0"},
        {"P R E", 102, "recebimento_titulo_cheque", "sequencial_titulo_receber = 102"},
    };
    const auto linha = [this](const Caso& c, const char* colunas) {
        return consulta(QStringLiteral("SELECT %1 FROM tulva_fin.%2 WHERE %3").arg(colunas, c.tabela, c.chave));
    };
    const char* valores = "valor_bruto || ' ' || valor_liquido || ' ' || acrescimo1 || ' ' || acrescimo2 || ' ' || "
                          "desconto1 || ' ' || desconto2 || ' ' || data";
    const char* contas = "coalesce(conta_acrescimo1, -1) || ' ' || coalesce(conta_acrescimo2, -1) || ' ' || "
                         "coalesce(conta_desconto1, -1) || ' ' || coalesce(conta_desconto2, -1)";
    abreAba();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        const QString antes = linha(c, valores);
        ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", c.especie));
        ASSERT_TRUE(aba().DBGrid2->dataSource()->dataset()->locate("SEQUENCIAL_TITULO_RECEBER", c.titulo));
        ui.onModal([&c](QDialog& dialogo) {
            auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
            platform::Query& q = *d.MainTable;
            EXPECT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q.field("SEQUENCIAL_TITULO_RECEBER").asFloat(), c.titulo);
            EXPECT_EQ(q.field("CONTA_CA1").asString(), "3.1.01") << "the account's number shown";
            EXPECT_EQ(d.DescricoesConta[0]->text(), "JUROS RECEBIDOS");
            for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit1, d.DBEdit6, d.DBEdit7, d.DBEdit8, d.DBEdit9, d.DBEdit10,
                                                               d.RadioButton1, d.RadioButton2, d.AdrockDBDateTimeEdit1})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(d.Contas[3]->isEnabled());
            q.edit();
            q.field("CONTA_CA1").setValue("3.1.02");
            q.field("CONTA_CD2").setValue("3.1.01");
            d.B_GravaClick();
            return int(QDialog::Accepted);
        });
        aba().b_modificaClick();
        EXPECT_EQ(linha(c, contas), "8003 0 0 8001") << "an empty account is written as 0";
        EXPECT_EQ(linha(c, valores), antes) << "the amounts and the date as posted";
    }
    EXPECT_EQ(banco().exec("SELECT string_agg(sequencial_titulo_receber || ':' || conta_acrescimo1, ' ' "
                           "ORDER BY sequencial_titulo_receber) FROM tulva_fin.recebimento_titulo "
                           "WHERE sequencial_movimento_bancario = :m",
                           {{"m", movimento}}).value(0, 0).toString(),
              "101:8001 102:8001 105:8003")
        << "the movement's other receipts untouched";

    // Leaving the dialog writes nothing.
    const Caso& direta = casos[0];
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", direta.especie));
    ui.onModal([](QDialog& dialogo) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
        d.MainTable->edit();
        d.MainTable->field("CONTA_CA1").setValue("");
        d.MainTable->cancel();
        d.B_SairClick();
        return int(QDialog::Rejected);
    });
    aba().b_modificaClick();
    EXPECT_EQ(linha(direta, contas), "8003 0 0 8001");

    // "&Baixar" puts the staging text and its update object back.
    janela->PageControl1->setCurrentIndex(0);
    tipo("42");
    janela->b_baixarClick(); // no title chosen: only the staging emptied
    EXPECT_EQ(janela->Q_Recebimento_Titulo->updateObject(), janela->Upd_Recebimento_Titulo);
    staging(101, 42, 100);
    janela->AbreStaging();
    EXPECT_EQ(janela->Q_Recebimento_Titulo->recordCount(), 1);
    EXPECT_EQ(janela->Q_Recebimento_Titulo->field("SEQUENCIAL_TITULO_RECEBER").asFloat(), 101);
    EXPECT_NE(janela->Q_Recebimento_Titulo->findField("SEQUENCIAL_CHEQUE_PRE"), nullptr) << "the staging's own columns";
}

// In return mode the dialog only confirms: nothing of a posted row changes.
TEST_F(TitulosLiquidados, ModifyInReturnModeChangesNothing)
{
    banco().execute("INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
                    "(8003, 1, '3.1.02', 'DESCONTOS CONCEDIDOS')");
    banco().execute("UPDATE tulva_fin.recebimento_titulo SET conta_acrescimo1 = 8003, acrescimo1 = 0");
    abreAba();
    janela->devolucao = true;
    const QString antes = consulta("SELECT string_agg(row(r.*)::text, ';' ORDER BY id_recebimento_titulo) FROM tulva_fin.recebimento_titulo r");
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "DEP"));
    bool aberto = false;
    ui.onModal([&aberto](QDialog& dialogo) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
        aberto = true;
        d.MainTable->edit();
        EXPECT_EQ(d.MainTable->field("CONTA_CA1").asString(), "3.1.02");
        d.MainTable->field("CONTA_CA1").setValue(""); // saved, this would clear the account
        d.B_GravaClick();
        return int(QDialog::Accepted);
    });
    aba().b_modificaClick();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(consulta("SELECT string_agg(row(r.*)::text, ';' ORDER BY id_recebimento_titulo) FROM tulva_fin.recebimento_titulo r"),
              antes);
}

TEST_F(TitulosLiquidados, WithoutTheRightOnlyModifyStays)
{
    banco().execute("UPDATE tulva_rh.funcionario SET cancelar_liquidacao = 0 WHERE username = tulva.usuario_banco()");
    janela = std::make_unique<TF_Recebimento_Titulo>();
    janela->show();
    abreAba();
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "DEP"));
    EXPECT_FALSE(aba().b_cancelar->isEnabled());
    EXPECT_FALSE(aba().SpeedButton2->isEnabled());
    EXPECT_TRUE(aba().b_modifica->isEnabled());
}

// "Im&prime" is hidden when the console shows and stays so until a conversion's row: the
// settled tab opened without a period shows no print. F9 is each place's own: on the settled
// tab it runs that tab's list, in the criteria panel the first tab's.
TEST_F(TitulosLiquidados, PrintHiddenAtShowAndEachPlacesF9)
{
    const auto imprimeVisivel = [this] { return aba().B_Imprime->isVisibleTo(aba().B_Imprime->parentWidget()); };
    EXPECT_FALSE(imprimeVisivel()) << "hidden at the show";
    janela->PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(aba().Q_Baixa->active());
    EXPECT_FALSE(imprimeVisivel()) << "no period, no rows: nothing to print";
    janela->PageControl1->setCurrentIndex(0);

    abreAba();
    ASSERT_TRUE(TF_Recebimento_Titulo::EscolheEmpresa(aba().DBLookupComboBox2, 48));
    tecla(janela.get(), aba().DBGrid1, Qt::Key_F9);
    EXPECT_EQ(especies(), QStringList({"P R E"})) << "the settled tab's F9 ran its list";
    EXPECT_FALSE(janela->Q_Titulo_Aberto->active());

    janela->PageControl1->setCurrentIndex(0);
    tecla(janela.get(), janela->DateEdit2, Qt::Key_F9);
    EXPECT_TRUE(janela->Q_Titulo_Aberto->active()) << "the panel's F9 ran the first tab's list";
    EXPECT_EQ(especies(), QStringList({"P R E"})) << "and not the settled tab's";
}

// A click on a column title orders the settled list, and the detail list it shows whichever
// detail query that is.
TEST_F(TitulosLiquidados, AClickedTitleOrdersEitherGrid)
{
    banco().execute("UPDATE tulva_fin.recebimento_titulo SET valor_liquido = 500 WHERE sequencial_titulo_receber = 101");
    abreAba();
    const auto coluna = [](const char* nome, platform::Query& q) {
        QStringList l;
        for (q.first(); !q.eof(); q.next()) l << q.field(QString::fromLatin1(nome)).asString();
        return l;
    };
    platform::DBGrid& lista = *aba().DBGrid1;
    lista.horizontalHeader()->sectionClicked(lista.columnOfField(QStringLiteral("VALOR")));
    EXPECT_EQ(coluna("ESPECIE", *aba().Q_Baixa), QStringList({"T I T", "P R E", "DEP", "CONV."})) << "10,00 150,00 450,00 1034,50";

    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "DEP"));
    platform::DBGrid& detalhe = *aba().DBGrid2;
    ASSERT_EQ(detalhe.dataSource()->dataset(), aba().Q_Recebimento);
    EXPECT_EQ(coluna("SEQUENCIAL_TITULO_RECEBER", *aba().Q_Recebimento), QStringList({"101", "102", "105"})) << "by title number";
    detalhe.horizontalHeader()->sectionClicked(detalhe.columnOfField(QStringLiteral("VALOR_LIQUIDO")));
    EXPECT_EQ(coluna("SEQUENCIAL_TITULO_RECEBER", *aba().Q_Recebimento), QStringList({"102", "105", "101"}));
    // Another row and back: the detail keeps its order with the movement's key bound again.
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "T I T"));
    ASSERT_TRUE(aba().Q_Baixa->locate("ESPECIE", "DEP"));
    EXPECT_EQ(coluna("SEQUENCIAL_TITULO_RECEBER", *aba().Q_Recebimento), QStringList({"102", "105", "101"}));
}

} // namespace
