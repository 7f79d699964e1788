// The payable detail's "Modalidade Pagamento" tab with the real modality window, headless on the
// seeds "pagar" and "pagar_detalhe": rows added, changed and deleted through the tab's buttons (a
// new row's defaults, the checks before a row is written refusing and leaving the stored row as it
// was), a typed line with a wrong digit never stored by Enter nor by leaving its edit, and a bill
// typed as its four line blocks stored only once every check passed.
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/modality/CodigosDigitados.h"
#include "payables/modality/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "DetalhePagarTeste.h"

#include "boleto/BoletoTestSupport.h"
#include "boleto/Titulo.h"
#include "frame/FrameTestSupport.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "CodigoArrecadacaoTeste.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::payables;
using detail::TF_Titulo_Pagar_Detalhe;
using modality::TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// A boleto barcode of Itaú for an amount in cents, its general digit worked by the boleto rule.
QString codigoItau(qint64 centavos)
{
    const QString sem = QStringLiteral("3419") + QStringLiteral("9999") + QStringLiteral("%1").arg(centavos, 10, 10, QChar(u'0'))
                        + QStringLiteral("1234567890123456789012345");
    int d = boleto::Modulo11Boleto(sem, 9);
    if (d == 0) d = 1;
    const QString codigo = sem.left(4) + QString::number(d) + sem.mid(4);
    EXPECT_TRUE(boleto::test::DigitoGeralConfere(codigo));
    return codigo;
}

class ModalidadesDetalhe : public test::DetalhePagarTeste {
public:
    static void SetUpTestSuite()
    {
        DetalhePagarTeste::SetUpTestSuite();
        modality::RegistraJanelaModalidade();
    }

    // The title's stored modality rows as text, in key order.
    QString linhas(double titulo)
    {
        return sql(QStringLiteral("SELECT string_agg(concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, valor, tipo_conta, "
                                  "codigo_barra_boleto, linha_digitavel_boleto), ';' ORDER BY id_titulo_pagar_modalidade) "
                                  "FROM tulva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = :t"),
                   {{QStringLiteral("t"), titulo}})
            .toString();
    }
    // The list's "&Altera" on a title with its modality tab open, `passo` running while the detail is up.
    void altera(double chave, std::function<void()> passo)
    {
        ASSERT_TRUE(lista->AbreNoTitulo(chave)) << chave;
        ui.onModal([&](QDialog&) {
            d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(QStringLiteral("TS_Modalidade")));
            passo();
            return int(QDialog::Rejected);
        });
        lista->B_Altera->click();
    }
    // A tab button pressed with the modality window's step queued for the window it opens.
    void pressiona(QPushButton* botao, std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&, platform::Query&)> passo)
    {
        ui.onModal([passo](QDialog& dlg) {
            auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe_Modalidade&>(dlg);
            passo(j, *j.MainTable);
            return int(QDialog::Rejected);
        });
        const int antes = ui.modalRuns();
        botao->click();
        EXPECT_EQ(ui.modalRuns(), antes + 1) << botao->objectName().toStdString();
    }
    // Typed as a user types (the edit's value stored on leaving it), then left.
    static void digita(platform::DBEdit* e, const QString& texto)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        for (QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &tecla);
        }
        e->runExit();
    }
};

// "Ad&iciona" makes a row with its defaults in the window, saved by its "&Grava"; "&Modifica"
// changes it, a value above the title's refused and the stored row kept; "Excl&ui" deletes it
// after the question. A row covering the whole title leaves "Ad&iciona" disabled.
TEST_F(ModalidadesDetalhe, RowsAddedChangedAndDeletedThroughTheTabsButtons)
{
    banco().execute(QStringLiteral("UPDATE tulva_mat.fornecedor SET tipo_conta = '2' WHERE codigo_fornecedor = 1501"));
    altera(15001, [&] {
        ASSERT_FALSE(d().SomenteLeitura());
        ASSERT_NE(d().F_Titulo_Pagar_Detalhe_Modalidade, nullptr);
        EXPECT_TRUE(d().B_AdicionaModalidade->isEnabled());
        EXPECT_TRUE(d().B_ModificaModalidade->isEnabled());
        EXPECT_TRUE(d().B_ExcluiModalidade->isEnabled());

        pressiona(d().B_AdicionaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            EXPECT_EQ(m.state(), platform::DatasetState::Insert);
            EXPECT_GT(m.field("ID_TITULO_PAGAR_MODALIDADE").value().toDouble(), 0);
            EXPECT_EQ(m.field("SEQUENCIAL_TITULO_PAGAR").value().toDouble(), 15001);
            EXPECT_EQ(m.field("MODALIDADE_PAGAMENTO").asString(), "01");
            EXPECT_EQ(m.field("DESCRICAO_MODALIDADE").asString(), QStringLiteral("Crédito Conta Corrente"));
            EXPECT_DOUBLE_EQ(m.field("VALOR").value().toDouble(), 1000); // the updated value, no row yet
            EXPECT_EQ(m.field("TIPO_CONTA").asString(), "2");
            EXPECT_EQ(m.field("CODIGO_INDICE").value().toInt(), 1);
            EXPECT_EQ(m.field("PAGAMENTO_FGTS").value().toInt(), 0);
            m.field("CODIGO_BANCO_MODALIDADE").setValue(341);
            m.field("VALOR").setValue(400);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima().toStdString();
        });
        EXPECT_EQ(linhas(15001), "341|01|400.00|2");
        EXPECT_EQ(d().Q_Titulo_Modalidade->recordCount(), 1);
        EXPECT_TRUE(d().B_AdicionaModalidade->isEnabled()); // 600 still uncovered

        pressiona(d().B_ModificaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            EXPECT_EQ(m.state(), platform::DatasetState::Edit);
            m.field("VALOR").setValue(450);
            j.B_Grava->click();
        });
        EXPECT_EQ(linhas(15001), "341|01|450.00|2");

        // Above the title's net amount: refused with the check's message, the stored row as it was.
        pressiona(d().B_ModificaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            m.field("VALOR").setValue(1000.01);
            j.B_Grava->click();
            EXPECT_EQ(ultima(), QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
            EXPECT_NE(m.state(), platform::DatasetState::Browse);
        });
        EXPECT_EQ(linhas(15001), "341|01|450.00|2");
        // A new row proposes what the rows leave: 1000 - 450; no paying bank is refused.
        pressiona(d().B_AdicionaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            EXPECT_DOUBLE_EQ(m.field("VALOR").value().toDouble(), 550);
            j.B_Grava->click();
            EXPECT_EQ(ultima(), QStringLiteral("É necessário informar o Banco! "));
            m.field("CODIGO_BANCO_MODALIDADE").setValue(237);
            j.B_Grava->click();
        });
        EXPECT_EQ(linhas(15001), "341|01|450.00|2;237|01|550.00|2");
        EXPECT_FALSE(d().B_AdicionaModalidade->isEnabled()) << "the rows cover the title";
        test::SalvaRetrato(d(), QStringLiteral("titulo_pagar_modalidades.png"));

        ui.answer(QMessageBox::Yes);
        d().B_ExcluiModalidade->click();
        EXPECT_EQ(ui.messages().last().text, QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(linhas(15001), "237|01|550.00|2");
        EXPECT_EQ(d().Q_Titulo_Modalidade->recordCount(), 1);
        EXPECT_TRUE(d().B_AdicionaModalidade->isEnabled());
        ui.answer(QMessageBox::No);
        d().B_ExcluiModalidade->click();
        EXPECT_EQ(linhas(15001), "237|01|550.00|2");
    });
}

// For the goods-return wizard: "Ad&iciona" saves the title with Gravar and the row is written in
// the wizard's unit; "Excl&ui" removes a row from the cached rows only, and the title's Gravar
// writes the delete there too, so the wizard's cancel gives everything back.
TEST_F(ModalidadesDetalhe, InReturnModeTheRowsGoWithTheWizardsUnit)
{
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
        "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade) VALUES (15391, 15001, 300, 341, '01', 'CREDITO')"));
    for (const bool conclui : {false, true}) {
        SCOPED_TRACE(conclui ? "concluded" : "cancelled");
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
        lista->utiliza_devolucao = 1;
        lista->v_EmpresaDevolucao = 1;
        lista->v_ClienteDevolucao = 1501;
        lista->v_ValorDevolucao = 1000;
        banco().exec(QStringLiteral("SAVEPOINT assistente"));
        altera(15001, [&] {
            pressiona(d().B_AdicionaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
                EXPECT_EQ(m.state(), platform::DatasetState::Insert);
                EXPECT_DOUBLE_EQ(m.field("VALOR").value().toDouble(), 700);
                m.field("CODIGO_BANCO_MODALIDADE").setValue(237);
                j.B_Grava->click();
                EXPECT_FALSE(j.isVisible()) << ultima().toStdString();
            });
            EXPECT_EQ(d().Q_Titulo_Modalidade->recordCount(), 2);
            ASSERT_TRUE(d().Q_Titulo_Modalidade->locate("ID_TITULO_PAGAR_MODALIDADE", 15391));
            d().B_ExcluiModalidade->click();
            EXPECT_EQ(d().Q_Titulo_Modalidade->recordCount(), 1);
            EXPECT_EQ(linhas(15001), "237|01|700.00|1;341|01|300.00") << "the delete waits for the title's save";
            d().Gravar();
        });
        EXPECT_EQ(linhas(15001), "237|01|700.00|1");
        banco().exec(conclui ? QStringLiteral("RELEASE SAVEPOINT assistente") : QStringLiteral("ROLLBACK TO SAVEPOINT assistente"));
        EXPECT_EQ(linhas(15001), conclui ? QStringLiteral("237|01|700.00|1") : QStringLiteral("341|01|300.00"));
    }
}

// A title shown read-only: "Ad&iciona" and "Excl&ui" disabled, "&Modifica" shows the row and
// nothing of it is written.
TEST_F(ModalidadesDetalhe, AReadOnlyTitlesRowsAreOnlyShown)
{
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
        "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade) VALUES (15291, 15007, 700, 341, '01', 'CREDITO')"));
    const QString antes = linhas(15007);
    altera(15007, [&] {
        ASSERT_TRUE(d().SomenteLeitura());
        EXPECT_FALSE(d().B_AdicionaModalidade->isEnabled());
        EXPECT_FALSE(d().B_ExcluiModalidade->isEnabled());
        pressiona(d().B_ModificaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            EXPECT_TRUE(j.SomenteLeitura());
            EXPECT_EQ(m.state(), platform::DatasetState::Browse);
        });
    });
    EXPECT_EQ(linhas(15007), antes);
}

// Itaú, modality 31: a typed line with one wrong digit is refused by Enter and by leaving the edit
// and the saved row has no line; the good line is cut and stored; a barcode whose value is none
// of the title's is refused before the row is written.
TEST_F(ModalidadesDetalhe, ALineWithAWrongDigitIsNeverStored)
{
    const QString codigo = codigoItau(100000);
    const QString linha = boleto::test::Algarismos(boleto::TgbCobCodBar(codigo).LinhaDigitavel());
    QString errada = linha;
    errada[14] = errada[14] == u'9' ? u'0' : QChar(errada[14].unicode() + 1);
    altera(15001, [&] {
        pressiona(d().B_AdicionaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            m.field("CODIGO_BANCO_MODALIDADE").setValue(341);
            m.field("MODALIDADE_PAGAMENTO").setValue("31");
            m.field("ID_TIPO_CODBAR").setValue(1541);
            j.MostraTabBanco();
            auto* edit = j.paginas.get<QLineEdit>(modality::NomeElemento(modality::Pagina::Itau, modality::Elemento::EditCodigoBarra));
            auto* grupo = j.paginas.get<platform::DBRadioGroup>(
                modality::NomeElemento(modality::Pagina::Itau, modality::Elemento::GrupoTipoLayout));
            ASSERT_TRUE(edit && grupo);
            grupo->setItemIndex(1);
            edit->setText(errada);
            const qsizetype antes = ui.texts().size();
            QTest::keyClick(edit, Qt::Key_Return);
            ASSERT_EQ(ui.texts().size(), antes + 1);
            EXPECT_EQ(ultima(), QString::fromUtf8(modality::kMsgLinhaIncorreta));
            EXPECT_THROW(j.SaiCodigoBoleto(*edit), platform::Abort);
            EXPECT_EQ(ui.texts().size(), antes + 2);
            EXPECT_TRUE(m.field("LINHA_DIGITAVEL_BOLETO").isNull());
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima().toStdString();
        });
        EXPECT_EQ(linhas(15001), "341|31|1000.00|1");

        pressiona(d().B_ModificaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            auto* edit = j.paginas.get<QLineEdit>(modality::NomeElemento(modality::Pagina::Itau, modality::Elemento::EditCodigoBarra));
            auto* grupo = j.paginas.get<platform::DBRadioGroup>(
                modality::NomeElemento(modality::Pagina::Itau, modality::Elemento::GrupoTipoLayout));
            ASSERT_TRUE(edit && grupo);
            // The barcode of another amount: cut, then refused by the boleto-value check.
            edit->setText(codigoItau(99900));
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(m.field("VALOR_DOCUMENTO").value().toDouble(), 999);
            j.B_Grava->click();
            EXPECT_EQ(ultima(), QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha "
                                               "digitável do Boleto. Verifique!"));
            // The title's own amount, and its line: cut and stored.
            edit->setText(codigo);
            QTest::keyClick(edit, Qt::Key_Return);
            test::SalvaRetrato(j, QStringLiteral("modalidade_boleto_itau.png"));
            grupo->setItemIndex(1);
            edit->setText(linha);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(m.field("LINHA_DIGITAVEL_BOLETO").asString(), linha);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima().toStdString();
        });
    });
    EXPECT_EQ(linhas(15001), "341|31|1000.00|1|" + linha); // no barcode on the line's layout
    EXPECT_EQ(sql("SELECT valor_documento FROM tulva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 15001").toDouble(),
              1000);
}

// Santander, modality 11, "Linha Digitável": a block with a wrong digit refused on leaving it;
// four blocks whose own digits pass but whose barcode's general digit does not leave the barcode
// unwritten; the bill's blocks written as the barcode, the line, the value and the due date
// (which then locks its edit) and stored by the save.
TEST_F(ModalidadesDetalhe, ABillTypedAsFourBlocksIsStoredOnlyWhenEveryCheckPasses)
{
    const QDate vencimento = QDate::currentDate().addDays(20);
    const QString codigo = test::codigoArrecadacao('2', '6', 15790, vencimento.toString("yyyyMMdd") + "12345678901234567");
    // Every block of a code with its own digit (modulo 10: identifier 6).
    const auto blocos = [](const QString& c) {
        QStringList b;
        for (int i = 0; i < 4; ++i) b << c.mid(i * 11, 11) + QString::number(test::dac(c.mid(i * 11, 11), 10));
        return b;
    };
    QString geralErrado = codigo;
    geralErrado[3] = geralErrado[3] == u'9' ? u'0' : QChar(geralErrado[3].unicode() + 1);
    const modality::MembroContaTributo& s = *modality::MembroContaTributoDoBanco(33);
    altera(15001, [&] {
        pressiona(d().B_AdicionaModalidade, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, platform::Query& m) {
            m.field("CODIGO_BANCO_MODALIDADE").setValue(33);
            m.field("CODIGO_BANCO_FORNECEDOR").setValue(33);
            m.field("MODALIDADE_PAGAMENTO").setValue("11");
            j.MostraTabBanco();
            const auto edit = [&](const char* nome) { return j.paginas.get<platform::DBEdit>(QString::fromLatin1(nome)); };
            ASSERT_TRUE(j.paginas.widget(modality::NomeElemento(modality::Pagina::Santander, modality::Elemento::SubCTB)));
            EXPECT_EQ(modality::NomeElemento(modality::Pagina::Santander, modality::Elemento::SubCTB), s.subAba);
            auto* grupo = j.paginas.get<platform::DBRadioGroup>(QString::fromLatin1(s.radio));
            ASSERT_TRUE(grupo && edit(s.codigo) && edit(s.blocos[3]));
            // The barcode typed first: the blocks read-only, the value always.
            EXPECT_FALSE(edit(s.codigo)->isReadOnly());
            EXPECT_TRUE(edit(s.blocos[0])->isReadOnly());
            EXPECT_TRUE(j.paginas.get<QLineEdit>(QString::fromLatin1(s.valor))->isReadOnly());
            EXPECT_EQ(edit(s.blocos[0])->maxLength(), 12);
            grupo->setItemIndex(1);
            EXPECT_EQ(grupo->itemIndex(), 1) << grupo->isEnabled() << grupo->findChildren<QAbstractButton*>().size();
            EXPECT_TRUE(edit(s.codigo)->isReadOnly());
            EXPECT_FALSE(edit(s.blocos[0])->isReadOnly());

            const QStringList bons = blocos(codigo);
            QString bloco2 = bons[1];
            bloco2[11] = bloco2[11] == u'9' ? u'0' : QChar(bloco2[11].unicode() + 1);
            digita(edit(s.blocos[0]), bons[0]);
            EXPECT_THROW(digita(edit(s.blocos[1]), bloco2), platform::Abort);
            EXPECT_EQ(ultima(), QString::fromUtf8(modality::kMsgDigitoBloco));
            const QStringList falsos = blocos(geralErrado);
            for (int i = 0; i < 3; ++i) digita(edit(s.blocos[size_t(i)]), falsos[i]);
            EXPECT_THROW(digita(edit(s.blocos[3]), falsos[3]), platform::Abort);
            EXPECT_EQ(ultima(), QString::fromUtf8(modality::kMsgDigitoNaoConfere));
            EXPECT_TRUE(m.field("CODIGO_BARRA_BOLETO").isNull()) << m.field("CODIGO_BARRA_BOLETO").asString().toStdString();
            EXPECT_TRUE(m.field("LINHA_DIGITAVEL_BOLETO").isNull());

            for (int i = 0; i < 4; ++i) digita(edit(s.blocos[size_t(i)]), bons[i]);
            EXPECT_EQ(m.field("CODIGO_BARRA_BOLETO").asString(), codigo);
            EXPECT_EQ(m.field("LINHA_DIGITAVEL_BOLETO").asString(), bons.join(QString()));
            EXPECT_DOUBLE_EQ(m.field("VALOR").value().toDouble(), 157.90);
            EXPECT_DOUBLE_EQ(m.field("VALOR_DOCUMENTO").value().toDouble(), 157.90);
            EXPECT_EQ(m.field("DATA_VENCIMENTO_BOLETO").value().toDate(), vencimento);
            EXPECT_TRUE(j.paginas.get<QAbstractSpinBox>(QString::fromLatin1(s.vencimento))->isReadOnly());
            test::SalvaRetrato(j, QStringLiteral("modalidade_contas_tributos_linha.png"));
            // Back on the barcode: the decoded bill's blocks read-only, the barcode open.
            grupo->setItemIndex(0);
            EXPECT_FALSE(edit(s.codigo)->isReadOnly());
            EXPECT_TRUE(edit(s.blocos[2])->isReadOnly());
            EXPECT_TRUE(j.paginas.get<QAbstractSpinBox>(QString::fromLatin1(s.vencimento))->isReadOnly());
            test::SalvaRetrato(j, QStringLiteral("modalidade_contas_tributos_codigo.png"));
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima().toStdString();
        });
    });
    EXPECT_EQ(linhas(15001), "33|11|157.90|1|" + codigo + "|" + blocos(codigo).join(QString()));
    EXPECT_EQ(sql("SELECT data_vencimento_boleto FROM tulva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 15001")
                  .toDate(),
              vencimento);
}

} // namespace
